/*
 * Measures art by visiting the variant with one overload for each alternative, so a new
 * alternative needs an overload before this compiles.
 */
#include "platform/display/Art.h"

namespace brindlemark {
namespace {

struct Measure {
    Rect operator()(std::monostate) const { return {}; }
    Rect operator()(const PictureArt& art) const {
        // Scales about the origin, so the offset stretches too: at `stretchX` 2, a left edge of -5
        // and a width of 10 become -10 and 20.
        return Matrix{.a = art.stretchX, .d = art.stretchY}.apply(art.picture->bounds);
    }
    Rect operator()(const PlateArt& art) const { return {0, 0, art.w, art.h}; }
    Rect operator()(const AreaArt& art) const { return {0, 0, art.w, art.h}; }
    // The box that the style sets, however far the letters reach.
    Rect operator()(const TextArt& art) const { return {0, 0, art.style.w, art.style.h}; }
};

}  // namespace

Rect boundsOf(const Art& art) {
    return std::visit(Measure{}, art);
}

}  // namespace brindlemark
