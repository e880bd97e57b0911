#include "game/protocol/Dispatch.h"
#include "game/screens/later/Meridians.h"
#include "game/state/MeridianStore.h"

namespace ink {
namespace {

void transaction_HeroMeridianInfo(const Packet_s2c_HeroMeridianInfo& reply) {
    meridians = reply.meridians;
    meridiansChanged.emit();
}

void transaction_HeroMeridianUpdate(const Packet_s2c_HeroMeridianUpdate& reply) {
    MeridianInfoLayer::updateHeroMeridianResult(reply.result);
}

void transaction_HeroMeridianReset(const Packet_s2c_HeroMeridianReset& reply) {
    MeridianLayer::resetHeroMeridianResult(reply);
}

void transaction_HeroMeridianActive(const Packet_s2c_HeroMeridianActive& reply) {
    MeridianLayer::activateHeroMeridianResult(reply);
}

const Handlers handlers{transaction_HeroMeridianInfo, transaction_HeroMeridianUpdate, transaction_HeroMeridianReset,
                        transaction_HeroMeridianActive};

}  // namespace
}  // namespace ink
