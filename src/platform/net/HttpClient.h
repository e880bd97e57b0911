#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ink {

class Owner;

enum class HttpMethod { Get, Post };

struct HttpRequest {
    /// http or https; an address without a scheme is taken as http.
    std::string url;
    HttpMethod method = HttpMethod::Get;
    /// A header with an empty value is not sent, nor the one of that name that the client would add itself (a body's
    /// form type).
    std::vector<std::pair<std::string, std::string>> headers{};
    std::string body{};
    /// Among the requests that wait for a free slot, the lowest number goes first. Those below 0 are calls that the
    /// player waits for: the others leave slots free for them, so that a slow host of pictures cannot hold them up.
    int priority = 0;
    /// The request fails when the server stays silent for this many seconds.
    double timeOut = 30;
    /// It also fails when it has not ended this many seconds after it first went out, however the bytes trickle.
    double totalTimeOut = 120;
    /// A plain download whose body has begun and moves fewer bytes a second than this, for several seconds, while other
    /// requests wait for a slot, gives its slot up and is tried again after them: so that one slow host cannot hold
    /// every picture back.
    /// 0 keeps the slot however slow it is.
    double slowestBytesPerSecond = 0;
    std::size_t maxBodySize = std::size_t{32} << 20;
    /// Whether a whole body of a 2xx reply holds together, such as a picture that decodes. One that does not fails the
    /// request and ends its connection: the bytes after it there may be the rest of a body longer than announced.
    std::function<bool(std::string_view body)> accepts{};
    /// Told the share of the body received so far, from 0 to 1, when the server announces its length.
    std::function<void(double)> onProgress{};
};

struct HttpResponse {
    /// True only for a complete reply with a 2xx status.
    bool succeeded = false;
    /// 0 when no complete reply came.
    int status = 0;
    /// The body of a complete reply of any status, since services explain their refusals in it; otherwise empty.
    std::string body{};
};

using HttpCompletion = std::function<void(const HttpResponse&)>;

/// Runs requests side by side without blocking. Completions run in `deliver`, never inside `send`.
class HttpClient {
public:
    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    /// The request goes out in any case; its callbacks run only while `owner` lives.
    void send(Owner& owner, HttpRequest request, HttpCompletion completion);
    void get(Owner& owner, std::string url, HttpCompletion completion);
    /// Sends a request whose answer interests nobody.
    void send(HttpRequest request);

    /// Moves bytes, waiting at most `wait` for some to arrive.
    void transfer(std::chrono::milliseconds wait = {});
    /// Runs the callbacks of finished requests, in the order of their sending, and `afterEach` between them.
    void deliver(const std::function<void()>& afterEach = {});
    /// Forgets every request without running its callbacks.
    void cancelAll();

    /// Makes every request connect to "host:port", whatever its address says; the empty text ends that.
    void connectTo(std::string hostAndPort);

    /// The addresses of the requests that are on the wire.
    std::vector<std::string> activeUrls() const;
    bool hasCompletions() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

HttpClient& httpClient();

}  // namespace ink
