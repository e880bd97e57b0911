/*
 * Asks the server for another player's heroes and shows them in a window. lookAt() notes who asked
 * and until when, then sends the request; the handler connected at start-up checks that note when
 * the heroes arrive and calls show(), which needs g_otherHeroInfo. In the window, the hero list
 * calls loadTargetHeroEqInfo() with a hero's ID, and that refills the figure box, the level line
 * and the worn items from the shared records.
 */
#include "game/screens/bag/TargetHeroInfoLayer.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/screens/bag/HeroAttrInfoLayer.h"
#include "game/screens/bag/HeroFigureBox.h"
#include "game/screens/chat/ChatLayer.h"
#include "game/screens/heroes/TargetHeroList.h"
#include "game/screens/items/TargetEquipDetailInfoLayer.h"
#include "game/state/HeroLooks.h"
#include "game/state/HeroStore.h"
#include "game/tables/xml_herobeauty.h"
#include "game/tables/xml_heroes.h"
#include "game/toolkit/ItemCell.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Clock.h"
#include "platform/base/Strings.h"

namespace ink {
namespace {

/// The heroes open over the screen that asked for them, while it is still open and the player still waits: a look
/// answered once the player has closed it, or left its scene, or once the wait ran out, opens nothing over what the
/// player went on to; nor does an answer that no look asked for.
const int opensOnAnswer =
    (otherHeroesArrived.connect(Owner::forever(),
                                [](const std::optional<HeroLook>& look) {
                                    // The comparison is strict: a look begun at clock 100 lasts
                                    // until 110, so an answer at 109 can open the window and one
                                    // at 110 cannot.
                                    if (look && Clock::now() < look->until && isStillOpen(look->asker))
                                        TargetHeroInfoLayer::show();
                                }),
     0);

// Serves both as the life of the noted look and as the request's timeout, so the two run out
// together.
constexpr double LOOK_WAIT = 10;
constexpr Size SIZE{248, 296};
// Starts at x 60, which leaves the strip on its left for the hero list placed at x 7.
constexpr Rect HERO_BOX{60, 21, 182, 240};

// Gives the path of the idle animation, or an empty string for a hero that g_heroes does not have.
// A beauty takes the target's own model, with "1010" in its ID turned into "1020"; when that model
// is null, the hero table decides as for the others. The player's own character with an inner
// force round of 3 and a model M gives "NPCModel/M_3_dj", and with round 0 plain "NPCModel/M_dj".
std::string idleAnimationOf(const OtherPlayerHeroes& player, int heroId) {
    if (const BeautyModel* looks = isHeroBeauty(heroId) ? getTargetBeautyModelInfo() : nullptr)
        return fmt::format("NPCModel/{}_dj", replaceAll(looks->modelID, "1010", "1020"));
    const HeroConfig* hero = g_heroes.find(heroId);
    if (!hero) return {};
    if (heroId == ownCharacterOf(player) && player.innerForceRound != 0)
        return fmt::format("NPCModel/{}_{}_dj", hero->model, player.innerForceRound);
    return fmt::format("NPCModel/{}_dj", hero->model);
}

}  // namespace

void TargetHeroInfoLayer::lookAt(const std::string& name) {
    // The look is noted before the request goes out, so that the answer has something to be
    // checked against. When begin() declines, nothing is sent.
    if (!heroLooks.begin({name, Asker(screenOnTop()), Clock::now() + LOOK_WAIT}, LOOK_WAIT)) return;
    sendAndWait<Packet_S2C_GetTargetHeroesItemsResult>(Packet_C2S_GetTargetHeroesDetailByName{name},
                                                       {.timeout = LOOK_WAIT});
}

void TargetHeroInfoLayer::show() {
    // The constructor reads g_otherHeroInfo without a check of its own, so it must not run while
    // that is empty.
    if (g_otherHeroInfo) openScreen<TargetHeroInfoLayer>();
}

TargetHeroInfoLayer::TargetHeroInfoLayer() : Dialog(SIZE, "UI/ui_13_186.png", HeroAttrPopup::Z_ORDER) {
    setTitle(g_otherHeroInfo->charac_name);
    Node& well = panel().add<DynamicScale9Sprite>("UI/ui_13_17.png", HERO_BOX.size()).at(HERO_BOX.center());
    // Leaves a rim of 2 at the left, right and top of the well, and the space below for the level
    // line and the button.
    box = well.add<HeroFigureBox>(HERO_BOX.width - 4).at(2, HERO_BOX.height - 2 - HeroFigureBox::HEIGHT);
    levelLine = well.add<Label>("", 11, TEXT_PLAIN).anchored(Anchor::Left).at(10, 20).fitted(80);
    well.add<TextButton>(buttonPair("UI/ui_7_224"), commonText("GENERAL_DETAIL_PROP"), TargetHeroAttrInfoLayer::show,
                         Size{76, 24})
        .at(136, 20);
    // Added after `box` and `levelLine` are set, because its callback writes to both.
    panel().add<TargetHeroList>([this](int heroId) { loadTargetHeroEqInfo(heroId); }).at(7, HERO_BOX.y);
}

void TargetHeroInfoLayer::onEnter() {
    // Paired with the call in onExit(): without that one, the chat setting would stay off after
    // the window has gone.
    ChatLayer::setEnetrIsEnabled(false);
}

void TargetHeroInfoLayer::onExit() {
    ChatLayer::setEnetrIsEnabled(true);
}

Claim TargetHeroInfoLayer::onTouchBegan(const Touch& touch) {
    // The touch is swallowed in either case, so the one that closes the window does not also act
    // on what lies beneath.
    if (!panel().hitTest(touch.location)) close();
    return Claim::Swallow;
}

void TargetHeroInfoLayer::loadTargetHeroEqInfo(int heroId) {
    if (!g_otherHeroInfo) return;
    const OtherPlayerHeroes& player = *g_otherHeroInfo;
    const auto found = std::ranges::find(player.heroes, heroId, &OtherPlayerHero::hero_id);
    // A hero missing from the player's list is shown with level 1 and the other fields at their
    // defaults, rather than leaving the previous hero's figures up.
    const OtherPlayerHero hero = found == player.heroes.end() ? OtherPlayerHero{.lvl = 1} : *found;
    const RoleBadges badges{player.innerForceRound, player.alliID, player.arena_rank, player.gang_name};

    levelLine->setText(joinWords({commonText("common.text.level"), ":", hero.lvl}));
    // The badges belong to the player, so only the player's own character carries them; other
    // heroes get empty ones.
    box->showName(summarizeTargetHero(player, heroId), heroId == ownCharacterOf(player) ? badges : RoleBadges{});
    showWornItems(heroId);
    box->showPotential(hero.potential);
    box->showFigure(heroId, idleAnimationOf(player, heroId));
    box->showHeartMethod(hero.xinfa_id, hero.xinfa_lvl);
}

void TargetHeroInfoLayer::showWornItems(int heroId) {
    // Comes first, or items of the hero shown before would remain in slots that this one leaves
    // empty.
    box->clearSlots();
    const auto worn = wornBySlot(g_otherHeroItemsInfo, heroId);
    for (int slot = 0; slot < EQUIP_SLOT_COUNT; ++slot) {
        if (!worn[slot]) continue;
        const OtherPlayerItem& item = *worn[slot];
        // The item is captured as a copy, so a later tap does not depend on `worn` or on the
        // shared record still being as it is now. The cell is looked up at the tap, since it does
        // not exist yet here.
        const auto describe = [this, item, slot] {
            markSelected(slot);
            add<TargetEquipDetailInfoLayer>(item).placeNear(*box->slot(slot).findChild<ItemCell>());
        };
        box->slot(slot).add<ItemCell>(item.model_id, item.quality, item.stone_id, describe);
    }
}

void TargetHeroInfoLayer::markSelected(int tapped) {
    // The cells are one menu: the one tapped last keeps its frame, whether its popup is still open or not.
    for (int slot = 0; slot < EQUIP_SLOT_COUNT; ++slot) {
        // Empty slots have no cell and are passed over.
        if (auto* cell = box->slot(slot).findChild<ItemCell>()) cell->setSelected(slot == tapped);
    }
}

const UnlistedScreen<TargetHeroInfoLayer> unlisted{
    "shows another player's heroes, as the server sends them for a look"};

}  // namespace ink
