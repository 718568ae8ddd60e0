/*
 * Picks the pixels that tell one screen from the one before, then measures how many of them
 * another bitmap shows. Pixels that differ among the looks are dropped, and the rest may count for
 * the focus, the news or both.
 */
#include "tests/window/Sight.h"

#include <algorithm>
#include <stdexcept>

#include "tests/support/Pixels.h"

namespace brindlemark {
namespace {

constexpr double kLeastOfFocus = 0.98;
/// Leaves room for a clock that shows another time.
constexpr double kLeastOfNews = 0.9;

}  // namespace

Sight::Sight(const Bitmap& before, const std::vector<Bitmap>& looks, const PixelRect& focus) {
    for (int y = 0; y < before.height; ++y) {
        for (int x = 0; x < before.width; ++x) {
            const Pixel pixel{static_cast<std::size_t>(y * before.width + x), looks.front().row(y)[x]};
            const auto shows = [&](const Bitmap& look) { return lookAlike(look.row(y)[x], pixel.color); };
            if (!std::ranges::all_of(looks, shows)) continue;
            if (focus.covers({x, y, x + 1, y + 1})) focus_.push_back(pixel);
            if (!shows(before)) news_.push_back(pixel);
        }
    }
    // Also keeps shareShown from dividing by zero.
    if (focus_.empty() || news_.empty()) throw std::runtime_error("the screen has nothing to be told by");
}

bool Sight::isShownBy(const Bitmap& screen) const {
    return shareShown(focus_, screen) >= kLeastOfFocus && shareShown(news_, screen) >= kLeastOfNews;
}

double Sight::shareShown(const std::vector<Pixel>& pixels, const Bitmap& screen) {
    // The index runs from the first row through the whole bitmap, so `screen` must be as wide and
    // high as `before`, with no gaps between its rows.
    const auto isShown = [colors = screen.row(0)](const Pixel& pixel) {
        return lookAlike(colors[pixel.index], pixel.color);
    };
    return static_cast<double>(std::ranges::count_if(pixels, isShown)) / static_cast<double>(pixels.size());
}

}  // namespace brindlemark
