#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_citywar.h"
#include "game/protocol/protocol_c2s_gang.h"
#include "game/protocol/protocol_c2s_treasure.h"
#include "game/protocol/protocol_c2s_wrestwar.h"
#include "game/protocol/protocol_s2c_treasure.h"
#include "game/protocol/protocol_s2c_wrestwar.h"
#include "game/screens/battlefield/CityWarLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/gangwars/CastellanInfoLayer.h"
#include "game/screens/gangwars/CastellanLayer.h"
#include "game/screens/gangwars/TreasureGuardLayer.h"
#include "game/screens/welfare/SignInLayer.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/screens/world/WorldMapPlace.h"
#include "game/state/ChatBus.h"
#include "game/state/GangWarStore.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/ServerState.h"
#include "game/state/WarRewards.h"
#include "game/tables/xml_citywar.h"
#include "game/tables/xml_scene.h"
#include "game/tables/xml_world.h"
#include "game/toolkit/RewardLayer.h"
#include "platform/base/LocalTime.h"
#include "platform/engine/ScrollView.h"
#include "sandbox/Belongings.h"
#include "sandbox/GangWars.h"
#include "sandbox/Gangs.h"
#include "tests/support/CityWarChallenger.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

constexpr int CASTELLAN = 301121, TREASURE_GUARD = 301126;
constexpr int APPLIED_CITY = 4, OTHER_CITY = 2;

class GangWarsJourney : public Journey {
protected:
    /// The veteran, a chairman whose gang holds its stronghold, stands on its map.
    void enterTheStronghold() {
        server.playerKind = sandbox::RoleKind::Veteran;
        record().map_id = GANG_CITY_MAP;
        enterGame();
        settle();
    }

    /// A chairman of a gang without a city, in its stronghold.
    void enterTheStrongholdAsAChallenger() {
        server.playerKind = sandbox::RoleKind::Veteran;
        chairTheChallengingGang(record(), server.state<sandbox::GangWorld>(), edition);
        enterTheStronghold();
    }

    void openTheCityList() {
        tap(cityNpc(CASTELLAN));
        tap("castellan.label.lookup");
        waitFor<CastellanInfoLayer>();
        settle();
    }

    std::string gangName() {
        return server.state<sandbox::GangWorld>().find(sandbox::VETERAN_GANG_ID)->name.in(edition);
    }

    void openWorldMap() {
        tap(picture("UI/ui_13_743.png"));
        waitFor<WorldMapLayer>();
        advance(0.3);
    }

    static Target worldPlace(int cityId) {
        return picture(fmt::format("Map/{}.png", g_worldConfig.at(WarCityConfig::MAP_ID_BASE + cityId).iconID));
    }

    void tapTheCity(int cityId) {
        tap(picture("Map/" + g_sceneConfig.at(WarCityConfig::MAP_ID_BASE + cityId).iconid + ".jpg")
                .in(a<CastellanInfoLayer>()));
    }

    Button& buttonOf(const Target& caption) {
        Node* node = &waitFor(caption);
        while (node && !dynamic_cast<Button*>(node)) node = node->parent();
        return dynamic_cast<Button&>(*node);
    }

    static bool postedOnGang(const std::string& part) {
        return std::ranges::any_of(g_chatMsg, [&](const ChatMessage& line) {
            return line.channel_id == ChatChannel::Gang && line.message.find(part) != std::string::npos;
        });
    }
};

