// Reads the version document, and offers the update where that allows it.
#pragma once

#include <string>

#include "platform/time/Owner.h"

namespace brindlemark {

class AnalyticsEvents;
class LinkOpener;
class Notices;
class RewardPopups;
class ShellTimeline;
class Sounds;
class XmlElement;
struct Platform;
struct SavedState;
struct Settings;

class UpdateChecker : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        SavedState& saved;
        ShellTimeline& timeline;
        Sounds& sounds;
        Notices& notices;
        RewardPopups& rewardPopups;
        AnalyticsEvents& analytics;
        LinkOpener& linkOpener;
    };
    explicit UpdateChecker(const Neighbours& neighbours) : use_(neighbours) {}

    /// Asks for the document. Without a sound answer everything stays as it is.
    void load_newgamefun();

    /// The published version; empty until the document has arrived.
    std::string version1;
    /// "YES" when a new game is announced.
    std::string newgameavailable;
    /// The mark in the completed-level map that says that the player has looked at that game.
    std::string newvar;

private:
    void processXML(const XmlElement& document);
    void offerUpdate();
    /// The store button.
    void Func();
    void closeBtnFun();

    Neighbours use_;
};

}  // namespace brindlemark
