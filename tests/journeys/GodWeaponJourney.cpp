#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_godweapon.h"
#include "game/protocol/protocol_s2c_godweapon.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/activity/DailyLayer.h"
#include "game/screens/battle/BattleField.h"
#include "game/screens/battle/ChallengeResults.h"
#include "game/screens/battle/PetFigure.h"
#include "game/screens/battle/TeamBattleLayer.h"
#include "game/screens/godweapon/GraveStrategyDialog.h"
#include "game/screens/godweapon/MagicArmsLayer.h"
#include "game/screens/godweapon/MagicArmsLayerGrave.h"
#include "game/screens/godweapon/SacrificeDialog.h"
#include "game/state/ChatBus.h"
#include "game/state/GodWeaponStore.h"
#include "game/state/GraveStore.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xmlUtils.h"
#include "game/tables/xml_godWeapon.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_pet_suit.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/ScrollView.h"
#include "sandbox/Belongings.h"
#include "sandbox/Pets.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

class GodWeaponJourney : public Journey {
protected:
    void openGodWeapons() {
        tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
        waitFor<DailyLayer>();
        tap(picture("UI/654_1.png"));
    }
};

TEST_BOTH_EDITIONS(GodWeaponJourney, TheWindowShowsTheFollowedWeaponAndRaisesIt) {
    enterGameAsVeteran();
    openGodWeapons();
    const Node& window = waitFor<MagicArmsLayer>();
    EXPECT_EQ(runningScene().childByTag(MAGICARMS_LAYER_TAG), &window);
    EXPECT_TRUE(shows(text(data_Utils_xmlUtils_getGodWeaponById(1)->name)));
    EXPECT_TRUE(shows("godWeapon.label.unfollow"));
    EXPECT_TRUE(shows(text("450/900")));
    screenshot("godweapon/window");
    {
        // The skill button's caption stands on one line, and the button keeps clear of the weapon's name above it.
        const auto* caption = dynamic_cast<const Label*>(text("godWeapon.label.buff").in(window).find());
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->layout().lines.size(), 1U);
        const auto* name = dynamic_cast<const Label*>(
            text(data_Utils_xmlUtils_getGodWeaponById(1)->name).near(text("godWeapon.label.buff")).find());
        ASSERT_NE(name, nullptr);
        constexpr double GAP = 2;
        const Rect nameLetters = name->toScreenTransform()(name->letterArea());
        EXPECT_LE(caption->parent()->parent()->screenBounds().top() + GAP, nameLetters.y);
    }

    // A paid suppression asks first; the next price follows the server's count.
    const double gold = g_leadHero.golds;
    tap("GOD_WEAPON_24");
    EXPECT_TRUE(shows(containing(commonText("GOD_WEAPON_4", 5))));
    tap("common.label.no");
    EXPECT_EQ(server.count<c2S_SuppressGodWeapon>(), 0);
    tap("GOD_WEAPON_24");
    tap("common.label.yes");
    EXPECT_EQ(server.last<c2S_SuppressGodWeapon>().god_weapon_id, 1);
    EXPECT_EQ(g_leadHero.golds, gold - 5);
    EXPECT_TRUE(shows(text("470/900")));

    // Twenty items cross the level: the dialog closes with the tip of what they gave.
    const int held = getCurrentItemCount(SACRIFICE_ITEM_ID);
    tap("GOD_WEAPON_5");
    waitFor<SacrificeDialog>();
    EXPECT_TRUE(shows(containing(std::to_string(held))));
    screenshot("godweapon/sacrifice");
    // Emptied, the box stays empty, at the end of the typing too, and sends nothing.
    const auto& box = dynamic_cast<const CountField&>(waitFor(a<CountField>()));
    type(a<CountField>(), "");
    EXPECT_EQ(box.text(), "");
    tap("GOD_WEAPON_2");
    EXPECT_EQ(server.count<c2S_SacrificeGodWeapon>(), 0);
    type(a<CountField>(), "999999");
    EXPECT_TRUE(shows(text(std::to_string(held)).in(a<CountField>())));
    type(a<CountField>(), "20");
    tap("GOD_WEAPON_2");
    waitUntilGone(a<SacrificeDialog>());
    EXPECT_EQ(server.last<c2S_SacrificeGodWeapon>().sacrifice_count, 20);
    EXPECT_TRUE(tipped(joinWords({commonText("GOD_WEAPON_20", 20, g_items.at(SACRIFICE_ITEM_ID).itemName),
                                  commonText("GOD_WEAPON_21", 2), commonText("GOD_WEAPON_22", 440)})));
    screenshot("godweapon/sacrificed");
    EXPECT_TRUE(shows(picture("UI/ui_4_300_4.png")));
    EXPECT_TRUE(shows(text("10/1600")));

    tap("godWeapon.label.unfollow");
    EXPECT_EQ(godWeaponInfo->followGodWeaponId, 0);
    EXPECT_TRUE(shows("godWeapon.label.follow"));

    // The top level has no bar and takes nothing more.
    tap(picture("UI/weaponIcon_101.png"));
    EXPECT_FALSE(shows("GOD_WEAPON_5"));
    EXPECT_FALSE(shows(text("0/0")));
    tap("godWeapon.label.buff");
    EXPECT_TRUE(shows(a<TipLayer>()));
    screenshot("godweapon/top");
    tapAt({5, 5});

    // Without the gold for a paid suppression nothing is sent.
    tap(picture("UI/weaponIcon_1.png"));
    setGold(0);
    record().golds = 0;
    tap("GOD_WEAPON_24");
    tap("common.label.yes");
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));
    EXPECT_EQ(server.count<c2S_SuppressGodWeapon>(), 1);
}

