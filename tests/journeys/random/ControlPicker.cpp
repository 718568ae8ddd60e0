/*
 * Picks points to press by walking the clip tree from front to back, gathering what can hear a
 * press, and drawing among those candidates by weight. A search for a control surveys afresh and
 * then chooses, and the two steps share one candidate list, so the survey has to come first.
 * Choosing checks each point with the stage's own hit test and counts the family picked, which
 * lowers that family's weight from then on.
 */
#include "tests/journeys/random/ControlPicker.h"

#include <algorithm>

namespace brindlemark {
namespace {

/// Against a button, the weight of something that only lies inside a listening panel or room.
constexpr float kSceneryWeight = 0.3F;

// A name made of digits alone becomes empty, since npos + 1 wraps round to 0.
std::string withoutNumber(const std::string& name) {
    return name.substr(0, name.find_last_not_of("0123456789") + 1);
}

// With a holder named board, tile3 and tile17 both give board.tile and so share one count.
std::string familyOf(const Clip& clip) {
    const Clip* holder = clip.parent();
    while (holder && holder->name().empty()) holder = holder->parent();
    return (holder ? holder->name() : "") + "." + withoutNumber(clip.name());
}

bool listens(Clip& clip) {
    return clip.listeners().has(Event::Press) || clip.listeners().has(Event::Click);
}

}  // namespace

// Braces evaluate from left to right, so x is drawn before y on every compiler and a seed keeps
// its points.
Point ControlPicker::pointIn(const Rect& box) {
    return {box.x + box.w * fraction(dice_), box.y + box.h * fraction(dice_)};
}

Spot ControlPicker::anywhere(Stage& stage) {
    const Point point = pointIn(kStageRect);
    const Clip* target = stage.pointer().targetAt(point);
    return {point, target ? target->path() : "nothing"};
}

Spot ControlPicker::control(Stage& stage) {
    return controlOf(stage.root());
}

Spot ControlPicker::controlOf(Clip& holder) {
    survey(holder);
    const auto spot = choose(holder.stage());
    return spot ? *spot : anywhere(holder.stage());
}

std::optional<Spot> ControlPicker::controlNamed(Stage& stage, const std::vector<std::string_view>& names) {
    survey(stage.root());
    std::erase_if(candidates_, [&](const Candidate& candidate) {
        return std::ranges::find(names, candidate.control->name()) == names.end();
    });
    return choose(stage);
}

void ControlPicker::survey(Clip& holder) {
    candidates_.clear();
    // collect() applies the holder's own transform, so it has to start from the parent's.
    // Listeners above the holder do not count.
    collect(holder, holder.parent() ? holder.parent()->stageTransform() : Matrix{}, {&holder, {}}, false);
}

/// Goes from front to back, and returns true on meeting art that covers the stage. It only proposes: the real
/// hit test has the last word.
bool ControlPicker::collect(Clip& clip, const Matrix& outer, Candidate around, bool heard) {
    if (!clip.visible() || !clip.takesInput()) return false;
    const Matrix matrix = outer * clip.transform();
    // A named clip starts a candidate of its own, while an unnamed one adds its art to the nearest
    // named clip around it.
    if (!clip.name().empty()) around = {&clip, {}, listens(clip)};
    around.isButton = around.isButton || clip.handCursor() || clip.layout()->button != ButtonKind::None;
    heard = heard || listens(clip);
    for (auto child = clip.children().rbegin(); child != clip.children().rend(); ++child) {
        // A mask may cut a covering child down, so such a child does not hide what lies behind the
        // masked clip.
        if (collect(**child, matrix, around, heard) && !clip.layout()->mask) return true;
    }

    const Rect art = boundsOf(clip.layout()->art);
    around.box = art.empty() ? art : matrix.apply(art).intersected(kStageRect);
    if (around.box.empty()) return false;
    if (heard && (candidates_.empty() || candidates_.back().control != around.control)) {
        candidates_.push_back(around);
    } else if (heard) {
        candidates_.back().box = candidates_.back().box.united(around.box);
    }
    // Silent art hides what is behind it too, so this holds whether or not anybody listens.
    return around.box.w == kStageRect.w && around.box.h == kStageRect.h;
}

std::optional<Spot> ControlPicker::choose(Stage& stage) {
    for (Candidate& candidate : candidates_) {
        const auto times = static_cast<float>(timesChosen_[familyOf(*candidate.control)]);
        // A button whose family was chosen three times weighs 1 / 4 = 0.25, just below unchosen
        // scenery at 0.3.
        candidate.weight = (candidate.isButton ? 1 : kSceneryWeight) / (1 + times);
    }
    while (!candidates_.empty()) {
        const auto chosen = weighted(candidates_, dice_);
        const Point point = pointIn(chosen->box);
        const Clip* target = stage.pointer().targetAt(point);
        if (target && chosen->control->contains(*target)) {
            ++timesChosen_[familyOf(*chosen->control)];
            return Spot{point, target->path()};
        }
        // One miss drops the candidate, so the loop ends after at most one try for each.
        candidates_.erase(chosen);
    }
    return std::nullopt;
}

}  // namespace brindlemark