TEST_BOTH_EDITIONS(GangWarsJourney, AChairmanSignsUpForACityAtTheCastellan) {
    enterTheStrongholdAsAChallenger();
    tap(cityNpc(CASTELLAN));
    waitFor<CastellanLayer>();
    EXPECT_TRUE(shows("castellan.label.rule1"));
    tap(text("castellan.label.reward").in(a<CastellanLayer>()));
    EXPECT_TRUE(shows("castellan.label.reward1"));
    screenshot("gangwars/castellan");
    // The title in orange, the buttons' captions at 10.
    EXPECT_EQ(waitFor(text("castellan.label.reward").in(a<CastellanLayer>())).color(), Color::ORANGE);
    const auto& lookUp = dynamic_cast<const Label&>(waitFor(text("castellan.label.lookup")));
    EXPECT_LE(lookUp.layout().fontSize, 10);
    EXPECT_GE(lookUp.layout().fontSize, 9);

    tap("castellan.label.lookup");
    waitFor<CastellanInfoLayer>();
    EXPECT_FALSE(findOpen<CastellanLayer>());
    EXPECT_EQ(server.count<Packet_C2S_CityWarQuery>(), 2) << "at login and at the castellan";
    EXPECT_EQ(countOf(text("citywar.btn.apply")), 2) << "his gang holds neither city";
    screenshot("gangwars/cities");
    // Both cities stand in one row, which the view holds whole.
    EXPECT_FALSE(dynamic_cast<ScrollView&>(waitFor(a<ScrollView>().in(a<CastellanInfoLayer>()))).isDraggable());

    // The first city's holder and its waiting attacker, two days away.
    tapTheCity(OTHER_CITY);
    EXPECT_TRUE(shows(containing(commonText("citywar.label.applyCount", 1))));
    EXPECT_TRUE(shows(containing(commonText("citywar.label.selfGangNo", g_citywarXml->citys.at(OTHER_CITY).name))));
    screenshot("gangwars/city-tip");
    tapAt({20, 20});

    tap(text("citywar.btn.apply").nth(1));
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_C2S_CityWarApply>().cityID, APPLIED_CITY);
    const std::string city = g_citywarXml->citys.at(APPLIED_CITY).name;
    EXPECT_TRUE(tipped(commonText("citywar.label.applySuccess", city)));
    settle();
    EXPECT_EQ(server.count<Packet_C2S_CityWarQuery>(), 3) << "the answer asks again";
    EXPECT_FALSE(buttonOf(text("citywar.btn.hasApply")).isEnabled());
    EXPECT_TRUE(postedOnGang(city)) << "the application's notice tells the gang";
    EXPECT_TRUE(isButtonMarked(BTN_CITYWAR));
    ASSERT_TRUE(g_cityWarInfo);
    EXPECT_EQ(g_cityWarInfo->apply_cityId, APPLIED_CITY);
    screenshot("gangwars/applied");

    // The gang's own attack comes later today: its line gives the hour, a blank apart from the Chinese word before it.
    const CityWarListOfCity* applied = g_cityWarInfo->findCity(APPLIED_CITY);
    ASSERT_TRUE(applied);
    const auto ours =
        std::ranges::find_if(applied->camps, [](const CityAttacker& camp) { return isOwnGang(camp.camp.gang_id); });
    ASSERT_NE(ours, applied->camps.end());
    ASSERT_TRUE(isSameLocalDay(ours->start_time, serverNow()));
    const std::string hour = formatLocalTime(ours->start_time, "%H:%M");
    tapTheCity(APPLIED_CITY);
    EXPECT_TRUE(
        shows(containing(commonText("citywar.label.selfGangWaitTime", writesWordsApart() ? hour : " " + hour, city))));
    screenshot("gangwars/own-attack-today");
    tapAt({20, 20});

    // One application at a time.
    tap(text("citywar.btn.apply"));
    EXPECT_TRUE(tipped(commonText("citywar.label.hasApplyOther", city)));
    EXPECT_EQ(server.count<Packet_C2S_CityWarApply>(), 1);

    // The war gets ready, starts and is won on the clock; the city is the gang's.
    allowMissing("NPCModel/");
    advance(20 * 60);
    EXPECT_EQ(g_cityWarInfo->state, WAR_READY);
    // The list, asked again as the war gets ready, offers the fight, which opens the city's field against its holder.
    settle();
    tap(text("citywar.btn.fight"));
    waitFor<CityWarLayer>();
    advance(1);
    EXPECT_EQ(server.last<Packet_C2S_CityWarJoin>().cityID, APPLIED_CITY);
    ASSERT_TRUE(g_cityWarInfo->joined);
    EXPECT_EQ(g_cityWarInfo->joined->def_gang_id, sandbox::VETERAN_GANG_ID) << "the veteran's gang defends its city";
    screenshot("gangwars/field");
    advance(10 * 60);
    EXPECT_EQ(g_cityWarInfo->state, WAR_FIGHTING);
    const std::size_t rewards = g_citywar_reward.size();
    advance(30 * 60);
    EXPECT_EQ(g_cityWarInfo->state, WAR_ENDED);
    EXPECT_TRUE(g_cityCaptureInfo.bHasCapture);
    EXPECT_EQ(g_cityCaptureInfo.sCityName, city);
    EXPECT_FALSE(isButtonMarked(BTN_CITYWAR));
    tap(text("common.label.ok"));
    waitFor<SceneLayer>();
    settle();
    EXPECT_EQ(g_citywar_reward.size(), rewards + 1) << "the won war's reward waits";
    expectSamePurse();
}

