#pragma once
// The canvas of a level: the victory panel under everything else, the way back BackMM, the level
// labels, the settings button, the tutorial hint and the skip-level button; then the settings,
// themes and review popups, hidden until asked for.

namespace tintroll {

class DataManager;

// `data` is the registry the level will use: its themes are the ones the themes screen offers.
void BuildScreens(const DataManager& data);

}  // namespace tintroll
