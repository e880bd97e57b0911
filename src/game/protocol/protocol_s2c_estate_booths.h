#pragma once

#include <cstdint>
#include <string>

#include "game/protocol/EstateRecords.h"
#include "game/protocol/protocol_c2s_estate_booths.h"

namespace ink {

// The estate's management, and the answers and notices of the booths. None reads a field by its result.

inline constexpr MessageType S2C_ESTATE_MANAGE_MANAGER = S2C_ESTATE_SEGMENT + 45;
inline constexpr MessageType S2C_ESTATE_MANAGE_GET_INCOME = S2C_ESTATE_SEGMENT + 47;
inline constexpr MessageType S2C_ESTATE_BOOTH_CREATE = S2C_ESTATE_SEGMENT + 48;
inline constexpr MessageType S2C_ESTATE_BOOTH_REMOVE = S2C_ESTATE_SEGMENT + 49;
inline constexpr MessageType S2C_ESTATE_BOOTH_REMOVE_MASTER_GET = S2C_ESTATE_SEGMENT + 50;
inline constexpr MessageType S2C_ESTATE_BOOTH_CLEAN = S2C_ESTATE_SEGMENT + 51;
inline constexpr MessageType S2C_ESTATE_BOOTH_FORCE_REMOVE = S2C_ESTATE_SEGMENT + 52;
inline constexpr MessageType S2C_ESTATE_BOOTH_FORCED_REMOVE = S2C_ESTATE_SEGMENT + 53;
inline constexpr MessageType S2C_ESTATE_MANAGE_INFO = S2C_ESTATE_SEGMENT + 54;
inline constexpr MessageType S2C_ESTATE_BOOTH_CREATE_NTF = S2C_ESTATE_SEGMENT + 56;
inline constexpr MessageType S2C_ESTATE_BOOTH_CHANGED = S2C_ESTATE_SEGMENT + 57;
inline constexpr MessageType S2C_ESTATE_BOOTH_FORCE_REMOVE_CD_KILL = S2C_ESTATE_SEGMENT + 62;
inline constexpr MessageType S2C_ESTATE_BOOTH_SYS_CLEANED_OWNNER = S2C_ESTATE_SEGMENT + 63;
inline constexpr MessageType S2C_ESTATE_BOOTH_SYS_CLEANED_MASTER = S2C_ESTATE_SEGMENT + 64;

struct Packet_s2c_EstateManageInfo {
    static constexpr MessageType MESSAGE = S2C_ESTATE_MANAGE_INFO;
    /// Saved money that can be drawn.
    std::int32_t income{};
    /// Odd jobs done today.
    std::int8_t manageTimes{};
    /// Each not 0 while the player holds that post somewhere.
    std::int8_t hasManager{}, hasCleaner{}, hasEscort{};
    std::int8_t managedTimes{};

    bool holdsAPost() const { return hasManager != 0 || hasCleaner != 0 || hasEscort != 0; }

    void fields(Wire& wire) { wire(income, manageTimes, hasManager, hasCleaner, hasEscort, managedTimes); }
};

struct Packet_s2c_EstateManageManager {
    static constexpr MessageType MESSAGE = S2C_ESTATE_MANAGE_MANAGER;
    EstateResult result{};
    /// What the hall level's odd-job rewards are multiplied by.
    double rewardRatio{};

    void fields(Wire& wire) { wire(result, rewardRatio); }
};

struct Packet_s2c_EstateManageGetIncome {
    static constexpr MessageType MESSAGE = S2C_ESTATE_MANAGE_GET_INCOME;
    std::int32_t income{};

    void fields(Wire& wire) { wire(income); }
};

struct Packet_s2c_EstateBoothCreate {
    static constexpr MessageType MESSAGE = S2C_ESTATE_BOOTH_CREATE;
    EstateResult result{};
    /// The place given.
    std::int8_t boothID{};
    /// The money paid.
    std::int32_t cost{};
    /// The name of the estate's owner.
    std::string targetName;
    std::int32_t cdTime{}, heroID{};

