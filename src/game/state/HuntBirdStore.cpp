/*
 * Runs the player's side of the bird hunt: it keeps score, level and arrows, and sends the
 * requests. enterHuntBird opens a visit and leaveHuntBird ends it; between the two,
 * huntBirdState.entered lets the other requests through. Requests that expect one answer at a time
 * pass through a begin call first, and a false result means that nothing was sent.
 */
#include "game/state/HuntBirdStore.h"

#include <numeric>
#include <utility>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_huntbird.h"
#include "game/tables/xml_huntBirds.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"

namespace ink {

// Shuffles the numbers from 1 to count, with one draw deciding every swap. For count 3 and a draw
// of 104, the first step swaps place 3 with itself, the second swaps places 2 and 1, and the
// result is 2, 1, 3.
std::vector<int> getRandDiffrentNums(int count, std::mt19937& random) {
    std::vector<int> order(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 1);
    // Returns before the draw, because a negative count would put the upper bound of the
    // distribution below its lower one.
    if (count <= 0) return order;
    const int drawn = std::uniform_int_distribution<int>(count + 100, 2 * count + 100)(random);
    for (int step = 1; step <= count; ++step) {
        const int last = count - step + 1;
        const int k = drawn % last + 1;
        std::swap(order[static_cast<std::size_t>(k - 1)], order[static_cast<std::size_t>(last - 1)]);
    }
    return order;
}

bool updateScore(HuntBirdInfo& info, int scoreAdd) {
    info.hunt_score = saturatingAdd(info.hunt_score, scoreAdd);
    const auto& areas = g_huntBird->areas;
    const HuntLevelConfig* here = areas.find(info.hunt_Lvl);
    const HuntLevelConfig* next = areas.find(saturatingAdd(info.hunt_Lvl, 1));
    if (!here || !next) return false;
    // Equals asking whether the score has reached the next area's areaExp: with 100 here and 250
    // next, a score of 250 gives 150 against 150 and passes. One call raises the level by one at
    // most.
    if (saturatingDifference(info.hunt_score, here->areaExp) < next->areaExp - here->areaExp) return false;
    info.hunt_Lvl += 1;
    return true;
}

bool enterHuntBird() {
    // Comes first, so that a refused entry leaves the counter and the random sequence of the
    // current visit alone.
    if (!huntBirdState.query.begin({})) return false;
    huntBirdState.entered = true;
    huntBirdState.killsAsked = 0;
    huntBirdState.random.seed(static_cast<std::uint32_t>(Clock::now()));
    send(Packet_c2s_HuntBird_Query_Infos{});
    return true;
}

void leaveHuntBird() {
    huntBirdState.entered = false;
}

bool buyArrows(int count, double wait, Asker field) {
    // begin stands last in the condition, so a call refused for another reason does not leave a
    // request marked as begun.
    if (!huntBirdState.entered || count <= 0 || !huntBirdState.arrows.begin({count, std::move(field)}, wait))
        return false;
    send(Packet_c2s_Buy_Arrow{.count = count});
    return true;
}

bool shootHuntArrow(int arrowType) {
    HuntBirdInfo* info = huntBirdState.info ? &*huntBirdState.info : nullptr;
    if (!huntBirdState.entered || !info || info->arrowCnt < 1) return false;
    // The arrow is taken off at once, without waiting for an answer, so quick shots cannot spend
    // more than the count held here.
    info->arrowCnt -= 1;
    send(Packet_c2s_HuntBird_Shooting{.arrowType = arrowType});
    return true;
}

void reportHuntHit(int arrowType, int birdId) {
    if (!huntBirdState.entered) return;
    // Counts the hits reported since entering; enterHuntBird sets it back to 0.
    huntBirdState.killsAsked += 1;
    // Both numbers travel as signed eight-bit values and have to lie within -128 to 127.
    send(Packet_c2s_HuntBird_KILL{.arrowType = static_cast<std::int8_t>(arrowType),
                                  .birdId = static_cast<std::int8_t>(birdId)});
}

bool killAllHuntBirds(double wait, Asker field) {
    if (!huntBirdState.entered || !huntBirdState.killAll.begin(std::move(field), wait)) return false;
    send(Packet_c2s_Kill_All_Birds{});
    return true;
}

bool callHuntFlock() {
    if (!huntBirdState.entered || !huntBirdState.callFlock.begin({})) return false;
    send(Packet_c2s_Call_Bery{});
    return true;
}

void askHuntFlockTime() {
    // No begin call guards this one, so each call during a visit sends a packet.
    if (huntBirdState.entered) send(Packet_c2s_Req_Reflesh{});
}

bool queryHuntScoreRank(double wait) {
    if (!huntBirdState.entered || !huntBirdState.rank.begin({}, wait)) return false;
    send(Packet_c2s_HuntBird_QueryScoreRank{});
    return true;
}

bool exchangeHuntGoods(int itemId, int count, Asker shop) {
    if (!huntBirdState.entered || count <= 0 || !huntBirdState.exchange.begin({itemId, count, std::move(shop)}))
        return false;
    send(Packet_c2s_BuyItem{.itemID = itemId, .count = count});
    return true;
}

}  // namespace ink
