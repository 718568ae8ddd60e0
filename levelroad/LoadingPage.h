// The page that is on show while the current level is fetched and loaded.
#pragma once

#include "platform/package/PackageLoader.h"
#include "platform/time/EventLoop.h"

namespace brindlemark {

class Clip;
class HostedLevel;
class PackageDownload;
class ShellTimeline;
class Sounds;
class StoredPackages;
struct Platform;
struct SavedState;

class LoadingPage : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        SavedState& saved;
        ShellTimeline& timeline;
        Sounds& sounds;
        StoredPackages& storedPackages;
        PackageDownload& packageDownload;
        HostedLevel& hostedLevel;
    };
    explicit LoadingPage(const Neighbours& neighbours) : use_(neighbours) {}

    void enter();

private:
    /// One way to get the level, which the retry button takes again.
    using Attempt = void (LoadingPage::*)();
    /// The frames of the failure text.
    enum Message { kFailed = 1, kUnpublished = 2, kNoRoom = 3, kBlocked = 4 };

    Clip& page() const;
    /// A player who has left the page no longer waits for its level.
    bool isOnPage() const;
    void wireStepControls();
    /// Chooses where the package comes from.
    void CheckFileValidate();
    /// Lets the bar run through, and then loads the packaged level.
    void runBar();
    /// Load the packaged level, and a stored one.
    void Llod();
    void jusDisplay();
    void download();
    void load(PackageRequest::Source source, Attempt retry);
    void loadComple(const PackagePtr& package, Attempt retry);

    void showProgress(std::size_t loaded, std::size_t total);
    void armWeakNetworkNote();
    void showFailure(Attempt retry, Message message = kFailed);
    void showLoading();
    void LHomebtn_fun();

    Neighbours use_;
    /// Owns the load or download under way, with the timer of the weak-network note.
    Owner attempt_{*this};
    /// The home button's delay. It is not under the page, as entering the page again leaves it running: no
    /// player is quick enough to come back within it.
    Owner homeWay_;
};

}  // namespace brindlemark
