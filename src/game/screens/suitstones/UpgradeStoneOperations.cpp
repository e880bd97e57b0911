/*
 * Carries out the four changes a player can order for a stone: raise, resolve, set back to level
 * 0, and advance. Each method first drops out, silently or with a tip, when the entry does not
 * qualify. Raising then goes ahead at once, while the other three put a yes-or-no question and act
 * only on a yes. In every case the wait for the matching reply is set up before the request goes
 * out.
 */
#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/suitStones.h"
#include "game/protocol/protocol_s2c_suitstone.h"
#include "game/screens/suitstones/UpgradeStoneLayer.h"
#include "game/state/SuitStoneStore.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/YesOrNo.h"

namespace ink {
namespace {

// How long the busy indicator waits for each kind of reply.
constexpr double UPGRADE_PATIENCE = 10;
constexpr double RESOLVE_PATIENCE = 5;

/// Only an operation that was done ends the wait: a refused one shows nothing and leaves the indicator to its time-out.
template <typename Reply>
void untilDone(double patience) {
    waitUntilDone<Reply>([](const Reply& reply) { return reply.result == SuitStoneResult::Done; },
                         {.timeout = patience});
}

/// "5 级 青岩石": the stone's shown level and its name, as the questions put them after their first words.
std::string levelAndName(SuitStoneId stone, const SuitStoneConfig& model) {
    return joinWords({uncapitalized(commonText("common.text.suitLevel", stone.shownLevel())), model.name});
}

}  // namespace

void UpgradeStoneLayer::upgradeStone(const OwnedStone& entry) {
    // The button is enabled only below the top level with both costs met.
    if (!upgradeCost(entry.stone)) return;
    untilDone<Packet_S2C_SuitStoneUpgradeResult>(UPGRADE_PATIENCE);
    // Raising is the one change open to inlaid stones, so the id of the equipment goes along; it
    // is 0 for a loose stone.
    upgradeSuitStone(entry.stone, entry.item, Asker(*this));
}

void UpgradeStoneLayer::resolveStone(const OwnedStone& entry) {
    if (entry.isInlaid()) return showTip("tip.stone.haveSuited");
    const SuitStoneConfig* model = findStoneModel(entry.stone);
    if (!model) return;
    const std::string question = joinWords(
        {commonText("confirm.stone.resolve"), levelAndName(entry.stone, *model), commonText("common.text.question")});
    // The answer comes later, so the stone is copied into the action: `entry` is only a reference,
    // and the list it may come from can be rebuilt while the question is open.
    confirm(
        question,
        [this, stone = entry.stone] {
            untilDone<Packet_S2C_SuitStoneResolveResult>(RESOLVE_PATIENCE);
            resolveSuitStone(stone, Asker(*this), WaitingAsker(*this, RESOLVE_PATIENCE));
        },
        yesOrNo());
}

void UpgradeStoneLayer::degradeSuitStone(const OwnedStone& entry) {
    if (entry.isInlaid()) return showTip("tip.stone.haveSuited");
    if (entry.stone.level == 0) return showTip("tip.stone.minLevel");
    const SuitStoneConfig* model = findStoneModel(entry.stone);
    // The model needs a row for the present level and one for level 0, the level the stone falls
    // to; without either, nothing is asked.
    if (!model || !findStoneLevel(entry.stone) || !model->levels.find(0)) return;

    const CrystalAmount refund = degradeRefund(*model, entry.stone.level);
    // A crystal missing from the table leaves its name out of the question, but does not stop the
    // degrading.
    const CrystalConfig* crystal = g_suitStone->crystals.find(refund.crystal);
    const std::string question = joinWords(
        {commonText("confirm.stone.degrade"), levelAndName(entry.stone, *model), commonText("confirm.stone.tominLevel"),
         commonText("tip.stone.return"), (crystal ? crystal->name : std::string{}), fmt::format("*{}", refund.count)});
    confirm(
        question,
        [this, stone = entry.stone] {
            untilDone<Packet_S2C_SuitStoneDegradeResult>(RESOLVE_PATIENCE);
            // The `ink::` is needed: inside the class the plain name finds this one-argument
            // member, which hides the free function that sends the request.
            ink::degradeSuitStone(stone, Asker(*this), WaitingAsker(*this, RESOLVE_PATIENCE));
        },
        yesOrNo());
}

void UpgradeStoneLayer::upgradeTospecialStone(const OwnedStone& entry) {
    if (entry.isInlaid()) return showTip("IT_67");
    const SuitStoneConfig* model = findStoneModel(entry.stone);
    // Advances are looked up by the stone's present model, and the row names the item that is used
    // up. A model with no row, or an item that the table lacks, ends here without a question.
    const SuitStoneAdvance* row = g_suitStone->advances.find(entry.stone.model);
    const ItemConfig* item = row ? g_items.find(row->itemid) : nullptr;
    if (!model || !item) return;

    const std::string question =
        commonText("IT_68", fmt::format("{} * {}", item->itemName, row->need_count), model->name, item->itemName);
    confirm(
        question,
        [this, stone = entry.stone] {
            untilDone<Packet_S2C_SuitStoneAdvanceResult>(UPGRADE_PATIENCE);
            advanceSuitStone(stone, Asker(*this), WaitingAsker(*this, UPGRADE_PATIENCE));
        },
        yesOrNo());
}

}  // namespace ink
