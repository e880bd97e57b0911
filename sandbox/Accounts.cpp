#include "sandbox/Accounts.h"

#include "platform/base/Digest.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {

GameServers::GameServers(Sandbox& sandbox) {
    list = {
        {.id = "4", .name = "四服 塞外孤烟", .viName = "S4 Tái Ngoại"},
        {.id = "3",
         .name = "三服 华山论剑",
         .viName = "S3 Hoa Sơn",
         .isCompatible = false,
         .message = "请先更新客户端"},
        {.id = "2", .name = "二服 烟雨江南", .viName = "S2 Giang Nam", .state = 1, .message = "服务器维护中"},
        {.id = "1", .name = "一服 初入江湖", .viName = "S1 Giang Hồ"},
    };
    for (GameServer& server : list) {
        server.host = "127.0.0.1";
        server.port = sandbox.gamePort();
    }
    // A publisher's role query tells servers apart by their hosts alone.
    list.front().host = "localhost";
}

PublisherAccount& PublisherAccounts::add(const std::string& name, const std::string& passwordDigest) {
    constexpr int FIRST_UID = 12345;
    const int uid = FIRST_UID + static_cast<int>(byName.size());
    return byName[name] = {.passwordDigest = passwordDigest, .uid = uid};
}

bool isSigned(const WebRequest& request, std::initializer_list<std::string_view> fields, const std::string& key) {
    std::string text;
    for (const std::string_view field : fields) text += request.param(field);
    return request.param("sign") == md5(text + key);
}

}  // namespace ink::sandbox
