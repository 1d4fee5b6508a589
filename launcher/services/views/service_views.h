#pragma once
// The views of the launcher's services on their overlay canvas, which survives every scene load:
// the three cross-promotion panels, the full-screen offer, the install reward, the rate prompt and
// the toast (last, so it draws over the others).

namespace engine {
class Object;
}

namespace launcher {

class MyAds;

// Builds the overlay and hands the panels to `promotion`.
engine::Object* BuildServiceViews(MyAds& promotion);

}  // namespace launcher