// The veteran's gang holds a city: the city list names his gang as its holder and offers the fight of the war that
// another gang brings on it as his day begins, it may attack no other city, and the world map flies his gang's flag
// over it.
// A gang that has not grown to the level of a city's attack is refused by the server, and the list stays as it was.
TEST_F(GangWarsJourney, AGangTooSmallForACityWarIsRefusedItsApplication) {
    server.playerKind = sandbox::RoleKind::Veteran;
    chairTheChallengingGang(record(), server.state<sandbox::GangWorld>(), edition);
    server.state<sandbox::GangWorld>().find(sandbox::CHALLENGER_GANG)->contris = 0;
    enterTheStronghold();
    openTheCityList();
    tap(text("citywar.btn.apply").nth(1));
    waitWhileBusy();
    EXPECT_TRUE(tipped("citywar.tip.notEnoughGangLvl"));
    settle();
    EXPECT_EQ(countOf(text("citywar.btn.apply")), 2);
    EXPECT_EQ(g_cityWarInfo->apply_cityId, 0);
}

TEST_BOTH_EDITIONS(GangWarsJourney, TheGangsHeldCityShowsWithItsHolder) {
    enterTheStronghold();
    const std::string held = g_citywarXml->citys.at(sandbox::VETERAN_CITY).name;
    EXPECT_TRUE(g_cityCaptureInfo.bHasCapture);
    EXPECT_EQ(g_cityCaptureInfo.sCityName, held);
    EXPECT_EQ(g_cityCaptureInfo.discount, 5);

    openTheCityList();
    EXPECT_EQ(countOf(text("citywar.btn.capture")), 0) << "the held city is under attack";
    EXPECT_TRUE(buttonOf(text("citywar.btn.fight")).isEnabled());
    EXPECT_EQ(countOf(text("citywar.btn.apply")), 1);
    tapTheCity(sandbox::VETERAN_CITY);
    EXPECT_TRUE(shows(containing(commonText("citywar.label.captureGang", gangName()))));
    EXPECT_FALSE(shows(containing(commonText("citywar.label.selfGangNo", held)))) << "a held city has no own line";
    screenshot("gangwars/held-city");
    tapAt({20, 20});

    tap(text("citywar.btn.apply"));
    EXPECT_TRUE(tipped(commonText("citywar.label.hasCaptureOther", held)));
    EXPECT_EQ(server.count<Packet_C2S_CityWarApply>(), 0);
    tapClose(a<CastellanInfoLayer>());

    openWorldMap();
    const Target banner = picture("UI/374.png").in(a<WorldMapPlace>().near(worldPlace(sandbox::VETERAN_CITY)));
    EXPECT_TRUE(shows(banner));
    EXPECT_TRUE(shows(text(sandbox::VETERAN_GANG_FLAG.in(edition))));
    screenshot("gangwars/held-city-world");
}

