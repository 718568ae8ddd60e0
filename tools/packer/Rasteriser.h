// Turns a drawing, or one element of it, into a WebP bitmap at 1.5 times stage size.
#pragma once

#include <string>

#include "platform/display/Geometry.h"

namespace brindlemark {

class Drawing;

struct Raster {
    Rect bounds;  // Where the bitmap lies, in the drawing's units.
    std::string webp;
};

// Cut to the painted pixels. An empty `id` means the whole drawing. Throws PackError.
Raster rasterise(const Drawing& drawing, const std::string& id);

}  // namespace brindlemark
