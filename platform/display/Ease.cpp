/*
 * Turns a share of the time into a share of the way along a named curve. Each curve is stored
 * once, in its "in" form, and the call operator derives the other two ends by mirroring it. The
 * enumerator is the index into the table, for parsing as well as for evaluation, so both must keep
 * the same order.
 */
#include "platform/display/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace brindlemark {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of the same width, each lowest at its middle. As 7.5625 is 2.75 squared, they
// meet at height 1: at t = 2 / 2.75 the second gives 0.25 + 0.75.
float bounceOut(float t) {
    const auto arc = [t](float middle, float floor) {
        const float offset = t - middle / 2.75f;
        return 7.5625f * offset * offset + floor;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float elasticIn(float t) {
    constexpr float kPeriod = 0.3f;
    // The swing doubles with every tenth of the time. The quarter period in the phase makes the
    // sine -1 at t = 1, so the curve ends at exactly 1.
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - kPeriod / 4) * 2 * kPi / kPeriod);
}

float backIn(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Negative until t is about 0.63, with a low of about -0.1 near 0.42, so a tween first moves
    // backwards.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

struct CurveRow {
    std::string_view name;
    float (*easeIn)(float);
};

// In the order of Ease::Curve. The other two ends are mirror images of the "in" form.
constexpr std::array<CurveRow, 12> kCurves{{
    {"linear", [](float t) { return t; }},
    {"hold", [](float) { return 0.0f; }},
    {"quad", [](float t) { return t * t; }},
    {"cubic", [](float t) { return t * t * t; }},
    {"quart", [](float t) { return t * t * t * t; }},
    {"quint", [](float t) { return t * t * t * t * t; }},
    {"sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"back", backIn},
    {"elastic", elasticIn},
    {"bounce", [](float t) { return 1 - bounceOut(1 - t); }},
}};

}  // namespace

std::optional<Ease> Ease::parse(std::string_view name) {
    for (std::size_t index = 0; index < kCurves.size(); ++index) {
        // "quadOut" matches "quad" and leaves "Out". A bare "quad" is refused, as is "linear" with
        // any ending.
        if (!name.starts_with(kCurves[index].name)) continue;
        const auto found = static_cast<Curve>(index);
        const std::string_view rest = name.substr(kCurves[index].name.size());
        if (found == Linear || found == Hold) return rest.empty() ? std::optional(Ease{found}) : std::nullopt;
        if (rest == "In") return Ease{found, In};
        if (rest == "Out") return Ease{found, Out};
        if (rest == "InOut") return Ease{found, InOut};
    }
    return std::nullopt;
}

float Ease::operator()(float t) const {
    // The ends are fixed here because not every row meets them: "hold" gives 0 throughout and
    // jumps to 1 only through this test, and "expo" would start at 2 to the power -10.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const auto easeIn = kCurves[curve].easeIn;
    if (end == In) return easeIn(t);
    if (end == Out) return 1 - easeIn(1 - t);
    // With quad, t = 0.75 gives 1 - 0.25 / 2 = 0.875, the mirror image of 0.125 at t = 0.25.
    return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

}  // namespace brindlemark
