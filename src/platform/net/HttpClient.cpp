#include "platform/net/HttpClient.h"

#include <algorithm>
#include <cstdint>
#include <list>
#include <optional>
#include <utility>

#include <curl/curl.h>

#include "platform/base/Clock.h"
#include "platform/base/ErrorTrap.h"
#include "platform/base/Log.h"
#include "platform/base/Owner.h"

namespace ink {
namespace {

constexpr std::size_t MAX_ACTIVE_TRANSFERS = 6;
/// Slots that only requests ahead of the usual priority may take.
constexpr std::size_t SLOTS_KEPT_FOR_URGENT = 2;
constexpr long MAX_REDIRECTS = 5;
/// How long a download is watched before it counts as slower than its floor.
constexpr double SLOW_SECONDS = 5;
/// How often a slow download gives its slot up; after that it keeps it to its end, or to its time-out.
constexpr int MOST_TIMES_MADE_WAY = 2;

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using MultiHandle = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;
using TextList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

void append(TextList& list, const std::string& text) {
    list.reset(curl_slist_append(list.release(), text.c_str()));
}

struct Transfer {
    std::uint64_t sequence = 0;
    Witness owner;
    HttpRequest request;
    HttpCompletion completion;
    HttpResponse response{};
    /// When it first went out; a try again keeps it, so the total time-out holds over all of them.
    std::optional<double> startedAt;
    double lastHeardAt = 0;
    /// Since when, and from what size of the body, its pace is measured.
    double paceFrom = 0;
    std::size_t paceFromSize = 0;
    std::size_t reportedSize = 0;
    /// Once its body is whole: whether `request.accepts` took it.
    std::optional<bool> accepted;
    /// How often it has given its slot up for being slow.
    int timesMadeWay = 0;
    TextList headers{nullptr, curl_slist_free_all};
    TextList connectTo{nullptr, curl_slist_free_all};
    EasyHandle easy{nullptr, curl_easy_cleanup};
};

using Transfers = std::list<Transfer>;

bool hasSuccessStatus(CURL* easy) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return status / 100 == 2;
}

/// Asks `accepts` once about a whole body of a 2xx reply.
bool isAccepted(Transfer& transfer) {
    if (!transfer.accepted) {
        // It runs inside the transfer's own callbacks, through which nothing may be thrown.
        bool accepted = !transfer.request.accepts || !hasSuccessStatus(transfer.easy.get());
        if (!accepted) trap("HTTP body check", [&] { accepted = transfer.request.accepts(transfer.response.body); });
        transfer.accepted = accepted;
    }
    return *transfer.accepted;
}

std::size_t receiveBody(char* bytes, std::size_t, std::size_t size, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    if (transfer.response.body.size() + size > transfer.request.maxBodySize) return CURL_WRITEFUNC_ERROR;
    transfer.response.body.append(bytes, size);
    transfer.lastHeardAt = Clock::now();

    // A body found broken as its announced length is reached is refused while the connection is still its own, so
    // that the connection ends with it rather than go on to serve the next request with what is left of it.
    curl_off_t length = -1;
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (transfer.request.accepts && std::cmp_equal(transfer.response.body.size(), length) && !isAccepted(transfer)) {
        return CURL_WRITEFUNC_ERROR;
    }
    return size;
}

/// A request that carries nothing but its address, which may be sent again and followed to another host.
bool isPlainGet(const HttpRequest& request) {
    return request.method == HttpMethod::Get && request.headers.empty();
}

/// A line break in a header would let its text forge others; a zero byte would cut the address short.
bool isWellFormed(const HttpRequest& request) {
    const auto isOneLine = [](std::string_view text) {
        return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
    };
    return isOneLine(request.url) && std::ranges::all_of(request.headers, [&](const auto& header) {
               return isOneLine(header.first) && isOneLine(header.second);
           });
}

void configure(Transfer& transfer, const std::string& connectTo) {
    const HttpRequest& request = transfer.request;
    CURL* easy = transfer.easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_DEFAULT_PROTOCOL, "http");
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receiveBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);

    // Signatures and passwords are meant for one host, so a request that may carry them follows no redirect.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, isPlainGet(request) ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");

    for (const auto& [name, value] : request.headers)
        append(transfer.headers, value.empty() ? name + ":" : std::string(name).append(": ").append(value));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }
    if (!connectTo.empty()) {
        append(transfer.connectTo, "::" + connectTo);
        curl_easy_setopt(easy, CURLOPT_CONNECT_TO, transfer.connectTo.get());
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    }
}

