/*
 * Joins the fake and recording services into one platform and drives them by stepping a virtual
 * clock. Input goes to the stages or the device, and then a zero-length advance runs the work it
 * posted. All passing of time ends in advanceUntil, which jumps from one due time to the next and
 * gives busy real transfers their turn first.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <stdexcept>

#include "generated/PackageKey.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/FolderStorage.h"
#include "platform/desktop/Places.h"
#include "platform/desktop/paint/Snapshot.h"

namespace brindlemark {
namespace {

constexpr int kDragSteps = 4;
/// How long a silent server is waited for, in real time, before the virtual clock goes on without it. A
/// loopback server on a busy machine can keep quiet for a second or more, and that must not look like
/// silence.
constexpr Time kServerPatience = 5s;

template <class Interface>
Interface& either(Interface* given, Interface& otherwise) {
    return given ? *given : otherwise;
}

}  // namespace

// Members are built in the order of their declaration, not of this list. The package loader needs
// both storages and both HTTP members before it, and platform_ refers to nearly everything, so it
// stays last. The loader and the platform must be given the same choice of storage and HTTP.
HeadlessPlatform::HeadlessPlatform(HeadlessOptions options)
    : loop_(options.onError ? options.onError
                            : [this](const std::string& error) { errors_.push_back(error); }),
      applicationFiles_(std::make_unique<FolderStorage>(
          options.packageFolder.empty() ? applicationFolder() : options.packageFolder)),
      realHttp_(options.realHttp ? std::make_unique<CurlHttp>(loop_) : nullptr),
      packages_(loop_, *applicationFiles_, either<Storage>(options.storage, ownStorage_),
                either<Http>(realHttp_.get(), fakeHttp_),
                options.publicKey.empty() ? kPackagePublicKey : options.publicKey),
      platform_{loop_,
                stages_.game(),
                audio_,
                either<Storage>(options.storage, ownStorage_),
                either<Http>(realHttp_.get(), fakeHttp_),
                packages_,
                device_,
                &adverts_,
                &consent_,
                &gameServices_,
                &analytics_,
                &push_} {}

// Defined here because the header only declares CurlHttp, and unique_ptr needs the complete type
// to delete it.
HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::advance(Time time) {
    advanceUntil([] { return false; }, time);
}

bool HeadlessPlatform::advanceUntil(const std::function<bool()>& condition, Time limit) {
    const Time end = loop_.now() + limit;
    while (!condition()) {
        // After a transfer has moved, the condition is tested again before the virtual clock may
        // go on.
        if (realHttp_ && realHttp_->busy() && serveRealHttp()) continue;
        const auto due = loop_.nextDue();
        // Work due exactly at `end` still runs. With a limit of 100ms and timers at 30ms and
        // 130ms, the clock stops at 30, then at 100, and the second timer stays queued. The clock
        // reaches `end` even when nothing is due.
        if (!due || *due > end) {
            loop_.advanceTo(end);
            return condition();
        }
        loop_.advanceTo(*due);
    }
    return true;
}

/// True once a transfer has moved; false when each has kept silent for longer than the patience, or has
/// only trickled.
bool HeadlessPlatform::serveRealHttp() {
    while (!realHttp_->poll()) {
        // Measured on the steady clock, because virtual time stands still inside this loop.
        if (std::chrono::steady_clock::now() - realHttp_->lastHeard() >= kServerPatience) return false;
        realHttp_->wait(50ms);
    }
    return true;
}

void HeadlessPlatform::press(Point point) {
    stages_.press(point);
    advance();
}

void HeadlessPlatform::moveTo(Point point) {
    stages_.move(point);
    advance();
}

void HeadlessPlatform::release(Point point) {
    stages_.release(point);
    advance();
}

void HeadlessPlatform::tap(Point point) {
    press(point);
    release(point);
}

void HeadlessPlatform::drag(Point from, Point to) {
    press(from);
    const Point way = to - from;
    for (int step = 1; step < kDragSteps; ++step) {
        // From x = 0 to x = 100 the steps land on 25, 50 and 75; the move after the loop reaches
        // 100 exactly, before the release.
        const float share = static_cast<float>(step) / kDragSteps;
        moveTo(from + Point{way.x * share, way.y * share});
    }
    moveTo(to);
    release(to);
}

void HeadlessPlatform::raise(DeviceEvent event) {
    device_.raise(event);
    advance();
}

PackagePtr HeadlessPlatform::loadPackage(const std::string& name, Code code) {
    // The completion callback writes to a local, so the request belongs to an owner that ends with
    // this call.
    const Owner request;
    PackagePtr loaded;
    packages_.load(request, {.name = name,
                             .code = code,
                             .onComplete = [&](PackagePtr package) { loaded = std::move(package); },
                             .onFailure = [](const std::string& why) { throw std::runtime_error(why); }});
    // After a failure `loaded` stays null, so the full second of virtual time passes before null
    // is returned.
    advanceUntil([&] { return loaded != nullptr; }, 1s);
    return loaded;
}

bool HeadlessPlatform::savePng(const std::string& path, float scale) {
    return writePng(snapshot(stages_.drawing(), scale), path);
}

}  // namespace brindlemark
