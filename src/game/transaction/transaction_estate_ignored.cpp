/*
 * Accepts a set of estate packets and does nothing with them: one function template with an empty
 * body is instantiated per packet type, and a single Handlers object receives the instances, so
 * none of these packets changes estate state or raises a tip.
 */
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_estate_ignored.h"

namespace ink {
namespace {

// The server still sends these; their contents serve nothing here.
template <typename Reply>
void transaction_Ignored(const Reply&) {}

// The packet type is written out because a bare template name gives the constructor no function to
// deduce from; the instance for Packet_S2C_RaidTimeNtf, say, takes exactly that type, and no
// separate id is passed beside it. The object has internal linkage and nothing here calls it by
// name: its construction during static initialization is its whole effect.
const Handlers handlers{transaction_Ignored<Packet_S2C_GetTrainshopInfoNo>,
                        transaction_Ignored<Packet_S2C_GetTrainshopInfoYes>,
                        transaction_Ignored<Packet_S2C_TrainHeroResult>,
                        transaction_Ignored<Packet_S2C_EndTrainResult>,
                        transaction_Ignored<Packet_S2C_FazeTrainResult>,
                        transaction_Ignored<Packet_S2C_AccelerateTrainResult>,
                        transaction_Ignored<Packet_S2C_TrainTransResult>,
                        transaction_Ignored<Packet_S2C_RaidTimeNtf>,
                        transaction_Ignored<Packet_S2C_TransTimeNtf>,
                        transaction_Ignored<Packet_S2C_EndTrainTriggerResult>,
                        transaction_Ignored<Packet_S2C_OtherEstateMonk>,
                        transaction_Ignored<Packet_S2C_VisitorRewardNtf>,
                        transaction_Ignored<Packet_S2C_AddTrainExpResult>,
                        transaction_Ignored<Packet_S2C_GetAllResourceResult>,
                        transaction_Ignored<Packet_S2C_ClearAllProduceTimeResult>,
                        transaction_Ignored<Packet_S2C_EstateHitEnemyResult>,
                        transaction_Ignored<Packet_S2C_EstateGetEnemyResult>,
                        transaction_Ignored<Packet_S2C_FilchResourceNtf>,
                        transaction_Ignored<Packet_S2C_EstateManagedReward>,
                        transaction_Ignored<Packet_S2C_EstateWingBuyOpenTimes>,
                        transaction_Ignored<Packet_S2C_EstateWingResetBox>};

}  // namespace
}  // namespace ink
