// The card `mcHintContainer`: a picture, a short animation or a film that gives a solution or a puzzle's
// rules.
#pragma once

#include "engine/Components.h"
#include "platform/display/Clip.h"

namespace brindlemark {

class HintCard : public Owner {
public:
    struct Neighbours {
        PlayScreen& screen;
        HostLink& shell;
        Tutorial& tutorial;
        LevelRules& rules;
        const LevelTables& tables;
    };
    HintCard(Owner& parent, Neighbours neighbours) : Owner(parent), use_(neighbours) {}

    /// Arms the card's close button, and clears a coin debt (`hintCountFun`).
    void hintfuncom();
    /// Coins below zero become none.
    void hintCountFun();
    /// Shows a card, with no charge. One with a clip `hintani` plays that from "a1" to "a2", with input
    /// locked.
    void open(int card);
    /// Shows the card of a hint that was asked for.
    void showHint(int card);
    /// Hides it as it stands.
    void hideHint();
    /// Hides it at its first frame.
    void close();

private:
    Clip& clip() const;
    void animate(Clip& hintani);
    void runFilm(Clip& film);

    Neighbours use_;
};

}  // namespace brindlemark