// Answers that come after their wait has run out book the weapons, and leave what the player went on to: the weapon
// chosen since stays shown, and a sacrifice dialog opened since stays open, with no tip of the other's answer.
TEST_F(GodWeaponJourney, LateAnswersLeaveTheWeaponAndTheDialogThePlayerWentOnTo) {
    enterGameAsVeteran();
    openGodWeapons();
    waitFor<MagicArmsLayer>();
    const int gold = static_cast<int>(g_leadHero.golds);
    answerAfterThePlayerWentOn<c2S_SuppressGodWeapon>(
        [&] {
            tap("GOD_WEAPON_24");
            tap("common.label.yes");
        },
        GOD_WEAPON_TIMEOUT + 1, [&] { tap(picture("UI/weaponIcon_101.png")); },
        Packet_S2C_SuppressGodWeapon{.weapon = SuppressedWeapon{.god_weapon_id = 1,
                                                                .god_weapon_level = 3,
                                                                .god_weapon_exp = 470,
                                                                .current_gold = gold - 5,
                                                                .suppress_count = 2}});
    advance(1);
    EXPECT_EQ(findOwnedGodWeapon(1)->exp, 470);
    EXPECT_EQ(g_leadHero.golds, gold - 5);
    // The top-level weapon chosen since is still the one shown: it takes no sacrifice.
    EXPECT_FALSE(shows("GOD_WEAPON_5"));

    tap(picture("UI/weaponIcon_1.png"));
    tap("GOD_WEAPON_5");
    waitFor<SacrificeDialog>();
    answerAfterThePlayerWentOn<c2S_SacrificeGodWeapon>(
        [&] { tap("GOD_WEAPON_2"); }, GOD_WEAPON_TIMEOUT + 1,
        [&] {
            tapClose(a<SacrificeDialog>());
            waitUntilGone(a<SacrificeDialog>());
            tap("GOD_WEAPON_5");
            waitFor<SacrificeDialog>();
        },
        Packet_S2C_SacrificeGodWeapon{.weapon = SacrificedWeapon{.god_weapon_id = 1,
                                                                 .god_weapon_level = 3,
                                                                 .cost_item_id = SACRIFICE_ITEM_ID,
                                                                 .cost_item_count = 1,
                                                                 .add_exp = 20,
                                                                 .god_weapon_current_exp = 490}});
    advance(1);
    EXPECT_EQ(findOwnedGodWeapon(1)->exp, 490);
    EXPECT_TRUE(shows(text("490/900")));
    EXPECT_TRUE(shows(a<SacrificeDialog>()));
    EXPECT_FALSE(tipped(joinWords({commonText("GOD_WEAPON_20", 1, g_items.at(SACRIFICE_ITEM_ID).itemName), "",
                                   commonText("GOD_WEAPON_22", 20)})));
}

