// The panel that shows the maker's other games, the new game, and an update of this one.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class AnalyticsEvents;
class Clip;
class LinkOpener;
class Links;
class Notices;
class SettingsPanel;
class ShellTimeline;
class Sounds;
struct Platform;
struct SavedState;
struct Settings;

class NewsPanel : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        SavedState& saved;
        ShellTimeline& timeline;
        Sounds& sounds;
        Links& links;
        Notices& notices;
        SettingsPanel& settingsPanel;
        AnalyticsEvents& analytics;
        LinkOpener& linkOpener;
    };
    explicit NewsPanel(const Neighbours& neighbours) : use_(neighbours) {}

    /// Opens the panel, filled with what is known now.
    void NewsFun();

private:
    /// A bar that steps through a list of the maker's games.
    struct MoreGamesBar;

    Clip& panel() const;
    MoreGamesBar bar(int number) const;
    void fill();
    void closeFunn();
    void fillBar(int number);
    /// Opens the store page of the game on that bar, and moves the bar on to the next.
    void gamebarFun(int number);

    Neighbours use_;
};

}  // namespace brindlemark