// A few minutes into the veteran's day another gang's war on his city is ready: he enters its field from the city
// list as a defender, the war starts on the clock, and once it has been fought the city is his to hold again.
TEST_BOTH_EDITIONS(GangWarsJourney, TheVeteranDefendsHisCityAsHisDayBegins) {
    allowMissing("NPCModel/");
    enterTheStronghold();
    openTheCityList();
    tap(text("citywar.btn.fight"));
    waitFor<CityWarLayer>();
    advance(1);
    EXPECT_EQ(server.last<Packet_C2S_CityWarJoin>().cityID, sandbox::VETERAN_CITY);
    ASSERT_TRUE(g_cityWarInfo && g_cityWarInfo->joined);
    EXPECT_EQ(g_cityWarInfo->joined->def_gang_id, sandbox::VETERAN_GANG_ID);
    EXPECT_NE(g_cityWarInfo->joined->atk_gang_id, sandbox::VETERAN_GANG_ID);
    screenshot("gangwars/defence-ready");

    advance(3 * 60);
    EXPECT_EQ(g_cityWarInfo->state, WAR_FIGHTING);
    EXPECT_TRUE(tipped(commonText("citywar.label.start", g_citywarXml->citys.at(sandbox::VETERAN_CITY).name)));
    screenshot("gangwars/defence-fighting");

    // An attacker duels him and beats him: the revival is his own, and he lies until it comes.
    waitUntil([&] { return shows("castelet.fight.died"); }, 60);
    EXPECT_TRUE(tipped("battle.label.fightFailed"));
    const CityWarLayer& field = waitFor<CityWarLayer>();
    EXPECT_EQ(field.frame().revivals().text(), "2");
    EXPECT_GT(field.fighter()->fh_cd, 0);
    screenshot("gangwars/defence-beaten");
    tap(text("common.label.ok"));
    waitUntil([&] { return field.fighter()->fh_cd == 0; }, 10);

    // The half hour runs out with the attackers beaten: the field tells him so and leads him back to the city.
    jump(30 * 60);
    advance(1);
    EXPECT_EQ(g_cityWarInfo->state, WAR_ENDED);
    EXPECT_TRUE(shows(containing(commonText("citywar.time.end"))));
    EXPECT_TRUE(shows("citywar.fight.successed"));
    tap(text("common.label.ok"));
    waitFor<SceneLayer>();
    EXPECT_EQ(server.last<Packet_C2S_CityWarExitNtf>().cityID, sandbox::VETERAN_CITY);
    EXPECT_EQ(server.state<sandbox::CityHolders>().byCity[sandbox::VETERAN_CITY], sandbox::VETERAN_GANG_ID);
}

// A defender who has looked in on the field and left it still hears his gang's war start and end.
TEST_F(GangWarsJourney, TheWarOfAFieldLeftStillEndsForTheGang) {
    allowMissing("NPCModel/");
    enterTheStronghold();
    openTheCityList();
    tap(text("citywar.btn.fight"));
    waitFor<CityWarLayer>().close();
    waitFor<SceneLayer>();
    jump(3 * 60);
    advance(1);
    EXPECT_EQ(g_cityWarInfo->state, WAR_FIGHTING);
    jump(30 * 60);
    advance(1);
    EXPECT_EQ(g_cityWarInfo->state, WAR_ENDED);
    EXPECT_FALSE(isButtonMarked(BTN_CITYWAR));
    const std::string held = g_citywarXml->citys.at(sandbox::VETERAN_CITY).name;
    EXPECT_TRUE(std::ranges::any_of(g_chatMsg, [&](const ChatMessage& line) {
        return line.channel_id == ChatChannel::CC_SYSTEM && line.message.find(held) != std::string::npos;
    })) << "the end's announcement";
}

TEST_BOTH_EDITIONS(GangWarsJourney, TheWelfareHubPaysAWonWarsReward) {
    enterGameAsVeteran();
    ASSERT_EQ(g_citywar_reward.size(), 1u) << "the veteran's gang won a war before";
    const double money = g_leadHero.money;
    SignInLayer::show();
    tap(picture("UI/395_1.png").in(a<SignInLayer>()));
    waitFor<RewardLayer>();
    screenshot("gangwars/reward");
    tap(picture("UI/029.png").in(a<RewardLayer>()));
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_CityWarRevReward>(), 1);
    EXPECT_GT(g_leadHero.money, money);
    EXPECT_EQ(g_leadHero.money, record().money);
    settle();
    EXPECT_EQ(server.count<Packet_C2S_CityWarQueryReward>(), 2) << "at login and after the claim";
    EXPECT_FALSE(shows(a<RewardLayer>())) << "the claimed reward's popup ends";
    EXPECT_TRUE(g_citywar_reward.empty());
    EXPECT_FALSE(isButtonMarked(BTN_CITYWARREWARD));
}