// Answers that come after their wait has run out, while the player stayed where he asked, are booked there and told
// no more: the refused suppression tips nothing, and the sacrifice leaves its dialog open.
TEST_F(GodWeaponJourney, LateAnswersTellNothingWhereThePlayerStayed) {
    enterGameAsVeteran();
    openGodWeapons();
    waitFor<MagicArmsLayer>();
    const auto stay = [] {};
    answerAfterThePlayerWentOn<c2S_SuppressGodWeapon>(
        [&] {
            tap("GOD_WEAPON_24");
            tap("common.label.yes");
        },
        GOD_WEAPON_TIMEOUT + 1, stay, Packet_S2C_SuppressGodWeapon{.result = SuppressResult::NotEnoughGold});
    advance(1);
    EXPECT_FALSE(tipped("common.label.notEnoughGold"));

    tap("GOD_WEAPON_5");
    waitFor<SacrificeDialog>();
    answerAfterThePlayerWentOn<c2S_SacrificeGodWeapon>(
        [&] { tap("GOD_WEAPON_2"); }, GOD_WEAPON_TIMEOUT + 1, stay,
        Packet_S2C_SacrificeGodWeapon{.weapon = SacrificedWeapon{.god_weapon_id = 1,
                                                                 .god_weapon_level = 3,
                                                                 .cost_item_id = SACRIFICE_ITEM_ID,
                                                                 .cost_item_count = 1,
                                                                 .add_exp = 20,
                                                                 .god_weapon_current_exp = 470}});
    advance(1);
    EXPECT_EQ(findOwnedGodWeapon(1)->exp, 470);
    EXPECT_TRUE(shows(a<SacrificeDialog>()));
    EXPECT_FALSE(tipped(joinWords({commonText("GOD_WEAPON_20", 1, g_items.at(SACRIFICE_ITEM_ID).itemName), "",
                                   commonText("GOD_WEAPON_22", 20)})));
}

TEST_BOTH_EDITIONS(GodWeaponJourney, TheGraveIsFoughtSealBySealAndYieldsItsWeapon) {
    enterGameAsVeteran();
    openGodWeapons();
    tap("godWeapon.label.grave");
    const Node& grave = waitFor<MagicArmsLayerGrave>();
    EXPECT_EQ(runningScene().childByTag(MAGICARMSGRAVE_LAYER_TAG), &grave);
    EXPECT_EQ(server.count<c2S_QueryGodWeaponGrave>(), 1);
    EXPECT_TRUE(shows(text(data_Utils_xmlUtils_getGodWeaponById(2)->name)));
    EXPECT_TRUE(shows("godWeapon.label.back"));
    EXPECT_FALSE(shows("godWeapon.label.pullOut"));
    screenshot("godweapon/grave");

    // Someone else's fight changes nothing.
    tap("boss.label.fightMethod");
    waitFor<GraveStrategyDialog>();
    screenshot("godweapon/strategies");
    tap(text("godWeapon.label.view").nth(0));
    // The fight is the other player's: he leads it, and the role has no part in it.
    const GraveStrategy& guide = graveVisit.strategyTable->plays.at(0);
    waitFor(text(guide.name).in(a<TeamBattleLayer>()));
    EXPECT_FALSE(shows(text(g_leadHero.rolename).in(a<TeamBattleLayer>())));
    tap("battle.label.result");
    waitFor<GraveWonPopup>();
    tap("battle.label.leaveInstance");
    waitFor<MagicArmsLayerGrave>();
    EXPECT_EQ(server.last<c2S_GodWeaponQueryStrategy>().seal_level, 3);

    for (int seal = 3; seal <= 4; ++seal) {
        const std::int32_t antecedents = record().antecedents;
        tap("GOD_WEAPON_0");
        EXPECT_EQ(server.last<c2S_OpenGodWeaponGrave>().seal_level, seal);
        tap("battle.label.result");
        // The popup lists all that the seal pays: its money, its antecedents and its items, as the server paid them.
        const ResourceReward& paid = data_Utils_xmlUtils_getGodWeaponById(2)->sealRewards.at(seal);
        const Target won = a<GraveWonPopup>();
        waitFor(won);
        advance(1);
        EXPECT_TRUE(shows(text("common.label.antecedent").in(won))) << seal;
        EXPECT_TRUE(shows(text(std::to_string(paid.antecedent)).in(won))) << seal;
        EXPECT_TRUE(shows(text(std::to_string(static_cast<int>(paid.money))).in(won))) << seal;
        EXPECT_EQ(record().antecedents - antecedents, paid.antecedent) << seal;
        if (seal == 3) screenshot("godweapon/sealWon");
        tap("battle.label.leaveInstance");
        waitFor<MagicArmsLayerGrave>();
    }
    EXPECT_FALSE(shows("GOD_WEAPON_0"));
    screenshot("godweapon/unsealed");
    tap("godWeapon.label.pullOut");
    EXPECT_EQ(server.last<c2S_OpenGodWeaponGrave>().seal_level, 5);
    tap("battle.label.result");
    tap("battle.label.leaveInstance");
    waitFor<MagicArmsLayer>();
    EXPECT_FALSE(findOpen<MagicArmsLayerGrave>());
    // The tip congratulates the player who freed it, and names the weapon.
    const std::string& weaponName = data_Utils_xmlUtils_getGodWeaponById(2)->name;
    EXPECT_TRUE(tipped(commonText("GOD_WEAPON_23", g_leadHero.rolename, weaponName)));
    // The server tells everyone online, the winner too, on the chat's system line.
    EXPECT_TRUE(std::ranges::any_of(g_chatMsg, [&](const ChatMessage& line) {
        return line.message.find(weaponName) != std::string::npos &&
               line.message.find(g_leadHero.rolename) != std::string::npos;
    }));
    ASSERT_EQ(godWeaponInfo->godWeapons.size(), 3U);
    EXPECT_EQ(godWeaponInfo->godWeapons.back().god_weapon_id, 2);
    EXPECT_TRUE(shows(picture("UI/weaponIcon_2.png")));
}

