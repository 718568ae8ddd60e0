// The panel of one kind of paid help: its pages, its figures and its do-not-ask box. It decides nothing.
#pragma once

#include <functional>

#include "economy/help/HelpTerms.h"
#include "platform/display/Clip.h"

namespace brindlemark {

class ShellTimeline;
class Sounds;
class Symbols;

class HelpPanel : public Owner {
public:
    struct Neighbours {
        SavedState& saved;
        Symbols& symbols;
        ShellTimeline& timeline;
        Sounds& sounds;
    };
    /// The panel's frames.
    enum Page { kConfirm = 1, kNotEnough, kFree, kNoVideo };
    enum class Button { Confirm, WatchAdvert, Close };

    /// Puts the panel into its holder, hidden. `pressed` hears its buttons.
    HelpPanel(const Neighbours& neighbours, HelpKind kind, std::function<void(Button)> pressed);

    void show(Page page, int price, int coins);
    void hide();
    bool isOpen() const { return container_->visible(); }
    Page page() const { return static_cast<Page>(pages_.currentFrame()); }
    void showCoins(int coins);

private:
    void press(const PointerEvent& event);
    void toggleBox();
    void showBox();

    Neighbours use_;
    const HelpTerms& terms_;
    std::function<void(Button)> pressed_;
    ClipPtr container_;
    Clip& pages_;
};

}  // namespace brindlemark
