// Makes the bitmaps of sprites and keeps them, within a budget and no longer than their art lives.
#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "platform/desktop/paint/PictureDecoder.h"
#include "platform/desktop/paint/Sprite.h"

namespace brindlemark {

class SpriteCache {
public:
    /// Forgets everything, and takes its budget from the size of the screen.
    void reset(const PixelRect& screen);

    BitmapPtr get(const Sprite& sprite);
    /// Drops what has outlived its art, and then the longest unused. A bitmap that is held elsewhere stays.
    void trim();
    std::size_t bytes() const;

    /// The pictures to have ready, most wanted first. Those beyond the budget are left out.
    void expect(const std::vector<Sprite>& pictures);
    bool isLoadingAhead() const { return !expected_.empty(); }
    /// Works on the expected pictures for a moment.
    void loadAhead();

private:
    struct Entry {
        BitmapPtr bitmap;
        std::weak_ptr<const void> source;
        std::uint64_t lastUse = 0;
    };
    /// Pictures are slow to make, and have a shelf of their own so that passing texts cannot push them out.
    struct Shelf {
        std::unordered_map<std::string, Entry> entries;
        std::size_t budget = 0;

        std::size_t bytes() const;
        void trim();
    };

    Bitmap make(const Sprite& sprite);
    PictureDecoder& decoderFor(const Sprite& sprite);
    Bitmap makePicture(const Sprite& sprite);

    Shelf pictures_, others_;
    std::uint64_t uses_ = 0;
    std::deque<Sprite> expected_;
    std::unique_ptr<PictureDecoder> decoder_;
    std::string decoderKey_;
};

}  // namespace brindlemark
