/*
 * Turns one packed fixture level into a signed package for whatever level number a test asks for,
 * and drives the shell from a saved game through that level. The fixture is unpacked once and each
 * repacked level is kept, both in statics that outlive a single Road. continueAtHatch writes the
 * saved game and the progress and publishes the route before it launches, so everything is in
 * place by the time the level is entered.
 */
#include "tests/levelroad/Road.h"

#include "platform/package/Archive.h"
#include "platform/package/PackageFormat.h"
#include "tests/support/TestSources.h"
#include "tools/packer/Files.h"

namespace brindlemark {
namespace {

constexpr int kFixtureLevel = 99;

ZipFiles unpackFixture() {
    const Bytes file = toBytes(readFile(buildFolder() + "/fixtures/" + packageFile(kFixtureLevel)));
    Archive archive(std::span<const std::uint8_t>(file).subspan(kSignatureBytes));
    ZipFiles files;
    const auto take = [&](const std::string& name) { files[name] = toText(archive.read(name).value()); };
    for (const char* name : {kManifestFile, kLayoutFile, kModuleFile}) take(name);
    const XmlElement manifest = parseXml(files[kManifestFile]).value();
    // The manifest names the remaining files, so it has to be taken and parsed before they can be.
    for (const XmlElement& entry : manifest.children()) take(entry.attribute("file"));
    return files;
}

std::string rangeFile(int level) {
    // Integer division finds the first level of a range of ten: level 20 gives 19 / 10 * 10 + 1 =
    // 11, thus File11to20.conf, while level 21 gives File21to30.conf.
    const int first = (level - 1) / 10 * 10 + 1;
    return "File" + std::to_string(first) + "to" + std::to_string(first + 9) + ".conf";
}

}  // namespace

std::string fixturePackage(int level) {
    static const ZipFiles fixture = unpackFixture();
    static std::map<int, std::string> made;
    if (!made.contains(level)) {
        ZipFiles files = fixture;
        std::string& manifest = files[kManifestFile];
        const std::string name = packageName(kFixtureLevel);
        // Only the first occurrence of the name changes. `files` is a copy, so the shared fixture
        // keeps its own name for the next level.
        manifest.replace(manifest.find(name), name.size(), packageName(level));
        made[level] = toText(signedPackage(files));
    }
    return made[level];
}

void Road::presetAt(int level, const Map& keys) {
    Map record = keys.copy();
    // Set after the copy, so `level` wins over a lastEntryNo among the keys.
    record.set("lastEntryNo", level);
    preset(record);
}

void Road::presetProgress(int level, int seconds) {
    const Map progress{{"saved", "saved"}, {"labelname", "main2"}, {"tutofinish3", true},
                       {"task1", 1},       {"puzzle", 1},          {"timeCount", seconds}};
    files().writeObject(rangeFile(level), Map{{levelKey(level), progress}});
}

Map Road::storedProgress(int level) {
    // An entry that is absent or is no map comes back as an empty map.
    return stored(rangeFile(level)).get(levelKey(level)).asMap().value_or(Map());
}

void Road::publish(int level, Time delay) {
    platform().http().route(settings.srcUrl + packageFile(level),
                            {.body = fixturePackage(level), .delay = delay});
}

void Road::continueAtHatch(int level, const Map& keys, int seconds) {
    presetAt(level, keys);
    presetProgress(level, seconds);
    publish(level);
    launchToTitle();
    enterLevel();
}

void Road::finishLevel() {
    tap(level().gameMc()["hatch"]);
    waitUntil([this] { return level().isAt(levelState::kCong); });
}

void Road::waitForLevel(Caller caller) {
    waitUntil([this] { return hosts(); }, caller);
}

void Road::pressInMenu(std::string_view button, Caller caller) {
    tap((*level().mcGamePlayUI())["Menu"], caller);
    advance(1s);
    tap((*level().settingMc())[button], caller);
}

void Road::leaveByBackKey() {
    raise(DeviceEvent::BackKey);
    advance(500ms);
    tap("exit_panel.mv2.exit_btn");
}

}  // namespace brindlemark
