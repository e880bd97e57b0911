/*
 * Answers HTTP requests on the thread that calls `poll`, while the listener's threads wait for the
 * replies. An exchange passes from the listener into `unanswered`, is logged in `history`, and
 * leaves once no held part matches its target. The answer comes from a matching failure first,
 * then from a route, and is otherwise a 404. Until `poll` runs, a client's connection just waits.
 */
#include "sandbox/WebHost.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "platform/base/ErrorTrap.h"
#include "sandbox/WebListener.h"

namespace ink::sandbox {
namespace {

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string valueOf(const std::map<std::string, std::string, std::less<>>& values, std::string_view name) {
    const auto found = values.find(name);
    return found == values.end() ? "" : found->second;
}

}  // namespace

std::string WebRequest::param(std::string_view name) const {
    return valueOf(params, name);
}

std::string WebRequest::header(std::string_view name) const {
    return valueOf(headers, lowerCase(name));
}

WebHost::WebHost() : listener(std::make_unique<WebListener>()) {}

WebHost::~WebHost() {
    // A server thread sleeps on each of these promises. They must be settled before the listener
    // is destroyed, because its destructor joins the server, which waits for those threads.
    for (const auto& exchange : unanswered) exchange->reply.set_value({"", WebReply::SERVER_ERROR});
}

int WebHost::port() const {
    return listener->port();
}

std::string WebHost::address() const {
    return fmt::format("http://127.0.0.1:{}", port());
}

void WebHost::route(std::string pattern, Route handler) {
    routes.insert_or_assign(std::move(pattern), std::move(handler));
}

void WebHost::poll(std::chrono::milliseconds wait) {
    for (auto& exchange : listener->take(wait)) {
        // Logged before any hold or failure applies, and only once: a held request is not taken
        // from the listener again.
        history.push_back(exchange->request);
        unanswered.push_back(std::move(exchange));
    }
    // The member is emptied first, so that held exchanges can be put back into it while the old
    // list is walked.
    for (auto& exchange : std::exchange(unanswered, {})) {
        if (holds(exchange->request.target)) {
            unanswered.push_back(std::move(exchange));
        } else {
            exchange->reply.set_value(answer(exchange->request));
        }
    }
}

WebReply WebHost::answer(const WebRequest& request) {
    for (const auto& [part, status] : failures) {
        if (contains(request.target, part)) return {"", status};
    }
    WebReply reply("", WebReply::NOT_FOUND);
    if (const Route* handler = findRoute(request.path)) {
        if (!trap("sandbox route", [&] { reply = (*handler)(request); })) reply.status = WebReply::SERVER_ERROR;
    }
    // A route that itself replies 404 is listed too.
    if (reply.status == WebReply::NOT_FOUND) unknownPaths.push_back(request.path);
    return reply;
}

const WebHost::Route* WebHost::findRoute(const std::string& path) const {
    auto found = routes.find(path);
    for (std::size_t length = path.size(); found == routes.end() && length > 0; --length) {
        found = routes.find(path.substr(0, length) + '*');
    }
    return found == routes.end() ? nullptr : &found->second;
}

void WebHost::fail(std::string part, int status) {
    failures.insert_or_assign(std::move(part), status);
}

void WebHost::hold(std::string part) {
    heldParts.push_back(std::move(part));
}

void WebHost::release() {
    failures.clear();
    heldParts.clear();
}

bool WebHost::isHolding(std::string_view url) const {
    // The target has no host, so a full address is matched by its end.
    return std::ranges::any_of(unanswered,
                               [url](const auto& exchange) { return url.ends_with(exchange->request.target); });
}

bool WebHost::holds(std::string_view target) const {
    return std::ranges::any_of(heldParts, [target](const std::string& part) { return contains(target, part); });
}

std::vector<WebRequest> WebHost::requests(std::string_view part) const {
    std::vector<WebRequest> matching;
    for (const WebRequest& request : history) {
        if (contains(request.target, part)) matching.push_back(request);
    }
    return matching;
}

}  // namespace ink::sandbox