// The role's pet fights the grave in the suit that it wears, a called one too, and bare once the suit is off.
TEST_F(GodWeaponJourney, TheRolesPetFightsTheGraveInTheSuitItWears) {
    server.playerKind = sandbox::RoleKind::Veteran;
    server.player().state<sandbox::PetYard>().suits.dressed_pet_suit = sandbox::VETERAN_CALLED_SUIT;
    server.player().state<sandbox::RoleRecord>().pet_suit_id = sandbox::VETERAN_CALLED_SUIT;
    enterGame();
    const PetSuitConfig* suit = findPetSuit(sandbox::VETERAN_CALLED_SUIT);
    ASSERT_NE(suit, nullptr);
    const auto ownPet = [this]() -> const BattlePet& {
        const BattleField& field = waitFor<BattleField>();
        const auto ours =
            std::ranges::find_if(field.pets(), [](const auto& pet) { return pet->state().slot == ATTACKER_PET_SLOT; });
        EXPECT_NE(ours, field.pets().end());
        return (*ours)->state();
    };
    openGodWeapons();
    tap("godWeapon.label.grave");
    waitFor<MagicArmsLayerGrave>();
    tap("GOD_WEAPON_0");
    EXPECT_EQ(ownPet().model, "NPCModel/" + suit->fight_model);
    EXPECT_EQ(ownPet().name, suit->name);
    screenshot("godweapon/suitedPet");
    tap("battle.label.result");
    tap("battle.label.leaveInstance");
    waitFor<MagicArmsLayerGrave>();

    server.player().state<sandbox::RoleRecord>().pet_suit_id = 0;
    tap("GOD_WEAPON_0");
    EXPECT_NE(ownPet().model, "NPCModel/" + suit->fight_model) << "the plain pet";
}

