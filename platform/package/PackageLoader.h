// Fetches packages from the application's own files, from storage or from a web address, and opens them.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/package/Package.h"
#include "platform/time/Owner.h"

namespace brindlemark {

class EventLoop;
class Http;
class Storage;

inline constexpr const char* kPackageExtension = ".pkg";
inline constexpr std::size_t kMaxPackageBytes = 64 << 20;

struct PackageRequest {
    enum class Source { Application, Storage, Web };

    std::string name;  ///< what the package must call itself; its file is this name with the extension
    Source source = Source::Application;
    std::string folderUrl;  ///< for the web: the address that the file's name is appended to
    std::string query;      ///< for the web: what follows the file's name
    Code code = Code::Refused;

    std::function<void(std::size_t loaded, std::size_t total)> onProgress;
    std::function<void(PackagePtr package)> onComplete;
    /// `reason` names the file.
    std::function<void(const std::string& reason)> onFailure;
};

class PackageLoader {
public:
    /// `publicKey`, in hexadecimal, is the Ed25519 key that packages from storage or the web must be signed
    /// for.
    PackageLoader(EventLoop& loop, Storage& applicationFiles, Storage& storage, Http& http,
                  std::string publicKey);

    /// Calls either `onComplete` or `onFailure`, once, as a later event, unless `owner` has ended.
    void load(const Owner& owner, PackageRequest request);

    /// From now on a request for the application's package of that name gets this one, and reads no file. It
    /// spares a test that launches thousands of times from opening the same packages for each.
    void preload(PackagePtr package);

    /// The integrity check: whether `bytes` are signed, of that name and of this contract version. Runs no
    /// code.
    bool check(std::span<const std::uint8_t> bytes, const std::string& name, Code code) const;

    /// The packages that it has opened and that are still in use, the latest first.
    std::vector<PackagePtr> opened() const;

private:
    void download(const Owner& owner, const PackageRequest& request);
    void read(const PackageRequest& request, const Lease& lease);
    void open(const PackageRequest& request, std::span<const std::uint8_t> bytes);
    void deliver(const PackageRequest& request, PackagePtr package);

    EventLoop& loop_;
    Storage& applicationFiles_;
    Storage& storage_;
    Http& http_;
    std::string publicKey_;
    std::vector<PackagePtr> preloaded_;
    std::vector<std::weak_ptr<const Package>> opened_;
};

}  // namespace brindlemark
