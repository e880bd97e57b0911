#include "game/protocol/Dispatch.h"
#include "game/screens/accounts/FCMAuthLayer.h"

namespace ink {
namespace {

void transaction_AvoidSystemAuthResult(const Packet_S2C_AvoidSystemAuthResult& reply) {
    FCMAuthLayer::showAuthResult(reply);
}

const Handlers handlers{transaction_AvoidSystemAuthResult};

}  // namespace
}  // namespace ink
