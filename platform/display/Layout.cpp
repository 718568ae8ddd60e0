/*
 * Interpolates a track's value between its keys, and holds the first or last value outside them.
 */
#include "platform/display/Layout.h"

#include <algorithm>

namespace brindlemark {

float Track::valueAt(int frame) const {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    // The next key lies strictly after `frame`, so the divisor is at least 1; keys at 10 and 20
    // give frame 15 a share of 0.5.
    const float share = static_cast<float>(frame - last.frame) / static_cast<float>(next->frame - last.frame);
    return last.value + (next->value - last.value) * last.ease(share);
}

}  // namespace brindlemark
