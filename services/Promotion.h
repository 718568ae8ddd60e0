// The feed that announces the maker's new game, and the package with its icon. It shows nothing by itself.
#pragma once

#include <string>

#include "platform/display/Clip.h"
#include "platform/package/Package.h"
#include "platform/time/Owner.h"

namespace brindlemark {

class AnalyticsEvents;
class LinkOpener;
class XmlElement;
struct Platform;
struct SavedState;
struct Settings;

class Promotion : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        SavedState& saved;
        AnalyticsEvents& analytics;
        LinkOpener& linkOpener;
    };
    explicit Promotion(const Neighbours& neighbours) : use_(neighbours) {}

    /// The dated check: it renews the stored package and, from the third launch on, the icon.
    void newgamepromotionHandler();
    /// The start-up check: it loads the icon at any launch.
    void newGamePromotion1();
    /// The check after leaving a level: it renews the icon from the third launch on.
    void newGamePromotion();

    /// An icon package has loaded: its icon, if it has one, replaces any earlier one.
    void graphicsLoaded1(PackagePtr package);
    /// An icon package has loaded in this run.
    bool newgameswf() const { return newgameswf_; }
    /// Opens the promoted game's store page, if the feed's link is a web address.
    void openStorePage() const;

    /// The promoted game's icon, centred on its origin and 120 across; null until a package has given one.
    ClipPtr iconmc;
    std::string newGamelaunchLink;

private:
    struct Reading {
        /// The element that holds the package's version; without one the package is not checked.
        const char* versionElement = nullptr;
        unsigned firstLaunchWithIcon = 0;
    };
    enum class Source { WebServer, CloudStorage };

    void read(Reading reading);
    void apply(const XmlElement& feed, Reading reading);
    void downloadFullPromotionString(Source source);
    void storePackage(const Bytes& bytes, Source source);
    void loadIcon();
    std::string folderOf(Source source) const;

    Neighbours use_;
    Owner iconLoad_{*this};
    /// The package's version by the latest dated reading.
    int FullPromotionVersion_ = 0;
    bool newgameswf_ = false;
};

}  // namespace brindlemark