// The pull-out meets the three guardians: with two heroes in the formation it is lost, and the grave stays at four.
TEST_BOTH_EDITIONS(GodWeaponJourney, ALostFightKeepsTheSealsAndFreesNothing) {
    enterGameAsVeteran();
    for (OwnedHero& hero : server.player().state<sandbox::Roster>().heroes) {
        if (hero.id == 100006) hero.pos = NOT_IN_FORMATION;
    }
    openGodWeapons();
    tap("godWeapon.label.grave");
    waitFor<MagicArmsLayerGrave>();
    for (int seal = 3; seal <= 4; ++seal) {
        tap("GOD_WEAPON_0");
        tap("battle.label.result");
        tap("battle.label.leaveInstance");
        waitFor<MagicArmsLayerGrave>();
    }
    const std::int32_t antecedents = record().antecedents;
    tap("godWeapon.label.pullOut");
    tap("battle.label.result");
    waitFor<ChallengeLostPopup>();
    EXPECT_FALSE(shows(a<GraveWonPopup>()));
    advance(4);
    screenshot("godweapon/pullOutLost");
    tap("common.label.conform");
    waitUntilGone(a<ChallengeLostPopup>());

    EXPECT_TRUE(shows("godWeapon.label.pullOut"));
    EXPECT_FALSE(godWeaponInfoTemp || resultObj);
    ASSERT_TRUE(graveVisit.godWeaponGraveInfo);
    EXPECT_EQ(graveVisit.godWeaponGraveInfo->god_weapon_id, 2);
    EXPECT_EQ(graveVisit.godWeaponGraveInfo->seal_level, 4);
    EXPECT_EQ(godWeaponInfo->godWeapons.size(), 2U);
    EXPECT_FALSE(tipped("GOD_WEAPON_23"));
    EXPECT_EQ(record().antecedents, antecedents) << "a lost fight pays nothing";

    // Asked again, the server still names the same weapon at the same seal.
    tapClose(a<MagicArmsLayerGrave>());
    ui_Dialog_MagicArmsLayerGrave_Create();
    waitWhileBusy();
    EXPECT_EQ(server.count<c2S_QueryGodWeaponGrave>(), 2);
    EXPECT_EQ(graveVisit.godWeaponGraveInfo->seal_level, 4);
    EXPECT_TRUE(shows("godWeapon.label.pullOut"));
}

// A replay's won popup leaves the grave's fight on show, for the grave; its close button forgets it, so that no later
// fight's result reads it.
TEST_F(GodWeaponJourney, TheCloseButtonForgetsTheReplayOnShow) {
    enterGameAsVeteran();
    ui_Dialog_MagicArmsLayerGrave_Create();
    waitWhileBusy();
    tap("boss.label.fightMethod");
    tap(text("godWeapon.label.view").nth(0));
    tap("battle.label.result");
    waitFor<GraveWonPopup>();
    tap("battle.label.leaveInstance");
    waitFor<MagicArmsLayerGrave>();
    EXPECT_TRUE(godWeaponInfoTemp);
    tapClose(a<MagicArmsLayerGrave>());
    EXPECT_FALSE(findOpen<MagicArmsLayerGrave>());
    EXPECT_FALSE(godWeaponInfoTemp || resultObj);
}

TEST_F(GodWeaponJourney, AGraveReplyAfterTheGraveHasClosedIsBookedAndOpensNothing) {
    enterGame();
    server.holdReplies();
    ui_Dialog_MagicArmsLayerGrave_Create(0);
    waitFor<MagicArmsLayerGrave>();
    EXPECT_FALSE(shows("godWeapon.label.back"));
    MagicArmsLayerGrave::closeCallBack();
    server.releaseReplies();
    settle();
    push(Packet_S2C_GodWeaponQueryStrategy{});
    EXPECT_FALSE(findOpen<MagicArmsLayerGrave>() || findOpen<GraveStrategyDialog>());
    EXPECT_TRUE(graveVisit.godWeaponGraveInfo) << "the late answer to the query is booked";
    EXPECT_TRUE(graveVisit.strategyTable);
}

// Others' fights asked for by a grave that has closed since are kept, and open no list over the grave opened after.
TEST_F(GodWeaponJourney, AStrategyListAfterItsGraveHasClosedOpensNothingOnTheNextGrave) {
    enterGameAsVeteran();
    ui_Dialog_MagicArmsLayerGrave_Create();
    waitWhileBusy();
    answerAfterThePlayerWentOn<c2S_GodWeaponQueryStrategy>(
        [&] { tap("boss.label.fightMethod"); }, 31,
        [&] {
            MagicArmsLayerGrave::closeCallBack();
            settle();
            ui_Dialog_MagicArmsLayerGrave_Create();
            waitWhileBusy();
        },
        Packet_S2C_GodWeaponQueryStrategy{{.weapon_item_id = 1, .player_count = 1, .plays = {{.name = "Late"}}}});
    settle();
    EXPECT_TRUE(findOpen<MagicArmsLayerGrave>());
    EXPECT_FALSE(findOpen<GraveStrategyDialog>());
    ASSERT_TRUE(graveVisit.strategyTable);
    EXPECT_EQ(graveVisit.strategyTable->plays.size(), 1U);
}

