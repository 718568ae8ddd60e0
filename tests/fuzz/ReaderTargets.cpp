// Fuzz targets for the AMF 3 reader and the package opener. No package here may hold code, so none is run.
#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "generated/PackageKey.h"
#include "platform/desktop/StageStack.h"
#include "platform/package/PackageFile.h"
#include "platform/package/PackageFormat.h"
#include "platform/package/SymbolSpace.h"
#include "platform/record/Amf3.h"
#include "platform/record/Json.h"
#include "tests/fuzz/Mutations.h"
#include "tests/support/TestSources.h"

namespace brindlemark {
namespace {

using namespace std::string_literals;

std::vector<std::string> amf3Seeds() {
    const List shared{1, -1, 1 << 28, 0.5, "text"};
    const Map record{
        {"tcoin", 40}, {"one", shared}, {"two", shared}, {"text", Map{{"on", true}, {"no", nullptr}}}};
    // The rest are what only other encoders write.
    return {toText(encodeAmf3(record)),
            "\x0a\x23\x03K\x03x\x03y\x04\x01\x0a\x01\x02\x03"s,  // sealed traits, and a reference to them
            "\x09\x03\x03\x35\x04\x07\x01\x08\x01\0\0\0\0\0\0\0\0"s,  // an array with a gap, and a date
            "\x10\x05\0\x01\x0d\x03\0\0\0\0\x01\x0c\x05zz"s,          // vectors, and a byte array
            "\x11\x05\0\x04\x01\x0b\x09<a/>\x06\x03k\x0b\x02"s};      // a dictionary, XML, and a reference
}

// Whatever is read can be saved and uploaded, and read back from there.
bool readAmf3(const std::string& input) {
    const auto value = decodeAmf3(toBytes(input));
    if (!value) return false;
    const Bytes saved = encodeAmf3(*value);
    const auto restored = decodeAmf3(saved);
    EXPECT_TRUE(restored && encodeAmf3(*restored) == saved);
    EXPECT_TRUE(decodeJson(encodeJson(*value)));
    return true;
}

constexpr const char* kPackageName = "Fuzzed";

// The fuzzed files of a package. An input holds their contents, each ended by a zero byte.
constexpr std::array kFuzzedFiles{kManifestFile, kLayoutFile, "english.xml"};

std::string soundContents() {
    const std::string manifest =
        R"(<package name="Fuzzed" contract=")" + std::to_string(kContractVersion) + R"(">
  <picture name="key" file="data" bounds="0 0 40 20" painted="1 1 38 18"/>
  <sound name="click" file="data"/>
  <texts name="english" file="english.xml"/>
</package>)";
    const std::string layout = R"(<layout><clip symbol="box" frames="9" play="true" mask="0 0 500 500">
  <label name="open" at="4"/><stop at="9"/><loop at="8" to="open"/>
  <picture name="lid" src="key" w="80" h="40" tint="#ff8000" pivot="2 2" from="2" to="7" button="true">
    <key at="2" x="0" scale="1" ease="backOut"/><key at="open" x="90" rotation="30" alpha="0.5"/>
  </picture>
  <clip name="inner" frames="2" x="5" y="5" scaleX="-1" visible="true" input="true">
    <rect w="90" h="30" radius="4" fill="#102030 #40506080" stroke="#ffffff" strokeWidth="2" blur="3"/>
    <area name="spot" at="2" w="64" h="64" button="flat"/>
  </clip>
  <text w="200" h="40" key="hello" size="22" color="#000000" bold="true" align="start" valign="top"/>
  <text w="200" h="40" value="42" language="arabic" outline="#ffffff"/>
</clip></layout>)";
    return manifest + '\0' + layout + '\0' + R"(<texts><text key="hello" value="Hello {name}"/></texts>)" +
           '\0';
}

ZipFiles filesOf(const std::string& input) {
    ZipFiles files;
    std::istringstream contents(input);
    for (const char* name : kFuzzedFiles) std::getline(contents, files[name], '\0');
    files["data"] = "a picture or a sound";
    return files;
}

std::string reshapeContents(const std::string& input, Dice& dice) {
    ZipFiles files = filesOf(input);
    std::string& chosen = files[kFuzzedFiles[dice() % kFuzzedFiles.size()]];
    chosen = reshapeXml(chosen, dice);
    std::string joined;
    for (const char* name : kFuzzedFiles) joined += files[name] + '\0';
    return joined;
}

void playSymbols(const PackagePtr& package) {
    EventLoop loop([](const std::string& error) { ADD_FAILURE() << "absorbed error: " << error; });
    StageStack stages(loop);
    SymbolSpace symbols(stages.game());
    symbols.add(package);
    for (const auto& [name, layout] : package->symbols) stages.game().root().addChild(symbols.create(name));
    for (Time time = 0ms; time < 500ms; time += 100ms) {
        loop.advanceTo(time);
        stages.drawing();
        stages.press({10, 10});
        stages.release({10, 10});
    }
}

bool openAndPlay(const Bytes& file) {
    const auto [package, fault] = openPackage(file, kPackageName, Code::Refused);
    EXPECT_EQ(package != nullptr, fault.empty());
    if (package) playSymbols(package);
    return package != nullptr;
}

const Bytes& soundPackage() {
    static const Bytes file = signedPackage(filesOf(soundContents()));
    return file;
}

// No altered file passes for signed. It is opened all the same, to try the zip reader.
bool openPackageFile(const std::string& input) {
    const Bytes file = toBytes(input);
    EXPECT_EQ(isSigned(file, kPackagePublicKey), file == soundPackage());
    return openAndPlay(file);
}

bool openSignedContents(const std::string& input) {
    const Bytes file = signedPackage(filesOf(input));
    EXPECT_TRUE(isSigned(file, kPackagePublicKey));
    return openAndPlay(file);
}

}  // namespace

std::vector<FuzzTarget> readerTargets() {
    return {
        {"amf3", amf3Seeds, reshapeAmf3, readAmf3, 5000},
        {"package_file", [] { return std::vector{toText(soundPackage())}; }, garble, openPackageFile, 1000},
        {"package_contents", [] { return std::vector{soundContents()}; }, reshapeContents, openSignedContents,
         1000}};
}

}  // namespace brindlemark
