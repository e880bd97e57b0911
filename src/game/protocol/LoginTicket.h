#pragma once

#include <fmt/format.h>

#include "game/protocol/protocol_c2s_login.h"
#include "platform/base/Digest.h"

namespace ink {

/// What proves to the game server that a login request comes from a client which knows the salt.
inline std::string loginTicket(const Packet_C2S_Login& login, std::string_view salt) {
    const char adult = login.fcm == 0 ? '1' : '0';
    return md5(fmt::format("{}{}{}{}{}", login.loginname, login.serverid, login.timestamp, adult, salt));
}

}  // namespace ink
