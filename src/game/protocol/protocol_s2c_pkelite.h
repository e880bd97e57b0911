#pragma once

#include <string>
#include <vector>

#include "game/protocol/Chunks.h"
#include "game/protocol/SignedCounts.h"
#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_PKELITE_ENTER = S2C_PKELITE_SEGMENT + 0;
inline constexpr MessageType S2C_PKELITE_QUERY_INFO = S2C_PKELITE_SEGMENT + 1;
inline constexpr MessageType S2C_PKELITE_QUERY_ELITE = S2C_PKELITE_SEGMENT + 2;
inline constexpr MessageType S2C_PKELITE_WORSHIP = S2C_PKELITE_SEGMENT + 3;
inline constexpr MessageType S2C_PKELITE_FIGHT = S2C_PKELITE_SEGMENT + 4;
inline constexpr MessageType S2C_PKELITE_GETREWARD = S2C_PKELITE_SEGMENT + 5;
inline constexpr MessageType S2C_PKELITE_QUERY_REPORT = S2C_PKELITE_SEGMENT + 6;
inline constexpr MessageType S2C_PKELITE_QUERY_ELITES = S2C_PKELITE_SEGMENT + 7;

/// The ladder reply carries the elite faced now and the one after it; more are left unread.
inline constexpr std::size_t MAX_PKELITE_LADDER_ELITES = 2;
inline constexpr std::size_t MAX_PKELITE_REPORT_NUM = 5;

/// The hall of fame succeeds with 0. The codes from 1 to 8 have their own words, or none; any other value asks for the
/// ladder afresh. A refusal's other fields mean nothing, and its code is all that the screen reads of it: a reply whose
/// result is not 0 is read no further, so that one sent without them is read as well as one sent with them.
enum class HallOfFameResult : std::int8_t { Ok = 0 };

/// A player of the championship who stands on the ladder.
struct EliteInfo {
    std::string server;
    std::string name;
    /// Chooses the figure's look.
    std::int16_t innerforce_round{};
    std::int32_t innerforce_level{};
    /// The role's main hero, 100000 to 100004.
    std::int32_t hero_id{};
    /// The full combat power, before the difficulty's share and the worships.
    std::int32_t potential{};
    /// 0 for none.
    std::int32_t fashion_id{};
    std::int8_t worship_times{};
    /// The championship's placing, 1 to 32.
    std::int8_t rank{};
    /// The difficulty that the elite stands on, 1 to 3.
    std::int8_t level{};

    void fields(Wire& wire) {
        // Each name is as long as its length says, as the championship's are: a long server name is read whole, not
        // taken for a fault that would drop the whole ladder or list.
        wire.text(server);
        wire.text(name);
        wire(innerforce_round, innerforce_level, hero_id, potential, fashion_id, worship_times, rank, level);
    }
};

/// Another player's fight against an elite.
struct EliteReportEntry {
    std::string name;
    std::int16_t level{};
    ReportID report_id{};

    void fields(Wire& wire) {
        wire.text(name);
        wire(level, report_id);
    }
};

struct Packet_s2c_PkElite_Enter {
    static constexpr MessageType MESSAGE = S2C_PKELITE_ENTER;
    HallOfFameResult result{};

    void fields(Wire& wire) { wire(result); }
};

/// The player's ladder.
struct Packet_s2c_PkElite_QueryInfo {
    static constexpr MessageType MESSAGE = S2C_PKELITE_QUERY_INFO;
    HallOfFameResult result{};
    /// The difficulty, 1 to 3, and the place on it, 1 to 32.
    std::int8_t level{};
    std::int8_t index{};
    std::int8_t free_worship_times{};
    std::int32_t score{};
    /// The score boxes claimed so far; the next is the row after them.
    std::int8_t cur_reward{};
    /// The elite faced now, then the one after it (none at the end).
    std::vector<EliteInfo> elites;

    void fields(Wire& wire) {
        wire(result);
        if (result != HallOfFameResult::Ok) return;
        wire(level, index, free_worship_times, score, cur_reward);
        // A count above 127 arrives negative: the ladder stands without elites rather than going unread.
        signedByteCountList(wire, elites, MAX_PKELITE_LADDER_ELITES);
    }
};
using EliteLadderInfo = Packet_s2c_PkElite_QueryInfo;

/// Read and dropped: nothing asks it.
struct Packet_s2c_PkElite_QueryElite {
    static constexpr MessageType MESSAGE = S2C_PKELITE_QUERY_ELITE;
    HallOfFameResult result{};
    std::int8_t index{};
    EliteInfo elite;

    void fields(Wire& wire) {
        wire(result);
        if (result != HallOfFameResult::Ok) return;
        wire(index, elite);
    }
};

struct Packet_s2c_PkElite_Worship {
    static constexpr MessageType MESSAGE = S2C_PKELITE_WORSHIP;
    HallOfFameResult result{};
    std::int8_t index{};
    /// The elite's new worship count.
    std::int8_t worship_times{};

    void fields(Wire& wire) {
        wire(result);
        if (result != HallOfFameResult::Ok) return;
        wire(index, worship_times);
    }
};

struct Packet_s2c_PkElite_Fight {
    static constexpr MessageType MESSAGE = S2C_PKELITE_FIGHT;
    HallOfFameResult result{};
    std::int8_t level{};
    std::int8_t index{};
    std::int32_t score{};
    std::int8_t pk_result{};
    ReportID report_id{};

    void fields(Wire& wire) {
        wire(result);
        if (result != HallOfFameResult::Ok) return;
        wire(level, index, score, pk_result, report_id);
    }
};

struct Packet_s2c_PkElite_GetReward {
    static constexpr MessageType MESSAGE = S2C_PKELITE_GETREWARD;
    HallOfFameResult result{};
    std::int8_t box_id{};

    void fields(Wire& wire) {
        wire(result);
        if (result != HallOfFameResult::Ok) return;
        wire(box_id);
    }
};

/// The latest fights of other players against an elite; more than five are cut to five.
struct Packet_s2c_PkElite_QueryReport {
    static constexpr MessageType MESSAGE = S2C_PKELITE_QUERY_REPORT;
    HallOfFameResult result{};
    std::int8_t level{};
    std::int8_t index{};
    std::vector<EliteReportEntry> reports;

    void fields(Wire& wire) {
        wire(result);
        if (result != HallOfFameResult::Ok) return;
        wire(level, index);
        signedByteCountList(wire, reports, MAX_PKELITE_REPORT_NUM);
    }
};

/// The elites of the week, in chunks joined into one body. The elites run to the end of it; `count` bounds nothing.
struct Packet_s2c_PkElite_QueryElites {
    static constexpr MessageType MESSAGE = S2C_PKELITE_QUERY_ELITES;
    static constexpr Chunking CHUNKING = Chunking::Joined;
    HallOfFameResult result{};
    std::int8_t count{};
    std::vector<EliteInfo> elites;

    void fields(Wire& wire) {
        wire(result, count);
        wire.restList(elites);
    }
};

}  // namespace ink
