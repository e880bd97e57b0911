/*
 * Runs a hunt in which a player spends hammers to break boxes for prizes and pays to raise the
 * levels of those boxes. The session's HuntBoard is the state that the handlers share: the boxes,
 * the hammers held, the hammers still for sale, the log and a running beat. A request for the base
 * info sends the whole board, while the other replies tell only the outcome of one action. A
 * handler checks the request before it takes payment and changes the board. Chance is played by
 * the beat, which openBox and grow both advance, so the same requests in the same order give the
 * same results.
 */
#include "sandbox/TreasureHunt.h"

#include <algorithm>
#include <array>

#include "game/protocol/protocol_c2s_fossick.h"
#include "game/protocol/protocol_s2c_fossick.h"
#include "game/tables/xml_fossickItem.h"
#include "game/tables/xml_goldconfig.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

// The key of the price in g_goldconfig, not the price itself.
constexpr int HAMMER_PRICE = 301;
constexpr int TOP_LEVEL = 10;
constexpr std::size_t LOG_LINES = 10;

/// Refusals that the client shows nothing for.
constexpr std::int8_t NO_HAMMER = 2, ALREADY_BROKEN = 5;
constexpr auto GROW_REFUSED = static_cast<FossickGrowResult>(1);

}  // namespace

// A role that is no veteran keeps the defaults of the board. A veteran starts in the middle of a
// hunt, with 12 hammers, 30 more to buy, and the boxes at indexes 3, 8 and 13 already broken. The
// list of levels must have an entry for each box, since it is read by the box's index.
HuntBoard::HuntBoard(Role& role) {
    if (!role.isVeteran()) return;
    held = 12;
    left = 30;
    constexpr std::array<int, 16> levels{7, 3, 5, 1, 2, 8, 4, 6, 1, 5, 2, 9, 3, 1, 6, 2};
    for (std::size_t index = 0; index < boxes.size(); ++index) boxes[index].level = levels[index];
    boxes[3].broken = boxes[8].broken = boxes[13].broken = true;
    log = {{3, 400220, 1}, {5, 400241, 2}, {1, 400061, 1}};
}

