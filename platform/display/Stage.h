// The root of a display tree, with the frame clock that moves it, its pointer and its language.
#pragma once

#include <vector>

#include "platform/display/Clip.h"
#include "platform/display/Pointer.h"
#include "platform/display/Tweens.h"
#include "platform/time/EventLoop.h"

namespace brindlemark {

inline constexpr double kNormalFrameRate = 24;

class Stage {
public:
    explicit Stage(EventLoop& loop);

    Clip& root() const { return *root_; }
    bool isRoot(const Clip& clip) const { return &clip == root_.get(); }
    EventLoop& loop() const { return loop_; }
    Tweens& tweens() { return tweens_; }
    Pointer& pointer() { return pointer_; }

    /// Frames a second. It moves timelines and tweens; timers and drawing do not depend on it.
    double frameRate() const { return frameRate_; }
    void setFrameRate(double rate);

    /// The language, by number, that every localised text shows, on the stage or off it.
    int language() const { return language_; }
    void setLanguage(int language);
    int languageChanges() const { return languageChanges_; }

    /// Notes that the picture may have changed.
    void invalidate() { invalid_ = true; }
    /// Whether it may have since the last call.
    bool takeInvalid() { return std::exchange(invalid_, false); }
    /// Starts the frame clock, which stops by itself when nothing moves.
    void wake();

private:
    using Playing = std::vector<std::pair<ClipPtr, unsigned>>;

    static void collectPlaying(const ClipPtr& clip, Playing& playing);
    void runFrame();

    EventLoop& loop_;
    Owner frameClock_;
    bool awake_ = false;
    bool invalid_ = true;
    double frameRate_ = kNormalFrameRate;
    int language_ = kEnglish;
    int languageChanges_ = 0;
    Tweens tweens_{*this};
    Pointer pointer_{*this};
    ClipPtr root_;
};

}  // namespace brindlemark
