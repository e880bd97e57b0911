/*
 * Divides the message numbers among the features and sets the bounds for texts and lists that the
 * records share. Each segment start is the base of its direction plus an offset, and a feature
 * adds its own index to that start. Segment ends are exclusive and feed `segmentsApart`, so moving
 * or widening a segment into a listed neighbour stops the build. Both ends of the link have to
 * agree on these numbers, so a value changed here alone would make messages unrecognisable to the
 * other side.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/Wire.h"

namespace ink {

// A message type is its feature's segment plus an index. The messages of the link itself lie below the first base.
inline constexpr MessageType NET_PACKET_EVENT_BASE = 64;
// Requests begin at the first feature number, 64, with no gap after the link's own messages.
inline constexpr MessageType C_2_S_BASE = NET_PACKET_EVENT_BASE;
// 64 + 2048 = 2112. Request offsets run well past 2048, so the two directions share numbers: 2164
// is `C2S_FOSSICK_SEGMENT` and also index 52 of the login replies. A number identifies a message
// only together with its direction.
inline constexpr MessageType S_2_C_BASE = C_2_S_BASE + 2048;

// A feature's segment is 100 numbers wide, a few 50 or 10, and most features use one offset for both directions.
// Requests and replies are paired by the features, not by their numbers. The answer codes are no shared constants: each
// feature reads its own as a scoped enum, since success is 0 in some replies and 1 in others.
inline constexpr MessageType C2S_LOGIN_SEGMENT = C_2_S_BASE + 0;
// 64 + 100 = 164, which leaves 64 to 163 to the login requests.
inline constexpr MessageType C2S_MAP_SEGMENT = C_2_S_BASE + 100;
inline constexpr MessageType C2S_EQUIPMENT_SEGMENT = C_2_S_BASE + 200;
inline constexpr MessageType C2S_HERO_SEGMENT = C_2_S_BASE + 300;
inline constexpr MessageType C2S_SKILL_SEGMENT = C_2_S_BASE + 400;
// The offset 500 is skipped in both directions, so the skill segment at 464 is followed by a free
// hundred before 664.
inline constexpr MessageType C2S_BATTLE_SEGMENT = C_2_S_BASE + 600;
inline constexpr MessageType C2S_INSTANCE_SEGMENT = C_2_S_BASE + 700;
// Chat requests sit at offset 800, but the replies at offset 800 are the gang's. Look up each
// direction by its own constant instead of carrying an offset across.
inline constexpr MessageType C2S_CHAT_SEGMENT = C_2_S_BASE + 800;
inline constexpr MessageType C2S_TASK_SEGMENT = C_2_S_BASE + 1100;
// Gang requests use offset 1200 and gang replies 800. The names differ as well: `GANGS` here,
// `GANG` among the replies.
inline constexpr MessageType C2S_GANGS_SEGMENT = C_2_S_BASE + 1200;
// Another feature with two offsets: 1400 for requests, 1000 for replies.
inline constexpr MessageType C2S_ESTATE_SEGMENT = C_2_S_BASE + 1400;
inline constexpr MessageType C2S_CDTIME_SEGMENT = C_2_S_BASE + 1600;
inline constexpr MessageType C2S_ARENA_SEGMENT = C_2_S_BASE + 1700;
inline constexpr MessageType C2S_BOSS_SEGMENT = C_2_S_BASE + 1800;
inline constexpr MessageType C2S_FOSSICK_SEGMENT = C_2_S_BASE + 2100;
// Merchant and inner force split one hundred between them, at 2300 and 2350, so neither can have
// more than 50 numbers.
inline constexpr MessageType C2S_MERCHANT_SEGMENT = C_2_S_BASE + 2300;
inline constexpr MessageType C2S_INNERFORCE_SEGMENT = C_2_S_BASE + 2350;
inline constexpr MessageType C2S_INTRUDER_SEGMENT = C_2_S_BASE + 2400;
inline constexpr MessageType C2S_CITYTASK_SEGMENT = C_2_S_BASE + 2500;
inline constexpr MessageType C2S_FRIENDS_SEGMENT = C_2_S_BASE + 2600;
inline constexpr MessageType C2S_REWARD_SEGMENT = C_2_S_BASE + 2700;
inline constexpr MessageType C2S_MAIL_SEGMENT = C_2_S_BASE + 2900;
inline constexpr MessageType C2S_WREST_WAR_SEGMENT = C_2_S_BASE + 3000;
inline constexpr MessageType C2S_TREASURE_WAR_SEGMENT = C_2_S_BASE + 3100;
inline constexpr MessageType C2S_CITY_WAR_SEGMENT = C_2_S_BASE + 3200;
inline constexpr MessageType C2S_SUBTASK_SEGMENT = C_2_S_BASE + 3300;
inline constexpr MessageType C2S_BOOKSHOUSE_SEGMENT = C_2_S_BASE + 3400;
inline constexpr MessageType C2S_RECHARGE_SEGMENT = C_2_S_BASE + 3500;
inline constexpr MessageType C2S_DIG_SEGMENT = C_2_S_BASE + 3600;
// Has room for 80 numbers at most, since the next segment starts at offset 3780.
inline constexpr MessageType C2S_ESCAPE_KILL_SEGMENT = C_2_S_BASE + 3700;
// Squeezed in before the daily tasks at offset 3800, which leaves it 20 numbers: 3844 to 3863.
inline constexpr MessageType C2S_CROSS_BRIDGE_SEGMENT = C_2_S_BASE + 3780;
inline constexpr MessageType C2S_DAILYTASK_SEGMENT = C_2_S_BASE + 3800;
inline constexpr MessageType C2S_XINFA_SEGMENT = C_2_S_BASE + 3900;
inline constexpr MessageType C2S_DRIFT_SEGMENT = C_2_S_BASE + 4000;
inline constexpr MessageType C2S_FISH_SEGMENT = C_2_S_BASE + 4100;
inline constexpr MessageType C2S_ACTIVITY_SEGMENT = C_2_S_BASE + 4300;
inline constexpr MessageType C2S_TOWER_SEGMENT = C_2_S_BASE + 4400;
// Shares its hundred with the mall, which starts 50 numbers later.
inline constexpr MessageType C2S_ROULETTE_SEGMENT = C_2_S_BASE + 4500;
inline constexpr MessageType C2S_MALL_SEGMENT = C_2_S_BASE + 4550;
inline constexpr MessageType C2S_ALLI_SEGMENT = C_2_S_BASE + 4700;
inline constexpr MessageType C2S_SUITSTONE_SEGMENT = C_2_S_BASE + 4800;
inline constexpr MessageType C2S_ONLINE_ACTIVITY_SEGMENT = C_2_S_BASE + 4900;
inline constexpr MessageType C2S_INHERIT_SEGMENT = C_2_S_BASE + 5000;
inline constexpr MessageType C2S_SCENE_SEGMENT = C_2_S_BASE + 5100;
inline constexpr MessageType C2S_SUB_SKILL_SEGMENT = C_2_S_BASE + 5200;
inline constexpr MessageType C2S_SECTS_SEGMENT = C_2_S_BASE + 5300;
inline constexpr MessageType C2S_SHAKEREWARD_SEGMENT = C_2_S_BASE + 5400;
inline constexpr MessageType C2S_TRAVEL_SEGMENT = C_2_S_BASE + 5500;
inline constexpr MessageType C2S_ACTIVENESS_SEGMENT = C_2_S_BASE + 5600;
inline constexpr MessageType C2S_OPENSERVERREWARD_SEGMENT = C_2_S_BASE + 5700;
inline constexpr MessageType C2S_CHAMPION_SEGMENT = C_2_S_BASE + 5800;
inline constexpr MessageType C2S_MINEBATTLE_SEGMENT = C_2_S_BASE + 5900;
inline constexpr MessageType C2S_FUND_SEGMENT = C_2_S_BASE + 6000;
inline constexpr MessageType C2S_GOLDEGG_SEGMENT = C_2_S_BASE + 6100;
// Offsets 6200 to 6399 are given to no feature in this list, in either direction.
inline constexpr MessageType C2S_HUNTBIRDS_SEGMENT = C_2_S_BASE + 6400;
// From here on offsets are sparse: 7000, 7100 and 7200, then 7900 for the last segment.
inline constexpr MessageType C2S_COMMON_SEGMENT = C_2_S_BASE + 7000;
inline constexpr MessageType C2S_COST_SEGMENT = C_2_S_BASE + 7100;
inline constexpr MessageType C2S_UTIL_SEGMENT = C_2_S_BASE + 7200;
// The highest request segment, 64 + 7900 = 7964. `MessageType` has to hold this and the still
// higher reply numbers.
inline constexpr MessageType C2S_PKELITE_SEGMENT = C_2_S_BASE + 7900;

// Reply numbers count from 2112, so a reply segment lies 2048 above the request segment of the
// same offset.
inline constexpr MessageType S2C_LOGIN_SEGMENT = S_2_C_BASE + 0;
inline constexpr MessageType S2C_MAP_SEGMENT = S_2_C_BASE + 100;
inline constexpr MessageType S2C_EQUIPMENT_SEGMENT = S_2_C_BASE + 200;
inline constexpr MessageType S2C_HERO_SEGMENT = S_2_C_BASE + 300;
inline constexpr MessageType S2C_SKILL_SEGMENT = S_2_C_BASE + 400;
inline constexpr MessageType S2C_BATTLE_SEGMENT = S_2_C_BASE + 600;
inline constexpr MessageType S2C_INSTANCE_SEGMENT = S_2_C_BASE + 700;
// 2112 + 800 = 2912. This takes the offset that chat has among the requests, which is why the chat
// replies stand elsewhere.
inline constexpr MessageType S2C_GANG_SEGMENT = S_2_C_BASE + 800;
// 2112 + 1000 = 3112, where the matching requests are at offset 1400.
inline constexpr MessageType S2C_ESTATE_SEGMENT = S_2_C_BASE + 1000;
inline constexpr MessageType S2C_TASK_SEGMENT = S_2_C_BASE + 1100;
inline constexpr MessageType S2C_CDTIME_SEGMENT = S_2_C_BASE + 1600;
inline constexpr MessageType S2C_ARENA_SEGMENT = S_2_C_BASE + 1700;
inline constexpr MessageType S2C_BOSS_SEGMENT = S_2_C_BASE + 1800;
// No request segment has the offset 1900; this one exists for replies alone.
inline constexpr MessageType S2C_REFRESH_SEGMENT = S_2_C_BASE + 1900;
inline constexpr MessageType S2C_FOSSICK_SEGMENT = S_2_C_BASE + 2100;
// As with the requests, 50 numbers are all there is before inner force at offset 2350.
inline constexpr MessageType S2C_MERCHANT_SEGMENT = S_2_C_BASE + 2300;
inline constexpr MessageType S2C_INNERFORCE_SEGMENT = S_2_C_BASE + 2350;
inline constexpr MessageType S2C_INTRUDER_SEGMENT = S_2_C_BASE + 2400;
inline constexpr MessageType S2C_CITYTASK_SEGMENT = S_2_C_BASE + 2500;
inline constexpr MessageType S2C_FRIENDS_SEGMENT = S_2_C_BASE + 2600;
inline constexpr MessageType S2C_REWARD_SEGMENT = S_2_C_BASE + 2700;
inline constexpr MessageType S2C_MAIL_SEGMENT = S_2_C_BASE + 2900;
inline constexpr MessageType S2C_WREST_WAR_SEGMENT = S_2_C_BASE + 3000;
inline constexpr MessageType S2C_TREASURE_WAR_SEGMENT = S_2_C_BASE + 3100;
inline constexpr MessageType S2C_CITY_WAR_SEGMENT = S_2_C_BASE + 3200;
inline constexpr MessageType S2C_SUBTASK_SEGMENT = S_2_C_BASE + 3300;
inline constexpr MessageType S2C_BOOKSHOUSE_SEGMENT = S_2_C_BASE + 3400;
inline constexpr MessageType S2C_RECHARGE_SEGMENT = S_2_C_BASE + 3500;
inline constexpr MessageType S2C_DIG_SEGMENT = S_2_C_BASE + 3600;
inline constexpr MessageType S2C_ESCAPE_KILL_SEGMENT = S_2_C_BASE + 3700;
// Same offset as the requests, but spelt `CROSSBRIDGE`, without the underscore of
// `C2S_CROSS_BRIDGE_SEGMENT`. A search for one spelling misses the other.
inline constexpr MessageType S2C_CROSSBRIDGE_SEGMENT = S_2_C_BASE + 3780;
inline constexpr MessageType S2C_DAILYTASK_SEGMENT = S_2_C_BASE + 3800;
inline constexpr MessageType S2C_XINFA_SEGMENT = S_2_C_BASE + 3900;
inline constexpr MessageType S2C_DRIFT_SEGMENT = S_2_C_BASE + 4000;
inline constexpr MessageType S2C_FISH_SEGMENT = S_2_C_BASE + 4100;
inline constexpr MessageType S2C_ACTIVITY_SEGMENT = S_2_C_BASE + 4300;
inline constexpr MessageType S2C_TOWER_SEGMENT = S_2_C_BASE + 4400;
inline constexpr MessageType S2C_ROULETTE_SEGMENT = S_2_C_BASE + 4500;
// 2112 + 4550 = 6662, only 50 above the start of the roulette's replies at 6612.
inline constexpr MessageType S2C_MALL_SEGMENT = S_2_C_BASE + 4550;
inline constexpr MessageType S2C_ALLI_SEGMENT = S_2_C_BASE + 4700;
inline constexpr MessageType S2C_SUITSTONE_SEGMENT = S_2_C_BASE + 4800;
inline constexpr MessageType S2C_ONLINE_ACTIVITY_SEGMENT = S_2_C_BASE + 4900;
inline constexpr MessageType S2C_INHERIT_SEGMENT = S_2_C_BASE + 5000;
inline constexpr MessageType S2C_SCENE_SEGMENT = S_2_C_BASE + 5100;
inline constexpr MessageType S2C_SUB_SKILL_SEGMENT = S_2_C_BASE + 5200;
inline constexpr MessageType S2C_SECTS_SEGMENT = S_2_C_BASE + 5300;
inline constexpr MessageType S2C_SHAKEREWARD_SEGMENT = S_2_C_BASE + 5400;
inline constexpr MessageType S2C_TRAVEL_SEGMENT = S_2_C_BASE + 5500;
inline constexpr MessageType S2C_ACTIVENESS_SEGMENT = S_2_C_BASE + 5600;
inline constexpr MessageType S2C_OPENSERVERREWARD_SEGMENT = S_2_C_BASE + 5700;
inline constexpr MessageType S2C_CHAMPION_SEGMENT = S_2_C_BASE + 5800;
// 2112 + 5888 = 8000. This is the one offset in the list that is no multiple of ten, so it cannot
// be worked out from the request side, where chat is at 800.
inline constexpr MessageType S2C_CHAT_SEGMENT = S_2_C_BASE + 5888;
inline constexpr MessageType S2C_MINEBATTLE_SEGMENT = S_2_C_BASE + 5900;
inline constexpr MessageType S2C_FUND_SEGMENT = S_2_C_BASE + 6000;
inline constexpr MessageType S2C_GOLDEGG_SEGMENT = S_2_C_BASE + 6100;
// Singular here, while the request constant is `C2S_HUNTBIRDS_SEGMENT`; the offset is the same.
inline constexpr MessageType S2C_HUNTBIRD_SEGMENT = S_2_C_BASE + 6400;
inline constexpr MessageType S2C_COMMON_SEGMENT = S_2_C_BASE + 7000;
inline constexpr MessageType S2C_COST_SEGMENT = S_2_C_BASE + 7100;
inline constexpr MessageType S2C_UTIL_SEGMENT = S_2_C_BASE + 7200;
// The highest segment of all: 2112 + 7900 = 10012.
inline constexpr MessageType S2C_PKELITE_SEGMENT = S_2_C_BASE + 7900;

// Where a segment ends. The features whose own headers name their end keep it there.
inline constexpr MessageType C2S_LOGIN_SEGMENT_END = C2S_LOGIN_SEGMENT + 100;
// An end is the first number that no longer belongs to the segment: 164 + 100 = 264, which is
// `C2S_EQUIPMENT_SEGMENT` itself. A test for membership is therefore `start <= type && type <
// end`.
inline constexpr MessageType C2S_MAP_SEGMENT_END = C2S_MAP_SEGMENT + 100;
inline constexpr MessageType C2S_SKILL_SEGMENT_END = C2S_SKILL_SEGMENT + 100;
inline constexpr MessageType C2S_INSTANCE_SEGMENT_END = C2S_INSTANCE_SEGMENT + 100;
inline constexpr MessageType C2S_CHAT_SEGMENT_END = C2S_CHAT_SEGMENT + 100;
// 1264 + 100 = 1364, a hundred short of the estate requests at 1464.
inline constexpr MessageType C2S_GANGS_SEGMENT_END = C2S_GANGS_SEGMENT + 100;
inline constexpr MessageType C2S_ESTATE_SEGMENT_END = C2S_ESTATE_SEGMENT + 100;
inline constexpr MessageType C2S_CDTIME_SEGMENT_END = C2S_CDTIME_SEGMENT + 100;
inline constexpr MessageType C2S_ARENA_SEGMENT_END = C2S_ARENA_SEGMENT + 100;
inline constexpr MessageType C2S_BOSS_SEGMENT_END = C2S_BOSS_SEGMENT + 100;
inline constexpr MessageType C2S_FOSSICK_SEGMENT_END = C2S_FOSSICK_SEGMENT + 100;
// 50 and not 100: 2364 + 50 = 2414 is exactly where inner force starts, and anything wider would
// fail the check below.
inline constexpr MessageType C2S_MERCHANT_SEGMENT_END = C2S_MERCHANT_SEGMENT + 50;
// 2414 + 50 = 2464, the start of `C2S_INTRUDER_SEGMENT`.
inline constexpr MessageType C2S_INNERFORCE_SEGMENT_END = C2S_INNERFORCE_SEGMENT + 50;
inline constexpr MessageType C2S_FRIENDS_SEGMENT_END = C2S_FRIENDS_SEGMENT + 100;
inline constexpr MessageType C2S_REWARD_SEGMENT_END = C2S_REWARD_SEGMENT + 100;
inline constexpr MessageType C2S_CITY_WAR_SEGMENT_END = C2S_CITY_WAR_SEGMENT + 100;
inline constexpr MessageType C2S_SUBTASK_SEGMENT_END = C2S_SUBTASK_SEGMENT + 100;
inline constexpr MessageType C2S_BOOKSHOUSE_SEGMENT_END = C2S_BOOKSHOUSE_SEGMENT + 100;
inline constexpr MessageType C2S_RECHARGE_SEGMENT_END = C2S_RECHARGE_SEGMENT + 100;
inline constexpr MessageType C2S_DIG_SEGMENT_END = C2S_DIG_SEGMENT + 100;
// 3764 + 50 = 3814. A width of 100 would run over the bridge requests, which start at 3844.
inline constexpr MessageType C2S_ESCAPE_KILL_SEGMENT_END = C2S_ESCAPE_KILL_SEGMENT + 50;
inline constexpr MessageType C2S_DAILYTASK_SEGMENT_END = C2S_DAILYTASK_SEGMENT + 100;
inline constexpr MessageType C2S_XINFA_SEGMENT_END = C2S_XINFA_SEGMENT + 100;
inline constexpr MessageType C2S_FISH_SEGMENT_END = C2S_FISH_SEGMENT + 100;
inline constexpr MessageType C2S_TOWER_SEGMENT_END = C2S_TOWER_SEGMENT + 100;
// 4564 + 50 = 4614, the start of the mall. The reply side gives the roulette 100 instead, so the
// two widths are not copies of each other.
inline constexpr MessageType C2S_ROULETTE_SEGMENT_END = C2S_ROULETTE_SEGMENT + 50;
// 4614 + 50 = 4664, so the mall fills the second half of the roulette's hundred and stops there.
inline constexpr MessageType C2S_MALL_SEGMENT_END = C2S_MALL_SEGMENT + 50;
inline constexpr MessageType C2S_ALLI_SEGMENT_END = C2S_ALLI_SEGMENT + 100;
inline constexpr MessageType C2S_INHERIT_SEGMENT_END = C2S_INHERIT_SEGMENT + 100;
inline constexpr MessageType C2S_SUB_SKILL_SEGMENT_END = C2S_SUB_SKILL_SEGMENT + 100;
inline constexpr MessageType C2S_SECTS_SEGMENT_END = C2S_SECTS_SEGMENT + 100;
inline constexpr MessageType C2S_SHAKEREWARD_SEGMENT_END = C2S_SHAKEREWARD_SEGMENT + 100;
inline constexpr MessageType C2S_TRAVEL_SEGMENT_END = C2S_TRAVEL_SEGMENT + 100;
inline constexpr MessageType C2S_ACTIVENESS_SEGMENT_END = C2S_ACTIVENESS_SEGMENT + 100;
inline constexpr MessageType C2S_CHAMPION_SEGMENT_END = C2S_CHAMPION_SEGMENT + 100;
inline constexpr MessageType C2S_FUND_SEGMENT_END = C2S_FUND_SEGMENT + 100;
inline constexpr MessageType C2S_GOLDEGG_SEGMENT_END = C2S_GOLDEGG_SEGMENT + 100;
inline constexpr MessageType C2S_HUNTBIRDS_SEGMENT_END = C2S_HUNTBIRDS_SEGMENT + 100;
// 7064 + 10 = 7074. The narrow width is not forced by a neighbour, since the next segment starts
// at 7164.
inline constexpr MessageType C2S_COMMON_SEGMENT_END = C2S_COMMON_SEGMENT + 10;
inline constexpr MessageType C2S_COST_SEGMENT_END = C2S_COST_SEGMENT + 10;
inline constexpr MessageType C2S_UTIL_SEGMENT_END = C2S_UTIL_SEGMENT + 100;

// 2112 + 100 = 2212, again the start of the next segment, `S2C_MAP_SEGMENT`.
inline constexpr MessageType S2C_LOGIN_SEGMENT_END = S2C_LOGIN_SEGMENT + 100;
inline constexpr MessageType S2C_MAP_SEGMENT_END = S2C_MAP_SEGMENT + 100;
inline constexpr MessageType S2C_EQUIPMENT_SEGMENT_END = S2C_EQUIPMENT_SEGMENT + 100;
inline constexpr MessageType S2C_SKILL_SEGMENT_END = S2C_SKILL_SEGMENT + 100;
inline constexpr MessageType S2C_INSTANCE_SEGMENT_END = S2C_INSTANCE_SEGMENT + 100;
inline constexpr MessageType S2C_GANG_SEGMENT_END = S2C_GANG_SEGMENT + 100;
// 3112 + 100 = 3212, which is where the task replies begin.
inline constexpr MessageType S2C_ESTATE_SEGMENT_END = S2C_ESTATE_SEGMENT + 100;
inline constexpr MessageType S2C_ARENA_SEGMENT_END = S2C_ARENA_SEGMENT + 100;
inline constexpr MessageType S2C_BOSS_SEGMENT_END = S2C_BOSS_SEGMENT + 100;
inline constexpr MessageType S2C_REFRESH_SEGMENT_END = S2C_REFRESH_SEGMENT + 100;
inline constexpr MessageType S2C_FOSSICK_SEGMENT_END = S2C_FOSSICK_SEGMENT + 100;
// 4412 + 50 = 4462, the start of the inner force replies; the same split of a hundred as on the
// request side.
inline constexpr MessageType S2C_MERCHANT_SEGMENT_END = S2C_MERCHANT_SEGMENT + 50;
inline constexpr MessageType S2C_INNERFORCE_SEGMENT_END = S2C_INNERFORCE_SEGMENT + 50;
inline constexpr MessageType S2C_FRIENDS_SEGMENT_END = S2C_FRIENDS_SEGMENT + 100;
inline constexpr MessageType S2C_REWARD_SEGMENT_END = S2C_REWARD_SEGMENT + 100;
inline constexpr MessageType S2C_CITY_WAR_SEGMENT_END = S2C_CITY_WAR_SEGMENT + 100;
inline constexpr MessageType S2C_SUBTASK_SEGMENT_END = S2C_SUBTASK_SEGMENT + 100;
inline constexpr MessageType S2C_BOOKSHOUSE_SEGMENT_END = S2C_BOOKSHOUSE_SEGMENT + 100;
inline constexpr MessageType S2C_RECHARGE_SEGMENT_END = S2C_RECHARGE_SEGMENT + 100;
inline constexpr MessageType S2C_DIG_SEGMENT_END = S2C_DIG_SEGMENT + 100;
// 5812 + 50 = 5862, which stays clear of the bridge replies at 5892.
inline constexpr MessageType S2C_ESCAPE_KILL_SEGMENT_END = S2C_ESCAPE_KILL_SEGMENT + 50;
inline constexpr MessageType S2C_DAILYTASK_SEGMENT_END = S2C_DAILYTASK_SEGMENT + 100;
inline constexpr MessageType S2C_FISH_SEGMENT_END = S2C_FISH_SEGMENT + 100;
inline constexpr MessageType S2C_TOWER_SEGMENT_END = S2C_TOWER_SEGMENT + 100;
// 6612 + 100 = 6712, which is also the end of the mall's replies. A number from 6662 to 6711
// passes a range test for either feature, so code that sorts replies by range must ask for the
// mall first.
inline constexpr MessageType S2C_ROULETTE_SEGMENT_END = S2C_ROULETTE_SEGMENT + 100;
// 6662 + 50 = 6712.
inline constexpr MessageType S2C_MALL_SEGMENT_END = S2C_MALL_SEGMENT + 50;
inline constexpr MessageType S2C_ALLI_SEGMENT_END = S2C_ALLI_SEGMENT + 100;
inline constexpr MessageType S2C_INHERIT_SEGMENT_END = S2C_INHERIT_SEGMENT + 100;
inline constexpr MessageType S2C_SUB_SKILL_SEGMENT_END = S2C_SUB_SKILL_SEGMENT + 100;
inline constexpr MessageType S2C_SECTS_SEGMENT_END = S2C_SECTS_SEGMENT + 100;
inline constexpr MessageType S2C_SHAKEREWARD_SEGMENT_END = S2C_SHAKEREWARD_SEGMENT + 100;
inline constexpr MessageType S2C_TRAVEL_SEGMENT_END = S2C_TRAVEL_SEGMENT + 100;
inline constexpr MessageType S2C_ACTIVENESS_SEGMENT_END = S2C_ACTIVENESS_SEGMENT + 100;
inline constexpr MessageType S2C_CHAMPION_SEGMENT_END = S2C_CHAMPION_SEGMENT + 100;
inline constexpr MessageType S2C_FUND_SEGMENT_END = S2C_FUND_SEGMENT + 100;
inline constexpr MessageType S2C_HUNTBIRD_SEGMENT_END = S2C_HUNTBIRD_SEGMENT + 100;
// The anti-addiction and the cost segments are ten numbers wide.
inline constexpr MessageType S2C_COMMON_SEGMENT_END = S2C_COMMON_SEGMENT + 10;
// 9212 + 10 = 9222.
inline constexpr MessageType S2C_COST_SEGMENT_END = S2C_COST_SEGMENT + 10;
// 9312 + 100 = 9412, the highest end that this header names.
inline constexpr MessageType S2C_UTIL_SEGMENT_END = S2C_UTIL_SEGMENT + 100;

/// Segments in the order of their numbers, none running into the next.
constexpr bool segmentsApart(std::initializer_list<std::pair<MessageType, MessageType>> segments) {
    // The end of the last segment accepted so far. It starts at 0, below every base, so the first
    // pair is held back only by its own width.
    MessageType reached = 0;
    // Each pair is compared with the one before it alone. That is enough because the ends can only
    // grow, but it also means that a pair listed out of order fails even when it overlaps nothing.
    for (const auto& [start, end] : segments) {
        // A start equal to `reached` passes, since ends are exclusive: login ends at 164 and the
        // map starts at 164. The second test turns away an empty or reversed segment. Example:
        // after a segment that ends at 6712, one that starts at 6662 gives false.
        if (start < reached || end <= start) return false;
        reached = end;
    }
    // An empty list also ends here and counts as apart.
    return true;
}
// Checked while compiling, so it costs nothing at run time. It covers the request segments whose
// ends are named above; one without an end here, such as equipment, is not compared with its
// neighbours. A new pair has to be inserted by number, not appended. Requests and replies are
// checked in separate lists because their number ranges overlap.
static_assert(segmentsApart({{C2S_LOGIN_SEGMENT, C2S_LOGIN_SEGMENT_END},
                             {C2S_MAP_SEGMENT, C2S_MAP_SEGMENT_END},
                             {C2S_SKILL_SEGMENT, C2S_SKILL_SEGMENT_END},
                             {C2S_INSTANCE_SEGMENT, C2S_INSTANCE_SEGMENT_END},
                             {C2S_CHAT_SEGMENT, C2S_CHAT_SEGMENT_END},
                             {C2S_GANGS_SEGMENT, C2S_GANGS_SEGMENT_END},
                             {C2S_ESTATE_SEGMENT, C2S_ESTATE_SEGMENT_END},
                             {C2S_CDTIME_SEGMENT, C2S_CDTIME_SEGMENT_END},
                             {C2S_ARENA_SEGMENT, C2S_ARENA_SEGMENT_END},
                             {C2S_BOSS_SEGMENT, C2S_BOSS_SEGMENT_END},
                             {C2S_FOSSICK_SEGMENT, C2S_FOSSICK_SEGMENT_END},
                             {C2S_MERCHANT_SEGMENT, C2S_MERCHANT_SEGMENT_END},
                             {C2S_INNERFORCE_SEGMENT, C2S_INNERFORCE_SEGMENT_END},
                             {C2S_FRIENDS_SEGMENT, C2S_FRIENDS_SEGMENT_END},
                             {C2S_REWARD_SEGMENT, C2S_REWARD_SEGMENT_END},
                             {C2S_CITY_WAR_SEGMENT, C2S_CITY_WAR_SEGMENT_END},
                             {C2S_SUBTASK_SEGMENT, C2S_SUBTASK_SEGMENT_END},
                             {C2S_BOOKSHOUSE_SEGMENT, C2S_BOOKSHOUSE_SEGMENT_END},
                             {C2S_RECHARGE_SEGMENT, C2S_RECHARGE_SEGMENT_END},
                             {C2S_DIG_SEGMENT, C2S_DIG_SEGMENT_END},
                             {C2S_ESCAPE_KILL_SEGMENT, C2S_ESCAPE_KILL_SEGMENT_END},
                             {C2S_DAILYTASK_SEGMENT, C2S_DAILYTASK_SEGMENT_END},
                             {C2S_XINFA_SEGMENT, C2S_XINFA_SEGMENT_END},
                             {C2S_FISH_SEGMENT, C2S_FISH_SEGMENT_END},
                             {C2S_TOWER_SEGMENT, C2S_TOWER_SEGMENT_END},
                             {C2S_ROULETTE_SEGMENT, C2S_ROULETTE_SEGMENT_END},
                             {C2S_MALL_SEGMENT, C2S_MALL_SEGMENT_END},
                             {C2S_ALLI_SEGMENT, C2S_ALLI_SEGMENT_END},
                             {C2S_INHERIT_SEGMENT, C2S_INHERIT_SEGMENT_END},
                             {C2S_SUB_SKILL_SEGMENT, C2S_SUB_SKILL_SEGMENT_END},
                             {C2S_SECTS_SEGMENT, C2S_SECTS_SEGMENT_END},
                             {C2S_SHAKEREWARD_SEGMENT, C2S_SHAKEREWARD_SEGMENT_END},
                             {C2S_TRAVEL_SEGMENT, C2S_TRAVEL_SEGMENT_END},
                             {C2S_ACTIVENESS_SEGMENT, C2S_ACTIVENESS_SEGMENT_END},
                             {C2S_CHAMPION_SEGMENT, C2S_CHAMPION_SEGMENT_END},
                             {C2S_FUND_SEGMENT, C2S_FUND_SEGMENT_END},
                             {C2S_GOLDEGG_SEGMENT, C2S_GOLDEGG_SEGMENT_END},
                             {C2S_HUNTBIRDS_SEGMENT, C2S_HUNTBIRDS_SEGMENT_END},
                             {C2S_COMMON_SEGMENT, C2S_COMMON_SEGMENT_END},
                             {C2S_COST_SEGMENT, C2S_COST_SEGMENT_END},
                             {C2S_UTIL_SEGMENT, C2S_UTIL_SEGMENT_END}}));
// The roulette's replies are given a hundred numbers, over the mall's that follow; they use seven.
static_assert(segmentsApart({{S2C_LOGIN_SEGMENT, S2C_LOGIN_SEGMENT_END},
                             {S2C_MAP_SEGMENT, S2C_MAP_SEGMENT_END},
                             {S2C_EQUIPMENT_SEGMENT, S2C_EQUIPMENT_SEGMENT_END},
                             {S2C_SKILL_SEGMENT, S2C_SKILL_SEGMENT_END},
                             {S2C_INSTANCE_SEGMENT, S2C_INSTANCE_SEGMENT_END},
                             {S2C_GANG_SEGMENT, S2C_GANG_SEGMENT_END},
                             {S2C_ESTATE_SEGMENT, S2C_ESTATE_SEGMENT_END},
                             {S2C_ARENA_SEGMENT, S2C_ARENA_SEGMENT_END},
                             {S2C_BOSS_SEGMENT, S2C_BOSS_SEGMENT_END},
                             {S2C_REFRESH_SEGMENT, S2C_REFRESH_SEGMENT_END},
                             {S2C_FOSSICK_SEGMENT, S2C_FOSSICK_SEGMENT_END},
                             {S2C_MERCHANT_SEGMENT, S2C_MERCHANT_SEGMENT_END},
                             {S2C_INNERFORCE_SEGMENT, S2C_INNERFORCE_SEGMENT_END},
                             {S2C_FRIENDS_SEGMENT, S2C_FRIENDS_SEGMENT_END},
                             {S2C_REWARD_SEGMENT, S2C_REWARD_SEGMENT_END},
                             {S2C_CITY_WAR_SEGMENT, S2C_CITY_WAR_SEGMENT_END},
                             {S2C_SUBTASK_SEGMENT, S2C_SUBTASK_SEGMENT_END},
                             {S2C_BOOKSHOUSE_SEGMENT, S2C_BOOKSHOUSE_SEGMENT_END},
                             {S2C_RECHARGE_SEGMENT, S2C_RECHARGE_SEGMENT_END},
                             {S2C_DIG_SEGMENT, S2C_DIG_SEGMENT_END},
                             {S2C_ESCAPE_KILL_SEGMENT, S2C_ESCAPE_KILL_SEGMENT_END},
                             {S2C_DAILYTASK_SEGMENT, S2C_DAILYTASK_SEGMENT_END},
                             {S2C_FISH_SEGMENT, S2C_FISH_SEGMENT_END},
                             {S2C_TOWER_SEGMENT, S2C_TOWER_SEGMENT_END},
                             {S2C_MALL_SEGMENT, S2C_MALL_SEGMENT_END},
                             {S2C_ALLI_SEGMENT, S2C_ALLI_SEGMENT_END},
                             {S2C_INHERIT_SEGMENT, S2C_INHERIT_SEGMENT_END},
                             {S2C_SUB_SKILL_SEGMENT, S2C_SUB_SKILL_SEGMENT_END},
                             {S2C_SECTS_SEGMENT, S2C_SECTS_SEGMENT_END},
                             {S2C_SHAKEREWARD_SEGMENT, S2C_SHAKEREWARD_SEGMENT_END},
                             {S2C_TRAVEL_SEGMENT, S2C_TRAVEL_SEGMENT_END},
                             {S2C_ACTIVENESS_SEGMENT, S2C_ACTIVENESS_SEGMENT_END},
                             {S2C_CHAMPION_SEGMENT, S2C_CHAMPION_SEGMENT_END},
                             {S2C_FUND_SEGMENT, S2C_FUND_SEGMENT_END},
                             {S2C_HUNTBIRD_SEGMENT, S2C_HUNTBIRD_SEGMENT_END},
                             {S2C_COMMON_SEGMENT, S2C_COMMON_SEGMENT_END},
                             {S2C_COST_SEGMENT, S2C_COST_SEGMENT_END},
                             {S2C_UTIL_SEGMENT, S2C_UTIL_SEGMENT_END}}));

// Bounds of texts in bytes: the width of the field in a request, or the most that is read of it in a reply.
inline constexpr int MAX_LOGIN_NAME_LEN = 180;
// Counts bytes, so a name in a multibyte encoding holds fewer than 60 characters.
inline constexpr int MAX_ROLE_NAME_LEN = 60;
// Also bounds `charac_name` in `OtherPlayerHeroes`. It is half of `MAX_ROLE_NAME_LEN`, so swapping
// the two changes how much of a name is kept, or the width of a request.
inline constexpr int MAX_ACCOUNT_NAME_LEN = 30;
inline constexpr int MAX_PEER_ID_LEN = 30;
inline constexpr int MAX_TEAM_ID_LEN = 60;
// Spelt `LENG`, like the flag's bound below, where the other texts have `LEN`.
inline constexpr int MAX_GANG_NAME_LENG = 18;
inline constexpr int MAX_GANG_FLAG_LENG = 3;
inline constexpr int MAX_DECLEAR_CONTENT_LEN = 60;
inline constexpr int MAX_GIFT_TICKET_LEN = 50;
// An MD5 digest has 16 bytes, and two hexadecimal digits for each make 32 characters. No
// terminating zero is counted.
inline constexpr int MD5_LEN = 32;

// Bounds of lists.
inline constexpr int MAX_ARRAY_MEMBER_COUNT = 9;
// Counts rows, not bytes, as do the other bounds in this group.
inline constexpr int MAX_REWARD_BOX_COUNT = 4;
inline constexpr int MAX_REWARD_ITEM_COUNT = 18;
inline constexpr int MAX_HANG_ITEM_COUNT = 20;
// `OtherPlayerItem` does not use this bound for its attributes but its own, larger one of 40.
inline constexpr int EQUIP_MAX_ATTR_COUNT = 10;
inline constexpr int MAX_MCITEM_COUNT = 8;
inline constexpr int MAX_PEER_COUNT = 10;
// The three report bounds are spelt `AREAN`, while the segments have `ARENA`; search for both.
inline constexpr int AREAN_MAX_REPORT_COUNT = 10;
inline constexpr int AREAN_MAX_RECEIVER_COUNT = 10;
// Smaller than `AREAN_MAX_REPORT_COUNT`, so a buffer or loop sized for one list does not suit the
// other.
inline constexpr int AREAN_MAX_FIRST_REPORT_COUNT = 3;
inline constexpr int MAX_FOSSICK_BOX_COUNT = 16;
inline constexpr int MAX_FOSSICK_OWNER_LOG_COUNT = 10;
inline constexpr int MAX_FISH_BAIT_COUNT = 20;
inline constexpr int MAX_FISH_TYPE_COUNT = 100;
inline constexpr int MAX_FEED_COUNT = 10;
inline constexpr int MAX_PET_COUNT = 1;
// Twice the 50 that `MAX_OTHER_PET_SUIT_COUNT` allows in the record of another player.
inline constexpr int MAX_PET_SUIT_COUNT = 100;
inline constexpr int DRIFT_MAX_TEAM_COUNT = 100;
inline constexpr int DRIFT_TEAM_MEMBER_MAX = 5;
inline constexpr int DRIFT_MAX_SCENE_COUNT = 10;
inline constexpr int DRIFT_NPC_MEMBER_MAX = 10;
// Equals `DRIFT_MAX_SCENE_COUNT` times `DRIFT_NPC_MEMBER_MAX`, 10 * 10, but is written as a number
// of its own. Changing either of those does not move it.
inline constexpr int DRIFT_NPC_TOTAL_MAX = 100;
inline constexpr int DRIFT_REWARD_ITEM_MAX = 4;

}  // namespace ink
