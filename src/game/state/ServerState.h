#pragma once

#include "game/protocol/protocol_s2c.h"
#include "game/state/Store.h"
#include "platform/base/Clock.h"

namespace ink {

/// The server's clock, and the device's at receipt.
struct ServerTimeSample {
    std::int64_t server_time{};
    std::int64_t timeStamp{};

    std::int64_t now() const { return server_time + Clock::seconds() - timeStamp; }
};

inline auto& g_server_time = runStore<std::optional<ServerTimeSample>>();

/// The server's time now, or the device's before the server has told its own.
inline std::int64_t serverNow() {
    return g_server_time ? g_server_time->now() : Clock::seconds();
}

/// A notice is live while `CDTime(play_time, play_timeStamp)` is above 0.
inline auto& g_systemNotice = runStore<SystemNoticeList>();

}  // namespace ink
