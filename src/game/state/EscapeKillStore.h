#pragma once

#include <cstdint>

#include "game/protocol/protocol_s2c_escapekill.h"
#include "game/state/PendingRequest.h"
#include "game/state/TimedEvents.h"
#include "platform/base/Signal.h"

namespace ink {

/// What the escape kill waits for: the key that a join spent.
struct EscapeKillRequests {
    PendingRequest<std::int64_t> join;
};
inline auto& g_escapeKillRequests = roleStore<EscapeKillRequests>();

/// `g_escapeKill` has changed.
inline Signal<> escapeKillChanged;
/// The join that the player asked for has let them in.
inline Signal<const Packet_S2C_EscapeKillJoinResult&> escapeKillJoined;

}  // namespace ink
