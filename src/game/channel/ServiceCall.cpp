/*
 * Builds the requests of the account services, signs their values and sends them through one gate.
 * A request from serviceGet or servicePost is handed to sendToService, which looks at its path
 * before the HTTP client gets it; askService in the header takes the same way. The web port and
 * the signing secret are read from the settings at each call.
 */
#include "game/channel/ServiceCall.h"

#include <algorithm>

#include "platform/base/Clock.h"
#include "platform/base/Digest.h"
#include "platform/base/Owner.h"
#include "platform/base/Strings.h"
#include "platform/shell/CallQueue.h"
#include "platform/shell/Settings.h"

namespace ink {
namespace {

/// Ahead of the pictures that a screen is waiting for.
constexpr int SERVICE_PRIORITY = -1;

// Only the part before the first "?" is split, so dots in a query value do not count; without a
// "?" the whole text is taken. "/a/../b?x=1" is caught, "/a..b" is not.
bool hasDotSegment(std::string_view url) {
    const auto isDots = [](std::string_view segment) { return segment == "." || segment == ".."; };
    return std::ranges::any_of(split(url.substr(0, url.find('?')), '/'), isDots);
}

}  // namespace

HttpRequest serviceGet(std::string url) {
    return {.url = std::move(url), .priority = SERVICE_PRIORITY};
}

HttpRequest servicePost(std::string url, std::string form) {
    return {.url = std::move(url), .method = HttpMethod::Post, .body = std::move(form), .priority = SERVICE_PRIORITY};
}

std::string gameWebPort() {
    constexpr int USUAL_PORT = 80;
    const std::int64_t port = settings().integerOr("gameWebPort", USUAL_PORT);
    return port == USUAL_PORT ? "" : ":" + std::to_string(port);
}

std::string timeStampText() {
    return std::to_string(Clock::seconds());
}

std::string signatureOf(std::initializer_list<std::string_view> values, std::string_view keySetting) {
    std::string text;
    // The values are joined without a separator, so their order counts: "a" and "b" with the
    // secret "s" are hashed as "abs".
    for (const std::string_view value : values) text += value;
    return md5(text + settings().text(keySetting));
}

void sendToService(Owner& owner, HttpRequest request, HttpCompletion done) {
    if (!hasDotSegment(request.url)) return httpClient().send(owner, std::move(request), std::move(done));
    // The failure is posted to the queue instead of reported from within this call, and the
    // witness drops it if the owner has gone by then.
    shellCalls().post([asker = Witness(owner), done] {
        if (asker.alive()) done({});
    });
}

}  // namespace ink
