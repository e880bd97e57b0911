#pragma once

#include <optional>

#include "game/protocol/BookHouseRecords.h"
#include "game/state/Store.h"

/// What went on while the player was away, and is taken up in the first scene.
namespace ink {

/// A book-house hang-up that the server reported, once its last part has joined; cleared when it is shown.
inline auto& g_bookshouseHangUp = roleStore<std::optional<BHHangupQueryResult>>();
inline auto& g_isOfflineFish = roleStore<bool>();
inline auto& g_isOfflineSect = roleStore<bool>();

}  // namespace ink
