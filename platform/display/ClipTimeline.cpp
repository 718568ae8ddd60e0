// A clip's timeline: its frames, the children that they place, and their scripts.
#include <algorithm>

#include "platform/MissingError.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"

namespace brindlemark {

int Clip::currentFrame() const {
    // A localised text uses language numbers as its frame numbers, and its frame_ is left alone.
    return isLocalised() ? textLanguage() : frame_;
}

int Clip::totalFrames() const {
    return isLocalised() ? kLanguageCount : layout_->frames;
}

std::string_view Clip::currentLabel() const {
    if (isLocalised()) return languageInfo(textLanguage()).name;
    const Layout::Label* nearest = nullptr;
    for (const Layout::Label& label : layout_->labels) {
        // The labels need not be sorted. With labels at 1, 5 and 9, frame 7 gives the one at 5; of
        // two on the same frame, the later in the list wins.
        if (label.frame <= frame_ && (!nearest || label.frame >= nearest->frame)) nearest = &label;
    }
    return nearest ? std::string_view(nearest->name) : std::string_view();
}

std::optional<int> Clip::labelledFrame(std::string_view label) const {
    if (isLocalised()) return languageNumber(label);
    const auto found = std::ranges::find(layout_->labels, label, &Layout::Label::name);
    return found == layout_->labels.end() ? std::nullopt : std::optional(found->frame);
}

int Clip::frameNumber(const Frame& frame) const {
    // In a timeline of 10 frames, 12 gives 10 and 0 gives 1. A Frame made from an empty string has
    // number 0, and so means the first frame.
    if (frame.label.empty()) return std::clamp(frame.number, 1, totalFrames());
    const auto labelled = labelledFrame(frame.label);
    if (!labelled) throw MissingError("label", frame.label, path());
    return *labelled;
}

void Clip::play() {
    playing_ = layout_->frames > 1;
    if (playing_) stage_.wake();
}

void Clip::gotoAndStop(const Frame& frame) {
    // Resolved first, so that a missing label throws before the clip's playing state has changed.
    const int number = frameNumber(frame);
    stop();
    jump(number);
}

void Clip::gotoAndPlay(const Frame& frame) {
    const int number = frameNumber(frame);
    // Set before the jump, so that a script on the new frame can still call stop() and have the
    // last word.
    play();
    jump(number);
}

void Clip::jump(int frame) {
    if (isLocalised()) return chooseLanguage(frame);
    if (frame != frame_) arrive(frame);
}

void Clip::advance() {
    const auto loop = layout_->loops.find(frame_);
    // A loop entry for this frame overrules the normal step. Otherwise, of 10 frames, 3 leads to 4
    // and 10 wraps round to 1.
    const int next = loop != layout_->loops.end() ? loop->second : frame_ % layout_->frames + 1;
    if (std::ranges::count(layout_->stops, next) > 0) stop();
    jump(next);
}

void Clip::arrive(int frame) {
    const ClipPtr self = shared();  // a script may drop the last other reference
    // A set-up run by startChildren() may send this clip to another frame. That inner arrival
    // raises the count and runs its own script, so the outer one must not run a script again, even
    // if frame_ has come back to the same number.
    const unsigned arrival = ++arrivals_;
    placeChildren(std::exchange(frame_, frame));
    startChildren();
    const bool sentElsewhere = arrival != arrivals_;
    if (!sentElsewhere) runScript();
}

void Clip::placeChildren(int previousFrame) {
    for (std::size_t index = 0; index < placed_.size(); ++index) {
        const Layout& placement = layout_->children[index];
        const bool exists = placement.existsAt(frame_);
        // Built only on entering its span of frames. A child that exists at both frames is kept,
        // along with whatever code has done to it.
        if (exists && !placement.existsAt(previousFrame)) placed_[index] = buildChild(index);

        const ClipPtr child = placed_[index].lock();
        if (!child || child->parent_ != this) continue;  // code has taken it away
        if (exists) {
            // Tracks are applied at each arrival, so they overwrite what code has set for the same
            // property.
            for (const Track& track : placement.tracks) child->set(track.property, track.valueAt(frame_));
        } else {
            child->removeFromParent();
            placed_[index].reset();
        }
    }
}

ClipPtr Clip::buildChild(std::size_t index) {
    // Points at the child's entry but shares ownership of the whole parent layout, which thus
    // lives as long as the child does.
    std::shared_ptr<const Layout> placement(layout_, &layout_->children[index]);
    auto child = std::make_shared<Clip>(Private{}, stage_, std::move(placement), setups_);
    // Its own children are built here too, but no set-up runs until startChildren(), when all its
    // siblings are in place.
    child->placeChildren(0);
    insertChild(child, index);
    return child;
}

void Clip::startChildren() {
    if (std::ranges::all_of(children_, &Clip::started_)) return;
    // Walks a copy, since a set-up may add or remove children; one that has left in the meantime
    // is skipped.
    for (const ClipPtr& child : std::vector(children_)) {
        if (child->parent_ == this) child->start();
    }
}

void Clip::start() {
    // Marked before any set-up runs, so a nested call cannot start the clip twice. The children
    // start first, so a set-up finds them ready.
    if (std::exchange(started_, true)) return;
    startChildren();
    if (!setups_) return;
    if (const auto setup = setups_->find(layout_->symbol); setup != setups_->end()) setup->second(*this);
}

void Clip::attachScripts(const Owner& owner, std::vector<FrameScript> scripts) {
    bool coversThisFrame = false;
    for (FrameScript& script : scripts) {
        const int frame = frameNumber(script.frame);
        scripts_[frame] = {owner.lease(), std::move(script.run)};
        coversThisFrame |= frame == frame_;
    }
    // Runs only after the whole list is stored, so the script already sees the others in place.
    if (coversThisFrame) runScript();
}

void Clip::runScript() {
    const auto found = scripts_.find(frame_);
    if (found == scripts_.end() || !found->second.lease.valid()) return;
    const auto run = found->second.run;  // a script may replace itself
    run();
}

}  // namespace brindlemark