void conclude(Transfer& transfer, CURLcode result) {
    // Addresses and bodies may hold credentials, so only the kind of failure is logged.
    if (transfer.accepted == false || (result == CURLE_OK && !isAccepted(transfer))) {
        GAME_LOG("HTTP request failed: its body does not hold together; its connection is closed");
        transfer.response = {};
        return;
    }
    if (result != CURLE_OK) {
        GAME_LOG("HTTP request failed: {}", curl_easy_strerror(result));
        transfer.response = {};
        return;
    }
    long status = 0;
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    transfer.response.status = static_cast<int>(status);
    transfer.response.succeeded = status / 100 == 2;
}

/// The call that tells a transfer's owner of new progress; empty when there is nothing to tell.
std::function<void()> progressReport(Transfer& transfer) {
    const std::size_t size = transfer.response.body.size();
    if (!transfer.request.onProgress || size == transfer.reportedSize) return {};
    transfer.reportedSize = size;

    curl_off_t length = -1;
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length <= 0) return {};
    const double share = std::min(1.0, static_cast<double>(size) / static_cast<double>(length));
    return [owner = transfer.owner, report = transfer.request.onProgress, share] {
        if (owner.alive()) report(share);
    };
}

}  // namespace

struct HttpClient::Impl {
    MultiHandle multi{curl_multi_init(), curl_multi_cleanup};
    Transfers waiting;
    Transfers active;
    Transfers finished;
    std::uint64_t nextSequence = 0;
    std::string connectTo;

    void startWaiting() {
        while (!waiting.empty()) {
            const auto next = std::ranges::min_element(waiting, {}, [](auto& each) { return each.request.priority; });
            const bool urgent = next->request.priority < 0;
            if (active.size() >= MAX_ACTIVE_TRANSFERS - (urgent ? 0 : SLOTS_KEPT_FOR_URGENT)) return;
            active.splice(active.end(), waiting, next);
            next->lastHeardAt = next->paceFrom = Clock::now();
            next->paceFromSize = 0;
            next->accepted.reset();
            if (!next->startedAt) next->startedAt = next->lastHeardAt;
            next->easy.reset(curl_easy_init());
            configure(*next, connectTo);
            if (!isWellFormed(next->request)) {
                finish(next, CURLE_URL_MALFORMAT);
            } else if (curl_multi_add_handle(multi.get(), next->easy.get()) != CURLM_OK) {
                finish(next, CURLE_FAILED_INIT);
            }
        }
    }

