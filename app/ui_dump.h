#pragma once

#include <ostream>

namespace app {

// The screen's widgets as the layout check reads them (see engine/ui/widget_report.h). Two header
// lines, "screen<TAB>W<TAB>H" and "safe<TAB>x0<TAB>y0<TAB>x1<TAB>y1", then one line per widget in
// drawing order, fields split by tabs:
//   kind (text, figure, image)   "interactive" or "-"   box x0,y0,x1,y1   drawn x0,y0,x1,y1   path
// and then, where they apply: world  clip=x0,y0,x1,y1  alpha=A  color=RRGGBBAA  shape=NAME[:RADIUS]
// hits  handler=PATH  drags  overlay=PATH  text="..." (world: a figure in the world; shape: an
// image's outline, with a rounded one's corner radius; hits: it takes pointer hits; drags: its
// handler takes drags and no presses, as a scroll view does; text escapes \, " and line breaks).
// Pixels, origin bottom-left.
void DumpUi(std::ostream& out);

}  // namespace app
