// The whole platform without a window, for tests and tools. Time passes only when it is told to.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/desktop/DeviceDialogs.h"
#include "platform/desktop/StageStack.h"
#include "platform/headless/FakeAdverts.h"
#include "platform/headless/FakeConsent.h"
#include "platform/headless/FakeGameServices.h"
#include "platform/headless/FakeHttp.h"
#include "platform/headless/FakePush.h"
#include "platform/headless/MemoryStorage.h"
#include "platform/headless/RecordingAnalytics.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingDevice.h"
#include "platform/package/PackageLoader.h"

namespace brindlemark {

class CurlHttp;

struct HeadlessOptions {
    /// Private storage that outlives the platform, as over a restart. Without it, a new and empty one.
    Storage* storage = nullptr;
    /// Where the application's own packages lie. Without it, `packages` beside the program.
    std::string packageFolder;
    /// Without it, the key that this build signs with.
    std::string publicKey;
    /// Requests go to real servers. The clock stands still while one is fresh or moving, and goes on once all
    /// have kept silent, or only trickled, for two seconds of real time; their own limits then end them.
    bool realHttp = false;
    /// Hears each absorbed error, in place of `errors()`.
    EventLoop::ErrorHandler onError;
};

class HeadlessPlatform {
public:
    explicit HeadlessPlatform(HeadlessOptions options = {});
    ~HeadlessPlatform();

    Platform& platform() { return platform_; }
    EventLoop& loop() { return loop_; }
    Stage& stage() { return stages_.game(); }
    StageStack& stages() { return stages_; }
    DeviceDialogs& dialogs() { return dialogs_; }
    Storage& storage() { return platform_.storage; }
    RecordingAudio& audio() { return audio_; }
    RecordingDevice& device() { return device_; }
    FakeHttp& http() { return fakeHttp_; }
    // For a device without one of these services, set its pointer in `platform()` to null.
    FakeAdverts& adverts() { return adverts_; }
    FakeConsent& consent() { return consent_; }
    FakeGameServices& gameServices() { return gameServices_; }
    RecordingAnalytics& analytics() { return analytics_; }
    FakePush& push() { return push_; }
    /// The messages of the errors that the loop has absorbed.
    const std::vector<std::string>& errors() const { return errors_; }

    /// Lets `time` pass. With none, it only runs what has been posted.
    void advance(Time time = {});
    /// Lets time pass until `condition` holds, and returns whether it did within `limit`.
    bool advanceUntil(const std::function<bool()>& condition, Time limit = 60s);

    // Each runs what the handlers post, and lets no time pass.
    void press(Point point);
    void moveTo(Point point);
    void release(Point point);
    void tap(Point point);
    void drag(Point from, Point to);
    void raise(DeviceEvent event);

    /// One of the application's packages. Null, with an absorbed error, when it cannot be opened.
    PackagePtr loadPackage(const std::string& name, Code code = Code::Refused);

    /// Draws the screen as it is now, at `scale` pixels to the unit.
    bool savePng(const std::string& path, float scale = 1);

private:
    bool serveRealHttp();

    std::vector<std::string> errors_;
    EventLoop loop_;
    StageStack stages_{loop_};
    RecordingAudio audio_;
    RecordingDevice device_{loop_};
    MemoryStorage ownStorage_;
    std::unique_ptr<Storage> applicationFiles_;
    FakeHttp fakeHttp_{loop_};
    std::unique_ptr<CurlHttp> realHttp_;
    PackageLoader packages_;
    DeviceDialogs dialogs_{stages_, packages_,
                           [this](const std::string& reason) { device_.exitAsBroken(reason); }};
    FakeAdverts adverts_{loop_, device_};
    FakeConsent consent_{loop_};
    FakeGameServices gameServices_{loop_};
    RecordingAnalytics analytics_;
    FakePush push_;
    Platform platform_;
};

}  // namespace brindlemark
