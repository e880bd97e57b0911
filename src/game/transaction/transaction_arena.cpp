#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_arena.h"
#include "game/state/ArenaStore.h"

namespace ink {
namespace {

// The stores book each reply whether or not the arena is open; its scene follows their signal.
const Handlers handlers{
    bookArenaOpening,       bookArenaChallenge, bookArenaDefence,  bookArenaRewardClaim, bookArenaRewardNotice,
    bookArenaRewardGranted, bookArenaPurchase,  bookExchangesLeft, bookPrestigeExchange,
};

}  // namespace
}  // namespace ink