// A fight that comes after its grave has closed moves the seals and plays nothing, and a weapon so pulled out is the
// player's; no later fight's result takes it for the grave's.
TEST_F(GodWeaponJourney, AFightAfterTheGraveHasClosedMovesTheSealsAndPlaysNothing) {
    enterGameAsVeteran();
    const std::size_t owned = godWeaponInfo->godWeapons.size();
    for (const char* button : {"GOD_WEAPON_0", "GOD_WEAPON_0", "godWeapon.label.pullOut"}) {
        ui_Dialog_MagicArmsLayerGrave_Create();
        waitWhileBusy();
        server.holdReplies();
        tap(button);
        MagicArmsLayerGrave::closeCallBack();
        server.releaseReplies();
        settle();
        EXPECT_FALSE(shows(a<TeamBattleLayer>())) << button;
        EXPECT_FALSE(godWeaponInfoTemp || resultObj) << button;
    }
    ASSERT_TRUE(graveVisit.godWeaponGraveInfo);
    EXPECT_EQ(graveVisit.godWeaponGraveInfo->god_weapon_id, 3);
    EXPECT_EQ(graveVisit.godWeaponGraveInfo->seal_level, 0);
    ASSERT_EQ(godWeaponInfo->godWeapons.size(), owned + 1);
    EXPECT_EQ(godWeaponInfo->godWeapons.back().god_weapon_id, 2);
}

// The grave draws the seals that the server says are broken: three fires for each, its guardian animated in its smoke
// where the others stand dim, and only the next seal's button, or the pull-out once all four are broken.
TEST_F(GodWeaponJourney, TheGraveDrawsEachBrokenSeal) {
    enterGameAsVeteran();
    server.ignore<c2S_QueryGodWeaponGrave>();
    ui_Dialog_MagicArmsLayerGrave_Create();
    const Target grave = a<MagicArmsLayerGrave>();
    const std::pair<int, const char*> guardians[] = {
        {1020380, "dj"}, {1020377, "dj"}, {1020378, "bz"}, {1020379, "dj"}};
    for (const int broken : {0, 2, 4}) {
        push(Packet_S2C_QueryGodWeaponGrave{.god_weapon_id = 2, .seal_level = broken});
        EXPECT_EQ(countOf(picture("Effect/1320205").in(grave)), 3 * broken) << broken;
        EXPECT_EQ(countOf(picture("Effect/1320204").in(grave)), broken) << broken;
        for (int seal = 0; seal < 4; ++seal) {
            const auto [model, pose] = guardians[seal];
            const Target still = picture(fmt::format("UI/{}_{}0001.png", model, pose)).in(grave);
            EXPECT_EQ(shows(picture(fmt::format("NPCModel/{}_dj", model)).in(grave)), seal < broken) << broken;
            EXPECT_EQ(shows(still), seal >= broken) << broken;
            if (seal >= broken) {
                EXPECT_EQ(waitFor(still).opacity(), 90) << broken;
            }
        }
        EXPECT_EQ(countOf(text("GOD_WEAPON_0").in(grave)), broken < 4 ? 1 : 0) << broken;
        if (broken < 4) {
            const auto [model, pose] = guardians[broken];
            const Rect next = picture(fmt::format("UI/{}_{}0001.png", model, pose)).in(grave).find()->screenBounds();
            EXPECT_NEAR(text("GOD_WEAPON_0").in(grave).find()->screenBounds().center().x, next.center().x, 1)
                << "the button of the next seal";
        }
        EXPECT_EQ(shows(text("godWeapon.label.pullOut").in(grave)), broken == 4) << broken;
    }
}

