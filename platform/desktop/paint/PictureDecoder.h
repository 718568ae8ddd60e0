// Decodes a WebP picture straight to the size it is wanted at, at once or a little at a time.
#pragma once

#include <chrono>
#include <memory>

#include "platform/desktop/paint/Bitmap.h"

namespace brindlemark {

/// Read from the header alone.
bool isOpaque(const Picture& picture);

class PictureDecoder {
public:
    PictureDecoder(std::shared_ptr<const Picture> picture, int width, int height);
    ~PictureDecoder();

    /// Works for about `time`, and returns whether nothing is left to do.
    bool decodeFor(std::chrono::microseconds time);
    /// Decodes the rest. What is damaged stays transparent.
    Bitmap finish();

private:
    struct Codec;

    void feed(std::size_t bytes);

    std::shared_ptr<const Picture> picture_;
    Bitmap bitmap_;
    std::unique_ptr<Codec> codec_;
    std::size_t fed_ = 0;
    bool done_ = false;
};

}  // namespace brindlemark
