/*
 * Runs each request as a `Transfer` on one shared libcurl multi handle. `send` only queues it;
 * `poll` lets libcurl move the bytes, notes which transfers have ended and then calls the
 * handlers. A timer on the event loop ends a stalled transfer by itself. Transfers whose owner has
 * gone or whose last handler has run stay in the list until `poll` drops them.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>

namespace brindlemark {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kConnectSeconds = 15;
constexpr long kMostRedirects = 8;
constexpr long kReceiveBufferBytes = 256 << 10;

// The colon keeps out longer host names such as `localhost.example`.
bool isLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

}  // namespace

/// One request, from its sending until its last handler has run.
class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, EventLoop& loop, Lease lease, HttpRequest request)
        : multi_(multi),
          loop_(loop),
          lease_(std::move(lease)),
          request_(std::move(request)),
          progressedAt_(loop.now()) {
        // A failed set-up is only noted here, so that `onFailure` comes from a later `poll` and
        // not from inside `send`.
        if (!easy_ || !configure() || curl_multi_add_handle(multi_, easy_) != CURLM_OK) {
            result_ = CURLE_FAILED_INIT;
        }
        watchFor(request_.stallLimit);
    }
    // The easy handle leaves the multi handle before it is freed, and the header list goes last
    // because libcurl uses it without a copy.
    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }
    // libcurl and the timer hold this object's address, so it must stay where the list built it.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool wanted() const { return lease_.valid() && !delivered_; }
    std::chrono::steady_clock::time_point heardAt() const { return heardAt_; }
    void hear(const CURLMsg& message) {
        if (message.msg == CURLMSG_DONE && message.easy_handle == easy_) result_ = message.data.result;
    }

    /// Tells the owner what is new, and returns whether the transfer has ended or brought enough to count
    /// as progress. A trickle does not, so that it looks as silent as it is.
    bool deliver() {
        // Any growth is told to `onProgress`, even when it is too small to count as progress.
        const bool grew = std::exchange(reported_, body_.size()) != body_.size();
        if (grew && wanted() && request_.onProgress) {
            loop_.dispatch([this] { request_.onProgress(body_.size(), announcedSize()); });
        }
        // Asks `wanted` again, since the progress handler may have released the owner.
        if (result_ && wanted()) loop_.dispatch([this] { finish(); });
        return progressed() || result_;
    }

private:
    bool progressed() {
        // Counts from the last mark, not in fixed steps: after a mark at 1500 bytes the next needs
        // 2524.
        if (body_.size() < progressedBytes_ + kLeastProgressBytes) return false;
        progressedBytes_ = body_.size();
        progressedAt_ = loop_.now();
        heardAt_ = std::chrono::steady_clock::now();
        return true;
    }

    /// Checked on the loop's clock, which a headless platform moves past a stalled server.
    void watchFor(Time time) {
        // Progress does not restart the timer; the timer works out what is left when it fires.
        // With a limit of 10 s and progress at 4 s, it fires at 10 s and waits 4 s more.
        loop_.after(watch_, time, [this] {
            const Time left = progressedAt_ + request_.stallLimit - loop_.now();
            if (left > Time::zero()) return watchFor(left);
            // A result that is already there is left for `deliver`.
            if (result_ || !wanted()) return;
            curl_multi_remove_handle(multi_, easy_);
            result_ = CURLE_OPERATION_TIMEDOUT;
            finish();
        });
    }

    // `curl_easy_setopt` is variadic and converts nothing, so numbers must be passed as `long`, as
    // in `1L`.
    template <class T>
    bool set(CURLoption option, T value) {
        return curl_easy_setopt(easy_, option, value) == CURLE_OK;
    }

    // The earlier options are best effort. The request fails unless libcurl accepts those in the
    // return statement: the protocols, the certificate checks and the address.
    bool configure() {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        set(CURLOPT_TCP_KEEPALIVE, 1L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // or cancelling would wait for a name that is being looked up
        set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
        set(CURLOPT_USERAGENT, "Brindlemark");
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        // An empty proxy overrides one set in the environment, which could not reach this
        // machine's own loopback address.
        if (isLoopback(request_.url)) set(CURLOPT_PROXY, "");
        // libcurl does not copy the POST text; `request_` keeps it alive for as long as the
        // transfer.
        if (request_.json) {
            headers_ = curl_slist_append(nullptr, "Content-Type: application/json");
            set(CURLOPT_HTTPHEADER, headers_);
            set(CURLOPT_POSTFIELDS, request_.json->c_str());
        }
        return set(CURLOPT_PROTOCOLS_STR, kProtocols) && set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) &&
               set(CURLOPT_SSL_VERIFYPEER, 1L) && set(CURLOPT_SSL_VERIFYHOST, 2L) &&
               set(CURLOPT_URL, request_.url.c_str());
    }

    /// Taking less than is offered ends the transfer.
    static std::size_t receive(char* data, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        Bytes& body = transfer.body_;
        // With a limit of 1000 bytes, an announced 5000 fails at the first piece; unannounced, 900
        // held and 200 offered fail at 1100.
        const std::size_t leastTotal = std::max(body.size() + size, transfer.announcedSize());
        // The body of an error status is refused too. `finish` still passes on the server's
        // status, so an overlong answer can fail with 200.
        if (!transfer.hasContent() || leastTotal > transfer.request_.maxBytes) return 0;
        // Reserved only after the check, so that an announced size cannot claim more than
        // `maxBytes`.
        body.reserve(transfer.announcedSize());
        body.insert(body.end(), data, data + size);
        return size;
    }

    int status() const {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    bool hasContent() const { return status() / 100 == 2; }

    std::size_t announcedSize() const {
        curl_off_t size = 0;
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
        // libcurl gives -1 for an unknown length, which becomes 0.
        return static_cast<std::size_t>(std::max<curl_off_t>(size, 0));
    }

    void finish() {
        // Set before the handler runs, so that nothing can deliver this transfer again.
        delivered_ = true;
        if (result_ == CURLE_OK && hasContent()) {
            if (request_.onComplete) request_.onComplete(std::move(body_));
        } else if (request_.onFailure) {
            request_.onFailure(status());
        }
    }

    CURLM* multi_;
    EventLoop& loop_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    Lease lease_;
    HttpRequest request_;
    Bytes body_;
    std::size_t reported_ = 0;
    std::optional<CURLcode> result_;
    bool delivered_ = false;
    std::size_t progressedBytes_ = 0;
    Time progressedAt_;
    // Real time, unlike `progressedAt_`, which is on the loop's clock.
    std::chrono::steady_clock::time_point heardAt_ = std::chrono::steady_clock::now();
    Owner watch_;
};

CurlHttp::CurlHttp(EventLoop& loop) : loop_(loop) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    // The transfers' destructors still use `multi_`, so they must run before it is freed.
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlHttp::send(const Owner& owner, HttpRequest request) {
    transfers_.emplace_back(multi_, loop_, owner.lease(), std::move(request));
}

bool CurlHttp::busy() const {
    return std::ranges::any_of(transfers_, &Transfer::wanted);
}

std::chrono::steady_clock::time_point CurlHttp::lastHeard() const {
    std::chrono::steady_clock::time_point last;
    for (const Transfer& transfer : transfers_) {
        if (transfer.wanted()) last = std::max(last, transfer.heardAt());
    }
    return last;
}

void CurlHttp::wait(Time limit, std::optional<int> descriptor) {
    curl_waitfd other{.fd = descriptor.value_or(-1), .events = CURL_WAIT_POLLIN};
    // Rounded up, or a wait of 0.4 ms would become 0 and the caller would spin.
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(limit).count();
    curl_multi_poll(multi_, &other, descriptor ? 1 : 0, static_cast<int>(milliseconds), nullptr);
}

bool CurlHttp::poll() {
    const auto dropUnwanted = [this] { transfers_.remove_if(std::not_fn(&Transfer::wanted)); };
    dropUnwanted();
    if (transfers_.empty()) return false;

    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        // Handlers wait until libcurl's messages are all read. One may then call `send`, as a list
        // can grow while it is walked.
        for (Transfer& transfer : transfers_) transfer.hear(*message);
    }
    bool moved = false;
    // `deliver` stands first, or `||` would skip it for the transfers after one that moved.
    for (Transfer& transfer : transfers_) moved = transfer.deliver() || moved;
    dropUnwanted();
    return moved;
}

}  // namespace brindlemark
