#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/formulas/estateShops.h"
#include "game/protocol/protocol_c2s_equipment.h"
#include "game/state/PendingRequest.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The recasts sent and not answered yet, each by the equipment that it recasts, which its answer names: a recast sent
/// again after the wait for the last ran out, of other equipment, is booked by its own answer, and the late answer to
/// the first uses up the first's stones. Not a queue: the server leaves a recast that it refuses unanswered, so a queue
/// would book the next answer by a stale recast's stones. A recast of the same equipment replaces the one before it.
class PendingRecasts {
public:
    /// False, and nothing must be sent, while the last recast waits for its answer.
    [[nodiscard]] bool begin(const Packet_C2S_FoundEquip& recast) {
        if (!last.begin(recast)) return false;
        sent.insert_or_assign(recast.equip_id, recast);
        return true;
    }

    /// The recast of the equipment that an answer names, once.
    std::optional<Packet_C2S_FoundEquip> take(std::int64_t equipId) {
        if (const Packet_C2S_FoundEquip* waiting = last.peek(); waiting && waiting->equip_id == equipId) last.take();
        auto found = sent.extract(equipId);
        if (found.empty()) return std::nullopt;
        return found.mapped();
    }

private:
    PendingRequest<Packet_C2S_FoundEquip> last;
    std::map<std::int64_t, Packet_C2S_FoundEquip> sent;
};

inline auto& pendingRecast = roleStore<PendingRecasts>();
/// The item that was recast last; raised on each answer to a recast.
inline auto& recastItem = roleStore<std::int64_t>();
inline Signal<> itemRecast;

/// The icon that was touched last. The foundry's put button finds it again on a later visit.
inline auto& foundrySelection = roleStore<std::int64_t>();

/// One icon of the foundry's list: a large stack fills several.
struct FoundryEntry {
    std::int64_t itemId{};
    int count{};

    bool operator==(const FoundryEntry&) const = default;
};

/// The stones, and then the white equipment.
std::vector<FoundryEntry> sortFoundryEquipsAndStones();

/// The count that an icon of the list shows; empty for none.
std::string foundryCountText(const FoundryEntry& entry);

/// What lies in the foundry's three slots. One stack may fill both stone slots.
struct FoundryBench {
    static constexpr std::int64_t EMPTY = 0;

    std::int64_t equip_id = EMPTY, first_stone_id = EMPTY, second_stone_id = EMPTY;

    /// The first stone stays until it is taken out; any later one takes the second slot. False when nothing was
    /// placed: an item that the foundry does not take, or none of it left free.
    bool placeFoundryItem(std::int64_t itemId);
    void takeOutFoundryItems(std::int64_t itemId);
    /// Empties each slot whose item the foundry takes no more: gone, recast, or fewer of it left than lie on the bench.
    void dropWhatNoLongerFits();

    int getFoundryStoneValue() const;
    /// Nothing without equipment or without a stone.
    std::optional<FoundingOdds> odds() const;
    /// False, and nothing is sent, without odds or while an earlier recast waits.
    bool foundryEquip() const;

    bool operator==(const FoundryBench&) const = default;
};

}  // namespace ink
