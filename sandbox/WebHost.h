#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ink::sandbox {

struct WebRequest {
    std::string method;
    /// Path and query exactly as sent.
    std::string target;
    /// Decoded, without the query.
    std::string path;
    std::string body;
    /// Of the query and of a form body, decoded.
    std::map<std::string, std::string, std::less<>> params;
    /// By lower-case name.
    std::map<std::string, std::string, std::less<>> headers;

    /// Empty when absent.
    std::string param(std::string_view name) const;
    std::string header(std::string_view name) const;
};

/// A route may return a bare text: that is a 200.
struct WebReply {
    static constexpr int OK = 200;
    static constexpr int FORBIDDEN = 403;
    static constexpr int NOT_FOUND = 404;
    static constexpr int SERVER_ERROR = 500;

    WebReply(std::string content, int code = OK) : body(std::move(content)), status(code) {}
    WebReply(const char* content, int code = OK) : body(content), status(code) {}

    std::string body;
    int status;
};

class WebListener;

/// Stands in for every HTTP host at once. Routes run inside `poll`, on the sandbox's one thread.
class WebHost {
public:
    using Route = std::function<WebReply(const WebRequest&)>;

    WebHost();
    ~WebHost();

    int port() const;
    /// "http://127.0.0.1:PORT"
    std::string address() const;

    /// Serves a path, or with a final "*" all that begin so. The most specific route wins; setting one again replaces
    /// it.
    void route(std::string pattern, Route handler);

    /// Answers the requests that have come, waiting at most `wait` for a first one.
    void poll(std::chrono::milliseconds wait);

    // For tests. A `part` stands for every request whose path and query contain it.

    /// Answers with this status and no body.
    void fail(std::string part, int status = WebReply::SERVER_ERROR);
    /// Leaves the requests unanswered.
    void hold(std::string part);
    /// Ends every `fail` and `hold`; held requests are answered now.
    void release();
    /// Whether a request for this address has come and is being held.
    bool isHolding(std::string_view url) const;

    std::vector<WebRequest> requests(std::string_view part = {}) const;
    int count(std::string_view part) const { return static_cast<int>(requests(part).size()); }
    void forgetRequests() { history.clear(); }
    /// The paths that got a 404 which no `fail` asked for.
    const std::vector<std::string>& notFound() const { return unknownPaths; }

private:
    bool holds(std::string_view target) const;
    WebReply answer(const WebRequest& request);
    const Route* findRoute(const std::string& path) const;

    std::map<std::string, Route> routes;
    std::map<std::string, int> failures;
    std::vector<std::string> heldParts;
    std::vector<WebRequest> history;
    std::vector<std::string> unknownPaths;
    std::unique_ptr<WebListener> listener;
    std::vector<std::shared_ptr<struct WebExchange>> unanswered;
};

}  // namespace ink::sandbox
