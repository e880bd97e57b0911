/*
 * Gives estate replies whose content is not used a packet type each, so that they can be read like
 * other messages and leave nothing behind. One template takes the message number as its parameter
 * and passes over the body as raw bytes; the aliases at the end bind it to the numbers, which
 * makes a distinct type for each. No layout is written down, so a change in what the server puts
 * into these bodies needs no change here. A reply that comes into use needs a packet with real
 * fields in place of its alias, since one number should not have two readers.
 */
#pragma once

#include "game/protocol/protocol_base.h"
#include "platform/net/Wire.h"

namespace ink {

// The offsets are the protocol's own numbers and must match the server's. The gaps are not free:
// 17 and 23, for example, belong to the hall and 24 to the visits.
inline constexpr MessageType S2C_GET_TRAINSHOP_INFO_NO = S2C_ESTATE_SEGMENT + 9;
inline constexpr MessageType S2C_GET_TRAINSHOP_INFO_YES = S2C_ESTATE_SEGMENT + 10;
inline constexpr MessageType S2C_TRAIN_HERO_RESULT = S2C_ESTATE_SEGMENT + 11;
inline constexpr MessageType S2C_END_TRAIN_RESULT = S2C_ESTATE_SEGMENT + 12;
inline constexpr MessageType S2C_FAZE_TRAIN_RESULT = S2C_ESTATE_SEGMENT + 13;
inline constexpr MessageType S2C_ACCELERATE_TRAIN_RESULT = S2C_ESTATE_SEGMENT + 18;
inline constexpr MessageType S2C_TRAIN_TRANS_RESULT = S2C_ESTATE_SEGMENT + 19;
inline constexpr MessageType S2C_RAID_TIME_NTF = S2C_ESTATE_SEGMENT + 20;
inline constexpr MessageType S2C_TRANS_TIME_NTF = S2C_ESTATE_SEGMENT + 21;
inline constexpr MessageType S2C_END_TRAIN_TRIGGER_RESULT = S2C_ESTATE_SEGMENT + 22;
inline constexpr MessageType S2C_OTHER_ESTATE_MONK = S2C_ESTATE_SEGMENT + 30;
inline constexpr MessageType S2C_VISITOR_REWARD_NTF = S2C_ESTATE_SEGMENT + 31;
inline constexpr MessageType S2C_ADD_TRAIN_EXP_RESULT = S2C_ESTATE_SEGMENT + 33;
// Not to be mixed up with S2C_GET_RESOURCE_RESULT at offset 5, whose fields are read and kept. The
// same goes for the next number and S2C_CLEAR_PRODUCE_TIME_RESULT at offset 8.
inline constexpr MessageType S2C_GET_ALL_RESOURCE_RESULT = S2C_ESTATE_SEGMENT + 37;
inline constexpr MessageType S2C_CLEAR_ALL_PRODUCE_TIME_RESULT = S2C_ESTATE_SEGMENT + 38;
inline constexpr MessageType S2C_ESTATE_HIT_ENEMY_RESULT = S2C_ESTATE_SEGMENT + 40;
inline constexpr MessageType S2C_ESTATE_GET_ENEMY_RESULT = S2C_ESTATE_SEGMENT + 41;
// The reply to the player's own theft is S2C_FILCH_RESOURCE_RESULT at offset 6, which is read
// field by field.
inline constexpr MessageType S2C_FILCH_RESOURCE_NTF = S2C_ESTATE_SEGMENT + 42;
inline constexpr MessageType S2C_ESTATE_MANAGED_REWARD = S2C_ESTATE_SEGMENT + 55;
// These two lie among the wing's numbers that are read in full: 72 opens a box and 77 queries the
// boxes.
inline constexpr MessageType S2C_ESTATE_WING_BUY_OPEN_TIMES = S2C_ESTATE_SEGMENT + 73;
inline constexpr MessageType S2C_ESTATE_WING_RESET_BOX = S2C_ESTATE_SEGMENT + 74;

// Two more of the estate's types, the daily reset's and the cleaner's, have no reader: the dispatcher drops them
// unread.
inline constexpr MessageType S2C_DAILY_ESTATE_RESET_RESULT = S2C_ESTATE_SEGMENT + 15;
inline constexpr MessageType S2C_ESTATE_MANAGE_CLEANER = S2C_ESTATE_SEGMENT + 46;

/// An estate reply that the server still sends and nothing here uses: read whole and left.
template <MessageType Type>
struct Packet_S2C_IgnoredEstateReply {
    // Comes from the template argument, so two aliases can share this body and still stand for
    // different messages.
    static constexpr MessageType MESSAGE = Type;

