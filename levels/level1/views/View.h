// A frame of the close-up panel: a close-up of the room, or the inner view of an item.
//
// Its clip is built afresh at every opening and starts in state "a1". A state whose step is already taken
// jumps to the next, so the view arrives where the player left it, without the animations in between.
#pragma once

#include "levels/level1/Part.h"

namespace brindlemark::level1 {

class View : public Part {
public:
    virtual ~View() = default;

    /// Runs at every opening.
    virtual void setUp() = 0;
    /// A dragged item was let go while the view is open.
    virtual void tryDrop() {}

    const std::string& label() const { return label_; }
    /// The clip that holds its states. It exists only while the view is open.
    Clip& clip() const { return panell[path_]; }
    /// Takes the tutorial's clue away, if it has one.
    void hideClue();

protected:
    /// Frames of the message popup.
    enum Message { kClueMissing = 2, kItemWanted = 4, kScannerOff = 8 };

    /// A close-up. `path` leads from its art to its clip.
    View(Context context, CloseUp closeUp, std::string_view path);
    /// An inner view.
    View(Context context, std::string_view label) : Part(context), label_(label), path_("mc") {}

    /// A frame script for a state: the clip stops, input comes back, and then `handler` runs.
    template <class Self>
    FrameScript state(const char* label, void (Self::*handler)()) {
        return {label, [this, handler] {
                    settle(clip());
                    (static_cast<Self&>(*this).*handler)();
                }};
    }
    void runStates(std::vector<FrameScript> scripts) { clip().attachScripts(*this, std::move(scripts)); }

    /// A tap on the clip, or on its child `target`, takes `step` and plays on from the present state.
    void awaitTap(Step& step, std::string_view target = {});
    /// Lets the player pick `object` up as `item`, or hides it if `step` has reached `taken`.
    void offer(Clip& object, Item item, Step& step, int taken);
    /// While `lacking`, a tap on the state's message area says what.
    void needobjtext(bool lacking, Message message);
    /// Marks the place that wants an item.
    void glitter();
    /// Shows the clue `cluemov`, if the player is being guided.
    void showClue();
    /// Closes the view from within, and redraws the room.
    void closeItself();

private:
    std::string label_, path_;
};

}  // namespace brindlemark::level1
