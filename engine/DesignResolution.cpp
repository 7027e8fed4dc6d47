#include "engine/DesignResolution.h"

#include <cmath>

namespace engine {

Size fitDesignResolution(const Size& frame, const Size& design) {
    // Doubles, so that exact ratios (1024x768 on 960x640) do not pick up float error before the ceil.
    const double fw = frame.width, fh = frame.height, dw = design.width, dh = design.height;
    if (!(fw > 0) || !(fh > 0) || !(dw > 0) || !(dh > 0)) return design;
    const double xScale = fw / dw, yScale = fh / dh;
    if (xScale < yScale) return Size(design.width, static_cast<float>(std::ceil(fh * dw / fw)));
    return Size(static_cast<float>(std::ceil(fw * dh / fh)), design.height);
}

} // namespace engine
