#pragma once

#include <string_view>

#include "game/channel/MakerService.h"
#include "game/channel/PublisherApi.h"

/// Reads the JSON bodies of the account services. A body that is not JSON, or has the wrong shape, gives nothing: the
/// screen then says that no server or no role could be fetched, where an empty list would pass a broken service off
/// as one that has no servers or an account that has no roles.
/// Inside the right shape a missing value is empty or 0, and a number may come as text or the other way round.
namespace ink {

std::optional<AccountReply> readMakerReply(std::string_view body);
/// A body that the maker's service sends only to refuse: its words, whether or not it names a status. Nothing when
/// the body is no JSON object.
std::optional<AccountReply> readMakerRefusal(std::string_view body);
std::optional<PhoneState> readPhoneState(std::string_view body);
std::optional<PhoneCodeReply> readPhoneCode(std::string_view body);

std::optional<AccountReply> readPublisherReply(std::string_view body);
/// The reply to a login or a registration.
std::optional<PublisherReply> readPublisherAccount(std::string_view body);

std::optional<ServerList> readServerList(std::string_view body, AccountType service);
std::optional<ServerEntry> readRecommendedServer(std::string_view body, AccountType service);
std::optional<std::vector<ViServerEntry>> readViServerList(std::string_view body);

std::optional<RoleListReply> readMakerRoles(std::string_view body);
/// The body does not repeat what was asked for.
std::optional<RoleListReply> readPublisherRoles(std::string_view body, const std::string& serverID,
                                                const std::string& loginID);

}  // namespace ink
