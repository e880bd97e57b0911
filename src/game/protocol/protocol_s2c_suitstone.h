#pragma once

#include <map>
#include <vector>

#include "game/protocol/SuitStoneRecords.h"
#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_SUITSTONE_GET_ALL_RESULT = S2C_SUITSTONE_SEGMENT + 0;
inline constexpr MessageType S2C_SUITSTONE_INLAY_RESULT = S2C_SUITSTONE_SEGMENT + 1;
inline constexpr MessageType S2C_SUITSTONE_REMOVE_RESULT = S2C_SUITSTONE_SEGMENT + 2;
inline constexpr MessageType S2C_SUITSTONE_UPGRADE_RESULT = S2C_SUITSTONE_SEGMENT + 3;
inline constexpr MessageType S2C_SUITSTONE_RESOLVE_RESULT = S2C_SUITSTONE_SEGMENT + 4;
inline constexpr MessageType S2C_SUITSTONE_QUERY_CRYSTAL_RESULT = S2C_SUITSTONE_SEGMENT + 5;
inline constexpr MessageType S2C_SUITSTONE_EFFECT_NTF = S2C_SUITSTONE_SEGMENT + 6;
inline constexpr MessageType S2C_SUITSTONE_DEGRADE_RESULT = S2C_SUITSTONE_SEGMENT + 7;
inline constexpr MessageType S2C_SUITSTONE_ADVANCE_RESULT = S2C_SUITSTONE_SEGMENT + 8;
inline constexpr MessageType S2C_SUITSTONE_SEGMENT_END = S2C_SUITSTONE_SEGMENT + 100;

/// The most rows of the loose stones that are read. Their count is a signed byte, so no list reaches it.
inline constexpr std::size_t MAX_SUITSTONE_COUNT = 300;
inline constexpr int MAX_CRYSTAL_TYPE_COUNT = 16;

/// Every suit-stone reply says 0 when the server did as asked; a refusal carries no reason.
enum class SuitStoneResult : std::int8_t { Done = 0 };

struct Packet_S2C_SuitStoneGetAllResult {
    static constexpr MessageType MESSAGE = S2C_SUITSTONE_GET_ALL_RESULT;
    std::vector<StoneStack> stones;

    void fields(Wire& wire) { wire.list<std::int8_t>(stones, MAX_SUITSTONE_COUNT); }
};

struct Packet_S2C_SuitStoneInlayResult {
    static constexpr MessageType MESSAGE = S2C_SUITSTONE_INLAY_RESULT;
    SuitStoneResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_SuitStoneRemoveResult {
    static constexpr MessageType MESSAGE = S2C_SUITSTONE_REMOVE_RESULT;
    SuitStoneResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_SuitStoneUpgradeResult {
    static constexpr MessageType MESSAGE = S2C_SUITSTONE_UPGRADE_RESULT;
    SuitStoneResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_SuitStoneResolveResult {
    static constexpr MessageType MESSAGE = S2C_SUITSTONE_RESOLVE_RESULT;
    SuitStoneResult result{};

    void fields(Wire& wire) { wire(result); }
};

/// The crystals held, by kind: a 16-bit mask, then a 32-bit count for each set bit from bit 0 up. A kind whose bit is
/// clear has no entry.
struct Packet_S2C_SuitStoneQueryCrystalResult {
    static constexpr MessageType MESSAGE = S2C_SUITSTONE_QUERY_CRYSTAL_RESULT;
    std::map<int, std::int32_t> crystals;

    void fields(Wire& wire) {
        std::uint16_t mask = 0;
        for (const auto& [kind, count] : crystals) {
            if (kind >= 0 && kind < MAX_CRYSTAL_TYPE_COUNT) mask |= static_cast<std::uint16_t>(1U << kind);
        }
        wire(mask);
        for (int kind = 0; kind < MAX_CRYSTAL_TYPE_COUNT; ++kind) {
            if ((mask & (1U << kind)) != 0) wire(crystals[kind]);
        }
    }
};

/// The set effect that a role's figure shows on the map.
struct Packet_S2C_SuitStoneEffectNtf {
    static constexpr MessageType MESSAGE = S2C_SUITSTONE_EFFECT_NTF;
    std::int64_t charac_id{};
    /// A row of the set effects; one without a row, such as -1, shows none.
    std::int16_t suit_effect{};

    void fields(Wire& wire) { wire(charac_id, suit_effect); }
};

/// Crystals given back.
struct CrystalInfo {
    std::int8_t id{};
    std::int32_t num{};

    void fields(Wire& wire) { wire(id, num); }
    bool operator==(const CrystalInfo&) const = default;
};

struct Packet_S2C_SuitStoneDegradeResult {
    static constexpr MessageType MESSAGE = S2C_SUITSTONE_DEGRADE_RESULT;
    SuitStoneResult result{};
    std::vector<CrystalInfo> crystal;

    void fields(Wire& wire) {
        wire(result);
        wire.list<std::uint8_t>(crystal);
    }
};

struct Packet_S2C_SuitStoneAdvanceResult {
    static constexpr MessageType MESSAGE = S2C_SUITSTONE_ADVANCE_RESULT;
    SuitStoneResult result{};
    /// The stone given up.
    SuitStoneId stone_id;
    /// The model of the new stone, which starts at the first level: not a packed stone.
    std::int16_t new_stone_id{};
    /// Crystals of kind 1 given back.
    std::int32_t crystal{};

    void fields(Wire& wire) { wire(result, stone_id, new_stone_id, crystal); }
};

}  // namespace ink
