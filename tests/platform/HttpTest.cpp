// The real HTTP client against a real server on loopback, the reachability monitor, and the URL filter.
#include <gmock/gmock.h>
#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/ReachabilityMonitor.h"
#include "platform/desktop/UrlOpener.h"
#include "tests/support/Folders.h"
#include "tests/support/SilentServer.h"
#include "tests/support/TestPlatform.h"

namespace brindlemark {
namespace {

using testing::ElementsAre;
using Request = const httplib::Request&;
using Response = httplib::Response&;

// 3 * 1,048,576 bytes, which is more than a request accepts unless it raises maxBytes.
constexpr std::size_t kLarge = 3 << 20;

// Runs the server on a thread of its own, while the client's handlers are served by the test
// platform's loop. Tests therefore have to keep that loop running, as fetch() does, to hear an
// answer.
class RealHttp : public testing::Test {
protected:
    RealHttp() {
        server.Get("/hello", [](Request, Response answer) { answer.set_content("hello", "text/plain"); });
        server.Get("/large",
                   [](Request, Response answer) { answer.set_content(std::string(kLarge, 'x'), "a/b"); });
        server.Get(R"(/status/(\d+))", [](Request request, Response answer) {
            answer.status = std::stoi(request.matches[1]);
            // An answer with status 204 has no body by the rules of HTTP.
            if (answer.status != 204) answer.set_content("an error page", "text/html");
        });
        server.Get("/go", [](Request request, Response answer) {
            answer.set_redirect(request.get_param_value("to"));
        });
        server.Get("/round", [](Request, Response answer) { answer.set_redirect("/round"); });
        server.Get("/cut", [](Request, Response answer) {
            // Announces 100 bytes but breaks off after four, so the client sees a good status and
            // an incomplete body.
            answer.set_content_provider(100, "a/b", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        server.Get("/endless", [](Request, Response answer) {
            // The sink is never told that the body is done, so only the client's own size limit
            // can end this answer.
            answer.set_chunked_content_provider("a/b", [](std::size_t, httplib::DataSink& sink) {
                return sink.write(std::string(4096, 'x').data(), 4096);
            });
        });
        server.Get("/trickle", [](Request, Response answer) {
            answer.set_chunked_content_provider("a/b", [](std::size_t, httplib::DataSink& sink) {
                // A byte every 50 ms means that the connection is never quiet for long. A limit
                // that started again with each byte would never run out here.
                std::this_thread::sleep_for(50ms);
                return sink.write("x", 1);
            });
        });
        server.Post("/echo", [](Request request, Response answer) {
            answer.set_content(request.get_header_value("Content-Type") + " " + request.body, "text/plain");
        });
        // The port is bound before the thread starts, so the address is known and is whichever
        // port was free.
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~RealHttp() override {
        device.reset();  // or the server would wait for its open connections
        server.stop();
        // Destroying a thread that is still joinable would end the whole process.
        serving.join();
    }

    /// The body, or "failed" and the status.
    std::string fetch(HttpRequest request) {
        std::optional<std::string> result;
        // The handlers write to a local variable by reference, so fetch() must not return before
        // one of them has run.
        request.onComplete = [&](const Bytes& body) { result = toText(body); };
        request.onFailure = [&](int status) { result = "failed " + std::to_string(status); };
        device->platform().http.send(owner, std::move(request));
        EXPECT_FALSE(result) << "an answer is a later event";
        device->waitUntil([&] { return result.has_value(); });
        return result.value_or("no answer");
    }

    httplib::Server server;
    std::thread serving;
    std::string base;
    // Optional, so that the destructor can end the client before it stops the server.
    std::optional<TestPlatform> device{HeadlessOptions{.realHttp = true}};
    Owner owner;
};

TEST_F(RealHttp, OnlyAWholeSuccessfulAnswerIsContent) {
    const TemporaryFolder folder;
    // The file really exists, so the failures below come from the refused scheme and not from a
    // missing file.
    const std::string file = "file://" + folder.write("private", "secret");
    // The number tells how far a request got. It is 0 when no answer came at all, 200 when a good
    // status was followed by a body that was cut off or too large, and 302 when a redirect was not
    // followed to an end.
    const std::pair<std::string, const char*> cases[] = {
        {base + "/hello", "hello"},
        {base + "/status/204", ""},
        {base + "/go?to=/hello", "hello"},
        {base + "/status/404", "failed 404"},
        {base + "/status/403", "failed 403"},
        {base + "/status/500", "failed 500"},
        {base + "/go?to=/status/404", "failed 404"},
        {base + "/cut", "failed 200"},
        {base + "/large", "failed 200"},
        {base + "/endless", "failed 200"},
        {base + "/round", "failed 302"},
        {base + "/go?to=" + file, "failed 302"},
        {file, "failed 0"},
        {"http://127.0.0.1:1/", "failed 0"},
        {"", "failed 0"},
    };
    for (const auto& [url, expected] : cases) EXPECT_EQ(fetch({.url = url}), expected) << url;
    // The server knows /echo only as a POST, so this also shows that giving `json` changes the
    // method.
    EXPECT_EQ(fetch({.url = base + "/echo", .json = "[1]"}), "application/json [1]");
}

TEST_F(RealHttp, ProgressRisesToTheTotalAndAnErrorPageMakesNone) {
    std::vector<std::size_t> steps;
    const auto note = [&](std::size_t loaded, std::size_t total) {
        steps.push_back(loaded);
        EXPECT_EQ(total, kLarge);
    };
    fetch({.url = base + "/status/404", .onProgress = note});
    EXPECT_TRUE(steps.empty());

    // The limit equals the size exactly, so a body that just fills maxBytes must still be
    // accepted.
    EXPECT_EQ(fetch({.url = base + "/large", .maxBytes = kLarge, .onProgress = note}).size(), kLarge);
    ASSERT_FALSE(steps.empty());
    EXPECT_TRUE(std::ranges::is_sorted(steps));
    EXPECT_EQ(steps.back(), kLarge);
}

TEST_F(RealHttp, ARequestEndsWithItsOwnerEvenFromItsOwnHandler) {
    Owner download;
    int heard = 0;
    device->platform().http.send(download, {.url = base + "/large",
                                            .maxBytes = kLarge,
                                            .onProgress =
                                                [&](std::size_t, std::size_t) {
                                                    ++heard;
                                                    // Released from inside its own progress handler,
                                                    // with most or all of the outcome still to come.
                                                    // Neither further progress nor a final call may
                                                    // follow, so `heard` stays at 1.
                                                    download.release();
                                                },
                                            .onComplete = [&](const Bytes&) { ++heard; },
                                            .onFailure = [&](int) { ++heard; }});
    device->advance(1s);
    EXPECT_EQ(heard, 1);
    // The client has to remain usable after a request was dropped in the middle.
    EXPECT_EQ(fetch({.url = base + "/hello"}), "hello");
}

TEST_F(RealHttp, ASilentOrTricklingServerFailsOnceTheStallLimitHasPassedOnTheLoopsClock) {
    const SilentServer silent;
    struct Case {
        std::string url;
        Time stallLimit;
        const char* expected;
    };
    // The silent server never sends a status, hence 0. The trickling one has sent its 200 before
    // it is given up.
    const Case cases[] = {
        {silent.url() + "document", kDocumentStallLimit, "failed 0"},
        {silent.url() + "package", kPackageStallLimit, "failed 0"},
        {base + "/trickle", kDocumentStallLimit, "failed 200"},
    };
    for (const Case& stalled : cases) {
        // Measured on the loop's clock, since that is the clock the limit is counted on.
        const Time sent = device->loop().now();
        EXPECT_EQ(fetch({.url = stalled.url, .stallLimit = stalled.stallLimit}), stalled.expected)
            << stalled.url;
        const Time took = device->loop().now() - sent;
        EXPECT_GE(took, stalled.stallLimit) << stalled.url;
        EXPECT_LT(took, stalled.stallLimit + 1s) << stalled.url;
    }
    EXPECT_EQ(fetch({.url = base + "/hello"}), "hello");
}

TEST(Reachability, ReportsTheFirstProbeAndThenEachChangeUntilStopped) {
    TestPlatform device;
    std::vector<bool> heard;
    ReachabilityMonitor monitor(device.loop(), device.http(), "http://up/",
                                [&](bool up) { heard.push_back(up); });
    device.http().route("http://up/", {});
    monitor.start();
    // A second start while running must not send a second probe, which the count of requests
    // shows.
    monitor.start();
    device.advance(1s);
    EXPECT_EQ(device.http().requests.size(), 1u);
    device.advance(5min);
    // Later probes also succeed within these five minutes, but only a change is reported, so there
    // is a single entry.
    EXPECT_THAT(heard, ElementsAre(true));

    // An answer that takes an hour counts as being down, so the monitor has to give up on a probe
    // long before that.
    device.http().route("http://up/", {.delay = 1h});
    device.advance(5min);
    device.http().route("http://up/", {});
    device.advance(1min);
    EXPECT_THAT(heard, ElementsAre(true, false, true));

    monitor.stop();
    monitor.start();
    // Stopping at once also drops the probe that was just started, so nothing is heard from it.
    monitor.stop();
    device.advance(5min);
    EXPECT_EQ(heard.size(), 3u);
    monitor.start();
    device.advance(1s);
    // A restart forgets the last state: its first result is reported again, although it is the
    // same as before.
    EXPECT_THAT(heard, ElementsAre(true, false, true, true));
}

TEST(UrlFilter, TakesOnlyWebAndMailAddresses) {
    for (const char* url :
         {"http://example.org/", "HTTPS://example.org/?a=1&b=$(x)", "mailto:a@example.org?subject=Hi"}) {
        EXPECT_TRUE(isOpenableUrl(url)) << url;
    }
    using namespace std::string_view_literals;
    // These are string views because one address contains a null character. As a plain C string it
    // would end there, and the rest would go untested.
    for (const auto url :
         {""sv, "https://"sv, "file:///etc/passwd"sv, "javascript:alert(1)"sv, "/bin/sh"sv, "--help"sv,
          " http://example.org"sv, "httpx://example.org"sv, "http://a\nb"sv, "http://a\0b"sv}) {
        EXPECT_FALSE(isOpenableUrl(url)) << url;
    }
}

// The openers are stand-ins on a path of their own. Each notes the address that it was given.
TEST(UrlOpener, SaysWhetherTheOpenerOrItsFallbackTookTheAddress) {
    const struct {
        const char *opener, *fallback;
        bool handedOver;
    } cases[] = {{"exit 0", nullptr, true}, {"exit 3", "exit 0", true}, {"exit 3", "exit 4", false},
                 {nullptr, "exit 0", true}, {nullptr, nullptr, false},  {"/bin/sleep 5", nullptr, true}};
    // Copied into a string, as setenv may invalidate the pointer that getenv returns.
    const std::string path = getenv("PATH");
    for (const auto& [opener, fallback, handedOver] : cases) {
        SCOPED_TRACE(std::string(opener ? opener : "-") + " " + (fallback ? fallback : "-"));
        TemporaryFolder bin;
        const auto write = [&](const char* name, const char* body) {
            if (!body) return;
            const std::string file = bin.path() + "/" + name;
            // The temporary stream closes the file at the end of this statement, which matters
            // because a file still open for writing may not be executable.
            std::ofstream(file) << "#!/bin/sh\necho \"$@\" >> '" << bin.path() << "/asked'\n" << body << "\n";
            std::filesystem::permissions(file, std::filesystem::perms::owner_all);
        };
        write("xdg-open", opener);
        write("gio", fallback);
        // With only this folder on the path, no real browser can be started. It is also why the
        // sleep above is given with its full path.
        setenv("PATH", bin.path().c_str(), 1);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(launchUrl("https://example.org/a?b=1"), handedOver);
        EXPECT_LT(std::chrono::steady_clock::now() - started, 3s)
            << "a browser that runs on is not waited for";
        setenv("PATH", path.c_str(), 1);
        if (opener || fallback) {
            std::ifstream asked(bin.path() + "/asked");
            std::string first;
            std::getline(asked, first);
            EXPECT_THAT(first, testing::EndsWith("https://example.org/a?b=1"));
        }
    }
}

}  // namespace
}  // namespace brindlemark
