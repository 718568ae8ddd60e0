// What a screen looks like where it matters, so that it can be recognised in another program's window.
#pragma once

#include <vector>

#include "platform/desktop/paint/Bitmap.h"
#include "platform/desktop/paint/PixelRect.h"

namespace brindlemark {

class Sight {
public:
    /// `looks` show the screen at several moments; what differs among them is left out. It is told by how
    /// `focus` looks, and by what has changed since `before`.
    Sight(const Bitmap& before, const std::vector<Bitmap>& looks, const PixelRect& focus);

    bool isShownBy(const Bitmap& screen) const;

private:
    struct Pixel {
        std::size_t index;
        std::uint32_t color;
    };

    static double shareShown(const std::vector<Pixel>& pixels, const Bitmap& screen);

    std::vector<Pixel> focus_, news_;
};

}  // namespace brindlemark
