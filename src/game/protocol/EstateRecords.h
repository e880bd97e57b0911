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
    ESTATE_ERR = 0,
    ESTATE_OK = 1,
    ESTATE_ERR_UPDATE_MAX = 2,
    ESTATE_ERR_UPDATE_WORKSHOP_LVL = 3,
    ESTATE_ERR_UPDATE_BLACKSMITH_LVL = 4,
    ESTATE_ERR_UPDATE_FOUNDRY_LVL = 5,
    ESTATE_ERR_MONEY = 6,
    ESTATE_ERR_GOLD = 7,
    ESTATE_ERR_TIMES = 8,
    ESTATE_ERR_NOMASTER = 9,
    ESTATE_ERR_BOOTH_MASTER = 10,
    ESTATE_ERR_BOOTH_CLEAN_OWN = 11,
    ESTATE_ERR_BOOTH_NOT_REMOVED = 12,
    ESTATE_ERR_BOOTH_REMOVED = 13,
    ESTATE_ERR_BOOTH_COUNT_OVER_OTHER = 14,
    ESTATE_ERR_BOOTH_REPEAT = 15,
    ESTATE_ERR_FUNCOPEN = 16,
    ESTATE_ERR_CDTIME = 17,
    ESTATE_ERR_BOOTHED = 18,
    ESTATE_ERR_SERVANT_LEVEL_LIMIT = 19,
    ESTATE_ERR_SERVANT_UPDATE_HALL_LIMIT = 20,
    ESTATE_ERR_SERVANT_STAMINA_FULL = 21,
    ESTATE_ERR_SERVANT_MASSAGE_TIMES_LIMIT = 22,
    ESTATE_ERR_SERVANT_DANCE_TIMES_LIMIT = 23,
    ESTATE_ERR_SERVANT_MOLEST_TIMES_LIMIT = 24,
    ESTATE_ERR_FCM_TARGET = 25,
    ESTATE_ERR_BOOTH_FORCE_REMOVE_NO_CDTIME = 26,
    ESTATE_ERR_NO_ITEM = 27,
    ESTATE_ERR_BOOTH_COUNT_OVER_OWNNER = 28,
    ESTATE_ERR_GET_REWARD_CDTIME = 29,
    ESTATE_ERR_GET_REWARD_NO_TIMES = 30,
    ESTATE_ERR_MOLESTED = 31,
    ESTATE_ERR_FCM = 32,
    ESTATE_ERR_SERVANT_STAMINA_WILL_FULL = 33,
    ESTATE_ERR_WING_CANNOT_ACTIVE = 34,
    ESTATE_ERR_WING_PRAC_CDTIME = 35,
    ESTATE_ERR_CANNOT_PRAC = 36,
    ESTATE_ERR_DAILY_COMMODITY_POS_ERR = 37,
    ESTATE_ERR_DAILY_COMMODITY_BUY_LIMIT = 38,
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
