// The level's clip `panell`, whose frames are its close-ups and the inner views of its items.
#pragma once

#include "engine/Components.h"
#include "platform/display/Clip.h"

namespace brindlemark {

class CloseUpPanel : public Owner {
public:
    struct Neighbours {
        PlayScreen& screen;
        LevelRules& rules;
    };
    CloseUpPanel(Owner& parent, Neighbours neighbours) : Owner(parent), use_(neighbours) {}

    Clip& clip() const;
    Clip& operator[](std::string_view path) const { return clip()[path]; }
    bool isOpen() const { return clip().visible(); }
    /// Whether it is open at that label.
    bool shows(std::string_view label) const { return isOpen() && clip().currentLabel() == label; }

    /// Shows a close-up, built afresh, and dims the special hint.
    void open(const Frame& closeUp);
    /// The same for an item's view, whose clip `mc` gets a glow.
    void openInnerView(std::string_view label);
    /// Hides it at its first frame.
    void close();
    /// Moves the shared frame into the holder `zoomUI2` of `closeUp`.
    void putFrameAround(Clip& closeUp);
    /// For the end of a zoom-out: unlocks input, and sets the view on show up again.
    void Tweenzoomoutnew2();

private:
    Neighbours use_;
};

}  // namespace brindlemark
