#pragma once

#include "game/protocol/protocol_base.h"
#include "platform/net/Wire.h"

namespace ink {

/// An estate reply that the server still sends and nothing here uses: read whole and left.
template <MessageType Offset>
struct IgnoredEstateReply {
    static constexpr MessageType MESSAGE = S2C_ESTATE_SEGMENT + Offset;

    void fields(Wire& wire) {
        if (wire.reading()) wire.skip(wire.remaining());
    }
};

using Packet_S2C_GetTrainshopInfoNo = IgnoredEstateReply<9>;
using Packet_S2C_GetTrainshopInfoYes = IgnoredEstateReply<10>;
using Packet_S2C_TrainHeroResult = IgnoredEstateReply<11>;
using Packet_S2C_EndTrainResult = IgnoredEstateReply<12>;
using Packet_S2C_FazeTrainResult = IgnoredEstateReply<13>;
using Packet_S2C_AccelerateTrainResult = IgnoredEstateReply<18>;
using Packet_S2C_TrainTransResult = IgnoredEstateReply<19>;
using Packet_S2C_RaidTimeNtf = IgnoredEstateReply<20>;
using Packet_S2C_TransTimeNtf = IgnoredEstateReply<21>;
using Packet_S2C_EndTrainTriggerResult = IgnoredEstateReply<22>;
using Packet_S2C_OtherEstateMonk = IgnoredEstateReply<30>;
using Packet_S2C_VisitorRewardNtf = IgnoredEstateReply<31>;
using Packet_S2C_AddTrainExpResult = IgnoredEstateReply<33>;
using Packet_S2C_GetAllResourceResult = IgnoredEstateReply<37>;
using Packet_S2C_ClearAllProduceTimeResult = IgnoredEstateReply<38>;
using Packet_S2C_EstateHitEnemyResult = IgnoredEstateReply<40>;
using Packet_S2C_EstateGetEnemyResult = IgnoredEstateReply<41>;
using Packet_S2C_FilchResourceNtf = IgnoredEstateReply<42>;
using Packet_S2C_EstateManagedReward = IgnoredEstateReply<55>;
using Packet_S2C_EstateWingBuyOpenTimes = IgnoredEstateReply<73>;
using Packet_S2C_EstateWingResetBox = IgnoredEstateReply<74>;

}  // namespace ink
