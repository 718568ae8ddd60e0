/*
 * Builds small signed packages in memory, offers them to a PackageLoader through two storages and
 * a test web server, and checks which answer comes back and whose native code was mapped. Most
 * loader tests pack files, sign them, call offer() and then load(), which starts a request and
 * moves the test clock on until the answer arrives. Modules are told apart by a letter: the first
 * test loads A and B, the packages meant to fail carry C. MODULES_MAPPED belongs to the whole
 * process, so its marks outlive a single test. The last test tries the archive's unpacking limit
 * without a loader.
 */
#include "platform/package/PackageLoader.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "generated/PackageKey.h"
#include "platform/headless/MemoryStorage.h"
#include "platform/package/Archive.h"
#include "platform/package/PackageFormat.h"
#include "platform/package/SymbolSpace.h"
#include "tests/support/TestPlatform.h"
#include "tests/support/TestSources.h"
#include "tools/packer/Files.h"
#include "tools/packer/SigningKey.h"

namespace brindlemark {
namespace {

using testing::HasSubstr;
using Source = PackageRequest::Source;

constexpr const char* kServer = "http://example.org/levels/";

ZipFiles levelFiles(const std::string& name, const std::string& moduleMark) {
    const std::string layout = R"(<layout><symbol name="door" export="true"/></layout>)";
    ZipFiles files = TestSources({{"layouts/door.xml", layout}}).pack(name);
    files[kModuleFile] = readFile(buildFolder() + "/tests/platform/libmodule" + moduleMark + ".so");
    return files;
}

// Swaps one file before signing, so the signature matches the altered content and the loader has
// to find the damage behind it. The map is taken by value, which leaves the caller's files whole
// for the next case.
Bytes signedWith(ZipFiles files, const std::string& file, std::string content) {
    files[file] = std::move(content);
    return signedPackage(files);
}

Bytes flipped(Bytes bytes, std::size_t at) {
    bytes.at(at) ^= 1;
    return bytes;
}

std::string modulesMapped() {
    const char* marks = std::getenv("MODULES_MAPPED");
    return marks ? marks : "";
}

struct PackageLoaderTest : testing::Test {
    struct Outcome {
        PackagePtr package;
        std::string failure;
        std::size_t loaded = 0;
        int endings = 0;
    };

    /// Puts `bytes` where every source will find them.
    void offer(const Bytes& bytes) {
        application.write("NRandom_7.pkg", bytes);
        storage.write("NRandom_7.pkg", bytes);
        t.http().route(std::string(kServer) + "NRandom_7.pkg", {.body = toText(bytes)});
    }

    // The callbacks keep a reference to `outcome`, so it must stay alive until the answer has come
    // or the owner has been released. Both endings raise the same counter, which exposes a request
    // that answers twice or both ways.
    void start(Source source, Outcome& outcome, Code code = Code::Allowed) {
        loader.load(owner,
                    {.name = "NRandom_7",
                     .source = source,
                     .folderUrl = kServer,
                     .code = code,
                     .onProgress = [&](std::size_t loaded, std::size_t) { outcome.loaded = loaded; },
                     .onComplete = [&](PackagePtr package) { outcome.package = package, ++outcome.endings; },
                     .onFailure = [&](const std::string& why) { outcome.failure = why, ++outcome.endings; }});
    }

    Outcome load(Source source, Code code = Code::Allowed) {
        Outcome outcome;
        start(source, outcome, code);
        EXPECT_EQ(outcome.endings, 0) << "the answer must be a later event";
        t.advance(1s);
        EXPECT_EQ(outcome.endings, 1);
        return outcome;
    }

