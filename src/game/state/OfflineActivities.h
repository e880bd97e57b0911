#pragma once

#include <optional>

#include "game/protocol/BookHouseRecords.h"
#include "game/protocol/protocol_s2c_fish.h"
#include "game/protocol/protocol_s2c_scene.h"
#include "game/state/Store.h"

/// What went on while the player was away, and is taken up in the first scene.
namespace ink {

/// A book-house hang-up that the server reported, once its last part has joined; cleared when it is shown.
inline auto& g_bookshouseHangUp = roleStore<std::optional<BHHangupQueryResult>>();
/// The catches that fishing while away still has to make; nothing when none is pending.
inline auto& g_isOfflineFish = roleStore<std::optional<OfflineFishingResult>>();
/// A hang-up of the sects that ran while the player was away, until the hang-up screen has opened for it.
inline auto& g_isOfflineSect = roleStore<std::optional<Packet_S2C_Scene_Offline_Hangup_Info>>();

}  // namespace ink
