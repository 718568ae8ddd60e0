/*
 * Settles the whole outcome of a request while it is being sent, then queues the callbacks on the
 * event loop under the request's owner. Plain answers and served folders both become responders in
 * one list of routes. Sending records the request, lets the chosen responder make an answer, and
 * turns that into one failure, or into progress and completion.
 */
#include "platform/headless/FakeHttp.h"

#include <algorithm>
#include <filesystem>

#include "platform/desktop/FolderStorage.h"

namespace brindlemark {

void FakeHttp::route(std::string prefix, FakeAnswer answer) {
    respond(std::move(prefix), [answer = std::move(answer)](const Sent&) { return answer; });
}

void FakeHttp::respond(std::string prefix, Responder responder) {
    routes_.push_back({std::move(prefix), std::move(responder)});
}

void FakeHttp::serveFolder(const std::string& prefix, std::string folder, Time delay) {
    respond(prefix, [start = prefix.size(), folder = std::move(folder), delay](const Sent& request) {
        // A responder runs only for addresses that start with its prefix, so substr stays in
        // range. With prefix "a/" and folder "f", the address "a/b/c.bin?v=2" leaves "b/c.bin",
        // which is read as "c.bin" from "f/b".
        const std::string rest = request.url.substr(start);
        const std::filesystem::path file = folder + "/" + rest.substr(0, rest.find('?'));
        const auto content = FolderStorage(file.parent_path()).read(file.filename().string());
        return content ? FakeAnswer{.body = toText(*content), .delay = delay}
                       : FakeAnswer{.status = 404, .delay = delay};
    });
}

int FakeHttp::timesAsked(std::string_view part) const {
    return static_cast<int>(std::ranges::count_if(
        requests, [part](const Sent& sent) { return sent.url.find(part) != part.npos; }));
}

void FakeHttp::send(const Owner& owner, HttpRequest request) {
    requests.push_back({request.url, request.json});
    FakeAnswer answer = answerTo(requests.back());
    const std::size_t size = answer.body.size();

    // Integer division accepts 200 to 299. A body larger than maxBytes fails too, and onFailure
    // then receives the successful status.
    if (answer.status / 100 != 2 || size > request.maxBytes) {
        if (request.onFailure)
            loop_.after(owner, answer.delay, std::bind_front(request.onFailure, answer.status));
        return;
    }
    if (request.onProgress && size > 0) {
        // A body of 5 bytes reports 2 of 5 half way, then 5 of 5.
        loop_.after(owner, answer.delay / 2, std::bind_front(request.onProgress, size / 2, size));
        loop_.after(owner, answer.delay, std::bind_front(request.onProgress, size, size));
    }
    if (request.onComplete) {
        loop_.after(owner, answer.delay, std::bind_front(request.onComplete, toBytes(answer.body)));
    }
}

FakeAnswer FakeHttp::answerTo(const Sent& request) const {
    // The search runs from the newest route back, so a later short prefix wins over an earlier,
    // longer one.
    const auto route = std::find_if(routes_.rbegin(), routes_.rend(), [&](const Route& candidate) {
        return request.url.starts_with(candidate.prefix);
    });
    return online && route != routes_.rend() ? route->responder(request) : FakeAnswer{.status = 0};
}

}  // namespace brindlemark