    void fields(Wire& wire) {
        wire(result, boothID, cost);
        wire.text(targetName);
        wire(cdTime, heroID);
    }
};

struct Packet_s2c_EstateBoothRemove {
    static constexpr MessageType MESSAGE = S2C_ESTATE_BOOTH_REMOVE;
    EstateResult result{};
    /// What the goods' rewards are multiplied by.
    double rewardRatio{};
    std::int8_t boothID{};
    std::int16_t itemType{};

    void fields(Wire& wire) { wire(result, rewardRatio, boothID, itemType); }
};

/// To the estate's owner: a booth's owner has taken it back.
struct Packet_s2c_EstateBoothRewoveMasterGet {
    static constexpr MessageType MESSAGE = S2C_ESTATE_BOOTH_REMOVE_MASTER_GET;
    std::int32_t money{};
    std::int8_t boothID{};
    std::int16_t itemType{};

    void fields(Wire& wire) { wire(money, boothID, itemType); }
};

struct Packet_s2c_EstateBoothClean {
    static constexpr MessageType MESSAGE = S2C_ESTATE_BOOTH_CLEAN;
    EstateResult result{};
    std::int32_t money{};
    std::int64_t ownnerID{}, masterID{};
    std::int8_t boothID{};

    void fields(Wire& wire) { wire(result, money, ownnerID, masterID, boothID); }
};

struct Packet_s2c_EstateBoothForceRemove {
    static constexpr MessageType MESSAGE = S2C_ESTATE_BOOTH_FORCE_REMOVE;
    EstateResult result{};
    double rewardRatio{};
    /// The cooldown before the next.
    std::int32_t cdTime{};
    std::int8_t boothID{};

    void fields(Wire& wire) { wire(result, rewardRatio, cdTime, boothID); }
};

/// To a booth's owner: the estate's owner has driven it out.
struct Packet_s2c_EstateBoothForcedRemove {
    static constexpr MessageType MESSAGE = S2C_ESTATE_BOOTH_FORCED_REMOVE;
    std::int8_t boothID{};
    std::int32_t forcedMoney{};

    void fields(Wire& wire) { wire(boothID, forcedMoney); }
};

/// To the estate's owner: a booth has been set up there.
struct Packet_s2c_EstateBoothCreateNTF {
    static constexpr MessageType MESSAGE = S2C_ESTATE_BOOTH_CREATE_NTF;
    std::int8_t boothID{};
    std::int16_t itemType{};
    std::int32_t cdTime{};
    std::int64_t ownnerID{};
    std::string name;
    std::int32_t heroID{};

    void fields(Wire& wire) {
        wire(boothID, itemType, cdTime, ownnerID);
        wire.text(name);
        wire(heroID);
    }
};

struct Packet_s2c_EstateBoothChanged {
    static constexpr MessageType MESSAGE = S2C_ESTATE_BOOTH_CHANGED;
    std::int8_t boothID{};
    BoothStatus status{};
    std::int64_t ownnerID{}, masterID{};

    void fields(Wire& wire) { wire(boothID, status, ownnerID, masterID); }
};

struct Packet_s2c_EstateForceRemoveCDKill {
    static constexpr MessageType MESSAGE = S2C_ESTATE_BOOTH_FORCE_REMOVE_CD_KILL;
    EstateResult result{};
    /// The gold paid.
    std::int32_t gold{};

    void fields(Wire& wire) { wire(result, gold); }
};

/// To the estate's owner: the server has cleared a booth's litter there.
struct Packet_s2c_EstateSysRemoveOwnner {
    static constexpr MessageType MESSAGE = S2C_ESTATE_BOOTH_SYS_CLEANED_OWNNER;
    std::int8_t boothID{};
    std::int64_t characID{};

    void fields(Wire& wire) { wire(boothID, characID); }
};

/// To a booth's owner: the server has cleared it in another estate, which it does not name.
struct Packet_s2c_EstateSysRemoveMaster {
    static constexpr MessageType MESSAGE = S2C_ESTATE_BOOTH_SYS_CLEANED_MASTER;
    std::int8_t boothID{};

    void fields(Wire& wire) { wire(boothID); }
};

}  // namespace ink
