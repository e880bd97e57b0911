#include "game/channel/ServiceBodies.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/base/Numbers.h"

namespace ink {
namespace {

using nlohmann::json;

constexpr int MAKER_SUCCESS = 0;
constexpr int MAKER_NO_ROLES = 5;
constexpr int PUBLISHER_SUCCESS = 1;

const json MISSING;

json parse(std::string_view body) {
    return json::parse(body, nullptr, false);
}

const json& member(const json& object, std::string_view name) {
    const auto found = object.find(name);
    return found == object.end() ? MISSING : *found;
}

const json& position(const json& array, std::size_t index) {
    return array.is_array() && index < array.size() ? array[index] : MISSING;
}

std::string textOf(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.is_number() ? value.dump() : std::string();
}

std::int64_t wholeOf(const json& value) {
    const std::string text = textOf(value);
    return parseInteger(text).value_or(floorToInt64(parseNumber(text).value_or(0)));
}

int intOf(const json& value) {
    return saturatingAdd(0, wholeOf(value));
}

/// Nothing unless `list` is an array whose elements are all of that kind.
template <typename Read>
auto readEach(const json& list, json::value_t kind, Read read) -> std::optional<std::vector<decltype(read(list))>> {
    if (!list.is_array()) return {};
    std::vector<decltype(read(list))> rows;
    for (const json& element : list) {
        if (element.type() != kind) return {};
        rows.push_back(read(element));
    }
    return rows;
}

std::optional<AccountReply> readVerdict(const json& reply, int success) {
    const auto status = parseInteger(textOf(member(reply, "status")));
    if (!status) return {};
    return AccountReply{
        .accepted = *status == success, .status = saturatingAdd(0, *status), .info = textOf(member(reply, "info"))};
}

/// The positions that all layouts share.
ServerEntry readAddress(const json& row) {
    return {.id = textOf(position(row, 0)),
            .name = textOf(position(row, 1)),
            .host = textOf(position(row, 2)),
            .port = intOf(position(row, 3)),
            .iswalled = textOf(position(row, 6)),
            .game = textOf(position(row, 4)),
            .version = textOf(position(row, 7)),
            .md5 = textOf(position(row, 8))};
}

ServerEntry readServer(const json& row, AccountType service) {
    ServerEntry server = readAddress(row);
    server.serverType = textOf(position(row, 5));
    server.state = intOf(position(row, 9));
    server.isCompatible = intOf(position(row, 10)) != 0;
    server.serverInfo = textOf(position(row, 11));
    if (service == AccountType::Maker) {
        server.versionInfo = textOf(position(row, 12));
        server.flag = intOf(position(row, 13));
    } else {
        server.versionInfo = server.serverInfo;
        server.originalID = textOf(position(row, 12));
    }
    return server;
}

ServerList readPlayedServers(const json& rows) {
    ServerList servers;
    for (const json& row : rows) {
        ServerEntry server = readAddress(row);
        server.originalID = textOf(position(row, 9));
        if (row.is_array() && std::ranges::count(servers, server.id, &ServerEntry::id) == 0) servers.push_back(server);
    }
    return servers;
}

}  // namespace

std::optional<AccountReply> readMakerReply(std::string_view body) {
    return readVerdict(parse(body), MAKER_SUCCESS);
}

std::optional<AccountReply> readMakerRefusal(std::string_view body) {
    const json reply = parse(body);
    if (!reply.is_object()) return {};
    return AccountReply{.accepted = false,
                        .status = saturatingAdd(0, parseInteger(textOf(member(reply, "status"))).value_or(0)),
                        .info = textOf(member(reply, "info"))};
}

std::optional<PhoneState> readPhoneState(std::string_view body) {
    constexpr int BOUND = 1;
    const auto reply = readMakerReply(body);
    if (!reply) return {};
    if (reply->status == BOUND) return PhoneState::Bound;
    return reply->accepted ? PhoneState::Unbound : PhoneState::Unknown;
}

std::optional<PhoneCodeReply> readPhoneCode(std::string_view body) {
    const json reply = parse(body);
    const auto verdict = readVerdict(reply, MAKER_SUCCESS);
    if (!verdict) return {};
    PhoneCodeReply code{.status = verdict->status};
    const std::int64_t smsid = wholeOf(member(member(reply, "data"), "smsid"));
    if (verdict->accepted && smsid != 0) code.smsid = smsid;
    return code;
}

std::optional<AccountReply> readPublisherReply(std::string_view body) {
    return readVerdict(parse(body), PUBLISHER_SUCCESS);
}

std::optional<PublisherReply> readPublisherAccount(std::string_view body) {
    const json reply = parse(body);
    const auto verdict = readVerdict(reply, PUBLISHER_SUCCESS);
    if (!verdict) return {};

    const json& data = member(reply, "data");
    PublisherReply account{*verdict, textOf(member(data, "uid")), textOf(member(data, "username")),
                           readPlayedServers(member(data, "servers"))};
    // The user number becomes the game login id, and with an empty one no login can start: such an acceptance is
    // taken as a reply that could not be read, and nothing is stored.
    if (account.accepted && account.uid.empty()) return {};
    return account;
}

std::optional<ServerList> readServerList(std::string_view body, AccountType service) {
    return readEach(parse(body), json::value_t::array, [service](const json& row) { return readServer(row, service); });
}

std::optional<ServerEntry> readRecommendedServer(std::string_view body, AccountType service) {
    const json reply = parse(body);
    ServerEntry server = readServer(service == AccountType::Maker ? reply : position(reply, 0), service);
    // The publisher's recommendation is read up to its message: its second id is not taken from it.
    if (service == AccountType::Publisher) server.originalID.clear();
    // Without an id or a host it names no server that could be stored and entered: it is told as no recommendation.
    if (server.id.empty() || server.host.empty()) return {};
    return server;
}

std::optional<std::vector<ViServerEntry>> readViServerList(std::string_view body) {
    return readEach(parse(body), json::value_t::object, [](const json& row) {
        return ViServerEntry{{.id = textOf(member(row, "serverID")),
                              .name = textOf(member(row, "serverName")),
                              .host = textOf(member(row, "serverHost")),
                              .port = intOf(member(row, "serverPort"))},
                             textOf(member(row, "channelId"))};
    });
}

std::optional<RoleListReply> readMakerRoles(std::string_view body) {
    const json reply = parse(body);
    auto verdict = readVerdict(reply, MAKER_SUCCESS);
    if (!verdict) return {};
    if (verdict->status == MAKER_NO_ROLES) verdict->accepted = true;

    const json& data = member(reply, "data");
    if (!data.is_array()) return RoleListReply{*verdict, {}};
    const auto roles = readEach(data, json::value_t::array, [](const json& row) {
        return RoleEntry{.serverID = textOf(position(row, 0)),
                         .loginID = textOf(position(row, 1)),
                         .name = textOf(position(row, 2)),
                         .level = intOf(position(row, 3)),
                         .heroID = intOf(position(row, 4)),
                         .vip = intOf(position(row, 5))};
    });
    if (!roles) return {};
    return RoleListReply{*verdict, *roles};
}

std::optional<RoleListReply> readPublisherRoles(std::string_view body, const std::string& serverID,
                                                const std::string& loginID) {
    const auto roles =
        readEach(body.empty() ? json::array() : parse(body), json::value_t::object, [&](const json& row) {
            return RoleEntry{.serverID = serverID,
                             .loginID = loginID,
                             .name = textOf(member(row, "charac_name")),
                             .level = intOf(member(row, "lvl")),
                             .heroID = intOf(member(row, "hero_id")),
                             .roleID = wholeOf(member(row, "charac_id")),
                             .vip = intOf(member(row, "vip_lvl")),
                             .is_default_recharge = intOf(member(row, "is_default_recharge"))};
        });
    if (!roles) return {};
    return RoleListReply{{.accepted = true}, *roles};
}

}  // namespace ink
