/*
 * Prices and sends the treasure-hunt requests and plans each beat of an automatic run, all on the
 * shared fossickState. A request is first recorded as pending, or its box marked, and is sent only
 * if that succeeds. Hammers and box levels are not changed here. autoHuntStep sends nothing and
 * changes nothing: it reads the boxes through findBox and the purse through canPayGrow, and leaves
 * its caller to act on the step it returns.
 */
#include "game/state/FossickStore.h"

#include <algorithm>
#include <utility>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_fossick.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_fossickItem.h"
#include "game/tables/xml_goldconfig.h"

namespace ink {

namespace {

constexpr int GROW_GOLD_PRICE = 302, GROW_MUCH_GOLD_PRICE = 303;

}  // namespace

double growPrice(GrowType type) {
    switch (type) {
        case GrowType::Money: return g_fossickItem->costMoney.at(1);
        // Gold prices come from another table than the charge: for Gold this reads entry 302 of
        // g_goldconfig, while growCharge reads costGold at key 2. An edit to one does not move the
        // other.
        case GrowType::Gold: return g_goldconfig.at(GROW_GOLD_PRICE);
        case GrowType::MuchGold: return g_goldconfig.at(GROW_MUCH_GOLD_PRICE);
    }
    return 0;
}

double growCharge(GrowType type) {
    const int key = static_cast<int>(type);
    return type == GrowType::Money ? g_fossickItem->costMoney.at(key) : g_fossickItem->costGold.at(key);
}

bool growPaysGold(GrowType type) {
    return type != GrowType::Money;
}

bool canPayGrow(GrowType type) {
    return (growPaysGold(type) ? g_leadHero.golds : g_leadHero.money) >= growPrice(type);
}

std::vector<int> findBox(int level) {
    std::vector<int> found;
    if (!fossickState.boxInfo) return found;
    for (int number = 1; number <= MAX_FOSSICK_BOX_COUNT; ++number) {
        const HuntBox& box = fossickState.boxInfo->box(number);
        if (box.standing() && box.level >= level) found.push_back(number);
    }
    return found;
}

void startAutoHuntRun(GrowType growType, int level, int endCount) {
    fossickState.runsStarted += 1;
    // Counted up before it is copied, so the first run of a login is number 1 and no two runs
    // share a number.
    fossickState.autoRun =
        AutoHuntRun{.growType = growType, .level = level, .endCount = endCount, .number = fossickState.runsStarted};
    fossickState.autoTotals = {};
}

bool enterTreasureHunt() {
    if (!fossickState.entry.begin({})) return false;
    send(Packet_C2S_FossickEnterNtf{});
    send(Packet_C2S_FossickBaseInfo{});
    return true;
}

bool openHuntBox(int number) {
    if (!fossickState.boxInfo || number < 1 || number > MAX_FOSSICK_BOX_COUNT) return false;
    FossickBoxInfo& board = *fossickState.boxInfo;
    HuntBox& box = board.box(number);
    // The mark stops a second request for the same box. The hammer count does not drop here, so
    // several boxes can be asked for on one held hammer.
    if (box.isClicking || board.cur_count <= 0) return false;
    box.isClicking = true;
    // Boxes count from 1 here but from 0 in the packet: box 16 is sent as 15.
    send(Packet_C2S_FossickOpenBox{.box_index = static_cast<std::int8_t>(number - 1)});
    return true;
}

bool growBoard(GrowType type, Asker asker, double wait) {
    // Noted at sending, because by the time the answer comes this run may have stopped or another
    // may have begun.
    const std::optional<int> run =
        fossickState.autoRun ? std::optional<int>(fossickState.autoRun->number) : std::nullopt;
    if (!fossickState.growth.begin({.type = type, .run = run, .asker = std::move(asker)}, wait)) return false;
    send(Packet_C2S_FossickGrowup{.grow_type = static_cast<std::int8_t>(type)});
    return true;
}

bool useGrowCard(int level, Asker asker) {
    if (!fossickState.growCard.begin({level, std::move(asker)})) return false;
    send(Packet_C2S_FossickUpgrade{.level = static_cast<std::int16_t>(level)});
    return true;
}

bool buyHammers(int count, Asker asker) {
    if (count <= 0 || !fossickState.purchase.begin({count, std::move(asker)})) return false;
    send(Packet_C2S_Fossick_BuyHummber{.count = static_cast<std::int16_t>(count)});
    return true;
}

bool resetBoard() {
    if (!fossickState.reset.begin({})) return false;
    send(Packet_C2S_FossickReset{});
    return true;
}

AutoHuntStep autoHuntStep(const AutoHuntRun& run) {
    using enum AutoHuntStep::Kind;
    const int held = fossickState.boxInfo ? fossickState.boxInfo->cur_count : 0;
    // Without a board, held is 0, so a run that keeps 0 or more hammers stops here.
    if (held <= run.endCount) return {.kind = Stop};
    std::vector<int> candidates = findBox(run.level);
    if (!candidates.empty()) {
        // A box still in flight is skipped but counts: one beat never asks for more than the hammers above the rest.
        const auto wanted = static_cast<std::size_t>(held - run.endCount);
        // With 7 hammers held, 5 to keep and boxes 2, 9 and 11 found, wanted is 2 and only boxes 2
        // and 9 are asked for.
        candidates.resize(std::min(wanted, candidates.size()));
        return {.kind = Open, .boxes = std::move(candidates)};
    }
    // Tested before the purse, so a run whose grow is still under way waits instead of stopping
    // over a shortage.
    if (run.isAutoGrowing) return {.kind = Wait};
    if (!canPayGrow(run.growType)) {
        return {.kind = Stop,
                .tip = growPaysGold(run.growType) ? "common.label.notEnoughGold" : "common.label.notEnoughMoney"};
    }
    return {.kind = Grow};
}

}  // namespace ink