// A treasure or wrest war's reward that the server refuses to pay leaves the hub, and nothing asks for it again: the
// server tells of a reward still owed at the next login or at the war's end.
TEST_F(GangWarsJourney, ARefusedWarRewardLeavesTheHubUnaskedAgain) {
    enterGameAsVeteran();
    struct War {
        const char* name;
        std::function<void()> offer;
        std::function<int()> queries;
        const char* entry;
        const std::optional<RewardBundle>& reward;
        ActivityButton dot;
    };
    const War wars[] = {
        {"treasure",
         [this] {
             push(Packet_S2C_TreasureWarQueryRewardResult{WarRewardState::Waiting, 500, 20});
         },
         [this] { return server.count<Packet_C2S_TreasureWarQueryReward>(); }, "UI/384_1.png", g_treasurewar_reward,
         BTN_TREASUREREWARD},
        {"wrest",
         [this] {
             push(Packet_S2C_WrestWarQueryRewardResult{WarRewardState::Waiting, 500, 20});
         },
         [this] { return server.count<Packet_C2S_WrestWarQueryReward>(); }, "UI/382_1.png", g_wrestwar_reward,
         BTN_WRESTWARREWARD},
    };
    for (const War& war : wars) {
        SCOPED_TRACE(war.name);
        // The sandbox owes the veteran no such reward, so it refuses the claim.
        war.offer();
        const int asked = war.queries();
        SignInLayer::show();
        tap(picture(war.entry).in(a<SignInLayer>()));
        waitFor<RewardLayer>();
        tap(picture("UI/029.png").in(a<RewardLayer>()));
        waitWhileBusy();
        settle();
        EXPECT_EQ(war.queries(), asked) << "no query follows the refusal";
        EXPECT_FALSE(war.reward);
        EXPECT_FALSE(isButtonMarked(war.dot));
        if (shows(a<RewardLayer>())) tapClose(a<RewardLayer>());
        if (shows(a<SignInLayer>())) tapClose(a<SignInLayer>());
        advance(3);  // the popups take one claim in a few seconds
    }
}

// No indicator holds the player while an application waits: its refusal is told also once he has closed the panel.
TEST_F(GangWarsJourney, ATreasureRefusedAfterThePanelClosedIsStillTold) {
    enterTheStronghold();
    tap(cityNpc(TREASURE_GUARD));
    waitFor<TreasureGuardLayer>();
    tap(text(commonText("treasure.label.treasure", 2)));
    server.holdReplies();
    tap("treasureGuard.label.gongda");
    tapClose(a<TreasureGuardLayer>());
    server.releaseReplies();
    settle();
    EXPECT_EQ(server.last<Packet_C2S_TreasureWarApply>().id, 2);
    EXPECT_TRUE(tipped("treasure.enter.tip7"));
    EXPECT_FALSE(shows(a<TreasureGuardLayer>()));
}

