/*
 * Carries a request from its source to its callbacks. Web requests go through the HTTP client and
 * the others are posted to the event loop and read from files; both paths meet in `open`, which
 * checks and unpacks the bytes, and end in `deliver` or `fail`. A preloaded package skips the
 * reading and opening. The loader remembers what it delivered through weak pointers, so that list
 * keeps no package alive.
 */
#include "platform/package/PackageLoader.h"

#include <algorithm>

#include "platform/Http.h"
#include "platform/Storage.h"
#include "platform/package/PackageFile.h"
#include "platform/time/EventLoop.h"

namespace brindlemark {
namespace {

using Source = PackageRequest::Source;

// Puts the file before the reason, as in "NRandom_1.pkg: it cannot be read". A request may leave
// out this callback.
void fail(const PackageRequest& request, const std::string& fault) {
    if (request.onFailure) request.onFailure(request.name + kPackageExtension + ": " + fault);
}

}  // namespace

PackageLoader::PackageLoader(EventLoop& loop, Storage& applicationFiles, Storage& storage, Http& http,
                             std::string publicKey)
    : loop_(loop),
      applicationFiles_(applicationFiles),
      storage_(storage),
      http_(http),
      publicKey_(std::move(publicKey)) {}

void PackageLoader::load(const Owner& owner, PackageRequest request) {
    if (request.source == Source::Web) return download(owner, request);
    // Posted, not run here, so that no callback comes before `load` has returned. The closure owns
    // the request and takes a lease, because the caller's references may be gone by then.
    loop_.post(owner, [this, request = std::move(request), lease = owner.lease()] { read(request, lease); });
}

void PackageLoader::preload(PackagePtr package) {
    preloaded_.push_back(std::move(package));
}

bool PackageLoader::check(std::span<const std::uint8_t> bytes, const std::string& name, Code code) const {
    // The signature comes first, so the manifest of an unsigned package is not parsed.
    return isSigned(bytes, publicKey_) && manifestFault(bytes, name, code).empty();
}

std::vector<PackagePtr> PackageLoader::opened() const {
    std::vector<PackagePtr> alive;
    for (const auto& held : opened_) {
        // Locking both tests and holds the package, so it cannot vanish between the two.
        if (PackagePtr package = held.lock()) alive.push_back(std::move(package));
    }
    return alive;
}

void PackageLoader::download(const Owner& owner, const PackageRequest& request) {
    http_.send(owner, {.url = request.folderUrl + request.name + kPackageExtension + request.query,
                       .maxBytes = kMaxPackageBytes,
                       .stallLimit = kPackageStallLimit,
                       .onProgress = request.onProgress,
                       .onComplete = [this, request](const Bytes& body) { open(request, body); },
                       .onFailure =
                           [request](int status) {
                               fail(request, "the download failed with status " + std::to_string(status));
                           }});
}

void PackageLoader::read(const PackageRequest& request, const Lease& lease) {
    const bool own = request.source == Source::Application;
    const auto preloaded = std::ranges::find(preloaded_, request.name, &Package::name);
    // Only requests for the application's own package are served this way; one from storage with
    // the same name is still read and checked.
    if (own && preloaded != preloaded_.end()) return deliver(request, *preloaded);

    const auto bytes = (own ? applicationFiles_ : storage_).read(request.name + kPackageExtension);
    if (!bytes) return fail(request, "it cannot be read");
    // The file arrives whole, so progress is reported once, as complete.
    if (request.onProgress) request.onProgress(bytes->size(), bytes->size());
    // The progress callback may have ended the owner. In that case the request stops without
    // calling either of the other callbacks.
    if (lease.valid()) open(request, *bytes);
}

void PackageLoader::open(const PackageRequest& request, std::span<const std::uint8_t> bytes) {
    // Must precede openPackage, which parses the bytes and may load native code. The application's
    // own files are exempt from the signature.
    if (request.source != Source::Application && !isSigned(bytes, publicKey_)) {
        return fail(request, "its signature is wrong");
    }
    auto [package, fault] = openPackage(bytes, request.name, request.code);
    if (!package) return fail(request, fault);
    deliver(request, std::move(package));
}

void PackageLoader::deliver(const PackageRequest& request, PackagePtr package) {
    // Clears out packages that have been freed, so the list does not grow with each load.
    std::erase_if(opened_, [](const auto& earlier) { return earlier.expired(); });
    // Inserted at the front to keep the latest first, and before the pointer is moved away below.
    // From then on the receiver decides how long the package lives, unless it was preloaded.
    opened_.insert(opened_.begin(), package);
    if (request.onComplete) request.onComplete(std::move(package));
}

}  // namespace brindlemark
