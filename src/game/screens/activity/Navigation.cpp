/*
 * Turns a destination into the call that opens a feature's window or starts a walk to it. `goTo`
 * first asks `refusesEntry`, then runs one case of its switch; the helpers above it serve
 * destinations that need a check or a second step around the call. Nothing is returned, so a
 * caller cannot learn from `goTo` whether the feature opened: a refused entry or an unmet
 * condition simply ends the call.
 */
#include "game/screens/activity/Navigation.h"

#include "game/formulas/MapIds.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_citywar.h"
#include "game/screens/activity/ActivenessLayer.h"
#include "game/screens/alliance/AllianceLayer.h"
#include "game/screens/arena/ArenaLayer.h"
#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/battlefield/BattlefieldLayer.h"
#include "game/screens/birdhunt/HuntBirdLayer.h"
#include "game/screens/boss/BossLayer.h"
#include "game/screens/championship/ChampionshipLayer.h"
#include "game/screens/city/AutoWalk.h"
#include "game/screens/digging/DigLayer.h"
#include "game/screens/drift/DriftWarLayer.h"
#include "game/screens/estate/EstateLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/gang/GangLayer.h"
#include "game/screens/gangwars/CastellanInfoLayer.h"
#include "game/screens/godweapon/MagicArmsLayerGrave.h"
#include "game/screens/hunt/HuntLayer.h"
#include "game/screens/instances/ChallengeCopyLayer.h"
#include "game/screens/intruder/IntruderLayer.h"
#include "game/screens/lotteries/OpenServerRewardLayer.h"
#include "game/screens/mapevents/EscapeKillLayer.h"
#include "game/screens/minebattle/MineBattleLayer.h"
#include "game/screens/pets/PetLayer.h"
#include "game/screens/sects/SectsPassLayer.h"
#include "game/screens/sects/SubSceneLayer.h"
#include "game/screens/tower/TowerLayer.h"
#include "game/screens/travel/TravelLayer.h"
#include "game/screens/welfare/LoginRewardLayer.h"
#include "game/state/GodWeaponStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_scene.h"