// The server may name up to thirty players: the rows past the dialog's height scroll into view, each to be watched.
TEST_BOTH_EDITIONS(GodWeaponJourney, ALongStrategyListScrollsToItsLastRow) {
    enterGameAsVeteran();
    ui_Dialog_MagicArmsLayerGrave_Create();
    waitWhileBusy();
    tap("boss.label.fightMethod");
    EXPECT_FALSE(waitFor<GraveStrategyDialog>().closeButton().isVisible()) << "its exit button alone closes it";
    tap("common.label.exit");
    GraveStrategyList list = *graveVisit.strategyTable;
    ASSERT_GE(list.plays.size(), 2U);
    const GraveStrategy last = list.plays[1];
    list.plays.assign(MAX_WEAPON_STRATEGY_COUNT - 1, list.plays[0]);
    list.plays.push_back(last);
    list.player_count = static_cast<std::int8_t>(list.plays.size());
    // The long list answers the grave's own ask.
    server.ignore<c2S_GodWeaponQueryStrategy>();
    tap("boss.label.fightMethod");
    push(Packet_S2C_GodWeaponQueryStrategy{list});
    const Target dialog = a<GraveStrategyDialog>();
    waitFor(dialog);
    EXPECT_TRUE(shows(text("common.label.exit").in(dialog)));
    for (int pull = 0; pull < 6; ++pull) drag(a<ScrollView>().in(dialog), {0, 120});
    advance(1);
    screenshot("godweapon/strategiesScrolled");
    // Only the rows in the view can be tapped, and the last of them is the last player's.
    EXPECT_TRUE(shows(text(last.name).in(dialog)));
    tap(text("godWeapon.label.view").nth(5));
    waitFor(text(last.name).in(a<TeamBattleLayer>()));
    EXPECT_TRUE(godWeaponInfoTemp);
    EXPECT_FALSE(resultObj);
}

// More weapons than the list shows: one arrow under it says so, at the top of the list and at its bottom alike.
TEST_F(GodWeaponJourney, ALongListHasOneArrowUnderIt) {
    enterGameAsVeteran();
    for (const int id : {2, 3, 201, 202})
        godWeaponInfo->godWeapons.push_back({.god_weapon_id = id, .gold_weapon_level = 1});
    openGodWeapons();
    const Target window = a<MagicArmsLayer>();
    waitFor(window);
    EXPECT_TRUE(shows(picture("UI/ui_4_113_3.png").in(window)));
    EXPECT_FALSE(shows(picture("UI/ui_4_113_1.png").in(window)));
    for (int pull = 0; pull < 4; ++pull) drag(a<ScrollView>().in(window), {0, 120});
    advance(1);
    screenshot("godweapon/longListScrolled");
    EXPECT_TRUE(shows(picture("UI/ui_4_113_3.png").in(window)));
    EXPECT_FALSE(shows(picture("UI/ui_4_113_1.png").in(window)));
}

// A ticked box spares the next paid suppression its question; a locked skill says from which level it works; a grave
// whose weapons are all owned yields nothing more, whatever weapons beyond it the player holds.
TEST_F(GodWeaponJourney, TheTickBoxTheLockedSkillAndTheFullGrave) {
    enterGameAsVeteran();
    openGodWeapons();
    const Target window = a<MagicArmsLayer>();
    waitFor(window);
    tap("GOD_WEAPON_24");
    tap("common.alert.notip");
    tap("common.label.yes");
    EXPECT_EQ(server.count<c2S_SuppressGodWeapon>(), 1);
    tap("GOD_WEAPON_24");
    EXPECT_FALSE(shows("common.alert.notip"));
    EXPECT_EQ(server.count<c2S_SuppressGodWeapon>(), 2);

    const GodWeaponConfig& sword = *data_Utils_xmlUtils_getGodWeaponById(1);
    findOwnedGodWeapon(1)->gold_weapon_level = sword.openlvl - 1;
    tap(picture("UI/weaponIcon_1.png"));
    tap("godWeapon.label.buff");
    const auto* locked = dynamic_cast<const Label*>(text(commonText("GOD_WEAPON_26", sword.openlvl)).find());
    ASSERT_NE(locked, nullptr);
    ASSERT_EQ(locked->runs().size(), 1U);
    EXPECT_EQ(locked->runs().front().color, Color::RED);
    tapAt({5, 5});

    EXPECT_FALSE(shows(a<MagicArmsLayerGrave>()));
    for (const int id : {2, 3}) godWeaponInfo->godWeapons.push_back({.god_weapon_id = id, .gold_weapon_level = 1});
    tap("godWeapon.label.grave");
    EXPECT_TRUE(tipped("GOD_WEAPON_25"));
    EXPECT_TRUE(shows(window));
    EXPECT_FALSE(shows(a<MagicArmsLayerGrave>()));
}

}  // namespace
}  // namespace ink::test
