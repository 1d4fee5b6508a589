#pragma once
// How a level's tile data is laid on the grid. Transposing swaps the axes (a mirror across the
// diagonal through cell (0, 0)); mirroring both axes turns the maze by half a turn; both together
// mirror it across the other diagonal. Each keeps a solvable maze solvable in as many slides.

namespace tintroll {

enum class EFieldRotation { _90 = 1, _180 = 2, _270 = 3, _360 = 4 };

// Values other than the four read as _360: neither.
constexpr bool Transposes(EFieldRotation r) {
    return r == EFieldRotation::_90 || r == EFieldRotation::_270;
}
constexpr bool MirrorsBothAxes(EFieldRotation r) {
    return r == EFieldRotation::_180 || r == EFieldRotation::_270;
}

}  // namespace tintroll