namespace ink {
namespace {

void walkToAllianceBase() {
    // A role whose alliance id is 0 stays where it is and gets no message from here. Otherwise the
    // id is added to the start number, so alliance 7 is reached at `ALLIANCE_ID_START + 7`.
    if (g_leadHero.alliance_id > 0) walkToNpc(ALLIANCE_ID_START + g_leadHero.alliance_id);
}

void openCityWar() {
    // The window opens right after the query is sent, without waiting here for an answer, so it
    // has to cope with data that arrives later.
    send(Packet_C2S_CityWarQuery{});
    CastellanInfoLayer::show();
}

void openGodWeapons() {
    // This test must come first, as the next line reads through `godWeaponInfo`. While there is no
    // info the tap does nothing; with info but an empty weapon list the grave window opens, and
    // with at least one weapon the regular one.
    if (!godWeaponInfo) return;
    if (godWeaponInfo->godWeapons.empty()) return ui_Dialog_MagicArmsLayerGrave_Create(0);
    ui_Dialog_MagicArmsLayer_Create();
}

void openPet() {
    PetLayer::show();
    // The expand menu is told of the pet window just when it is already open. It is not opened for
    // this, and a null result is passed over.
    if (auto* menu = findOpen<ExpandMenuLayer>()) menu->showPetPop(true);
}

}  // namespace

// Refusal is settled before the switch, so no case needs to repeat that check. The switch has no
// default, which lets a compiler warn when a new `Destination` has no case; without one, such a
// destination would silently do nothing.
void goTo(Destination destination) {
    if (refusesEntry(destination)) return;

    using To = Destination;
    switch (destination) {
        // This case and the next open the same window at different tabs. The assistant, itself a
        // tab of that window, follows the calendar's destination while the window is still open.
        case To::Activeness: return ActivenessLayer::open(ActivenessLayer::Tab::Reward);
        case To::ActivityCalendar: return ActivenessLayer::open(ActivenessLayer::Tab::Activity);
        case To::AllianceBase: return walkToAllianceBase();
        case To::AllianceSeal: return AllianceLayer::readForSeal();
        case To::Arena: return ArenaLayer::enter();
        case To::BirdHunt: return HuntBirdLayer::loadHuntBird();
        case To::BookHouse: return ExpandMenuLayer::open(MenuSlot::BookHouse);
        case To::BossLadder: return BossLayer::enter();
        case To::Championship: return ChampionshipLayer::load();
        // Leads to a person on a map instead of opening a window, as do the daily task giver, the
        // seller and the treasure guard.
        case To::CityTaskGiver: return walkToNpc(GANG_CITY_MAP, CITY_TASK_NPC);
        case To::CityWar: return openCityWar();
        case To::DailyTaskGiver: return walkToNpc(MAIN_CITY_MAP, DAILY_TASK_NPC);
        case To::Digging: return DigLayer::loadDig();
        case To::DriftWar: return DriftWarLayer::enter();
        case To::EscapeKill: return EscapeKillLayer::loadEscape();
        case To::Estate: return ExpandMenuLayer::open(MenuSlot::Estate);
        case To::EstateChores: return EstateLayer::subTaskLayerCallBack(EstateLayer::Room::Management, 2);
        case To::EstateWing: return EstateLayer::subTaskLayerCallBack(EstateLayer::Room::Wing, 1);
        case To::EstateWorkshop: return EstateLayer::subTaskLayerCallBack(EstateLayer::Room::Production, 1);
        case To::Fishing: return PetLayer::showFishing();
        // Call and return stand apart here, a form that also suits a call that yields a value,
        // which a void function could not return.
        case To::Foundry: BaseLayer::show(Page::Foundry); return;
        case To::GangTechnology: return GangLayer::showTechnology();
        case To::GodWeapons: return openGodWeapons();
        case To::HeartMethods: return ExpandMenuLayer::open(MenuSlot::HeartMethod);
        case To::InnerForce: return ExpandMenuLayer::open(MenuSlot::InnerForce);
        case To::IntruderDefence: return IntruderLayer::loadIntruder();
        case To::LoginReward: return LoginRewardLayer::show();
        case To::MineBattle: return MineBattleLayer::show();
        case To::OpenInstances: return ExpandMenuLayer::open(MenuSlot::Instances);
        case To::OpenServerReward: return openServerRewardLayer::show();
        case To::Pet: return openPet();
        case To::SectTrials: return SectsPassLayer::show();
        case To::Seller: return walkToNpc(MAIN_CITY_MAP, SELLER_NPC);
        case To::StoryInstances: return walkToStoryInstances();
        case To::Strengthening: return ExpandMenuLayer::open(MenuSlot::Strengthen);
        case To::Tavern: return ExpandMenuLayer::open(MenuSlot::Tavern);
        case To::TeamInstances: return ChallengeCopyLayer::show();
        case To::Tower: return TowerLayer::loadTower();
        case To::Travel: return TravelLayer::loadTravel();
        case To::TreasureGuard: return walkToNpc(GANG_CITY_MAP, TREASURE_GUARD_NPC);
        case To::TreasureHunt: return HuntLayer::checkResource();
        case To::TreasureWar: return TreasureWarLayer::loadTreasureWar();
        case To::WrestWar: return WrestWarLayer::loadWrestWar();
    }
}

// Asking has a visible effect: a refusal shows the tip. A caller that checks here first should
// skip `goTo` on true, or the player gets the tip twice.
bool refusesEntry(Destination destination) {
    // True needs both conditions. With the sect scene open, `SectTrials` is refused but `Tavern`
    // passes; with it closed, `SectTrials` passes too.
    if (destination != Destination::SectTrials || !findOpen<SubSceneLayer>()) return false;
    showTip("sects.label.leaveSects");
    return true;
}

}  // namespace ink
