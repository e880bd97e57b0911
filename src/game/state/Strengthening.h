#pragma once

#include <cstdint>
#include <vector>

#include "game/protocol/ItemRecords.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Color.h"
#include "platform/base/Signal.h"

namespace ink {

inline constexpr Color STRENGTHEN_TIP_COLOR{255, 255, 153};

struct Demotion {
    std::int64_t itemId{};
    int targetLevel{};
    /// The page that asked: only there is the refund told.
    Asker asker;
};

struct StrengthenRequests {
    /// The item, and the hero. Their answers name every level and the money themselves, and are booked whether they
    /// were asked for or not: the wait only keeps one in flight.
    PendingRequest<std::int64_t> single;
    PendingRequest<int> wholeBody;
    /// A demotion sent again after a time-out is answered too: each answer lowers the item that it names to the level
    /// that its own request asked for.
    PendingRequestQueue<Demotion> demotion;
};
inline auto& strengthenRequests = roleStore<StrengthenRequests>();
/// A demotion has been booked, with the money that it gave back.
inline Signal<const Demotion&, std::int32_t> demoted;

/// The ids of what a hero wears: one of each type in the order of the types, the last of a type in the store, and
/// then every earring in store order.
std::vector<std::int64_t> sortHeroEquipments(int heroId);
std::vector<std::int64_t> bagEquipment();

/// The money that takes an item from its level up to `level`.
double strengthenCost(const ItemInstance& item, int level);
double nextLevelCost(const ItemInstance& item);
/// The next level of the hero's first item that is not at the role's level; 0 when all are.
double getFirstEquipStrengthenMoney(int heroId);
/// What the server will take: it raises each item in turn as far as the role's level and money allow.
double strengthenWholeBodyCost(int heroId);

// Each of these sends nothing while an earlier request of its kind waits.
void strengthenEquip(std::int64_t itemId, int levels);
void strengthenWholeBody(int heroId);
/// False when nothing was sent.
bool demotionEquip(std::int64_t itemId, int targetLevel, Asker asker = {});

}  // namespace ink
