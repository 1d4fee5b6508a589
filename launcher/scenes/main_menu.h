#pragma once
// The launcher menu "MainMenu": the seven games as large buttons named as their entries
// ("PlaySkyhoop"...), the rating and social buttons, room for the cross-promotion panel in the
// middle, and the banner's strip at the bottom.

namespace launcher {

void BuildMainMenu();

}  // namespace launcher
