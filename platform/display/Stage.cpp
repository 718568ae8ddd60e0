#include "platform/display/Stage.h"

namespace brindlemark {
namespace {

// Rounded up, so that a tween of one second is over after 24 frames.
Time frameTime(double rate) {
    return std::chrono::ceil<Time>(std::chrono::duration<double>(1 / rate));
}

}  // namespace

Stage::Stage(EventLoop& loop) : loop_(loop) {
    root_ = Clip::create(*this, "stage");
}

void Stage::setFrameRate(double rate) {
    if (rate <= 0 || std::exchange(frameRate_, rate) == rate) return;
    frameClock_.release();
    awake_ = false;
    wake();
}

void Stage::setLanguage(int language) {
    if (!isLanguage(language) || std::exchange(language_, language) == language) return;
    ++languageChanges_;
    invalidate();
}

void Stage::wake() {
    if (std::exchange(awake_, true)) return;
    loop_.after(frameClock_, frameTime(frameRate_), [this] { runFrame(); });
}

void Stage::collectPlaying(const ClipPtr& clip, Playing& playing) {
    if (clip->playing_) playing.emplace_back(clip, clip->arrivals_);
    for (const ClipPtr& child : clip->children_) collectPlaying(child, playing);
}

void Stage::runFrame() {
    awake_ = false;
    Playing playing;
    collectPlaying(root_, playing);
    if (playing.empty() && tweens_.idle()) return;
    wake();

    tweens_.advance(frameTime(kNormalFrameRate));
    for (const auto& [clip, arrivals] : playing) {
        // A clip that a script has just sent somewhere shows that frame before it moves on.
        const bool undisturbed = clip->playing_ && clip->arrivals_ == arrivals && clip->onStage();
        if (undisturbed) loop_.dispatch([&moving = *clip] { moving.advance(); });
    }
}

}  // namespace brindlemark
