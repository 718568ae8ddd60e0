// Penner's easing curves, for tweens and for the keys of a layout.
#pragma once

#include <optional>
#include <string_view>

namespace brindlemark {

struct Ease {
    enum Curve { Linear, Hold, Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Back, Elastic, Bounce };
    enum End { In, Out, InOut };

    Curve curve = Linear;
    End end = In;

    /// Reads a layout's spelling: "linear", "hold", "quadOut", "backInOut" ...
    static std::optional<Ease> parse(std::string_view name);

    /// How far along the way is, for a share `t` of the time. It is 0 up to 0, and 1 from 1 on.
    float operator()(float t) const;
};

}  // namespace brindlemark