TEST_BOTH_EDITIONS(GangWarsJourney, TheTreasureGuardTakesAnApplicationForAChosenTreasure) {
    enterTheStronghold();
    tap(cityNpc(TREASURE_GUARD));
    EXPECT_EQ(waitFor<TreasureGuardLayer>().tag(), TREASURE_WAR_LAYER_TAG) << "the panel carries its screen tag";
    EXPECT_EQ(countOf(picture("UI/ui_4_145_4.png")), 1) << "the treasure that the gang holds";
    screenshot("gangwars/treasure-guard");
    // The tab-shaped caption and the attack button share one look, the caption a size smaller.
    for (const auto& [key, fontSize] :
         {std::pair{"treasureGuard.label.baozang", 10}, {"treasureGuard.label.gongda", 11}}) {
        const auto& caption = dynamic_cast<const Label&>(waitFor(text(commonText(key)).in(a<TreasureGuardLayer>())));
        EXPECT_EQ(caption.layout().fontSize, fontSize) << key;
        EXPECT_EQ(caption.color(), (Color{255, 255, 204})) << key;
        EXPECT_EQ(caption.findAncestor<Button>()->size(), (Size{68.5, 27.5})) << key;
    }

    tap("treasureGuard.label.gongda");
    EXPECT_TRUE(tipped("treasure.label.tip"));
    EXPECT_EQ(server.count<Packet_C2S_TreasureWarApply>(), 0);

    // Another gang attacks the second treasure already: the refusal says so, and no war starts.
    tap(text(commonText("treasure.label.treasure", 2)));
    tap("treasureGuard.label.gongda");
    settle();
    EXPECT_EQ(server.last<Packet_C2S_TreasureWarApply>().id, 2);
    EXPECT_TRUE(tipped("treasure.enter.tip7"));
    EXPECT_FALSE(g_treasureWarInfo && g_treasureWarInfo->state == WAR_APPLYING);

    tap(text(commonText("treasure.label.treasure", 3)));
    tap("treasureGuard.label.gongda");
    settle();
    EXPECT_EQ(server.last<Packet_C2S_TreasureWarApply>().id, 3);
    EXPECT_TRUE(tipped("treasure.enter.tip0"));
    ASSERT_TRUE(g_treasureWarInfo);
    EXPECT_EQ(g_treasureWarInfo->apply_id, 3);
    EXPECT_EQ(g_treasureWarInfo->state, WAR_APPLYING);
    EXPECT_TRUE(isButtonMarked(BTN_TREASUREWAR));
    EXPECT_TRUE(findOpen<TreasureGuardLayer>()) << "the panel stays";
    EXPECT_EQ(countOf(picture("UI/ui_13_367_2.png")), 1) << "only the treasure chosen last is lit";
    EXPECT_EQ(countOf(picture("UI/ui_4_145_4.png")), 1) << "the open panel keeps the mark it was built with";

    // Opened again while the application waits, the panel marks no treasure, even the one held, and has none chosen.
    tapClose(a<TreasureGuardLayer>());
    tap(cityNpc(TREASURE_GUARD));
    waitFor<TreasureGuardLayer>();
    EXPECT_EQ(countOf(picture("UI/ui_4_145_4.png")), 0);
    EXPECT_EQ(countOf(picture("UI/ui_13_367_2.png")), 0);
    const int applications = server.count<Packet_C2S_TreasureWarApply>();
    tap("treasureGuard.label.gongda");
    EXPECT_TRUE(tipped("treasure.label.tip"));
    EXPECT_EQ(server.count<Packet_C2S_TreasureWarApply>(), applications);
    tapClose(a<TreasureGuardLayer>());

    // Won on the clock: the gang holds the treasure, and its reward waits. A new login meanwhile hears it too.
    server.dropConnections();
    tap("common.label.connAgain");
    waitWhileBusy();
    settle();
    advance(60 * 60);
    EXPECT_EQ(g_treasureWarInfo->state, WAR_ENDED);
    EXPECT_EQ(g_treasureWarInfo->treasure_id, 3);
    EXPECT_TRUE(postedOnGang(commonText("treasure.fight.successed")));

    // The last treasure's guards hold out: the war is lost and the gang keeps the treasure that it held.
    send(Packet_C2S_TreasureWarApply{.id = 8});
    advance(1);
    EXPECT_EQ(g_treasureWarInfo->apply_id, 8);
    const auto queries = server.count<Packet_c2s_GetSkillInfos>();
    advance(60 * 60);
    EXPECT_EQ(g_treasureWarInfo->state, WAR_ENDED);
    EXPECT_EQ(g_treasureWarInfo->result, WarOutcome::Lost);
    EXPECT_EQ(g_treasureWarInfo->treasure_id, 3);
    EXPECT_TRUE(postedOnGang(commonText("treasure.fight.failed")));
    EXPECT_FALSE(isButtonMarked(BTN_TREASUREWAR));
    EXPECT_EQ(server.count<Packet_c2s_GetSkillInfos>(), queries) << "no technology is won";
}

}  // namespace
}  // namespace ink::test
