/*
 * Checks a package's signature and turns its bytes into a Package by steps that each return a
 * fault as text, the first of which ends the work. The reader keeps the archive and the parsed
 * manifest between steps, so the manifest must be read before the assets that it lists. Native
 * code is loaded last, when all else has been accepted. Opening does not check the signature: that
 * is a separate call, which the caller has to make first where it matters.
 */
#include "platform/package/PackageFile.h"

#include <sodium.h>

#include <algorithm>
#include <array>

#include "platform/package/Archive.h"
#include "platform/package/Attributes.h"
#include "platform/package/LayoutReader.h"
#include "platform/package/NativeModule.h"
#include "platform/package/PackageFormat.h"
#include "platform/text/Catalogue.h"

namespace brindlemark {
namespace {

// The signature is read as crypto_sign_BYTES from the front, while zipOf skips kSignatureBytes. If
// they differed, the wrong bytes would be verified.
static_assert(kSignatureBytes == crypto_sign_BYTES);

// The minimum keeps the offset within the data, as subspan requires: 1000 bytes give the last 936,
// and 10 bytes give an empty span.
std::span<const std::uint8_t> zipOf(std::span<const std::uint8_t> bytes) {
    return bytes.subspan(std::min(kSignatureBytes, bytes.size()));
}

// Each step gives its fault, or an empty text.
class PackageReader {
public:
    explicit PackageReader(std::span<const std::uint8_t> bytes) : archive_(zipOf(bytes)) {}

    std::string readManifest(const std::string& name, Code code) {
        const bool parsed = readXml(kManifestFile, manifest_);
        const pugi::xml_node root = manifest_.child("package");
        if (!parsed || !root) return "it is not a package";
        // A signature tells who made a package but not which one was asked for, so a well-signed
        // package under another's file name is refused here.
        if (root.attribute("name").value() != name) return "it has another name";
        // A version that is missing or not a number reads as 0, which does not match.
        if (root.attribute("contract").as_int() != kContractVersion)
            return "it is of another contract version";
        // The file's presence is enough to refuse the package; nothing of the module is read.
        if (code == Code::Refused && archive_.has(kModuleFile)) return "it holds code";
        return {};
    }

    std::string readAssets(Package& package) {
        // Filled through this pointer in the loop below, while the package shares the same object
        // as const.
        const auto catalogue = std::make_shared<Catalogue>();
        package.catalogue = catalogue;
        for (const pugi::xml_node entry : manifest_.child("package")) {
            Attributes attributes(entry, mistake_);
            const std::string_view kind = entry.name();
            if (kind == "picture") readPicture(attributes, package);
            if (kind == "sound") readSound(attributes, package);
            if (kind == "texts") readTexts(attributes, *catalogue);
        }
        // Comes after the loop because layouts look up pictures and text keys. An absent layout
        // file becomes empty bytes, which do not parse, so it too ends as a mistake.
        if (!mistake_) mistake_ = readLayout(toText(archive_.read(kLayoutFile).value_or(Bytes{})), package);
        return mistake_ ? "it is damaged: " + mistake_->message : "";
    }

    std::string readModule(Package& package) {
        // Having no module is no fault; the entry then stays null.
        if (!archive_.has(kModuleFile)) return {};
        const auto bytes = archive_.read(kModuleFile);
        if (!bytes) return "its module is damaged";
        // Loading may already run the library's initialisers, which is why this step waits for the
        // others. The entry point is only stored here, not called.
        const NativeModule module = loadNativeModule(*bytes);
        package.module = module.entry;
        return module.entry ? "" : "its module does not load: " + module.fault;
    }

private:
    bool readXml(const std::string& file, pugi::xml_document& document) {
        const auto bytes = archive_.read(file);
        // pugixml parses a copy of its own, so the bytes may go when this returns.
        return bytes && document.load_buffer(bytes->data(), bytes->size());
    }

    Bytes fileOf(Attributes& entry) {
        auto bytes = archive_.read(entry.text("file"));
        if (!bytes) entry.failValue("file", "an intact file of the archive");
        // A file that cannot be read is noted and becomes empty bytes, so the entry can still be
        // built; the mistake then stops the package as a whole.
        return std::move(bytes).value_or(Bytes{});
    }

    void readPicture(Attributes& entry, Package& package) {
        const auto picture =
            std::make_shared<const Picture>(Picture{entry.text("name"), entry.rect("bounds").value_or(Rect{}),
                                                    entry.rect("painted").value_or(Rect{}), fileOf(entry)});
        // LayoutReader divides by the width and height of these bounds.
        if (picture->bounds.empty()) entry.failValue("bounds", "a rectangle with an area");
        package.pictures.emplace(picture->name, picture);
    }

    void readSound(Attributes& entry, Package& package) {
        const auto sound = std::make_shared<const Sound>(Sound{entry.text("name"), fileOf(entry)});
        package.sounds.emplace(sound->name, sound);
    }

    // Each entry adds one language to the same catalogue, so a key can have a text in several
    // languages.
    void readTexts(Attributes& entry, Catalogue& catalogue) {
        const auto language = languageNumber(entry.text("name"));
        pugi::xml_document texts;
        if (!language) return entry.failValue("name", "a language");
        if (!readXml(entry.text("file"), texts)) return entry.failValue("file", "an XML file of the archive");
        for (const pugi::xml_node text : texts.child("texts")) {
            catalogue.set(text.attribute("key").value(), *language, text.attribute("value").value());
        }
    }

    Archive archive_;
    pugi::xml_document manifest_;
    std::optional<XmlMistake> mistake_;
};

}  // namespace

bool isSigned(std::span<const std::uint8_t> bytes, std::string_view publicKey) {
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> key;
    // The size check must precede the verification, which reads the signature through a bare
    // pointer. The key needs two hexadecimal digits for each of its 32 bytes, 64 in all. Calling
    // sodium_init again is harmless.
    if (sodium_init() < 0 || bytes.size() < kSignatureBytes || publicKey.size() != key.size() * 2)
        return false;
    // With no end pointer given, libsodium fails on any character that is not hexadecimal, so a
    // partly read key is not accepted.
    if (sodium_hex2bin(key.data(), key.size(), publicKey.data(), publicKey.size(), nullptr, nullptr,
                       nullptr)) {
        return false;
    }
    const auto zip = zipOf(bytes);
    return crypto_sign_verify_detached(bytes.data(), zip.data(), zip.size(), key.data()) == 0;
}

std::string manifestFault(std::span<const std::uint8_t> bytes, const std::string& name, Code code) {
    return PackageReader(bytes).readManifest(name, code);
}

OpenedPackage openPackage(std::span<const std::uint8_t> bytes, const std::string& name, Code code) {
    const auto package = std::make_shared<Package>(Package{.name = name});
    PackageReader reader(bytes);
    std::string fault = reader.readManifest(name, code);
    // Each step runs only if those before it found no fault. On a fault the half-filled package is
    // dropped and only the text is returned.
    if (fault.empty()) fault = reader.readAssets(*package);
    if (fault.empty()) fault = reader.readModule(*package);
    return {fault.empty() ? package : nullptr, fault};
}

}  // namespace brindlemark
