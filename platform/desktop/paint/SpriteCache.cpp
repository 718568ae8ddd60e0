/*
 * Makes the bitmaps of sprites on demand and keeps them by key on two shelves, one for pictures
 * and one for the rest. `get` may call itself through `make`, as a halo is made from its shape and
 * a small picture from a larger one. `expect` fills a queue that `loadAhead` works off in short
 * slices, with the same decoder that `get` uses. The shelves have no budget until `reset` has run.
 * Nothing here takes a lock, so calls must not overlap between threads.
 */
#include "platform/desktop/paint/SpriteCache.h"

#include <unordered_set>
#include <utility>

#include "platform/desktop/paint/Plates.h"
#include "platform/desktop/paint/SoftwareTarget.h"
#include "platform/desktop/paint/Texts.h"

namespace brindlemark {
namespace {

// Budgets, in screenfuls. Loading ahead leaves room for the pictures that it did not foresee.
constexpr std::size_t kPictureScreens = 23;
constexpr std::size_t kExpectedScreens = 21;
constexpr std::size_t kOtherScreens = 2;
constexpr std::size_t kLargestScreenCounted = 2560 * 1440;

constexpr std::chrono::milliseconds kMoment{2};

std::size_t bytesOf(const PixelRect& box) {
    return box.area() * sizeof(std::uint32_t);
}

// A picture's bitmap lives as long as the picture itself, so several pieces of art can come and go
// while they share it.
std::weak_ptr<const void> sourceOf(const Sprite& sprite) {
    if (sprite.picture()) return sprite.picture()->picture;
    return sprite.art;
}

}  // namespace

void SpriteCache::reset(const PixelRect& screen) {
    *this = {};
    // Larger screens count as 2560 by 1440, about 14.7 MB a screenful, so the budgets stop growing
    // there.
    const std::size_t screenful = std::min(bytesOf(screen), kLargestScreenCounted * sizeof(std::uint32_t));
    pictures_.budget = kPictureScreens * screenful;
    others_.budget = kOtherScreens * screenful;
}

BitmapPtr SpriteCache::get(const Sprite& sprite) {
    // `make` can add further entries to the same shelf while this reference is held. That is sound
    // because a rehash of an `unordered_map` leaves references to its elements valid; erasing this
    // entry meanwhile would not be. A new entry has an empty source, which counts as expired, and
    // is filled the same way.
    Entry& entry = (sprite.picture() ? pictures_ : others_).entries[sprite.key()];
    // A new picture may have the address, and so the key, of one that has gone.
    if (entry.source.expired()) entry.bitmap = std::make_shared<const Bitmap>(make(sprite));
    entry.source = sourceOf(sprite);
    entry.lastUse = ++uses_;
    return entry.bitmap;
}

void SpriteCache::trim() {
    pictures_.trim();
    others_.trim();
}

std::size_t SpriteCache::bytes() const {
    return pictures_.bytes() + others_.bytes();
}

void SpriteCache::expect(const std::vector<Sprite>& pictures) {
    expected_.clear();
    // Dividing by the screens of the whole budget gives back one screenful.
    std::size_t room = pictures_.budget / kPictureScreens * kExpectedScreens;
    std::unordered_set<std::string> seen;
    for (const Sprite& sprite : pictures) {
        const auto [key, isNew] = seen.insert(sprite.key());
        const std::size_t size = bytesOf(sprite.box());
        // A picture too large for the remaining room is passed over, but smaller ones after it may
        // still get in. Those already kept take up room as well.
        if (!isNew || size > room) continue;
        room -= size;
        if (const auto kept = pictures_.entries.find(*key); kept != pictures_.entries.end()) {
            // Counts as a use, so that trimming takes other entries first.
            kept->second.lastUse = ++uses_;
        } else {
            expected_.push_back(sprite);
        }
    }
    if (expected_.empty()) decoder_.reset();
}

void SpriteCache::loadAhead() {
    if (expected_.empty()) return;
    const Sprite& sprite = expected_.front();
    // `get` may have made the picture since it was queued, and then there is nothing to decode.
    if (!pictures_.entries.contains(sprite.key()) && !decoderFor(sprite).decodeFor(kMoment)) return;
    get(sprite);
    // `sprite` refers to the front of the queue, so it can be removed only after `get` is done
    // with it.
    expected_.pop_front();
    pictures_.trim();
}

Bitmap SpriteCache::make(const Sprite& sprite) {
    const PixelRect box = sprite.box();
    if (sprite.glow) {
        Sprite shape = sprite;
        shape.glow.reset();
        const PixelRect inner = shape.box();
        // The shape goes through the cache and can serve other uses. The offsets place it inside
        // the larger box of the halo: a margin of 30 pixels puts it at 30, 30.
        return haloOf(*get(shape), sprite.glow->color, inner.left - box.left, inner.top - box.top);
    }
    if (sprite.picture()) return makePicture(sprite);
    if (const auto* plate = std::get_if<PlateArt>(sprite.art.get()))
        return drawPlate(*plate, sprite.scale(), box);
    return drawText(std::get<TextArt>(*sprite.art).style, sprite.text, sprite.language, sprite.scale(), box);
}

Bitmap SpriteCache::makePicture(const Sprite& sprite) {
    // Halving the next size up is far quicker than decoding again.
    if (sprite.step.x < 1 || sprite.step.y < 1) {
        // Steps below 1 double until they reach it, 0.125 to 0.25 to 0.5 to 1, which ends the
        // recursion. An axis at 1 or more stays as it is.
        const auto doubled = [](float step) { return step < 1 ? 2 * step : step; };
        Sprite larger = sprite;
        larger.step = {doubled(sprite.step.x), doubled(sprite.step.y)};
        return resized(*get(larger), sprite.box().width(), sprite.box().height());
    }
    Bitmap bitmap = decoderFor(sprite).finish();
    decoder_.reset();
    // Smaller sizes are made from this tinted bitmap and must not be tinted again.
    bitmap.multiply(sprite.picture()->tint);
    return bitmap;
}

PictureDecoder& SpriteCache::decoderFor(const Sprite& sprite) {
    // There is one decoder, so asking for another picture throws away the progress on the one
    // before.
    if (std::exchange(decoderKey_, sprite.key()) != sprite.key() || !decoder_) {
        const PixelRect box = sprite.box();
        decoder_ = std::make_unique<PictureDecoder>(sprite.picture()->picture, box.width(), box.height());
    }
    return *decoder_;
}

std::size_t SpriteCache::Shelf::bytes() const {
    std::size_t total = 0;
    for (const auto& [key, entry] : entries) total += entry.bitmap ? entry.bitmap->bytes() : 0;
    return total;
}

// May end above the budget, since bitmaps in use elsewhere are not dropped.
void SpriteCache::Shelf::trim() {
    std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
    std::size_t total = bytes();
    if (total <= budget) return;

    std::vector<decltype(entries)::iterator> unused;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        // A count of one means that only the shelf holds the bitmap.
        if (entry->second.bitmap.use_count() == 1) unused.push_back(entry);
    }
    std::ranges::sort(unused, {}, [](const auto& entry) { return entry->second.lastUse; });
    for (const auto& entry : unused) {
        if (total <= budget) break;
        total -= entry->second.bitmap->bytes();
        // Erasing from an `unordered_map` invalidates only the erased iterator, so the rest of the
        // list stays usable.
        entries.erase(entry);
    }
}

}  // namespace brindlemark