    void fields(Wire& wire) {
        // The length is taken from what is left of the message, so a body of 40 bytes skips 40 and
        // an empty one skips none. When writing, nothing is put out: there are no members to
        // write, and the body stays empty.
        if (wire.reading()) wire.skip(wire.remaining());
    }
};

using Packet_S2C_GetTrainshopInfoNo = Packet_S2C_IgnoredEstateReply<S2C_GET_TRAINSHOP_INFO_NO>;
using Packet_S2C_GetTrainshopInfoYes = Packet_S2C_IgnoredEstateReply<S2C_GET_TRAINSHOP_INFO_YES>;
using Packet_S2C_TrainHeroResult = Packet_S2C_IgnoredEstateReply<S2C_TRAIN_HERO_RESULT>;
using Packet_S2C_EndTrainResult = Packet_S2C_IgnoredEstateReply<S2C_END_TRAIN_RESULT>;
using Packet_S2C_FazeTrainResult = Packet_S2C_IgnoredEstateReply<S2C_FAZE_TRAIN_RESULT>;
using Packet_S2C_AccelerateTrainResult = Packet_S2C_IgnoredEstateReply<S2C_ACCELERATE_TRAIN_RESULT>;
using Packet_S2C_TrainTransResult = Packet_S2C_IgnoredEstateReply<S2C_TRAIN_TRANS_RESULT>;
using Packet_S2C_RaidTimeNtf = Packet_S2C_IgnoredEstateReply<S2C_RAID_TIME_NTF>;
using Packet_S2C_TransTimeNtf = Packet_S2C_IgnoredEstateReply<S2C_TRANS_TIME_NTF>;
using Packet_S2C_EndTrainTriggerResult = Packet_S2C_IgnoredEstateReply<S2C_END_TRAIN_TRIGGER_RESULT>;
using Packet_S2C_OtherEstateMonk = Packet_S2C_IgnoredEstateReply<S2C_OTHER_ESTATE_MONK>;
using Packet_S2C_VisitorRewardNtf = Packet_S2C_IgnoredEstateReply<S2C_VISITOR_REWARD_NTF>;
using Packet_S2C_AddTrainExpResult = Packet_S2C_IgnoredEstateReply<S2C_ADD_TRAIN_EXP_RESULT>;
using Packet_S2C_GetAllResourceResult = Packet_S2C_IgnoredEstateReply<S2C_GET_ALL_RESOURCE_RESULT>;
using Packet_S2C_ClearAllProduceTimeResult = Packet_S2C_IgnoredEstateReply<S2C_CLEAR_ALL_PRODUCE_TIME_RESULT>;
using Packet_S2C_EstateHitEnemyResult = Packet_S2C_IgnoredEstateReply<S2C_ESTATE_HIT_ENEMY_RESULT>;
using Packet_S2C_EstateGetEnemyResult = Packet_S2C_IgnoredEstateReply<S2C_ESTATE_GET_ENEMY_RESULT>;
using Packet_S2C_FilchResourceNtf = Packet_S2C_IgnoredEstateReply<S2C_FILCH_RESOURCE_NTF>;
using Packet_S2C_EstateManagedReward = Packet_S2C_IgnoredEstateReply<S2C_ESTATE_MANAGED_REWARD>;
using Packet_S2C_EstateWingBuyOpenTimes = Packet_S2C_IgnoredEstateReply<S2C_ESTATE_WING_BUY_OPEN_TIMES>;
using Packet_S2C_EstateWingResetBox = Packet_S2C_IgnoredEstateReply<S2C_ESTATE_WING_RESET_BOX>;

}  // namespace ink
