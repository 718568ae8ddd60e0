// Pixels in memory, and the few things that are done to them as a whole.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/display/Art.h"

namespace brindlemark {

/// Gives zeroed memory without touching it, so that a large bitmap's pages are fetched as it is filled and
/// not all at once.
template <class T>
struct UntouchedAllocator {
    using value_type = T;

    T* allocate(std::size_t count) {
        void* memory = std::calloc(count, sizeof(T));
        return memory ? static_cast<T*>(memory) : throw std::bad_alloc();
    }
    void deallocate(T* memory, std::size_t) { std::free(memory); }
    void construct(T*) {}
    bool operator==(const UntouchedAllocator&) const = default;
};

/// Rows of 0xAARRGGBB. The colours are premultiplied by alpha, so that filtering leaves no dark fringes.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint32_t, UntouchedAllocator<std::uint32_t>> pixels;
    bool opaque = false;

    Bitmap() = default;
    /// A transparent one.
    Bitmap(int w, int h);

    std::uint32_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const std::uint32_t* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
    int stride() const { return width * static_cast<int>(sizeof(std::uint32_t)); }
    std::size_t bytes() const { return pixels.size() * sizeof(std::uint32_t); }

    void multiply(Color color);
};

using BitmapPtr = std::shared_ptr<const Bitmap>;

/// The silhouette of `shape`, blurred and coloured, with a margin on each side for it to spread into.
Bitmap haloOf(const Bitmap& shape, Color color, int marginX, int marginY);

}  // namespace brindlemark
