#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "game/channel/AccountReply.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"

/// What the clients of the account services share.
namespace ink {

HttpRequest serviceGet(std::string url);
HttpRequest servicePost(std::string url, std::string form);

/// What follows a game server's host in the address of its web pages: ":port", or nothing for the usual one.
std::string gameWebPort();

/// Whole seconds since 1970.
std::string timeStampText();
/// The MD5 of the values, followed by the secret that the settings hold under `keySetting`.
std::string signatureOf(std::initializer_list<std::string_view> values, std::string_view keySetting);

/// The end of a maker request's query that vouches for a social login; empty for any other login.
std::string socialProof(const std::string& userID);
/// The address of the publisher's server list for the stored account.
std::string publisherServersUrl(bool firstOnly);

/// A path with a "." or ".." segment would reach another endpoint: it is not sent, and fails as the network does.
void sendToService(Owner& owner, HttpRequest request, HttpCompletion done);

/// `read` turns the body into the reply.
template <typename Reply, typename Read>
void askService(Owner& owner, HttpRequest request, Read read, OnReply<Reply> done) {
    sendToService(owner, std::move(request), [read, done](const HttpResponse& response) { done(read(response.body)); });
}

}  // namespace ink
