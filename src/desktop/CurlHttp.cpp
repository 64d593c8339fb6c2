/*
 * Runs each request on a thread of its own and hands the answer over when poll is called. The
 * thread writes only to its Transfer, and poll moves the finished result into the response that
 * the caller holds, so that response needs no lock as long as poll and its reader share a thread.
 * A caller gives up a request by dropping its pointer, which the next poll notices and passes on
 * as a stop request.
 */
#include "desktop/CurlHttp.h"

#include "desktop/WebAddress.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <thread>

namespace skillet {
namespace {

constexpr const char* protocols = "http,https";
constexpr long mostRedirects = 5;
constexpr long firstErrorStatus = 400;
// The limit on the file size covers the body alone, so headers have a limit of their own.
constexpr std::size_t mostHeaderBytes = 256 << 10;
/// How soon an abandoned transfer notices.
constexpr int pollMilliseconds = 25;

/// One request from start to end, on the calling thread.
class Download {
public:
    explicit Download(HttpRequest request) : request_(std::move(request)) {}

    HttpResponse run(const std::stop_token& stop) {
        // Several transfers may start at once, and the global set-up must run once, before any
        // handle is made.
        static std::once_flag once;
        std::call_once(once, curl_global_init, CURL_GLOBAL_DEFAULT);
        CURL* easy = curl_easy_init();
        configure(easy);
        const CURLcode result = perform(easy, stop);
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // The headers belong to the handle, so they are copied before it is cleaned up.
        if (result == CURLE_OK) collectHeaders(easy);
        curl_easy_cleanup(easy);

        // Tested first because a callback that refuses bytes makes libcurl report a mere write
        // error.
        if (tooLong_ || result == CURLE_FILESIZE_EXCEEDED) {
            response_.error = "The answer is too long";
        } else if (result != CURLE_OK) {
            response_.error = curl_easy_strerror(result);
        } else if (status >= firstErrorStatus) {
            response_.error = fmt::format("HTTP status {}", status);
        }
        // An error page's body is dropped, but its headers stay: a 404 still ends with CURLE_OK.
        if (!response_.error.empty()) response_.body.clear();
        response_.done = true;
        return std::move(response_);
    }

private:
    void configure(CURL* easy) {
        curl_easy_setopt(easy, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, mostRedirects);
        // To libcurl a time-out of 0 means none, so 0.0004 seconds, which truncates to 0, becomes
        // 1 millisecond.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                         std::max(1L, static_cast<long>(request_.timeoutSeconds * 1000)));
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(request_.maxBytes));
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Skilletmoor");
        // Keeps libcurl from using signals for its time-outs, which is unsound with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // A name lookup that hangs is left behind instead of outlasting the time-out.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Download::onBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Download::onHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    }

    // Drives the one transfer through a multi handle so that the loop can look at the stop token
    // between waits. A transfer stopped midway has left no message and counts as aborted.
    static CURLcode perform(CURL* easy, const std::stop_token& stop) {
        CURLM* multi = curl_multi_init();
        curl_multi_add_handle(multi, easy);
        int count = 0;
        while (curl_multi_perform(multi, &count) == CURLM_OK && count > 0 &&
               !stop.stop_requested()) {
            curl_multi_poll(multi, nullptr, 0, pollMilliseconds, nullptr);
        }
        const CURLMsg* message = curl_multi_info_read(multi, &count);
        // The result is copied out now, as the message does not outlive the removal of the handle.
        const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi, easy);
        curl_multi_cleanup(multi);
        return result;
    }

    void collectHeaders(CURL* easy) {
        constexpr int lastAnswer = -1;
        curl_header* header = nullptr;
        // Names are stored in lower case, and when a header is repeated its last value wins.
        while ((header = curl_easy_nextheader(easy, CURLH_HEADER, lastAnswer, header))) {
            std::string name = header->name;
            for (char& letter : name)
                letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
            response_.headers[name] = header->value;
        }
    }

    // Returning fewer bytes than were offered makes libcurl end the transfer. With a limit of 10
    // and 8 bytes held, 3 more are refused. This also holds answers that announce no length.
    static std::size_t onBody(char* bytes, std::size_t, std::size_t count, void* context) {
        auto& self = *static_cast<Download*>(context);
        self.tooLong_ = self.response_.body.size() + count > self.request_.maxBytes;
        if (self.tooLong_) return 0;
        self.response_.body.append(bytes, count);
        return count;
    }

    // The count is not reset between redirects, so the limit covers the whole chain.
    static std::size_t onHeader(char*, std::size_t, std::size_t count, void* context) {
        auto& self = *static_cast<Download*>(context);
        self.headerBytes_ += count;
        self.tooLong_ = self.headerBytes_ > mostHeaderBytes;
        return self.tooLong_ ? 0 : count;
    }

    HttpRequest request_;
    HttpResponse response_;
    std::size_t headerBytes_ = 0;
    bool tooLong_ = false;
};

} // namespace

struct CurlHttp::Transfer {
    std::weak_ptr<HttpResponse> response;
    HttpResponse result; ///< the thread's until `finished`
    std::atomic<bool> finished = false;
    // Declared last so that it is destroyed first: its destructor joins the thread while the
    // members that the thread writes to still exist.
    std::jthread thread;
};

CurlHttp::CurlHttp() = default;

CurlHttp::~CurlHttp() {
    // All are told to stop before the first is joined, so they wind down together instead of one
    // after another.
    for (const auto& transfer : transfers_) transfer->thread.request_stop();
}

bool CurlHttp::isNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true; // the request itself will tell
    bool reachable = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        // Both flags are masked but only IFF_RUNNING may remain, which rules out the loopback.
        const bool isUp = (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        reachable = reachable || (isUp && (family == AF_INET || family == AF_INET6));
    }
    freeifaddrs(interfaces);
    return reachable;
}

std::shared_ptr<const HttpResponse> CurlHttp::get(const HttpRequest& request) {
    auto response = std::make_shared<HttpResponse>();
    if (!isWebAddress(request.url)) {
        response->done = true;
        response->error =
            request.url.empty() ? "No address is set" : "Not an http or https address";
        return response;
    }
    // The thread keeps a reference to the Transfer, which stays valid when the vector moves its
    // pointers about.
    Transfer& transfer = *transfers_.emplace_back(std::make_unique<Transfer>());
    transfer.response = response;
    transfer.thread = std::jthread([&transfer, request](const std::stop_token& stop) {
        transfer.result = Download(request).run(stop);
        // Set after the result is complete, since poll may move the result away as soon as it sees
        // this.
        transfer.finished = true;
    });
    return response;
}

void CurlHttp::poll() {
    std::erase_if(transfers_, [](const std::unique_ptr<Transfer>& transfer) {
        const std::shared_ptr<HttpResponse> response = transfer->response.lock();
        // An abandoned transfer stays in the list until its thread has finished; erasing it sooner
        // would make poll wait for the join.
        if (!response) transfer->thread.request_stop();
        if (!transfer->finished) return false;
        if (response) *response = std::move(transfer->result);
        return true;
    });
}

} // namespace skillet
