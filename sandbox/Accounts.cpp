/*
 * Fills the server lists, tells which edition a server id belongs to, numbers publisher accounts
 * and checks request signatures. Both server lists are set first and then get their host and port
 * in one pass, so each server leads to the same sandbox port.
 */
#include "sandbox/Accounts.h"

#include <algorithm>

#include "platform/base/Digest.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {

GameServers::GameServers(Sandbox& sandbox) {
    list = {
        {.id = "4", .name = "四服 塞外孤烟"},
        {.id = "3", .name = "三服 华山论剑", .isCompatible = false, .message = "请先更新客户端"},
        {.id = "2", .name = "二服 烟雨江南", .state = 1, .message = "服务器维护中"},
        {.id = "1", .name = "一服 初入江湖"},
    };
    viList = {
        {.id = "104", .name = "S4 Tái Ngoại"},
        {.id = "103", .name = "S3 Hoa Sơn"},
        {.id = "102", .name = "S2 Giang Nam"},
        {.id = "101", .name = "S1 Giang Hồ"},
    };
    for (auto* servers : {&list, &viList}) {
        for (GameServer& server : *servers) {
            server.host = "127.0.0.1";
            server.port = sandbox.gamePort();
        }
    }
    // A publisher's role query tells servers apart by their hosts alone.
    list.front().host = "localhost";
}

Edition GameServers::editionOf(std::string_view serverId) const {
    const bool isVietnamese =
        std::ranges::any_of(viList, [&](const GameServer& server) { return server.id == serverId; });
    return isVietnamese ? Edition::Vietnamese : Edition::Chinese;
}

PublisherAccount& PublisherAccounts::add(const std::string& name, const std::string& passwordDigest) {
    constexpr int FIRST_UID = 12345;
    // The size is read before the name is inserted, so the first account gets 12345 and the second
    // 12346.
    const int uid = FIRST_UID + static_cast<int>(byName.size());
    return byName[name] = {.passwordDigest = passwordDigest, .uid = uid};
}

bool isSigned(const WebRequest& request, std::initializer_list<std::string_view> fields, const std::string& key) {
    std::string text;
    // The order of `fields` matters: the same values joined in another order give another digest,
    // and the check fails.
    for (const std::string_view field : fields) text += request.param(field);
    return request.param("sign") == md5(text + key);
}

}  // namespace ink::sandbox
