// Pixels in memory, and the few things that are done to them as a whole.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/Art.h"

namespace brindlemark {

/// Rows of 0xAARRGGBB. The colours are premultiplied by alpha, so that filtering leaves no dark fringes.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    bool opaque = false;

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}

    std::uint32_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const std::uint32_t* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
    int stride() const { return width * static_cast<int>(sizeof(std::uint32_t)); }
    std::size_t bytes() const { return pixels.size() * sizeof(std::uint32_t); }

    void multiply(Color color);
};

/// The silhouette of `shape`, blurred and coloured, with a margin on each side for it to spread into.
Bitmap haloOf(const Bitmap& shape, Color color, int marginX, int marginY);

}  // namespace brindlemark
