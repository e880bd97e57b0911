#pragma once

#include <string>
#include <vector>

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_HUNTBIRD_QUERY_INFOS = S2C_HUNTBIRD_SEGMENT + 0;
inline constexpr MessageType S2C_HUNTBIRD_BUY_ARROW = S2C_HUNTBIRD_SEGMENT + 1;
inline constexpr MessageType S2C_HUNTBIRD_KILL = S2C_HUNTBIRD_SEGMENT + 3;
inline constexpr MessageType S2C_HUNTBIRD_KILL_ALL = S2C_HUNTBIRD_SEGMENT + 4;
inline constexpr MessageType S2C_HUNTBIRD_REFRESH_BIRDS = S2C_HUNTBIRD_SEGMENT + 5;
inline constexpr MessageType S2C_HUNTBIRD_SCORE_RANK = S2C_HUNTBIRD_SEGMENT + 6;
inline constexpr MessageType S2C_HUNTBIRD_BUY_ITEM = S2C_HUNTBIRD_SEGMENT + 7;
inline constexpr MessageType S2C_HUNTBIRD_REFRESH_NOTIFY = S2C_HUNTBIRD_SEGMENT + 8;
inline constexpr MessageType S2C_HUNTBIRD_REFRESH_TIME = S2C_HUNTBIRD_SEGMENT + 9;
inline constexpr MessageType S2C_HUNTBIRD_ALL_DEAD = S2C_HUNTBIRD_SEGMENT + 10;

/// Success is 0 in every bird-hunt reply that has a result.
enum class HuntBirdResult : std::int8_t { Ok = 0 };

/// One bird of a flock.
struct HuntBirdEntry {
    /// The row of the birds' table.
    std::int8_t birdType{};
    /// Its id within the flock, which a hit sends back.
    std::int8_t bird_id{};

    bool operator==(const HuntBirdEntry&) const = default;
    void fields(Wire& wire) { wire(birdType, bird_id); }
};

/// What the shop can still exchange of one good.
struct HuntBirdStock {
    std::int32_t id{};
    std::int32_t leftCnt{};

    bool operator==(const HuntBirdStock&) const = default;
    void fields(Wire& wire) { wire(id, leftCnt); }
};

struct Packet_s2c_HuntBird_QueryInfos {
    static constexpr MessageType MESSAGE = S2C_HUNTBIRD_QUERY_INFOS;
    /// Seconds left of the event; 0 or less when it is over.
    std::int32_t actLeftTime{};
    std::int32_t hunt_Lvl{}, hunt_score{}, stone1Num{}, stone2Num{};
    /// Flocks still to come.
    std::int8_t birdGroupNum{};
    /// Seconds until the next flock; 0 while one is on the field.
    std::int32_t birdRefreshCD{};
    std::int32_t arrowCnt{};
    std::vector<HuntBirdEntry> birds;
    std::vector<HuntBirdStock> items;

    void fields(Wire& wire) {
        wire(actLeftTime, hunt_Lvl, hunt_score, stone1Num, stone2Num, birdGroupNum, birdRefreshCD, arrowCnt);
        wire.list<std::int8_t>(birds);
        wire.list<std::int32_t>(items);
    }
};

struct Packet_s2c_HuntBird_BuyArrow {
    static constexpr MessageType MESSAGE = S2C_HUNTBIRD_BUY_ARROW;
    HuntBirdResult result{};
    /// The arrows held after the purchase.
    std::int32_t count{};

    void fields(Wire& wire) { wire(result, count); }
};

struct Packet_s2c_HuntBird_Kill {
    static constexpr MessageType MESSAGE = S2C_HUNTBIRD_KILL;
    HuntBirdResult result{};
    std::int8_t birdId{};
    std::int8_t isDead{};
    /// 0 when the bird dropped none.
    std::int32_t itemID{};
    std::int8_t itemCount{};
    std::int16_t stone1{}, stone2{};
    /// The client counts the score of the bird's type instead.
    std::int16_t score{};

    void fields(Wire& wire) { wire(result, birdId, isDead, itemID, itemCount, stone1, stone2, score); }
};

struct HuntBirdItem {
    std::int32_t itemID{};
    std::int32_t count{};

    bool operator==(const HuntBirdItem&) const = default;
    void fields(Wire& wire) { wire(itemID, count); }
};

struct Packet_s2c_HuntBird_KillAll {
    static constexpr MessageType MESSAGE = S2C_HUNTBIRD_KILL_ALL;
    /// Not examined.
    std::int8_t result{};
    std::int32_t score{}, stone1Cnt{}, stone2Cnt{};
    std::vector<HuntBirdItem> items;

    void fields(Wire& wire) {
        wire(result, score, stone1Cnt, stone2Cnt);
        wire.list<std::int32_t>(items);
    }
};

/// The flock that a call for gold brought.
struct Packet_s2c_HuntBird_RefreshBirds {
    static constexpr MessageType MESSAGE = S2C_HUNTBIRD_REFRESH_BIRDS;
    /// Not examined.
    std::int8_t result{};
    std::vector<HuntBirdEntry> birds;

    void fields(Wire& wire) {
        wire(result);
        wire.list<std::int8_t>(birds);
    }
};

struct HuntBirdRankEntry {
    std::int16_t rank{};
    std::string name;
    std::int32_t heroID{}, score{};
    /// 0 for none.
    std::int32_t innerRound{};
    /// Gives the name its colour.
    std::int32_t innerLvl{};

    bool operator==(const HuntBirdRankEntry&) const = default;
    void fields(Wire& wire) {
        wire(rank);
        wire.text<std::int16_t>(name);
        wire(heroID, score, innerRound, innerLvl);
    }
};

struct Packet_s2c_HuntBird_ScoreRank {
    static constexpr MessageType MESSAGE = S2C_HUNTBIRD_SCORE_RANK;
    std::int32_t role_score{}, role_rank{};
    std::vector<HuntBirdRankEntry> rankPlayersInfo;

    void fields(Wire& wire) {
        wire(role_score, role_rank);
        wire.list<std::int8_t>(rankPlayersInfo);
    }
};

struct Packet_s2c_HuntBird_BuyItem {
    static constexpr MessageType MESSAGE = S2C_HUNTBIRD_BUY_ITEM;
    HuntBirdResult result{};
    /// The stones held after the exchange.
    std::int32_t stone1Cnt{}, stone2Cnt{};

    void fields(Wire& wire) { wire(result, stone1Cnt, stone2Cnt); }
};

/// A flock that the server sends by itself.
struct Packet_s2c_HuntBird_RefreshNotify {
    static constexpr MessageType MESSAGE = S2C_HUNTBIRD_REFRESH_NOTIFY;
    std::vector<HuntBirdEntry> birds;

    void fields(Wire& wire) { wire.list<std::int8_t>(birds); }
};

struct Packet_s2c_HuntBird_RefreshTime {
    static constexpr MessageType MESSAGE = S2C_HUNTBIRD_REFRESH_TIME;
    /// Seconds until the next flock.
    std::int32_t refleshLeftTime{};

    void fields(Wire& wire) { wire(refleshLeftTime); }
};

/// Every bird of the flock is dead: -1 for no further flock, a positive number for the seconds until the next.
struct Packet_s2c_HuntBird_AllDead {
    static constexpr MessageType MESSAGE = S2C_HUNTBIRD_ALL_DEAD;
    std::int32_t CDtime{};

    void fields(Wire& wire) { wire(CDtime); }
};

}  // namespace ink
