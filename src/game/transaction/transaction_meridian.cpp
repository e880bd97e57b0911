/*
 * Registers four meridian booking functions as packet handlers, through the construction of one
 * static object.
 */
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_meridian.h"
#include "game/state/MeridianStore.h"

namespace ink {
namespace {

const Handlers handlers{bookMeridianInfo, bookPointRaise, bookMeridianReset, bookMeridianActivation};

}  // namespace
}  // namespace ink