    TestPlatform t;
    MemoryStorage application, storage;
    // Built from the platform and both storages, so it has to be declared after them.
    PackageLoader loader{t.platform().loop, application, storage, t.http(), kPackagePublicKey};
    Owner owner;
};

// All three packages are called NRandom_7, yet B must yield "doorB" after A was loaded: the name
// alone may not decide which module runs.
TEST_F(PackageLoaderTest, EachModuleRunsItsOwnCodeAndIsMappedOnce) {
    const std::pair<Source, std::string> loads[] = {
        {Source::Application, "A"}, {Source::Storage, "B"}, {Source::Web, "A"}};
    for (const auto& [source, mark] : loads) {
        const Bytes bytes = signedPackage(levelFiles("NRandom_7", mark));
        offer(bytes);
        EXPECT_TRUE(loader.check(bytes, "NRandom_7", Code::Allowed));
        const Outcome outcome = load(source);
        ASSERT_TRUE(outcome.package) << outcome.failure;
        EXPECT_EQ(outcome.loaded, bytes.size());

        SymbolSpace symbols(t.stage());
        symbols.add(outcome.package);
        outcome.package->module(symbols, t.platform());
        EXPECT_EQ(symbols.create("door")->name(), "door" + mark);
    }
    // The third load brings module A again and adds no mark, so the result is "AB" and not "ABA",
    // although the first round's package handle and symbols have gone out of scope by then.
    EXPECT_EQ(modulesMapped(), "AB");
}

TEST_F(PackageLoaderTest, RefusesABadPackageBeforeAnyOfItsCodeRuns) {
    const ZipFiles files = levelFiles("NRandom_7", "C");
    const Bytes good = signedPackage(files);
    const TemporaryFolder keys;
    SigningKey::generate(keys.path() + "/other.key");
    const std::string nextContract = std::to_string(kContractVersion + 1);

    // From "another level" on, the rows are properly signed, so their reasons come from checks
    // behind the signature. The last row offers the good package unchanged and fails only because
    // the request refuses code.
    const struct {
        const char* what;
        Bytes bytes;
        const char* reason;
        Code code = Code::Allowed;
    } cases[] = {
        {"empty", {}, "signature"},
        {"an error page", toBytes("<html>Not found</html>"), "signature"},
        {"unsigned", toBytes(makeZip(files)), "signature"},
        {"another key", toBytes(SigningKey(keys.path() + "/other.key").sign(makeZip(files))), "signature"},
        {"signature altered", flipped(good, 3), "signature"},
        {"content altered", flipped(good, good.size() / 2), "signature"},
        {"cut short", Bytes(good.begin(), good.end() - 1), "signature"},
        {"another level", signedPackage(levelFiles("NRandom_3", "C")), "another name"},
        {"another contract",
         signedWith(files, kManifestFile, "<package name='NRandom_7' contract='" + nextContract + "'/>"),
         "contract version"},
        {"no manifest", signedWith(files, kManifestFile, ""), "not a package"},
        {"code where none is wanted", good, "holds code", Code::Refused},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        offer(bad.bytes);
        EXPECT_FALSE(loader.check(bad.bytes, "NRandom_7", bad.code));
        EXPECT_THAT(load(Source::Storage, bad.code).failure, HasSubstr(bad.reason));
        EXPECT_THAT(load(Source::Web, bad.code).failure, HasSubstr(bad.reason));
    }
    EXPECT_THAT(modulesMapped(), testing::Not(HasSubstr("C")));
}

TEST_F(PackageLoaderTest, ReportsDamageInsideASignedPackage) {
    const ZipFiles files = levelFiles("NRandom_7", "C");
    // One inner clip wrapped 1000 times makes 1001 levels, well-formed XML that only a depth limit
    // turns away.
    std::string deep = "<clip/>";
    for (int depth = 0; depth < 1000; ++depth) deep = "<clip>" + deep + "</clip>";
    // Name and contract are right here, which leaves the sound file absent from the package as the
    // only thing to complain about.
    const std::string lostSound = "<package name='NRandom_7' contract='" + std::to_string(kContractVersion) +
                                  "'><sound name='tick' file='lost.ogg'/></package>";

    const std::pair<Bytes, const char*> cases[] = {
        {signedWith(files, kLayoutFile, "<layout><clip"), "damaged"},
        {signedWith(files, kLayoutFile, "<layout>" + deep + "</layout>"), "too deeply"},
        {signedWith(files, kManifestFile, lostSound), "lost.ogg"},
        {signedWith(files, kModuleFile, "not a library"), "module does not load"},
    };
    for (const auto& [bytes, reason] : cases) {
        offer(bytes);
        EXPECT_THAT(load(Source::Storage).failure, HasSubstr(reason));
    }
    // The first three rows still hold the working module C, so faults in the layout or manifest
    // must end the load before the module is mapped.
    EXPECT_THAT(modulesMapped(), testing::Not(HasSubstr("C")));
}

TEST_F(PackageLoaderTest, AMissingPackageFailsByNameAndAnEndedOwnerHearsNothing) {
    for (const Source source : {Source::Application, Source::Storage, Source::Web}) {
        EXPECT_THAT(load(source).failure, HasSubstr("NRandom_7.pkg"));

        Outcome outcome;
        start(source, outcome);
        // Released before the clock moves, so the pending answer must reach neither callback. The
        // same owner serves the next source in the loop, so releasing it may not bar later loads.
        owner.release();
        t.advance(1s);
        EXPECT_EQ(outcome.endings, 0);
    }
}

TEST(ArchiveTest, UnpacksNoMoreThanItsBudget) {
    // Just over a third of the budget: with a limit of 100 this would be 34 bytes, so two reads
    // take 68 and fit, while a third would reach 102. Reading the same entry again therefore has
    // to be charged again.
    const Bytes zip = toBytes(makeZip({{"zeros", std::string(Archive::kMaxUnpackedBytes / 3 + 1, '\0')}}));
    Archive archive(zip);
    EXPECT_TRUE(archive.read("zeros"));
    EXPECT_TRUE(archive.read("zeros"));
    EXPECT_FALSE(archive.read("zeros"));
}

}  // namespace
}  // namespace brindlemark