    void collectFinished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
            const auto done =
                std::ranges::find(active, message->easy_handle, [](auto& each) { return each.easy.get(); });
            if (message->msg == CURLMSG_DONE && done != active.end()) finish(done, message->data.result);
        }
    }

    void dropOverdue() {
        const auto isOverdue = [now = Clock::now()](const Transfer& each) {
            return now - each.lastHeardAt >= each.request.timeOut ||
                   now - each.startedAt.value_or(now) >= each.request.totalTimeOut;
        };
        for (auto each = active.begin(); each != active.end();) {
            const auto current = each++;
            if (isOverdue(*current)) finish(current, CURLE_OPERATION_TIMEDOUT);
        }
    }

    /// A download slower than its floor makes way for a request that waits, and goes to the back of the queue.
    void makeWayForWaiting() {
        const double now = Clock::now();
        for (auto each = active.begin(); each != active.end() && !waiting.empty();) {
            const auto current = each++;
            const double floor = current->request.slowestBytesPerSecond;
            const double watched = now - current->paceFrom;
            if (floor <= 0 || !isPlainGet(current->request) || watched < SLOW_SECONDS ||
                current->timesMadeWay >= MOST_TIMES_MADE_WAY) {
                continue;
            }

            // One that has sent nothing yet is left to its time-out of silence.
            const std::size_t size = current->response.body.size();
            if (size == 0) continue;
            if (static_cast<double>(size - current->paceFromSize) >= floor * watched) {
                current->paceFrom = now;
                current->paceFromSize = size;
                continue;
            }
            GAME_LOG("HTTP download slower than {} bytes a second: tried again later", floor);
            ++current->timesMadeWay;
            curl_multi_remove_handle(multi.get(), current->easy.get());
            current->easy.reset();
            current->headers.reset();
            current->connectTo.reset();
            current->response = {};
            current->reportedSize = 0;
            waiting.splice(waiting.end(), active, current);
        }
    }

    void finish(Transfers::iterator transfer, CURLcode result) {
        conclude(*transfer, result);
        curl_multi_remove_handle(multi.get(), transfer->easy.get());
        finished.splice(finished.end(), active, transfer);
    }
};

HttpClient::HttpClient() : impl(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() {
    cancelAll();
}

void HttpClient::send(Owner& owner, HttpRequest request, HttpCompletion completion) {
    impl->waiting.push_back({impl->nextSequence++, Witness(owner), std::move(request), std::move(completion)});
}

void HttpClient::get(Owner& owner, std::string url, HttpCompletion completion) {
    send(owner, {.url = std::move(url)}, std::move(completion));
}

void HttpClient::send(HttpRequest request) {
    send(Owner::forever(), std::move(request), {});
}

void HttpClient::transfer(std::chrono::milliseconds wait) {
    impl->startWaiting();
    if (impl->active.empty()) return;

    if (wait.count() > 0) curl_multi_poll(impl->multi.get(), nullptr, 0, static_cast<int>(wait.count()), nullptr);
    int running = 0;
    curl_multi_perform(impl->multi.get(), &running);
    impl->collectFinished();
    impl->dropOverdue();
    impl->makeWayForWaiting();
    impl->startWaiting();
}

void HttpClient::deliver(const std::function<void()>& afterEach) {
    // The calls are gathered first, since each may send or cancel requests.
    std::vector<std::function<void()>> reports;
    for (Transfers* transfers : {&impl->active, &impl->finished}) {
        for (Transfer& transfer : *transfers) {
            if (auto report = progressReport(transfer)) reports.push_back(std::move(report));
        }
    }
    for (const auto& report : reports) trap("HTTP progress", report);

    Transfers finished = std::exchange(impl->finished, {});
    finished.sort([](const Transfer& a, const Transfer& b) { return a.sequence < b.sequence; });
    for (const Transfer& transfer : finished) {
        if (!transfer.completion || !transfer.owner.alive()) continue;
        trap("HTTP completion", [&] { transfer.completion(transfer.response); });
        if (afterEach) afterEach();
    }
}

void HttpClient::cancelAll() {
    for (const Transfer& transfer : impl->active) curl_multi_remove_handle(impl->multi.get(), transfer.easy.get());
    impl->waiting.clear();
    impl->active.clear();
    impl->finished.clear();
}

void HttpClient::connectTo(std::string hostAndPort) {
    impl->connectTo = std::move(hostAndPort);
}

std::vector<std::string> HttpClient::activeUrls() const {
    std::vector<std::string> urls;
    for (const Transfer& transfer : impl->active) urls.push_back(transfer.request.url);
    return urls;
}

bool HttpClient::hasCompletions() const {
    return !impl->finished.empty();
}

HttpClient& httpClient() {
    static HttpClient client;
    return client;
}

}  // namespace ink
