// Tells the player of a newer version or a new game: the badge, the new-game bar and the update button.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class AnalyticsEvents;
class Clip;
class LevelSelection;
class Promotion;
class RateUs;
class ShellTimeline;
class Sounds;
class UpdateChecker;
struct SavedState;
struct Settings;

class Notices : public Owner {
public:
    struct Neighbours {
        const Settings& settings;
        SavedState& saved;
        ShellTimeline& timeline;
        Sounds& sounds;
        LevelSelection& levelSelection;
        RateUs& rateUs;
        AnalyticsEvents& analytics;
        Promotion& promotion;
        UpdateChecker& updateChecker;
    };
    explicit Notices(const Neighbours& neighbours) : use_(neighbours) {}

    /// News and badges reach the title and the level selection only from the third completed level on.
    bool newsIsOpen() const;
    /// The installed version is below the published one. A text that is no number never counts.
    bool updateAvailable() const;
    /// There is an update, or a new game that the player has not looked at.
    bool hasNotice() const;

    /// When the settings panel shows its new-game bar, and when the news panel does.
    bool newGameOnOffer() const;
    bool newGameHasIcon() const;

    /// Shows and wires the `gamebar` of `panel`, or hides it.
    void fillGameBar(Clip& panel, bool shown);
    /// Sets the `updtxt` of `panel`, and wires or dims its `updatemc`.
    void fillUpdateRow(Clip& panel);

private:
    void gotonewgame();
    void updatenewversion();

    Neighbours use_;
};

}  // namespace brindlemark
