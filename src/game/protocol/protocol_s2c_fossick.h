#pragma once

#include <array>
#include <vector>

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_FOSSICK_BASE_INFO = S2C_FOSSICK_SEGMENT + 0;
inline constexpr MessageType S2C_FOSSICK_OPEN_BOX = S2C_FOSSICK_SEGMENT + 1;
inline constexpr MessageType S2C_FOSSICK_LOG = S2C_FOSSICK_SEGMENT + 2;
inline constexpr MessageType S2C_FOSSICK_RESET = S2C_FOSSICK_SEGMENT + 3;
inline constexpr MessageType S2C_FOSSICK_LOG_PRIVATE = S2C_FOSSICK_SEGMENT + 5;
inline constexpr MessageType S2C_FOSSICK_BUY_HUMMER = S2C_FOSSICK_SEGMENT + 7;
inline constexpr MessageType S2C_FOSSICK_GROWUP_RESULT = S2C_FOSSICK_SEGMENT + 8;
inline constexpr MessageType S2C_FOSSICK_UPGRADE_RESULT = S2C_FOSSICK_SEGMENT + 9;

/// One box of the board as the server sends it.
struct FossickBox {
    /// The box's level, 1 to 10.
    std::int8_t box_type{};
    /// The reward that the server holds for the box; no screen shows it.
    std::int8_t item_idx{};
    /// 1 once broken.
    std::int8_t is_broken{};

    bool operator==(const FossickBox&) const = default;
    void fields(Wire& wire) { wire(box_type, item_idx, is_broken); }
};

using FossickBoard = std::array<FossickBox, MAX_FOSSICK_BOX_COUNT>;

struct Packet_S2C_Fossick_Base_Info {
    static constexpr MessageType MESSAGE = S2C_FOSSICK_BASE_INFO;
    /// Hammers that may still be bought, and hammers held.
    std::int16_t left_count{}, cur_count{};
    /// Box 1 first, its three fields together.
    FossickBoard boxes{};
    /// Read and kept nowhere.
    std::int32_t hit_count{};

    void fields(Wire& wire) { wire(left_count, cur_count, boxes, hit_count); }
};

/// Success is 1 here; every other value fails without a word.
enum class FossickOpenResult : std::int8_t { Opened = 1 };

struct Packet_S2C_Fossick_Open_Box {
    static constexpr MessageType MESSAGE = S2C_FOSSICK_OPEN_BOX;
    FossickOpenResult result{};
    /// Counted from 0.
    std::int8_t index{};
    /// Counted from 1, into the prizes of the box's level.
    std::int8_t item_idx{};

    void fields(Wire& wire) { wire(result, index, item_idx); }
};

/// One reward line: unlike the open-box reply it names the item itself.
struct FossickLogEntry {
    std::int8_t box_type{};
    std::int32_t item_id{};
    std::int16_t item_count{};

    bool operator==(const FossickLogEntry&) const = default;
    void fields(Wire& wire) { wire(box_type, item_id, item_count); }
};

/// Another player's reward; the client has no use for it.
struct Packet_S2C_Fossick_Log {
    static constexpr MessageType MESSAGE = S2C_FOSSICK_LOG;
    FossickLogEntry entry;

    void fields(Wire& wire) { wire(entry); }
};

struct Packet_S2C_Fossick_Reset {
    static constexpr MessageType MESSAGE = S2C_FOSSICK_RESET;
};

/// The player's own last rewards, oldest first. Of a longer count only the first ten lines are read: the body may end
/// there.
struct Packet_S2C_Fossick_Log_Private {
    static constexpr MessageType MESSAGE = S2C_FOSSICK_LOG_PRIVATE;
    std::vector<FossickLogEntry> logs;

    void fields(Wire& wire) { wire.lastList<std::int16_t>(logs, MAX_FOSSICK_OWNER_LOG_COUNT); }
};

enum class FossickBuyResult : std::int8_t { Bought = 1, Refused = 2, TooMany = 3, NotEnoughGold = 4 };

struct Packet_S2C_Fossick_BuyHummer {
    static constexpr MessageType MESSAGE = S2C_FOSSICK_BUY_HUMMER;
    FossickBuyResult result{};
    /// The gold that the server charged.
    std::int32_t cost{};
    std::int16_t count{};

    void fields(Wire& wire) { wire(result, cost, count); }
};

/// What a grow did to one box.
enum class FossickGrowth : std::int8_t { Rose = 0, Broke = 1, Kept = 2, NewBox = 3 };

/// Success is 0 for the grow and the grow card.
enum class FossickGrowResult : std::int8_t { Ok = 0 };

struct Packet_S2C_FossickGrowupResult {
    static constexpr MessageType MESSAGE = S2C_FOSSICK_GROWUP_RESULT;
    FossickGrowResult result{};
    /// Box 1 first; only on success.
    std::vector<FossickGrowth> box_status;

    void fields(Wire& wire) {
        wire(result);
        if (result != FossickGrowResult::Ok) return;
        wire.rows(box_status, MAX_FOSSICK_BOX_COUNT);
    }
};

struct Packet_S2C_FossickUpgradeResult {
    static constexpr MessageType MESSAGE = S2C_FOSSICK_UPGRADE_RESULT;
    FossickGrowResult result{};
    /// Sent whatever the result.
    std::int16_t level{};

    void fields(Wire& wire) { wire(result, level); }
};

}  // namespace ink
