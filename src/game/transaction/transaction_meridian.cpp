#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_meridian.h"
#include "game/state/MeridianStore.h"

namespace ink {
namespace {

void transaction_HeroMeridianInfo(const Packet_s2c_HeroMeridianInfo& reply) {
    meridians = reply.meridians;
    meridiansChanged.emit();
}

// The meridian screens follow these themselves.
void transaction_HeroMeridianUpdate(const Packet_s2c_HeroMeridianUpdate&) {}
void transaction_HeroMeridianReset(const Packet_s2c_HeroMeridianReset&) {}
void transaction_HeroMeridianActive(const Packet_s2c_HeroMeridianActive&) {}

const Handlers handlers{transaction_HeroMeridianInfo, transaction_HeroMeridianUpdate, transaction_HeroMeridianReset,
                        transaction_HeroMeridianActive};

}  // namespace
}  // namespace ink
