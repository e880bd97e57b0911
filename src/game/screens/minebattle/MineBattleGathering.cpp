// The mine battle's boxes: drawn, changed and used up, walked up to and gathered with the player's bar, and the
// mining bars of the other players.
#include <cmath>

#include <fmt/format.h>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_minebattle.h"
#include "game/screens/minebattle/MineBattleLayer.h"
#include "game/screens/minebattle/MineBattleWidgets.h"
#include "game/state/RequestQueue.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/Scene.h"

namespace ink {
namespace {

constexpr Size BOX{52, 40.5};
constexpr double BOX_FRAME_SECONDS = 0.1, MINED_FRAME_SECONDS = 0.1;
constexpr double MINING_TICK = 0.1;
/// The bar over the player's head.
constexpr double BAR_OVER_FEET = 92;

const MineMaterialConfig* boxRow(std::int8_t type) {
    return g_mineBattle->materials.find(type);
}

/// "Silver*1000、<item>*10": what a box of the type gives, with the list's comma of the edition.
std::string rewardText(const MineMaterialConfig& row) {
    const ItemConfig* item = g_items.find(row.reward.item.id);
    return joinWords({commonText("common.label.money"), "*", formatWhole(row.reward.money), "、",
                      fmt::format("{}*{}", item ? item->itemName : "", row.reward.item.count)});
}

}  // namespace

bool MineBattleLayer::drawsBox(std::int32_t boxId) const {
    const auto found = drawnBoxes.find(boxId);
    return found != drawnBoxes.end() && found->second;
}

void MineBattleLayer::materialsListed(const std::vector<std::int32_t>& ids) {
    for (const std::int32_t id : ids) {
        const auto box = g_mineBattle_store.boxes.find(id);
        if (box != g_mineBattle_store.boxes.end() && !drawsBox(id)) createMaterialBox(box->second);
    }
}

void MineBattleLayer::createMaterialBox(const MineBattleMaterialInfo& box) {
    const Point place = pointToMobile({double(box.x), double(box.y)});
    const std::int32_t id = box.id;
    auto& item = boxLayer->add<Button>(BOX, [this, id] { gatherOrCancel(id); })
                     .anchored(Anchor::Center)
                     .at(place)
                     .z(depthOf(place));
    if (box.type > 1) {
        item.add<DynamicActionSprite>(fmt::format("Effect/132016{}", box.type - 1), BOX_FRAME_SECONDS)
            .at(BOX.width / 2, BOX.height / 2);
    } else {
        item.add<DynamicSprite>("UI/ui_4_225_1.png").sized(BOX).anchored(Anchor::BottomLeft);
    }
    drawnBoxes[id] = item;
}

void MineBattleLayer::boxChanged(const MineBoxChange& change) {
    // The tip of a box that has been used tells of uses it no longer has; and it would stand over the map when the
    // box is gone.
    if (boxTip && tippedBox == change.id) boxTip->removeFromParent();
    // A box that is gone is never drawn, also when the server first tells of it then.
    if (change.added) {
        const auto found = g_mineBattle_store.boxes.find(change.id);
        if (!change.gone && found != g_mineBattle_store.boxes.end()) createMaterialBox(found->second);
        return;
    }
    if (!change.gone || !drawsBox(change.id)) return;
    drawnBoxes[change.id]->removeFromParent();
    drawnBoxes.erase(change.id);
}

void MineBattleLayer::gatherOrCancel(std::int32_t boxId) {
    // Tapping the box that is being gathered, walked up to or asked for changes nothing, so that a second tap before
    // the start's answer asks for no second start; once its gathering is over, the box is tapped afresh, so that a box
    // with uses left can be gathered again.
    const bool startWaits = !startsAsked.empty() && startsAsked.back() == boxId;
    if (chosenBox == boxId && (bar || boxPending || startWaits)) {
        sameBox = true;
        return;
    }
    sameBox = false;
    cancelGathering();
    chosenBox = boxId;
    boxPending = true;
    if (!ownAvatar() || !drawsBox(boxId)) return;
    approach(drawnBoxes[boxId]->position(), [this] {
        if (!boxPending) return;
        boxPending = false;
        gather_start();
    });
}

void MineBattleLayer::gather_start() {
    if (!chosenBox) return;
    const auto box = g_mineBattle_store.boxes.find(*chosenBox);
    if (box != g_mineBattle_store.boxes.end() && drawsBox(*chosenBox)) {
        if (const MineMaterialConfig* row = boxRow(box->second.type)) {
            std::vector<TextRun> lines;
            const std::string text = commonText("MINE_BATTLE_8", rewardText(*row), row->score, box->second.leftTime);
            for (const std::string& line : compomentsSepByString(text, "<br>")) lines.push_back({line, Color::WHITE});
            TipLayer& tip = TipLayer::showMsgListTip(lines);
            tip.setPosition(ground().position() + drawnBoxes[*chosenBox]->position());
            tip.keepOnScreen();
            boxTip = tip;
            tippedBox = *chosenBox;
        }
    }
    const MapAvatar* own = ownAvatar();
    if (!own) return;
    if (const int pause = countdowns->gatherPauseLeft(); pause > 0) return showTip("MINE_BATTLE_9", pause);
    keepForReply(startsAsked, *chosenBox);
    send(Packet_C2S_MineBattle_Start{.source_id = *chosenBox});
}

void MineBattleLayer::gather_startResult(MineBattleResult result) {
    // An answer to no start books nothing.
    const std::optional<std::int32_t> asked = takeOldest(startsAsked);
    if (!asked) return;
    if (result == MineBattleResult::GatherRefused) return showTip("RESULT_MINE_BATTLE_6");
    // A start answered after the player chose another box, or open ground, opens no bar for the newer choice: that
    // box's own start is answered in its turn.
    if (result != MineBattleResult::Ok || chosenBox != asked) return;
    const auto box = g_mineBattle_store.boxes.find(*asked);
    const MapAvatar* own = ownAvatar();
    const MineMaterialConfig* row = box == g_mineBattle_store.boxes.end() ? nullptr : boxRow(box->second.type);
    if (!row || !own) return;
    if (bar) bar->close();
    const std::int64_t ownId = own->info.id;
    // The bar lies on a layer of its own over the whole map, its head-up display included; it outlives the map only
    // until its next tick.
    const Handle<MineBattleLayer> layer{*this};
    Scene& scene = runningScene();
    bar = scene.add<MineBattleWorkBar>(
        scene.toLocal(toScreen(ground().position() + own->position() + Point{0, BAR_OVER_FEET})), row->mineCd,
        [] { send(Packet_C2S_MineBattle_Stop{}); },
        [layer, ownId] {
            const MinerState* state = layer ? layer->miner(ownId) : nullptr;
            return state && state->maxMineCD > 0;
        },
        [layer] { return layer && layer->sameBox; });
}

void MineBattleLayer::gather_cancelResult(MineBattleResult result) {
    if (result == MineBattleResult::Ok) showTip("MINE_BATTLE_6");
}

void MineBattleLayer::gatherMineResult(MineBattleResult result) {
    if (result == MineBattleResult::GatherFailed) return showTip("RESULT_MINE_BATTLE_7");
    if (result != MineBattleResult::Ok) return;
    if (MapAvatar* own = ownAvatar()) {
        auto& effect = own->add<DynamicActionSprite>().anchored(Anchor::Bottom).at(own->width() / 2, 0).z(3);
        effect.play("Effect/1320160",
                    playedOnce(effect, MINED_FRAME_SECONDS, [&effect] { effect.removeFromParent(); }));
    }
    showTip("MINE_BATTLE_7", g_mineBattle_store.minedScore);
}

void MineBattleLayer::cancelGathering() {
    if (bar) bar->cancel();
}

void MineBattleLayer::updateMineStatus() {
    for (const auto& [id, figure] : g_role_list()) {
        if (figure->info.isOwn()) continue;
        MinerState& state = miners[id];
        MineBarNode& mining = figure->mineBar();
        if (state.maxMineCD <= 0) {
            mining.setVisible(false);
            continue;
        }
        mining.setVisible(true);
        state.maxMineCD -= MINING_TICK;
        const double fraction = state.mineCD > 0 ? state.maxMineCD / state.mineCD : 0;
        mining.setPercent(fraction, std::to_string(static_cast<int>(std::ceil(state.maxMineCD))));
    }
}

}  // namespace ink
