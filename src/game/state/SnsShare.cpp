/*
 * Composes the text of a share from a slogan, the key of the channel's network and the local time,
 * leaving the key empty when the channel has no such network.
 */
#include "game/state/SnsShare.h"

#include <array>

#include <fmt/format.h>

#include "game/channel/ChannelRecord.h"
#include "platform/base/Clock.h"
#include "platform/base/LocalTime.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

// Only the Chinese channels have social networks, so these texts have one edition.
constexpr std::array GAME_TEXTS{
    "#我在墨刃闯江湖#"
    "邀武松痛饮十八碗，随燕青擂台争高下，醉拳、太极、罗汉棍任你修习，快来与我并肩仗剑，共写一段江湖传奇！",
    "#我在墨刃闯江湖#"
    "看展昭夜走飞檐，陪白玉堂巧破铜网阵，轻功、袖箭、点穴手样样精通，少侠还等什么，速来一同行侠仗义吧！",
    "#我在墨刃闯江湖#"
    "聂隐娘的剑术，虬髯客的豪情，林教头的枪法，尽在一卷水墨山河之中，好酒已经温上，只等你来切磋一场了！",
};
constexpr const char* VICTORY_TEXT = "#墨刃战报# 一剑既出，群雄俯首，谁与争锋！奉上战报一份，请各位大侠指教";
constexpr const char* DEFEAT_TEXT = "#墨刃战报# 胜败乃是常事，莫以成败论英雄！奉上战报一份，请各位大侠指教";

std::string sloganOf(const SnsShareRequest& request) {
    if (request.type == ShareType::Game) return GAME_TEXTS.at(randomInt(0, GAME_TEXTS.size() - 1));
    // The brackets let both texts take the battle's figures; without them the addition would bind
    // to the defeat text alone.
    return (request.result == SharedResult::Victory ? VICTORY_TEXT : DEFEAT_TEXT) + request.atkAndDefText;
}

}  // namespace

const SocialNetwork* channelNetwork(SnsNetwork network) {
    if (network == SnsNetwork::SNS_360) return nullptr;
    // Every network other than Tencent and 360 takes the second entry, so a channel that lists
    // just one network gives null for it.
    const std::size_t entry = network == SnsNetwork::SNS_TENCENT ? 0 : 1;
    return entry < g_platform.sns.size() ? &g_platform.sns[entry] : nullptr;
}

std::string composeShareText(const SnsShareRequest& request) {
    const SocialNetwork* network = channelNetwork(request.sns);
    return fmt::format("{} {} {} ", sloganOf(request), network ? network->key : "",
                       formatLocalTime(Clock::seconds(), "%Y/%m/%d %H:%M:%S"));
}

}  // namespace ink
