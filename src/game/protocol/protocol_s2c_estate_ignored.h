#pragma once

#include "game/protocol/protocol_base.h"
#include "platform/net/Wire.h"

namespace ink {

/// An estate reply that the server still sends and nothing here uses: read whole and left.
template <MessageType Offset>
struct Packet_S2C_IgnoredEstateReply {
    static constexpr MessageType MESSAGE = S2C_ESTATE_SEGMENT + Offset;

    void fields(Wire& wire) {
        if (wire.reading()) wire.skip(wire.remaining());
    }
};

using Packet_S2C_GetTrainshopInfoNo = Packet_S2C_IgnoredEstateReply<9>;
using Packet_S2C_GetTrainshopInfoYes = Packet_S2C_IgnoredEstateReply<10>;
using Packet_S2C_TrainHeroResult = Packet_S2C_IgnoredEstateReply<11>;
using Packet_S2C_EndTrainResult = Packet_S2C_IgnoredEstateReply<12>;
using Packet_S2C_FazeTrainResult = Packet_S2C_IgnoredEstateReply<13>;
using Packet_S2C_AccelerateTrainResult = Packet_S2C_IgnoredEstateReply<18>;
using Packet_S2C_TrainTransResult = Packet_S2C_IgnoredEstateReply<19>;
using Packet_S2C_RaidTimeNtf = Packet_S2C_IgnoredEstateReply<20>;
using Packet_S2C_TransTimeNtf = Packet_S2C_IgnoredEstateReply<21>;
using Packet_S2C_EndTrainTriggerResult = Packet_S2C_IgnoredEstateReply<22>;
using Packet_S2C_OtherEstateMonk = Packet_S2C_IgnoredEstateReply<30>;
using Packet_S2C_VisitorRewardNtf = Packet_S2C_IgnoredEstateReply<31>;
using Packet_S2C_AddTrainExpResult = Packet_S2C_IgnoredEstateReply<33>;
using Packet_S2C_GetAllResourceResult = Packet_S2C_IgnoredEstateReply<37>;
using Packet_S2C_ClearAllProduceTimeResult = Packet_S2C_IgnoredEstateReply<38>;
using Packet_S2C_EstateHitEnemyResult = Packet_S2C_IgnoredEstateReply<40>;
using Packet_S2C_EstateGetEnemyResult = Packet_S2C_IgnoredEstateReply<41>;
using Packet_S2C_FilchResourceNtf = Packet_S2C_IgnoredEstateReply<42>;
using Packet_S2C_EstateManagedReward = Packet_S2C_IgnoredEstateReply<55>;
using Packet_S2C_EstateWingBuyOpenTimes = Packet_S2C_IgnoredEstateReply<73>;
using Packet_S2C_EstateWingResetBox = Packet_S2C_IgnoredEstateReply<74>;

}  // namespace ink
