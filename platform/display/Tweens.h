// Moves the properties of clips to new values, a step on each frame of the stage.
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Layout.h"
#include "platform/time/EventLoop.h"

namespace brindlemark {

class Clip;
class Stage;

/// Where a tween goes and how: `{.x = 884, .time = 1s}`.
struct Tween {
    std::optional<float> x, y, scale, rotation, alpha, brightness;
    Time time{};
    Ease ease{Ease::Quad, Ease::Out};
};

class Tweens {
public:
    explicit Tweens(Stage& stage) : stage_(stage) {}

    /// Starts from where `clip` is now, and runs `done` on arrival. It takes its properties over from any
    /// earlier tween of that clip, which still runs out its time and reports.
    void to(const Owner& owner, Clip& clip, const Tween& tween, Action done = {});
    /// Ends the tweens of `clip` where they are, without a report.
    void cancel(const Clip& clip);

    bool idle() const { return running_.empty(); }
    void advance(Time step);

private:
    struct Move {
        Pose::Property property;
        float from, to;
    };
    struct Running {
        Lease lease;
        std::shared_ptr<Clip> clip;
        std::vector<Move> moves;
        Time time, elapsed;
        Ease ease;
        Action done;
    };

    void takeOver(const Clip& clip, Pose::Property property);

    Stage& stage_;
    std::list<Running> running_;
};

}  // namespace brindlemark
