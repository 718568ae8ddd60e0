// The hint buttons, and the gate that has a hint paid for before it is shown.
#pragma once

#include <optional>

#include "engine/Components.h"
#include "engine/hints/HintRequest.h"
#include "engine/state/RecordField.h"
#include "platform/time/Owner.h"

namespace brindlemark {

class HintGate : public Owner {
public:
    struct Neighbours {
        PlayScreen& screen;
        HostLink& shell;
        LevelRecord& record;
        PlayFlags& flags;
        LevelSounds& sounds;
        CloseUpPanel& panell;
        HintDisplays& hints;
        Tutorial& tutorial;
        LevelRules& rules;
        const LevelTables& tables;
    };
    HintGate(Owner& parent, Neighbours neighbours);

    void setUp();
    /// The HUD's hint button is dead while an item is dragged, by the player or by a hint.
    void armHintButton();
    void disarmHintButton();

    /// Clears the displays and has the level decide on the next hint.
    void decideHint();
    /// Shows the hint if it is free or was bought before, and otherwise once the shell has granted it.
    void ShowHintCheckzoom(HintRequest request);
    /// The scene hint number that is recorded for a purchase that has none of its own.
    void setHID(int hint) { HID_ = hint; }
    /// Whether the request that waits for the shell's answer would show anything now. True when none waits.
    bool pendingShowsSomething();

private:
    void BghintFun();
    void newBghintFun();
    bool isBought(const HintRequest& request) const;
    /// Nothing is sold, nor given, that would show nothing.
    bool showsSomething(const HintRequest& request);
    void funHintCallBackFunction(const HintRequest& request);

    Neighbours use_;
    RecordField<std::vector<int>> arrShownHint_;  ///< the scene hint number of each purchase
    int HID_ = 0;
    std::optional<HintRequest> pending_;
};

}  // namespace brindlemark
