/*
 * Reads the feed that announces another game, and takes from it a link, a name, an icon and a
 * package to store. The entry points pass a Reading that says which element holds the version, if
 * one is wanted, and from which launch the icon may load. read() fetches and apply() decides,
 * after which the package download and the icon load run independently. The version waits in
 * FullPromotionVersion_ and is saved only once its package is on the device.
 */
#include "services/Promotion.h"

#include <cctype>
#include "shell/LinkOpener.h"

#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "platform/Xml.h"
#include "platform/package/PackageLoader.h"
#include "platform/package/SymbolSpace.h"
#include "platform/time/EventLoop.h"
#include "services/AnalyticsEvents.h"
#include "services/Feed.h"
#include "shell/Decimal.h"
#include "shell/Settings.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

constexpr const char* kPackageName = "newGamepromotionsize2new";
constexpr const char* kIconSymbol = "newgame1";
constexpr const char* kDownloadName = "ingamepromotion";
constexpr unsigned kThirdLaunch = 3;
constexpr std::chrono::milliseconds kFirstDays = 48h;
constexpr int kNotFound = 404;

/// 0 for a text that spells no number, or one too large to keep.
int wholeNumber(std::string_view text) {
    return Value(readDecimal(text).value_or(0)).asInt().value_or(0);
}

bool isWebAddress(std::string link) {
    for (char& letter : link) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return link.starts_with("http://") || link.starts_with("https://");
}

}  // namespace

void Promotion::newgamepromotionHandler() {
    SavedState& saved = use_.saved;
    const auto now = static_cast<double>(use_.platform.device.wallClock().count());
    // The first call alone records the time, and stvalue marks that it has. Later calls measure
    // from that moment.
    if (!saved.stvalue) {
        saved.stvalue.set(true);
        saved.entry.set(now);
        saved.MainStorage();
    }
    // The end is exclusive: 47 hours after the recorded time still counts, and exactly 48 hours
    // does not.
    const bool inFirstDays = now - saved.entry < static_cast<double>(kFirstDays.count());
    read({.versionElement = inFirstDays ? "Grimspire" : "RoomsBrindleMark",
          .firstLaunchWithIcon = kThirdLaunch});
}

void Promotion::newGamePromotion1() {
    // Without a version element apply() starts no package download.
    read({});
}

void Promotion::newGamePromotion() {
    read({.firstLaunchWithIcon = kThirdLaunch});
}

void Promotion::read(Reading reading) {
    fetchFeed(use_.platform, *this, folderOf(Source::CloudStorage) + "newGamePromotion.xml",
              [this, reading](const XmlElement& feed) { apply(feed, reading); });
}

void Promotion::apply(const XmlElement& feed, Reading reading) {
    const auto valueOf = [&feed](const char* element) { return feed.child(element).attribute("id"); };
    newGamelaunchLink = valueOf("NewGamelink");
    use_.saved.NewgameNameId.setInMemory(valueOf("NewGameName"));

    if (reading.versionElement) {
        // Set before the download, because storePackage() saves this number when the package
        // arrives. With 4 saved, a 5 in the feed starts a download, while a 4 does not, nor does a
        // text without a number, which reads as 0.
        FullPromotionVersion_ = wholeNumber(valueOf(reading.versionElement));
        if (use_.saved.FullPromotion < FullPromotionVersion_) downloadFullPromotionString(Source::WebServer);
    }
    // The feed can name this very game, which is then not promoted to its own players.
    const bool promotesAnotherGame =
        valueOf("NewGameLaunch") == "YES" && valueOf("PromoID") != use_.settings.MyAirID;
    if (promotesAnotherGame && use_.saved.SessionNumber >= reading.firstLaunchWithIcon) loadIcon();
}

std::string Promotion::folderOf(Source source) const {
    return source == Source::WebServer ? use_.settings.webServer + "ingamepromotion/"
                                       : use_.settings.promotionStorage + "externaloffers/multipleoffers/";
}

void Promotion::downloadFullPromotionString(Source source) {
    const auto fallBack = [this, source](int status) {
        // Only a 404 from the web server leads to cloud storage. Other failures end the attempt,
        // and the test of the source keeps a second 404 from asking again.
        if (status == kNotFound && source == Source::WebServer)
            downloadFullPromotionString(Source::CloudStorage);
    };
    use_.platform.http.send(*this,
                            {.url = folderOf(source) + kPackageName + kPackageExtension + "?",
                             .maxBytes = kMaxPackageBytes,
                             .stallLimit = kPackageStallLimit,
                             .onComplete = [this, source](const Bytes& body) { storePackage(body, source); },
                             .onFailure = fallBack});
}

void Promotion::storePackage(const Bytes& bytes, Source source) {
    // Logged on arrival, so a package that is then rejected counts as well.
    if (source == Source::WebServer) {
        use_.analytics.logGameMORLOserver(kDownloadName);
    } else {
        use_.analytics.logGameCLOUDserver(kDownloadName);
    }
    // The order matters: check, write, then save the version. If a step fails, the saved number
    // stays behind and a later reading of the version downloads the package again.
    if (use_.platform.packages.check(bytes, kPackageName, Code::Refused) &&
        use_.platform.storage.write(std::string(kPackageName) + kPackageExtension, bytes)) {
        use_.saved.save(use_.saved.FullPromotion, FullPromotionVersion_);
    }
}

void Promotion::loadIcon() {
    // Drops a load that is still under way, so that two calls do not both deliver an icon.
    iconLoad_.release();
    use_.platform.packages.load(
        iconLoad_, {.name = kPackageName,
                    .source = PackageRequest::Source::Web,
                    .folderUrl = folderOf(Source::CloudStorage),
                    .query = "?",
                    .code = Code::Refused,
                    .onComplete = [this](PackagePtr package) { graphicsLoaded1(std::move(package)); }});
}

void Promotion::graphicsLoaded1(PackagePtr package) {
    // A space of its own, so that nothing in it can stand in for a symbol of the game.
    SymbolSpace symbols(use_.platform.stage);
    symbols.add(std::move(package));
    // Set for a package with or without the icon, so it does not show that iconmc was filled.
    newgameswf_ = true;
    if (symbols.hasSymbol(kIconSymbol)) iconmc = symbols.create(kIconSymbol);
}

// The link comes from a server, so nothing but a web page is handed to the device.
void Promotion::openStorePage() const {
    // An empty link fails the test as well, and the tap then does nothing.
    if (isWebAddress(newGamelaunchLink)) use_.linkOpener.open(newGamelaunchLink);
}

}  // namespace brindlemark
