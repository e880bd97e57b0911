/*
 * Three listeners at namespace scope route the meridian replies to their windows: a raised point
 * goes to the popup, a reset or an activation to the tab. The popup gets only the result, the tab
 * the whole reply.
 */
#include "game/screens/later/Meridians.h"

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_meridian.h"

namespace ink {
namespace {

const ReplyListener<Packet_s2c_HeroMeridianUpdate> pointRaised{
    [](const Packet_s2c_HeroMeridianUpdate& reply) { MeridianInfoLayer::updateHeroMeridianResult(reply.result); }};
const ReplyListener<Packet_s2c_HeroMeridianReset> reset{
    [](const Packet_s2c_HeroMeridianReset& reply) { MeridianLayer::resetHeroMeridianResult(reply); }};
const ReplyListener<Packet_s2c_HeroMeridianActive> activated{
    [](const Packet_s2c_HeroMeridianActive& reply) { MeridianLayer::activateHeroMeridianResult(reply); }};

}  // namespace
}  // namespace ink
