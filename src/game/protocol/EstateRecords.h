#pragma once

#include <cstdint>
#include <string>

#include "game/protocol/protocol_base.h"
#include "platform/base/Utf8.h"
#include "platform/net/Wire.h"

/// What the estate's replies share: their answer codes, the booth, and the names of other players.
namespace ink {

/// The answer of most estate replies, where 1 is success. The texts of the codes are the estate table's.
enum class EstateResult : std::int8_t {
    Err = 0,
    Ok = 1,
    UpdateMax = 2,
    UpdateWorkshopLvl = 3,
    UpdateBlacksmithLvl = 4,
    UpdateFoundryLvl = 5,
    Money = 6,
    Gold = 7,
    Times = 8,
    NoMaster = 9,
    BoothMaster = 10,
    BoothCleanOwn = 11,
    BoothNotRemoved = 12,
    BoothRemoved = 13,
    BoothCountOverOther = 14,
    BoothRepeat = 15,
    FuncOpen = 16,
    CdTime = 17,
    Boothed = 18,
    ServantLevelLimit = 19,
    ServantUpdateHallLimit = 20,
    ServantStaminaFull = 21,
    ServantMassageTimesLimit = 22,
    ServantDanceTimesLimit = 23,
    ServantMolestTimesLimit = 24,
    FcmTarget = 25,
    BoothForceRemoveNoCdTime = 26,
    NoItem = 27,
    BoothCountOverOwnner = 28,
    GetRewardCdTime = 29,
    GetRewardNoTimes = 30,
    Molested = 31,
    Fcm = 32,
    ServantStaminaWillFull = 33,
    WingCannotActive = 34,
    WingPracCdTime = 35,
    CannotPrac = 36,
    DailyCommodityPosErr = 37,
    DailyCommodityBuyLimit = 38,
};

/// The answer of the workshop's replies, where 0 is success.
enum class WorkshopResult : std::int8_t { ESTATE_RESULT_OK = 0, ESTATE_RESULT_FAILED = 1 };

/// Codes of the training of guests and masters, and of a raid on a guard. The replies that carry them are read and
/// left, so nothing here tests them.
enum class EstateTrainResult : std::int8_t {
    ESTATE_ACCELERATE_END_TRAIN = 12,
    ESTATE_NEXT_TRANS_NO = 23,
    ESTATE_TRANS_END_TRAIN = 24,
    ERR_TRAIN_IN_PROTECT_CD = 25,
    ESTATE_RAID_GUARD = 34,
};

/// The most booths that a visited estate's record holds.
inline constexpr std::size_t MAX_BOOTH_COUNT = 10;

/// A role's name in a list of roles: at most `MAX_ACCOUNT_NAME_LEN` bytes are kept, and a longer one is read whole and
/// cut, so that the fields after it stay in place and the list is not lost.
inline void roleName(Wire& wire, std::string& name) {
    if (!wire.reading()) return wire.text(name, MAX_ACCOUNT_NAME_LEN);
    wire.text(name);
    name = std::string(cutToBytes(name, MAX_ACCOUNT_NAME_LEN));
}

enum class BoothStatus : std::int8_t { Standing = 0, Ended = 1, Cleaned = 2 };

struct EstateBoothInfo {
    /// Its place in the estate where it stands, from 1. Places repeat from one estate to the next.
    std::int8_t boothID{};
    std::int16_t itemType{};
    /// The other party: the estate's owner for the player's own booth, else who set it up.
    std::int64_t targetID{};
    std::string name;
    BoothStatus status{};
    /// The selling time left when it arrived, at `timeStamp`.
    std::int32_t cdTime{};
    /// The main hero of who set it up, which picks the seller's figure.
    std::int32_t heroID{};
    /// Local, never on the wire: when `cdTime` arrived. The store sets it.
    std::int64_t timeStamp{};

    void fields(Wire& wire) {
        wire(boothID, itemType, targetID);
        wire.text(name);
        wire(status, cdTime, heroID);
    }
};

}  // namespace ink
