// Fitting a fixed design resolution to a window: the axis that scales least keeps its design length and
// the other grows, so the whole design area shows and nothing is cut off. With xScale = frame width /
// design width and yScale = frame height / design height, the design size is
//   design width by ceil(frame height * design width / frame width)    when xScale < yScale,
//   ceil(frame width * design height / frame height) by design height  otherwise.
#pragma once

#include "engine/Geometry.h"

namespace engine {

// A frame without area gives the design size unchanged.
Size fitDesignResolution(const Size& frame, const Size& design);

} // namespace engine