namespace {

Packet_S2C_Fossick_Base_Info baseInfo(const HuntBoard& board) {
    Packet_S2C_Fossick_Base_Info info{.left_count = static_cast<std::int16_t>(board.left),
                                      .cur_count = static_cast<std::int16_t>(board.held)};
    for (std::size_t index = 0; index < board.boxes.size(); ++index) {
        // The number sent counts from one, so the box at index 0 goes out as 1 and the one at
        // index 15 as 16.
        info.boxes[index] = {.box_type = static_cast<std::int8_t>(board.boxes[index].level),
                             .item_idx = static_cast<std::int8_t>(1 + index),
                             .is_broken = static_cast<std::int8_t>(board.boxes[index].broken)};
    }
    return info;
}

// Coming and going change nothing on the board; the client gets its contents by asking for the
// base info.
void entered(Session&, const Packet_C2S_FossickEnterNtf&) {}
void left(Session&, const Packet_C2S_FossickExitNtf&) {}

void baseInfoAsked(Session& session, const Packet_C2S_FossickBaseInfo&) {
    const HuntBoard& board = session.state<HuntBoard>();
    session.send(baseInfo(board));
    session.send(Packet_S2C_Fossick_Log_Private{.logs = board.log});
}

void openBox(Session& session, const Packet_C2S_FossickOpenBox& request) {
    HuntBoard& board = session.state<HuntBoard>();
    const auto refuse = [&](std::int8_t why) {
        session.send(
            Packet_S2C_Fossick_Open_Box{.result = static_cast<FossickOpenResult>(why), .index = request.box_index});
    };
    // The index comes from the client and must be checked before it picks a box. One out of range
    // is answered like a broken box.
    if (request.box_index < 0 || request.box_index >= MAX_FOSSICK_BOX_COUNT) return refuse(ALREADY_BROKEN);
    HuntBoardBox& box = board.boxes[static_cast<std::size_t>(request.box_index)];
    if (box.broken) return refuse(ALREADY_BROKEN);
    if (board.held <= 0) return refuse(NO_HAMMER);
    // Prizes are numbered from 1 to 16 and taken in turn: a beat of 15 gives prize 16, and a beat
    // of 16 starts again at prize 1. Only an opening that passed the checks moves the beat.
    const int prizeIndex = 1 + board.beat++ % 16;
    const FossickPrize& prize = g_fossickItem->rewardPic.at(box.level).at(prizeIndex);
    box.broken = true;
    board.held -= 1;
    const FossickLogEntry line{static_cast<std::int8_t>(box.level), prize.itemId,
                               static_cast<std::int16_t>(prize.itemCount)};
    board.log.push_back(line);
    // The oldest line stands at the front. One line is added per opening, so dropping one is
    // enough to keep ten.
    if (board.log.size() > LOG_LINES) board.log.erase(board.log.begin());

    // The client adds the prize to a stack that it holds, and takes a hammer item, by itself; an item it lacks comes
    // by a notice after the reply.
    Inventory& bag = session.state<Inventory>();
    // Asked before the bag changes, because the answer also decides after the reply whether a
    // notice must follow.
    const bool held = bag.findModel(prize.itemId) != nullptr;
    if (held) {
        ItemChangeList quiet;
        bag.give(prize.itemId, prize.itemCount, quiet);
    }
    // Whether a box may be opened depends on board.held alone; the hammer item in the bag goes
    // down with it when there is one.
    if (const ItemInstance* hammer = bag.findModel(400144)) (void)bag.consume(hammer->id, 1);
    session.send(Packet_S2C_Fossick_Open_Box{.result = FossickOpenResult::Opened,
                                             .index = request.box_index,
                                             .item_idx = static_cast<std::int8_t>(prizeIndex)});
    if (!held) giveItem(session, prize.itemId, prize.itemCount);
    countSideTask(session, SideTaskType::TreasureHunt);
    // Everyone hears of the find, the finder too.
    session.sandbox.push(Packet_S2C_Fossick_Log{.entry = line});
}

void reset(Session& session, const Packet_C2S_FossickReset&) {
    HuntBoard& board = session.state<HuntBoard>();
    // Only a board with every box broken starts anew.
    if (std::ranges::any_of(board.boxes, [](const HuntBoardBox& box) { return !box.broken; })) return;
    // Only the boxes are renewed. The hammers, the purchases left, the log and the beat carry
    // over.
    board.boxes.fill(HuntBoardBox{});
    session.send(Packet_S2C_Fossick_Reset{});
}

void buyHammers(Session& session, const Packet_C2S_Fossick_BuyHummber& request) {
    HuntBoard& board = session.state<HuntBoard>();
    RoleRecord& record = session.state<RoleRecord>();
    const auto answer = [&](FossickBuyResult result, int cost = 0, int count = 0) {
        session.send(
            Packet_S2C_Fossick_BuyHummer{.result = result, .cost = cost, .count = static_cast<std::int16_t>(count)});
    };
    if (request.count <= 0) return answer(FossickBuyResult::Refused);
    // The limit is tested before payment, so a refused order costs nothing. With 30 left and 12
    // held, buying 5 leaves 25 to buy and 17 held.
    if (request.count > board.left) return answer(FossickBuyResult::TooMany);
    const int cost = static_cast<int>(request.count * g_goldconfig.at(HAMMER_PRICE));
    if (!record.payGold(cost)) return answer(FossickBuyResult::NotEnoughGold);
    board.left -= request.count;
    board.held += request.count;
    answer(FossickBuyResult::Bought, cost, request.count);
}

/// Standing boxes mostly rise, now and then one keeps its level or breaks; broken ones now and then come back.
FossickGrowth growthOf(const HuntBoardBox& box, int turn) {
    if (box.broken) return turn % 3 == 0 ? FossickGrowth::NewBox : FossickGrowth::Kept;
    // Tested before the turn is looked at, so growth can't lift a box past the top level.
    if (box.level >= TOP_LEVEL) return FossickGrowth::Kept;
    // Four turns of six raise the box whatever its level. On turn 11 the remainder is 5, so a box
    // of level 3 breaks while one of level 2 still rises.
    switch (turn % 6) {
        case 4: return FossickGrowth::Kept;
        case 5: return box.level >= 3 ? FossickGrowth::Broke : FossickGrowth::Rose;
        default: return FossickGrowth::Rose;
    }
}

void grow(Session& session, const Packet_C2S_FossickGrowup& request) {
    HuntBoard& board = session.state<HuntBoard>();
    RoleRecord& record = session.state<RoleRecord>();
    const int type = request.grow_type;
    // Type 1 is paid in money, types 2 and 3 in gold, and type 3 also needs VIP level 5. Other
    // types are refused here, before they reach the cost tables.
    if (type < 1 || type > 3 || (type == 3 && record.vip_level < 5)) {
        return session.send(Packet_S2C_FossickGrowupResult{.result = GROW_REFUSED});
    }
    const bool paid = type == 1 ? record.payMoney(g_fossickItem->costMoney.at(type))
                                : record.payGold(g_fossickItem->costGold.at(type));
    if (!paid) return session.send(Packet_S2C_FossickGrowupResult{.result = GROW_REFUSED});
    Packet_S2C_FossickGrowupResult reply{.result = FossickGrowResult::Ok};
    const int turn = board.beat++;
    for (std::size_t index = 0; index < board.boxes.size(); ++index) {
        HuntBoardBox& box = board.boxes[index];
        // The index is added so that neighbours stand at different points of the cycle: with a
        // turn of 4, box 0 gets turn 4 and box 1 gets turn 5.
        const FossickGrowth growth = growthOf(box, turn + static_cast<int>(index));
        if (growth == FossickGrowth::Rose) box.level += 1;
        if (growth == FossickGrowth::Broke) box.broken = true;
        if (growth == FossickGrowth::NewBox) box = HuntBoardBox{};
        // The client matches these to the boxes by position, so a box that stays as it was needs
        // its entry too.
        reply.box_status.push_back(growth);
    }
    session.send(reply);
}

/// The grow cards by the level that they give.
int cardFor(int level) {
    switch (level) {
        case 6: return 401012;
        case 7: return 401019;
        case 8: return 401013;
        case 9: return 401020;
        case 10: return 401014;
        default: return 0;
    }
}

void upgrade(Session& session, const Packet_C2S_FossickUpgrade& request) {
    HuntBoard& board = session.state<HuntBoard>();
    const int card = cardFor(request.level);
    const auto refuse = [&] {
        session.send(Packet_S2C_FossickUpgradeResult{.result = GROW_REFUSED, .level = request.level});
    };
    // A card must not lower or merely repeat a standing box: with one at level 7, a card for 7 is
    // refused and one for 8 may pass. Broken boxes don't count.
    const bool tooHigh = std::ranges::any_of(
        board.boxes, [&](const HuntBoardBox& box) { return !box.broken && box.level >= request.level; });
    // Taking the card must stay the last test, since it is the one that changes the bag; the
    // earlier refusals then leave the card with the player.
    if (card == 0 || tooHigh || !takeItem(session, card)) return refuse();
    // Broken boxes are replaced as well, so the whole board ends up at one level.
    for (HuntBoardBox& box : board.boxes) box = HuntBoardBox{.level = request.level};
    session.send(Packet_S2C_FossickUpgradeResult{.result = FossickGrowResult::Ok, .level = request.level});
}

// Each handler is registered by the function alone; the packet type in its second parameter tells
// which request it answers.
const Feature treasureHunt([](Sandbox& sandbox) {
    sandbox.on(entered);
    sandbox.on(left);
    sandbox.on(baseInfoAsked);
    sandbox.on(openBox);
    sandbox.on(reset);
    sandbox.on(buyHammers);
    sandbox.on(grow);
    sandbox.on(upgrade);
});

}  // namespace
}  // namespace ink::sandbox
