/*
 * Lays out the replies for fights in story instances and for the hang-up, which repeats runs and
 * reports their gains. Each struct passes its members to the Wire in wire order. Some replies stop
 * early or drop their tail when the result is not a success, so the result is wired before
 * whatever depends on it. The completed instances and the hang-up rewards come in pages, each
 * opened by a PacketSegmentHeader.
 */
#pragma once

#include "game/protocol/Chunks.h"
#include "game/protocol/InstanceRecords.h"

namespace ink {

// Story instances and their hang-up.
inline constexpr MessageType S2C_SINGLE_INSTANCE_FIGHT_RESULT = S2C_INSTANCE_SEGMENT + 0;
// The offsets jump from 1 to 14 here; those between are not defined in this list.
inline constexpr MessageType S2C_GET_COMPLETED_INSTANCE_RESULT = S2C_INSTANCE_SEGMENT + 1;
inline constexpr MessageType S2C_INSTANCE_NPC_GUIDE_RESULT = S2C_INSTANCE_SEGMENT + 14;
inline constexpr MessageType S2C_HANG_UP_RESULT = S2C_INSTANCE_SEGMENT + 15;
inline constexpr MessageType S2C_HANG_UP_NTF = S2C_INSTANCE_SEGMENT + 16;
inline constexpr MessageType S2C_HANG_UP_LOGIN_NTF = S2C_INSTANCE_SEGMENT + 17;
inline constexpr MessageType S2C_HANG_UP_ACC_RESULT = S2C_INSTANCE_SEGMENT + 18;
inline constexpr MessageType S2C_HANG_UP_DATA_NTF = S2C_INSTANCE_SEGMENT + 19;

struct Packet_S2C_SingleInstanceFightResult {
    static constexpr MessageType MESSAGE = S2C_SINGLE_INSTANCE_FIGHT_RESULT;
    InstanceFightResult result{};
    ReportID report_id{};
    std::int32_t money{}, antecedent{};
    std::vector<HeroExpGain> hero;

    void fields(Wire& wire) {
        wire(result, report_id);
        // The report id is taken before this return, so a fight that was not won still has its
        // report, while money and antecedent stay 0 and hero stays empty.
        if (result != InstanceFightResult::Won) return;
        wire(money, antecedent);
        // The list closes the message and is capped at MAX_ARRAY_MEMBER_COUNT rows; a new member
        // would have to go before it.
        wire.lastList<std::int8_t>(hero, MAX_ARRAY_MEMBER_COUNT);
    }
};

struct Packet_S2C_GetCompletedInstanceResult {
    static constexpr MessageType MESSAGE = S2C_GET_COMPLETED_INSTANCE_RESULT;
    static constexpr Chunking CHUNKING = Chunking::Paged;
    PacketSegmentHeader header;
    std::vector<std::int32_t> list;

    // Each page holds only its own share of the ids, so list is complete only once the pages are
    // put together.
    void fields(Wire& wire) {
        wire(header);
        wire.restList(list);
    }
};

struct Packet_S2C_InstanceNpcGuideResult {
    static constexpr MessageType MESSAGE = S2C_INSTANCE_NPC_GUIDE_RESULT;
    std::vector<StrategyEntry> players;

    void fields(Wire& wire) { wire.list<std::int16_t>(players); }
};

// Both refusals have their own value, so a test for success must compare with Started and not
// merely rule out one of them.
enum class HangUpStart : std::int8_t { Started = 0, NoStamina = 1, AlreadyRunning = 2 };

struct Packet_S2C_HangUpResult {
    static constexpr MessageType MESSAGE = S2C_HANG_UP_RESULT;
    HangUpStart result{};

    void fields(Wire& wire) { wire(result); }
};

/// One run has ended.
struct Packet_S2C_HangUpNtf {
    static constexpr MessageType MESSAGE = S2C_HANG_UP_NTF;
    /// Of the whole hang-up: the seconds left, and the gains so far.
    std::int32_t rest_time{}, money{}, exp{};
    /// Of this run.
    std::int16_t stamina{};

    void fields(Wire& wire) { wire(rest_time, money, exp, stamina); }
};

struct Packet_S2C_HangUpLoginNtf {
    static constexpr MessageType MESSAGE = S2C_HANG_UP_LOGIN_NTF;
    HangUpLoginState state;

    void fields(Wire& wire) { wire(state); }
};

enum class HangUpAcceleration : std::int8_t { RESULT_OK = 0, Refused = 1 };

struct Packet_S2C_HangUpAccResult {
    static constexpr MessageType MESSAGE = S2C_HANG_UP_ACC_RESULT;
    HangUpAcceleration result{};
    /// The price, and the gains of the runs that it finished.
    std::int32_t gold{}, money{}, exp{};
    std::int16_t used_stamina{};

    void fields(Wire& wire) {
        wire(result);
        // After a refusal the message ends with the result, and the price, gains and stamina keep
        // their zeros.
        if (result == HangUpAcceleration::RESULT_OK) wire(gold, money, exp, used_stamina);
    }
};

struct Packet_S2C_HangUpDataNtf {
    static constexpr MessageType MESSAGE = S2C_HANG_UP_DATA_NTF;
    static constexpr Chunking CHUNKING = Chunking::Paged;
    PacketSegmentHeader header;
    std::vector<HangUpRewardRound> reward;

    // The first page has one extra byte between header and rows, and later pages have none.
    // Skipping it on each page would shift the rows of the later ones by a byte, and leaving it in
    // would shift those of the first. The header must be wired first, since isFirst depends on it.
    void fields(Wire& wire) {
        wire(header);
        // Told by the header alone, so that a series which is cut off cannot upset the next one.
        if (header.isFirst()) wire.skip(1);
        wire.restList(reward);
    }
};

}  // namespace ink
