#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c.h"

namespace ink {
namespace {

/// The form of identity follows it itself.
void transaction_AvoidSystemAuthResult(const Packet_S2C_AvoidSystemAuthResult&) {}

const Handlers handlers{transaction_AvoidSystemAuthResult};

}  // namespace
}  // namespace ink
