/*
 * Runs tweens as sets of moves, each from a start value to a goal, stepped on the stage's frames.
 * Starting one captures the present values and wakes the frame clock. Each step drops tweens whose
 * owner has gone, sets the properties of the rest, and only then reports arrivals. A property of a
 * clip is moved by one running tween at most.
 */
#include "platform/display/Tweens.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace brindlemark {

void Tweens::to(const Owner& owner, Clip& clip, const Tween& tween, Action done) {
    const std::pair<Pose::Property, std::optional<float>> goals[] = {{&Pose::x, tween.x},
                                                                     {&Pose::y, tween.y},
                                                                     {&Pose::scaleX, tween.scale},
                                                                     {&Pose::scaleY, tween.scale},
                                                                     {&Pose::rotation, tween.rotation},
                                                                     {&Pose::alpha, tween.alpha},
                                                                     {&Pose::brightness, tween.brightness}};
    std::vector<Move> moves;
    for (const auto& [property, goal] : goals) {
        if (!goal) continue;
        takeOver(clip, property);
        moves.push_back({property, clip.pose().*property, *goal});
    }
    // At least 1us, because advance divides by it; a tween without a time therefore arrives on the
    // next frame.
    running_.push_back({owner.lease(), clip.shared(), std::move(moves), std::max(tween.time, 1us),
                        Time::zero(), tween.ease, std::move(done)});
    stage_.wake();
}

void Tweens::takeOver(const Clip& clip, Pose::Property property) {
    for (Running& earlier : running_) {
        if (earlier.clip.get() != &clip) continue;
        // Only the move goes, even if it was the last: the entry has to stay in the list for its
        // `done` to run.
        std::erase_if(earlier.moves, [property](const Move& move) { return move.property == property; });
    }
}

void Tweens::cancel(const Clip& clip) {
    running_.remove_if([&](const Running& tween) { return tween.clip.get() == &clip; });
}

void Tweens::advance(Time step) {
    running_.remove_if([](const Running& tween) { return !tween.lease.valid(); });
    for (Running& tween : running_) {
        tween.elapsed += step;
        const float way =
            tween.ease(static_cast<float>(tween.elapsed.count()) / static_cast<float>(tween.time.count()));
        // Halfway from 100 to 884 gives 50 + 442 = 492. Weighting both ends lands exactly on the
        // goal when `way` is 1.
        for (const Move& move : tween.moves)
            tween.clip->set(move.property, move.from * (1 - way) + move.to * way);
    }

    // One at a time, because a report may start or cancel others.
    const auto arrived = [](const Running& tween) { return tween.elapsed >= tween.time; };
    // Searches from the start again after each report, as no iterator may be kept across it. A
    // tween that a report starts has no elapsed time yet, so it is not found here and the loop
    // ends.
    for (auto next = std::ranges::find_if(running_, arrived); next != running_.end();
         next = std::ranges::find_if(running_, arrived)) {
        // Taken out of the list first, so a report that cancels or starts tweens of the same clip
        // does not meet this one.
        const Running tween = std::move(*next);
        running_.erase(next);
        // The lease is checked again because an earlier report in this loop may have ended the
        // owner.
        if (tween.done && tween.lease.valid()) stage_.loop().dispatch(tween.done);
    }
}

}  // namespace brindlemark
