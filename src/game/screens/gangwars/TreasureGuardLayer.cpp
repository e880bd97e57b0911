/*
 * Lists the eight treasures in two columns and sends an application to attack the chosen one. The
 * constructor builds the fixed frame once, while updateTask rebuilds the list and the attack
 * button inside the lower box. A tap on an entry stores the treasure's number, which the attack
 * button later reads. Treasure numbers run from 1, but the array of entries is indexed from 0, so
 * each access shifts by one.
 */
#include "game/screens/gangwars/TreasureGuardLayer.h"

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_treasure.h"
#include "game/screens/city/CityNpc.h"
#include "game/state/GangWarStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_treasure.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

// A gang without a city gets no panel and no tip.
void openTreasureGuard(const NpcTalk&) {
    if (g_leadHero.gangCityID > 0) TreasureGuardLayer::show();
}
const NpcScreen opensTreasureGuard{NpcFunction::TreasureGuard, openTreasureGuard};

constexpr Size PANEL{382, 261.5}, LOWER{368.5, 207}, VIEW{360, 170}, ENTRY{151.5, 52}, BUTTON{68.5, 27.5};
constexpr double CONTENT_HEIGHT = 232, ROW_PITCH = 56.5;
const Color CAPTION{255, 255, 204}, TREASURE_NAME{255, 255, 86}, LEVEL{247, 202, 83};
const std::string NORMAL = "UI/ui_13_367_1.png", CHOSEN = "UI/ui_13_367_2.png";

const UnlistedScreen<TreasureGuardLayer> unlisted{"he stands on the gang's city map, for a gang that holds it",
                                                  TreasureGuardLayer::show};

/// The guard's level: 30 for the first treasure, up to 100 for the eighth.
int guardLevel(int treasure) {
    return 20 + 10 * treasure;
}

// The mark needs a war record whose state is neither applying nor ready; in those two states, or
// without a record, no treasure is marked whatever id the record carries.
bool showsHeld(int treasure) {
    if (!g_treasureWarInfo) return false;
    const int state = g_treasureWarInfo->state;
    return state != WAR_APPLYING && state != WAR_READY && g_treasureWarInfo->treasure_id == treasure;
}

}  // namespace

void TreasureGuardLayer::show() {
    if (findOpen<TreasureGuardLayer>()) return;
    openScreen<TreasureGuardLayer>();
}

TreasureGuardLayer::TreasureGuardLayer() : Dialog(PANEL, "UI/ui_13_191.png") {
    setTag(TREASURE_WAR_LAYER_TAG);
    setTitlePicture("UI/270.png");
    panel()
        .add<Label>(commonText("treasure.label.time"), 9, CAPTION)
        .anchored(Anchor::TopRight)
        .at(PANEL.width - 12, PANEL.height - 26)
        .wrapped(150);
    // A caption in the shape of a tab, which does nothing.
    panel()
        .add<TextButton>(
            buttonPair("UI/ui_7_11"), commonText("treasureGuard.label.baozang"), [] {}, BUTTON)
        .captioned(commonText("treasureGuard.label.baozang"), 10, CAPTION)
        .at(50, PANEL.height - 26);
    // Must exist before updateTask runs, which clears it and fills it.
    lower = panel().add<DynamicScale9Sprite>("UI/ui_13_192.png", LOWER).anchored(Anchor::Bottom).at(PANEL.width / 2, 4);
    updateTask();
}

void TreasureGuardLayer::updateTask() {
    // Takes away the old list and the attack button together, since both are added anew below;
    // without this each update would stack another set on top.
    lower->removeAllChildren();
    auto& list = lower->add<ScrollView>(VIEW).anchored(Anchor::BottomLeft).at((LOWER.width - VIEW.width) / 2, 34);
    list.setContentSize({VIEW.width, CONTENT_HEIGHT});
    const TreasureMapConfig* map = g_treasureConfig->find(1);
    for (int treasure = 1; treasure <= TREASURE_COUNT; ++treasure) {
        const double x = treasure % 2 == 1 ? VIEW.width / 4 : VIEW.width * 3 / 4;
        const int row = (treasure - 1) / 2;
        // Odd treasures go left and even ones right, counted from the top. Treasure 5 is in row 2
        // at x = 90, and its centre lies at 232 - 26 - 2 - 113 = 91.
        const double y = CONTENT_HEIGHT - ENTRY.height / 2 - 2 - row * ROW_PITCH;
        auto& entry = list.content()
                          .add<PictureButton>(ButtonArt{NORMAL, CHOSEN}, ENTRY, [this, treasure] { select(treasure); })
                          .at(x, y);
        entries[treasure - 1] = entry;
        Node& face = entry.middle();
        // Without the map or the guard in the table the entry is still built, only without a head
        // in its frame.
        const TreasureGuard* guard = map ? map->guard.find(treasure) : nullptr;
        face.add<DynamicSprite>("UI/ui_4_146.png").sized(42, 42).at(-ENTRY.width / 2 + 26, 0);
        if (guard)
            face.add<DynamicSprite>("HeroHeads/" + guard->head + ".png").sized(36, 36).at(-ENTRY.width / 2 + 26, 0);
        face.add<Label>(commonText("treasure.label.treasure", treasure), 10, TREASURE_NAME)
            .anchored(Anchor::Left)
            .at(-22, 11)
            .fitted(62);
        face.add<Label>("LV." + std::to_string(guardLevel(treasure)), 9, LEVEL).anchored(Anchor::Right).at(68, 11);
        face.add<Label>(commonText("treasure.label.guard", treasure), 9, TEXT_DESCRIPTION)
            .anchored(Anchor::Left)
            .at(-22, -10)
            .fitted(90);
        if (showsHeld(treasure))
            face.add<DynamicSprite>("UI/ui_4_145_4.png").at(-ENTRY.width / 2 + 12, ENTRY.height / 2 - 12);
    }
    list.scrollToStart();
    lower
        ->add<TextButton>(
            buttonPair("UI/ui_7_19"), commonText("treasureGuard.label.gongda"), [this] { attack(); }, BUTTON)
        .captioned(commonText("treasureGuard.label.gongda"), 11, CAPTION)
        .at(LOWER.width / 2, 18);
}

void TreasureGuardLayer::select(int treasure) {
    selection = treasure;
    // Goes through all entries rather than only the tapped one, so that the earlier choice loses
    // its mark.
    for (int at = 0; at < TREASURE_COUNT; ++at) {
        if (entries[at]) entries[at]->setSelected(at == treasure - 1);
    }
}

void TreasureGuardLayer::attack() {
    // Without a choice only a tip appears; nothing is queued or sent.
    if (!selection) return showTip("treasure.label.tip");
    // The asker is queued before the packet goes out, so it is already waiting when an answer
    // comes.
    treasureWarApplications.queue(Asker(*this));
    send(Packet_C2S_TreasureWarApply{*selection});
}

}  // namespace ink
