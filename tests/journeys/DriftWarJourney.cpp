#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_chat.h"
#include "game/protocol/protocol_c2s_driftwar.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_s2c_innerforce.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/activity/DailyLayer.h"
#include "game/screens/chat/ChatLayer.h"
#include "game/screens/drift/DriftFightLayer.h"
#include "game/screens/drift/DriftWarLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/map/MapAvatar.h"
#include "game/screens/xinfa/XinfaLayer.h"
#include "game/state/DriftStore.h"
#include "game/state/ItemStore.h"
#include "game/state/MapSettings.h"
#include "game/state/RewardBundle.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_driftwar.h"
#include "game/tables/xml_heroRun.h"
#include "game/toolkit/CachedFiles.h"
#include "game/toolkit/Download.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/MapSpace.h"
#include "game/toolkit/RewardLayer.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/TickBox.h"
#include "game/toolkit/TipLayer.h"
#include "game/toolkit/WarFigures.h"
#include "platform/base/Clock.h"
#include "platform/base/Utf8.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Sprite.h"
#include "sandbox/Belongings.h"
#include "sandbox/ItemNotices.h"
#include "tests/support/Journey.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/Player.h"

namespace ink::test {
namespace {

/// The server's word that the lead role fought the bandit from 30 to its left, and how it went.
Packet_S2C_DriftWarFightNtf leadFought(const DriftMonster& bandit, DriftBattleResult result, std::int32_t lifePercent) {
    Packet_S2C_DriftWarFightNtf notice;
    notice.fight = {.battle_result = result,
                    .role_id = g_leadHero.roleid,
                    .role_life_percent = lifePercent,
                    .role_x = static_cast<std::int16_t>(bandit.x - 30),
                    .role_y = bandit.y,
                    .npc_id = bandit.npc_id,
                    .npc_x = bandit.x,
                    .npc_y = bandit.y};
    return notice;
}

class DriftWarJourney : public Journey {
protected:
    DriftWarLayer& openLobby() {
        tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
        waitFor<DailyLayer>();
        tap(picture("UI/296.png").in(a<DailyLayer>()));
        return waitFor<DriftWarLayer>();
    }

    /// On the second river, the player joins the team whose row carries that picture.
    void joinTheSecondRiversTeam(const std::string& rowPicture) {
        openLobby();
        tap(text(g_drift->courses.at(1).xmlName).in(a<DriftWarLayer>()));
        waitWhileBusy();
        tap(picture(rowPicture).in(a<DriftWarLayer>()));
        settle();
        tap(text("drift.label.join").in(a<DriftWarLayer>()));
        waitWhileBusy();
    }

    bool createButtonIsOn() {
        const Node* node = &waitFor(text("drift.label.createTeam").in(a<DriftWarLayer>()));
        while (node && !dynamic_cast<const Button*>(node)) node = node->parent();
        return node && dynamic_cast<const Button*>(node)->isEnabled();
    }

    /// The player's own team, filled by the townsfolk, sets off: the raft, before its ready count ends.
    DriftFightLayer& setOffWithAFullTeam() {
        openLobby();
        tap(text("drift.label.createTeam").in(a<DriftWarLayer>()));
        waitUntil([] { return driftTeam && driftTeam->members.size() == 3; });
        tap(text("dirft.label.chufa").in(a<DriftWarLayer>()));
        return waitFor<DriftFightLayer>();
    }

    /// The player alone sets off at once, steering his own figure: the raft, once it runs.
    DriftFightLayer& setOffAloneWithoutAutoFight() {
        openLobby();
        tap(text("drift.label.createTeam").in(a<DriftWarLayer>()));
        tap(text("dirft.label.chufa").in(a<DriftWarLayer>()));
        DriftFightLayer& raft = waitFor<DriftFightLayer>();
        tap(text("drift.label.autoFight").in(a<DriftFightLayer>()));
        EXPECT_FALSE(isDriftAutoFight);
        waitUntil([] { return driftRun && driftRun->started; }, 15);
        return raft;
    }
};

TEST_BOTH_EDITIONS(DriftWarJourney, PlaysADriftWarFromTheLobbyThroughARaftBattleToItsEndPanel) {
    enterGameAsVeteran();
    const int runsBefore = record().drift_rest_income;
    openLobby();
    EXPECT_EQ(server.last<Packet_C2S_DriftWarEntry>().scene_id, *sceneId);
    screenshot("drift/lobby");

    // Two of the townsfolk join the new team, one after the other.
    tap(text("drift.label.createTeam").in(a<DriftWarLayer>()));
    EXPECT_EQ(server.count<Packet_C2S_DriftWarCreateTeam>(), 1);
    waitUntil([] { return driftTeam && driftTeam->members.size() == 3; });
    // Whoever joins may sail the lobby's course: nobody below its band.
    for (const DriftTeamMember& member : driftTeam->members)
        EXPECT_GE(member.level, g_drift->courses.at(*sceneId).xmlLevelDown) << member.name;
    screenshot("drift/team");

    tap(text("dirft.label.chufa").in(a<DriftWarLayer>()));
    DriftFightLayer& raft = waitFor<DriftFightLayer>();
    EXPECT_EQ(server.count<Packet_C2S_DriftWarReady>(), 1);
    // Every figure that may come aboard, the assassin's too, is at hand before the raft shows.
    std::vector<std::string> figures;
    for (const auto& [id, enemy] : g_drift->enemies) {
        for (const char* move : {"_dj", "_gj", "_pd", "_zd", "_sw"}) {
            for (const std::string& file : animationFiles(fmt::format("NPCModel/{}{}", enemy.xmlModel, move)))
                figures.push_back(file);
        }
    }
    EXPECT_THAT(Download::missingAmong(figures), testing::IsEmpty());
    // Auto fight is on after login: off first, so that the player picks the bandit.
    ASSERT_TRUE(isDriftAutoFight);
    tap(text("drift.label.autoFight").in(a<DriftFightLayer>()));
    EXPECT_FALSE(isDriftAutoFight);
    tap(picture("UI/ui_7_87_1.png").in(a<DriftFightLayer>()));
    EXPECT_TRUE(tipped("drift.label.canNotCall")) << "the raft has not set off";
    // The ready count runs down to 0 before the raft sets off.
    bool countedDown = false;
    waitUntil(
        [&] {
            countedDown = countedDown || shows(text(commonText("drift.label.ready", 0)).in(a<DriftFightLayer>()));
            return driftRun && driftRun->started;
        },
        15);
    EXPECT_TRUE(countedDown) << "the raft set off before its ready count reached 0";
    advance(1);
    screenshot("drift/raft");
    const Node& raftRiding = waitFor(picture("Effect/1260017_1_1").in(a<DriftFightLayer>()));
    EXPECT_TRUE(raftRiding.hasActions()) << "the raft rides the swell";
    // A tap on a member's figure, the player's own or a teammate's, is taken by the figure: nobody walks.
    for (const DriftWarMember& member : driftRun->members) tap(*raft.memberFigure(member.member.role_id));
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), 0);

    // The chief fells the player: the role walks up to it, fights on arrival and is down for ten seconds.
    const auto chief =
        std::ranges::find_if(driftRun->monsters, [](const auto& each) { return each.second.model_id % 100 == 3; });
    ASSERT_NE(chief, driftRun->monsters.end());
    const std::int32_t bandit = chief->first;
    tap(*raft.monsterFigure(bandit));
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), 1);
    MapAvatar& own = *raft.memberFigure(g_leadHero.roleid);
    EXPECT_TRUE(own.isWalking());
    EXPECT_DOUBLE_EQ(own.sprite().frameSeconds(), 0.03) << "the role runs up to the bandit";
    waitUntil([&] { return server.count<Packet_C2S_DriftWarFight>() == 1; });
    EXPECT_EQ(server.last<Packet_C2S_DriftWarFight>().npc_id, bandit);
    waitUntil([&] { return raft.isDown(g_leadHero.roleid); });
    EXPECT_TRUE(driftRun->monsters.contains(bandit)) << "the chief stands";
    EXPECT_TRUE(shows(text(commonText("drift.label.bloodCD") + "00:10").in(a<DriftFightLayer>())));
    EXPECT_FALSE(raft.fightCoolDownOver());
    const std::string chiefName = g_drift->enemies.at(chief->second.model_id).xmlNPCName;
    EXPECT_TRUE(shows(text(commonText("drift.label.report4") + chiefName + commonText("drift.label.report5"))
                          .in(a<DriftFightLayer>())));
    EXPECT_TRUE(shows(text(inBrackets(commonText("drift.label.report"))).in(a<DriftFightLayer>())));
    // The falling member strikes at the slower pace; the chief strikes back and idles again at its fight's pace.
    EXPECT_DOUBLE_EQ(own.sprite().frameSeconds(), 0.12);
    WalkingNpcFigure& chiefFigure = *raft.monsterFigure(bandit);
    const auto chiefPace = [&](std::string_view move) {
        const auto* body = dynamic_cast<const DynamicActionSprite*>(
            picture(fmt::format("NPCModel/{}{}", chiefFigure.model, move)).in(chiefFigure).find());
        return body ? body->frameSeconds() : 0.0;
    };
    EXPECT_DOUBLE_EQ(chiefPace("_gj"), 0.1);
    waitUntil([&] { return chiefPace("_dj") > 0; }, 3);
    EXPECT_DOUBLE_EQ(chiefPace("_dj"), 0.1);
    advance(2.5);
    screenshot("drift/fallen");
    // While down, a tap on the deck only tells why the role does not move; a teammate's fight being shown holds taps.
    waitUntil([&] { return !raft.isShowingFight(); });
    const int walks = server.count<Packet_C2S_MapRoleMove>();
    tapAt({60, 150});
    EXPECT_TRUE(tipped("battle.tip.hroRestore"));
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), walks);
    EXPECT_TRUE(raft.fightCoolDownOver());
    EXPECT_TRUE(
        shows(text(commonText("drift.label.fightCD") + commonText("drift.label.canFight")).in(a<DriftFightLayer>())));
    waitUntil([&] { return !raft.isDown(g_leadHero.roleid); }, 10);
    EXPECT_FALSE(raft.restoreLabel().isVisible());

    // Revived, the player turns auto fight on again, and it finds a bandit without a tap.
    tap(text("drift.label.autoFight").in(a<DriftFightLayer>()));
    waitUntil([&] { return server.count<Packet_C2S_DriftWarFight>() >= 2; }, 10);
    waitUntil([] { return driftRun->reports.size() >= 2; });

    const double gold = g_leadHero.golds;
    tap(picture("UI/ui_7_86_1.png").in(a<DriftFightLayer>()));
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_TRUE(tipped("drift.label.costjili"));
    // The gold flashes before it shows what is left.
    EXPECT_TRUE(shows(text(fmt::format("{:.0f}", gold)).in(a<DriftFightLayer>())));
    advance(0.7);
    EXPECT_LT(g_leadHero.golds, gold);
    EXPECT_TRUE(shows(text(fmt::format("{:.0f}", g_leadHero.golds)).in(a<DriftFightLayer>())));
    tap(picture("UI/ui_7_86_1.png").in(a<DriftFightLayer>()));
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_TRUE(tipped("drift.label.jiliOver")) << "one boost a run";
    EXPECT_EQ(server.count<Packet_C2S_DriftWarBuyGrow>(), 2);
    tap(picture("UI/ui_7_87_1.png").in(a<DriftFightLayer>()));
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_DriftWarCallAssassin>(), 1);
    EXPECT_EQ(driftRun->callFatTimes, 1);
    EXPECT_EQ(driftRun->fatList.size(), 1u);
    EXPECT_LT(g_leadHero.golds, gold);
    screenshot("drift/assassin");

    // The team panel opens on every member, ranked by kill score.
    tap(picture("UI/ui_7_60_1.png").in(a<DriftFightLayer>()));
    const std::vector<DriftWarMember> ranked = rankedDriftMembers();
    ASSERT_EQ(ranked.size(), 3u);
    EXPECT_GE(driftKillScore(ranked[0].member.role_id), driftKillScore(ranked[1].member.role_id));
    EXPECT_TRUE(shows(text(commonText("drift.label.killScore") + std::to_string(driftKillScore(g_leadHero.roleid)))
                          .in(a<DriftFightLayer>())));
    // The rows stand 53 apart in the larger panel, the first with its foot at 187 - 53.
    std::vector<double> feet;
    for (const char* row : {"UI/ui_13_264_1.png", "UI/ui_13_264_2.png"}) {
        for (const Node* node : picture(row).in(a<DriftFightLayer>()).all()) {
            if (node->parent() && node->parent()->height() == 189)
                feet.push_back(node->position().y - node->height() * node->anchor().y);
        }
    }
    std::ranges::sort(feet, std::greater{});
    EXPECT_EQ(feet, (std::vector<double>{134, 81, 28}));
    screenshot("drift/team-scores");

    waitFor<DriftEndLayer>(90);
    const Packet_S2C_DriftWarEndNtf end = *driftRun->end;
    EXPECT_GT(end.xiuwei, 0);
    EXPECT_EQ(end.self_score, driftKillScore(g_leadHero.roleid)) << "the panel and the team agree";
    EXPECT_TRUE(shows(text(std::to_string(end.self_score)).in(a<DriftEndLayer>())));
    EXPECT_TRUE(shows(text(std::to_string(end.xiuwei)).in(a<DriftEndLayer>())));
    EXPECT_TRUE(shows(picture("UI/196.png").in(a<DriftEndLayer>())));
    const int gained = end.xiuwei;
    EXPECT_FALSE(raftRiding.hasActions()) << "the raft stops where it rides";
    for (const DriftWarMember& member : driftRun->members) {
        const MapAvatar& figure = *raft.memberFigure(member.member.role_id);
        EXPECT_FALSE(figure.isWalking()) << member.member.name;
        EXPECT_FALSE(figure.sprite().isPlaying()) << member.member.name << " stops in the pose it had";
    }
    screenshot("drift/end");
    // The figures' frames that came from the cache and the river's pictures go with the raft.
    std::vector<std::pair<std::string, SheetPtr>> sheets;
    for (const auto& [id, enemy] : g_drift->enemies) {
        const std::string base = fmt::format("NPCModel/{}_dj", enemy.xmlModel);
        if (SheetPtr frames = assets().findSheet(base); frames && isInCache(base + ".plist"))
            sheets.emplace_back(base, frames);
    }
    ASSERT_FALSE(sheets.empty());
    const TexturePtr water = assets().findTexture("UI/1260017_2.png");
    ASSERT_TRUE(water);
    tap(text("common.label.ok").in(a<DriftEndLayer>()));
    if (countOf(a<RewardLayer>()) > 0) tap(a<RewardLayer>());
    waitFor<DriftWarLayer>();
    settle();
    for (const auto& [base, frames] : sheets) EXPECT_NE(assets().findSheet(base), frames) << base;
    EXPECT_NE(assets().findTexture("UI/1260017_2.png"), water);
    advance(0.2);
    EXPECT_TRUE(tipped(joinWords({commonText("common.label.getxiuwei"), gained})));
    EXPECT_EQ(g_leadHero.drift_rest_income, runsBefore - 1);
    EXPECT_EQ(record().drift_rest_income, runsBefore - 1);
    EXPECT_FALSE(g_getxiuwei) << "the tip shows once";
    screenshot("drift/back");
}

// The end panel's button leads on at once without items; with items it opens their popup, whose claim alone leads on,
// and the popup closed unclaimed leaves the panel to open it again.
TEST_F(DriftWarJourney, TheEndPanelLeadsOnThroughTheItemsPopupOnlyWhenItemsWereWon) {
    enterGameAsVeteran();
    int ledOn = 0;
    const auto panel = [&ledOn](const RewardBundle& reward) -> DriftEndLayer& {
        return runningScene().add<DriftEndLayer>(30, 20, 100, reward, [&ledOn] { ++ledOn; });
    };

    DriftEndLayer& plain = panel({});
    EXPECT_TRUE(shows(text("20").in(plain)));
    tap(text("common.label.ok").in(plain));
    EXPECT_EQ(ledOn, 1);
    EXPECT_FALSE(shows(a<RewardLayer>()));
    // The panel stays until the lobby comes: a second tap leads on again, with no popup.
    tap(text("common.label.ok").in(plain));
    EXPECT_EQ(ledOn, 2);
    plain.removeFromParent();
    ledOn = 1;

    RewardBundle won;
    won.item.push_back({.id = 400061, .quality = 1, .count = 2});
    const DriftEndLayer& withItems = panel(won);
    tap(text("common.label.ok").in(withItems));
    waitFor<RewardLayer>();
    EXPECT_EQ(ledOn, 1) << "the popup waits for its claim";
    tapClose(a<RewardLayer>());
    waitUntilGone(a<RewardLayer>());
    EXPECT_TRUE(shows(a<DriftEndLayer>()));
    tap(text("common.label.ok").in(withItems));
    tap(picture("UI/029.png").in(a<RewardLayer>()));
    EXPECT_EQ(ledOn, 2);
    waitUntilGone(a<RewardLayer>());
    tap(text("common.label.ok").in(withItems));
    EXPECT_FALSE(shows(a<RewardLayer>())) << "the items were claimed once";
    EXPECT_EQ(ledOn, 3);
}

// The lobby's answer to the end panel is lost: once the wait has given up, the button asks for the lobby again, and the
// run that pays is spent and the run left once.
TEST_F(DriftWarJourney, TheEndPanelAsksAgainForALobbyWhoseAnswerWasLost) {
    enterGameAsVeteran();
    const int runsBefore = g_leadHero.drift_rest_income;
    ASSERT_GT(runsBefore, 0);
    setOffWithAFullTeam();
    waitFor<DriftEndLayer>(90);
    server.ignore<Packet_C2S_DriftWarEntry>();
    const int entries = server.count<Packet_C2S_DriftWarEntry>();
    tap(text("common.label.ok").in(a<DriftEndLayer>()));
    if (countOf(a<RewardLayer>()) > 0) tap(picture("UI/029.png").in(a<RewardLayer>()));
    settle();
    EXPECT_EQ(server.count<Packet_C2S_DriftWarEntry>(), entries + 1);
    tap(text("common.label.ok").in(a<DriftEndLayer>()));
    EXPECT_EQ(server.count<Packet_C2S_DriftWarEntry>(), entries + 1) << "nothing more while the answer is awaited";
    advance(11);
    server.restore<Packet_C2S_DriftWarEntry>();
    tap(text("common.label.ok").in(a<DriftEndLayer>()));
    EXPECT_FALSE(shows(a<RewardLayer>())) << "the items were claimed once";
    waitFor<DriftWarLayer>();
    EXPECT_EQ(server.count<Packet_C2S_DriftWarExitNtf>(), 1);
    EXPECT_EQ(g_leadHero.drift_rest_income, runsBefore - 1);
}

// A bandit comes aboard in two hops: its jump out of the water, then its landing on the logs, and only then does it
// stand on its spot and heed the moves that the server sends it.
TEST_F(DriftWarJourney, ABanditJumpsAboardAndLandsBeforeItStandsOnItsSpot) {
    enterGameAsVeteran();
    DriftFightLayer& raft = setOffWithAFullTeam();
    EXPECT_THAT(Download::missingAmong({"Effect/1320069.plist", "Effect/1320070.plist"}), testing::IsEmpty())
        << "fetched with the figures, before the raft shows";
    tap(text("drift.label.autoFight").in(a<DriftFightLayer>()));
    waitUntil([] { return driftRun && driftRun->started; });
    ASSERT_FALSE(driftRun->monsters.empty());
    const auto& [id, bandit] = *driftRun->monsters.begin();
    const Point spot = changePointToMobile({double(bandit.x), double(bandit.y)});
    WalkingNpcFigure& figure = *raft.monsterFigure(id);
    EXPECT_TRUE(shows(picture("Effect/1320069").in(figure)));
    EXPECT_TRUE(figure.isWalking());
    waitUntil([&] { return shows(picture("Effect/1320070").in(figure)); }, 2);
    EXPECT_NEAR(figure.position().y, spot.y + 40, 0.5) << "it lands above its spot";
    screenshot("drift/landing");
    EXPECT_TRUE(figure.isWalking());
    waitUntil([&] { return !figure.isWalking(); }, 2);
    EXPECT_NEAR(figure.position().x, spot.x, 0.5);
    EXPECT_NEAR(figure.position().y, spot.y, 0.5);
    EXPECT_TRUE(shows(picture(fmt::format("NPCModel/{}_dj", figure.model)).in(figure)));
    const auto* idle = dynamic_cast<const DynamicActionSprite*>(
        picture(fmt::format("NPCModel/{}_dj", figure.model)).in(figure).find());
    ASSERT_TRUE(idle);
    EXPECT_DOUBLE_EQ(idle->frameSeconds(), 0.05) << "a bandit idles at its brisk pace";
    // It takes the taps over its body, from its feet up, and none over its bar and name.
    EXPECT_NEAR(figure.screenBounds().width, 32.5, 0.01);
    EXPECT_NEAR(figure.screenBounds().height, 65, 0.01);
    // It stands centred under its name, which stands over its head.
    const Rect body = picture(fmt::format("NPCModel/{}_dj", figure.model)).in(figure).find()->screenBounds();
    const Rect name = text(figure.name).in(figure).find()->screenBounds();
    EXPECT_NEAR(body.x + body.width / 2, name.x + name.width / 2, 1);
    EXPECT_NEAR(body.y, figure.screenBounds().y - 65, 1)
        << "its frame's foot lies as far below its feet as it draws them";
    const Rect bar = picture("UI/ui_4_15.png").in(figure).find()->screenBounds();
    EXPECT_NEAR(bar.y + bar.height / 2, figure.screenBounds().y + 82, 0.5) << "the life bar's middle over the feet";
    EXPECT_NEAR(name.y + name.height / 2, figure.screenBounds().y + 87, 0.5) << "the name's middle over the feet";
    screenshot("drift/banditStands");
    // The figures lie over the paid buttons and under the auto-fight box.
    const auto place = [&raft](const Node& node) {
        const Node* child = &node;
        while (child->parent() != &raft) child = child->parent();
        const std::vector<Node*> children = raft.children();
        return std::ranges::find(children, child) - children.begin();
    };
    EXPECT_GT(place(figure), place(*picture("UI/ui_7_85_1.png").in(raft).find()));
    EXPECT_LT(place(figure), place(*picture("UI/ui_15_1.png").in(raft).find()));
}

// A fall shows the life that the fight left on the member's bar until the restore's first second, and the bandit that
// falls with it strikes and dies at the fight's pace, holding the taps until it has fallen. A bandit told to walk while
// it still jumps aboard walks there once it has landed.
TEST_F(DriftWarJourney, AFallAndAWalkAskedForDuringAJumpPlayAtTheirPace) {
    enterGameAsVeteran();
    DriftFightLayer& raft = setOffAloneWithoutAutoFight();
    ASSERT_EQ(driftRun->members.size(), 1u) << "a team of one, whom nobody walks or fights beside";
    const DriftMonster fallen = driftRun->monsters.begin()->second;
    WalkingNpcFigure& dying = *raft.monsterFigure(fallen.npc_id);
    server.push(leadFought(fallen, DriftBattleResult::BothFell, 30));
    waitUntil([&] { return raft.isDown(g_leadHero.roleid); });
    const MapAvatar& own = *raft.memberFigure(g_leadHero.roleid);
    EXPECT_DOUBLE_EQ(own.hpBar().fraction(), 0.3);
    const auto pace = [](WalkingNpcFigure& figure, std::string_view move) {
        const auto* body = dynamic_cast<const DynamicActionSprite*>(
            picture(fmt::format("NPCModel/{}{}", figure.model, move)).in(figure).find());
        return body ? body->frameSeconds() : 0.0;
    };
    EXPECT_DOUBLE_EQ(pace(dying, "_gj"), 0.12);
    EXPECT_TRUE(raft.isShowingFight());
    waitUntil([&] { return pace(dying, "_sw") > 0; }, 3);
    EXPECT_DOUBLE_EQ(pace(dying, "_sw"), 0.12);
    EXPECT_TRUE(raft.isShowingFight()) << "the taps wait until the bandit has fallen";
    waitUntil([&] { return !dying.isVisible(); }, 3);
    EXPECT_FALSE(raft.isShowingFight());
    waitUntil([&] { return own.hpBar().fraction() != 0.3; }, 2);
    EXPECT_NEAR(own.hpBar().fraction(), 0.1, 1e-9) << "the restore fills the bar from its first second";

    // The next wave: one of its bandits is told to walk while it jumps.
    const std::size_t before = driftRun->monsters.size();
    waitUntil([&] { return driftRun->monsters.size() > before; }, 10);
    const DriftMonster walker = driftRun->monsters.rbegin()->second;
    WalkingNpcFigure& figure = *raft.monsterFigure(walker.npc_id);
    ASSERT_TRUE(shows(picture("Effect/1320069").in(figure))) << "still jumping aboard";
    const auto toX = static_cast<std::int16_t>(walker.x + 12);
    server.push(Packet_S2C_DriftWarNpcMoveNtf{{{walker.npc_id, toX, walker.y}}});
    const Point goal = changePointToMobile({double(toX), double(walker.y)});
    waitUntil([&] { return std::abs(figure.position().x - goal.x) < 0.5; }, 2);
    EXPECT_NEAR(figure.position().y, goal.y, 0.5);

    // A win keeps the member up through its restore: a walk begun before the restore ends walks on past its end and
    // tells where it stopped.
    waitUntil([&] { return !raft.isDown(g_leadHero.roleid); }, 10);
    const DriftMonster beaten = driftRun->monsters.begin()->second;
    server.push(leadFought(beaten, DriftBattleResult::NpcFell, 90));
    waitUntil([&] { return shows(text(commonText("drift.label.bloodCD") + "00:07").in(a<DriftFightLayer>())); });
    waitUntil([&] { return shows(text(commonText("drift.label.bloodCD") + "00:01").in(a<DriftFightLayer>())); }, 8);
    ASSERT_FALSE(raft.isShowingFight());
    const Point from = changePointToWeb(own.position());
    const Point far = changePointToMobile({from.x < 640 ? 1100.0 : 250.0, 600});
    const int stops = server.count<Packet_C2S_MapRoleMoveStop>();
    tapAt(far);
    ASSERT_TRUE(own.isWalking());
    waitUntil([&] { return !raft.restoreLabel().isVisible(); }, 2);
    EXPECT_TRUE(own.isWalking()) << "the restore's end leaves the walk on";
    waitUntil([&] { return server.count<Packet_C2S_MapRoleMoveStop>() > stops; }, 5);
    EXPECT_NEAR(own.position().x, far.x, 1);
}

// A fight of an outcome that has no kind of its own plays as a defeat: the bandit stays on the raft with the figure
// that it has, and no second one jumps aboard for it.
TEST_F(DriftWarJourney, AFightOfAnUnknownOutcomeLeavesTheBanditStanding) {
    enterGameAsVeteran();
    DriftFightLayer& raft = setOffAloneWithoutAutoFight();
    const DriftMonster bandit = driftRun->monsters.begin()->second;
    ASSERT_TRUE(raft.monsterFigure(bandit.npc_id));
    const Handle<WalkingNpcFigure> figure(*raft.monsterFigure(bandit.npc_id));
    server.push(leadFought(bandit, static_cast<DriftBattleResult>(4), 50));
    waitUntil([&] { return raft.isDown(g_leadHero.roleid); });
    EXPECT_EQ(raft.monsterFigure(bandit.npc_id), figure.get());
    waitUntil([&] { return !raft.isShowingFight(); }, 3);
    EXPECT_TRUE(driftRun->monsters.contains(bandit.npc_id));
    EXPECT_EQ(raft.monsterFigure(bandit.npc_id), figure.get()) << "one figure for the bandit";
    ASSERT_TRUE(figure);
    EXPECT_TRUE(figure->isVisible());
    EXPECT_TRUE(shows(picture(fmt::format("NPCModel/{}_dj", figure->model)).in(*figure)));
}

// A dropped item flies off layered as every item's icon: the quality frame below, its back over it, the picture on top.
TEST_F(DriftWarJourney, ADroppedItemFliesInItsQualityFrame) {
    enterGameAsVeteran();
    DriftFightLayer& raft = setOffAloneWithoutAutoFight();
    const DriftMonster bandit = driftRun->monsters.begin()->second;
    Packet_S2C_DriftWarFightNtf notice = leadFought(bandit, DriftBattleResult::NpcFell, 90);
    constexpr int ITEM = 400144;
    notice.fight.items.push_back({.model_id = ITEM, .quaily = 2, .count = 1});
    server.push(notice);
    const Node& frame = waitFor(picture("Equipment/1100013.png").in(raft));
    EXPECT_TRUE(shows(picture("Equipment/1100018.png").in(frame)));
    EXPECT_TRUE(shows(picture(g_items.at(ITEM).iconPath()).in(frame)));
}

// The kill score's digits stand side by side, each as wide as its picture.
TEST_F(DriftWarJourney, TheKillScoresDigitsStandSideBySide) {
    enterGameAsVeteran();
    DriftFightLayer& raft = setOffAloneWithoutAutoFight();
    Packet_S2C_DriftWarFightNtf notice = leadFought(driftRun->monsters.begin()->second, DriftBattleResult::NpcFell, 90);
    notice.fight.role_score = 34;
    push(notice);
    ASSERT_EQ(driftKillScore(g_leadHero.roleid), 34);
    const Node& three = waitFor(picture("UI/083_3.png").in(raft));
    const Node& four = waitFor(picture("UI/083_4.png").in(raft));
    ASSERT_GT(three.width(), 0);
    EXPECT_NEAR(four.screenBounds().x, three.screenBounds().right(), 0.5);
}

// The report lines stack down from the top of their list, twenty apart: the first two in a list of 50, a little
// taller than its view; from the third on the list grows with them, 12 + 20 a line, so that the last stays in reach.
TEST_BOTH_EDITIONS(DriftWarJourney, TheReportLinesStackDownFromTheTopOfTheirList) {
    enterGameAsVeteran();
    DriftFightLayer& raft = setOffAloneWithoutAutoFight();
    const DriftMonster bandit = driftRun->monsters.begin()->second;
    const std::string line = commonText("drift.label.report4") + g_drift->enemies.at(bandit.model_id).xmlNPCName +
                             commonText("drift.label.report5");
    auto* list = dynamic_cast<ScrollView*>(a<ScrollView>().in(raft).find());
    ASSERT_NE(list, nullptr);
    const auto shownLines = [&] {
        std::vector<const Label*> lines;
        for (const Node* child : list->content().children()) {
            const auto* label = dynamic_cast<const Label*>(child);
            if (label && label->text() == line) lines.push_back(label);
        }
        return lines;
    };
    struct Case {
        std::size_t lines;
        double height;
    };
    for (const Case& each : {Case{1, 50}, Case{2, 50}, Case{3, 72}, Case{4, 92}}) {
        push(leadFought(bandit, DriftBattleResult::RoleFell, 50));
        waitUntil([&] { return shownLines().size() == each.lines; });
        EXPECT_DOUBLE_EQ(list->content().size().height, each.height) << each.lines << " lines";
        const std::vector<const Label*> lines = shownLines();
        for (std::size_t index = 0; index < lines.size(); ++index) {
            EXPECT_EQ(lines[index]->position(), (Point{3, each.height - 12 - 20 * double(index)}))
                << each.lines << " lines";
        }
        if (each.lines == 2) screenshot("drift/reports");
    }
    // The newest line shows whole in the view.
    const Label& last = *shownLines().back();
    EXPECT_NEAR(visibleArea(last).height, last.screenBounds().height, 0.01);
}

// While auto fight picks the targets, a tap on a bandit does nothing, and one on the deck still walks.
TEST_F(DriftWarJourney, UnderAutoFightATapOnABanditDoesNothingAndOneOnTheDeckWalks) {
    enterGameAsVeteran();
    DriftFightLayer& raft = setOffAloneWithoutAutoFight();
    ASSERT_GE(driftRun->monsters.size(), 2u);
    // A won fight holds auto fight back for its cool-down, in which the taps are tried.
    push(leadFought(driftRun->monsters.begin()->second, DriftBattleResult::NpcFell, 90));
    waitUntil([&] { return !raft.isShowingFight(); });
    isDriftAutoFight = true;
    ASSERT_FALSE(raft.fightCoolDownOver());
    const int walks = server.count<Packet_C2S_MapRoleMove>();
    tap(*raft.monsterFigure(std::next(driftRun->monsters.begin())->first));
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), walks);
    EXPECT_FALSE(raft.memberFigure(g_leadHero.roleid)->isWalking());
    tapAt({60, 150});
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), walks + 1);
    EXPECT_TRUE(raft.memberFigure(g_leadHero.roleid)->isWalking());
    EXPECT_TRUE(!raft.fightCoolDownOver()) << "both taps came before auto fight could pick a bandit";
}

// A bandit told to walk elsewhere while it walks turns there from where it has come to, and stands there.
TEST_F(DriftWarJourney, ABanditsNewWalkEndsTheOneBefore) {
    enterGameAsVeteran();
    DriftFightLayer& raft = setOffAloneWithoutAutoFight();
    const DriftMonster bandit = driftRun->monsters.begin()->second;
    WalkingNpcFigure& figure = *raft.monsterFigure(bandit.npc_id);
    waitUntil([&] { return !figure.isWalking(); }, 3);
    const auto farX = static_cast<std::int16_t>(bandit.x + 300);
    server.push(Packet_S2C_DriftWarNpcMoveNtf{{{bandit.npc_id, farX, bandit.y}}});
    waitUntil([&] { return figure.isWalking(); });
    advance(0.5);
    server.push(Packet_S2C_DriftWarNpcMoveNtf{{{bandit.npc_id, bandit.x, bandit.y}}});
    advance(3.5);
    EXPECT_NEAR(changePointToWeb(figure.position()).x, bandit.x, 15) << "the far walk is over";
    EXPECT_FALSE(figure.isWalking());
    EXPECT_TRUE(shows(picture(fmt::format("NPCModel/{}_dj", figure.model)).in(figure)));
}

// A teammate of another server walks over the deck from where it stands, and its server tells where it stopped once it
// is there: the figure walks there and stands.
TEST_F(DriftWarJourney, ATeammateWalksFromWhereItStandsAndStopsWhereItWent) {
    enterGameAsVeteran();
    Owner listening;
    std::vector<Packet_S2C_MapRoleRemoteMove> walks;
    std::vector<Packet_S2C_MapRoleRemoteMoveStop> stops;
    s2c_dispatch_all.listen<Packet_S2C_MapRoleRemoteMove>(listening, [&](const auto& walk) { walks.push_back(walk); });
    s2c_dispatch_all.listen<Packet_S2C_MapRoleRemoteMoveStop>(listening,
                                                              [&](const auto& stop) { stops.push_back(stop); });
    DriftFightLayer& raft = setOffWithAFullTeam();
    ASSERT_GE(driftRun->members.size(), 2u);
    const DriftWarMember mate = driftRun->members[1];
    waitUntil([&] { return !walks.empty(); }, 25);
    const Packet_S2C_MapRoleRemoteMove& walk = walks.front();
    EXPECT_EQ(walk.charac_id, mate.member.role_id);
    EXPECT_EQ(std::pair(walk.src_x, walk.src_y), std::pair(mate.x, mate.y)) << "it sets off where it stood";
    ASSERT_NE(std::pair(walk.src_x, walk.src_y), std::pair(walk.dst_x, walk.dst_y));
    MapAvatar& figure = *raft.memberFigure(mate.member.role_id);
    advance(0.1);
    EXPECT_TRUE(figure.isWalking());

    // A fight may take the mate off before it arrives; the walk that a stop ends is the last one before it.
    waitUntil([&] { return !stops.empty(); }, 30);
    const Packet_S2C_MapRoleRemoteMove& ended = walks.back();
    EXPECT_EQ(stops.front().role_id, mate.member.role_id);
    EXPECT_EQ(std::pair(stops.front().x, stops.front().y), std::pair(ended.dst_x, ended.dst_y));
    settle();
    EXPECT_FALSE(figure.isWalking());
    const Point there = changePointToMobile({double(ended.dst_x), double(ended.dst_y)});
    EXPECT_NEAR(figure.position().x, there.x, 0.5);
    EXPECT_NEAR(figure.position().y, there.y, 0.5);
}

// A player who hides the other players' figures sees only his own on the raft, as on every map.
TEST_F(DriftWarJourney, TheRaftHidesTheTeammatesWhileTheSettingsHideOtherPlayers) {
    enterGameAsVeteran();
    g_hiddenOtherPlayers = true;
    DriftFightLayer& raft = setOffWithAFullTeam();
    settle();
    ASSERT_EQ(driftRun->members.size(), 3u);
    for (const DriftWarMember& member : driftRun->members) {
        const MapAvatar* figure = raft.memberFigure(member.member.role_id);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->isVisible(), member.member.role_id == g_leadHero.roleid) << member.member.name;
    }
}

// The raft stands in for the map: a teammate who reaches a new inner-force round wears it on the deck.
TEST_F(DriftWarJourney, ATeammatesNewRoundShowsOnItsFigureOnTheRaft) {
    enterGameAsVeteran();
    DriftFightLayer& raft = setOffWithAFullTeam();
    settle();
    ASSERT_GE(driftRun->members.size(), 2u);
    const DriftTeamMember mate = driftRun->members[1].member;
    const int round = mate.innerforce_round + 1;
    push(Packet_S2C_BroadcastPlayerChangeRound{.name = mate.name, .innerForceRound = round, .innerForceLevel = 45});
    settle();
    const MapAvatar& figure = *raft.memberFigure(mate.role_id);
    EXPECT_EQ(figure.info.innerForceRound, round);
    EXPECT_EQ(figure.info.innerLvl, 45);
    EXPECT_TRUE(shows(picture(fmt::format("UI/ui_4_183_{}.png", round)).in(figure)));
}

// A teammate of the player's own server walks by the map's notices: from where it stands to where it goes, and it
// stands where the stop puts it.
TEST_F(DriftWarJourney, ATeammateOfTheOwnServerWalksByTheMapsNotices) {
    enterGameAsVeteran();
    Owner listening;
    std::vector<Packet_S2C_MapRoleMove> walks;
    std::vector<Packet_S2C_MapRoleMoveStop> stops;
    s2c_dispatch_all.listen<Packet_S2C_MapRoleMove>(listening, [&](const auto& walk) { walks.push_back(walk); });
    s2c_dispatch_all.listen<Packet_S2C_MapRoleMoveStop>(listening, [&](const auto& stop) { stops.push_back(stop); });
    DriftFightLayer& raft = setOffWithAFullTeam();
    ASSERT_EQ(driftRun->members.size(), 3u);
    const DriftWarMember third = driftRun->members[2];
    waitUntil([&] { return !walks.empty(); }, 25);
    EXPECT_EQ(walks.front().charac_id, third.member.role_id);
    EXPECT_EQ(std::pair(walks.front().src_x, walks.front().src_y), std::pair(third.x, third.y));
    MapAvatar& figure = *raft.memberFigure(third.member.role_id);
    advance(0.1);
    EXPECT_TRUE(figure.isWalking());
    waitUntil([&] { return !stops.empty(); }, 10);
    EXPECT_EQ(stops.front().role_id, third.member.role_id);
    EXPECT_EQ(std::pair(stops.front().x, stops.front().y), std::pair(walks.front().dst_x, walks.front().dst_y));
    settle();
    EXPECT_FALSE(figure.isWalking());
    const Point there = changePointToMobile({double(stops.front().x), double(stops.front().y)});
    EXPECT_NEAR(figure.position().x, there.x, 0.5);
    EXPECT_NEAR(figure.position().y, there.y, 0.5);
}

// A bandit's figure outlives its fall: hidden, it comes back as one of a later wave, shown again under that one's name
// and at full life.
TEST_F(DriftWarJourney, AFallenBanditsFigureComesBackForOneOfALaterWave) {
    enterGameAsVeteran();
    const DriftFightLayer& raft = setOffWithAFullTeam();
    waitUntil([] { return driftRun && driftRun->started; }, 15);
    std::map<std::int32_t, Handle<WalkingNpcFigure>> seen;
    std::optional<std::pair<std::int32_t, Handle<WalkingNpcFigure>>> back;
    waitUntil(
        [&] {
            for (const auto& [id, bandit] : driftRun->monsters) {
                WalkingNpcFigure* figure = raft.monsterFigure(id);
                if (!figure || seen.contains(id)) continue;
                for (const auto& [earlier, was] : seen) {
                    if (was.get() == figure && !driftRun->monsters.contains(earlier)) back.emplace(id, was);
                }
                seen.emplace(id, Handle<WalkingNpcFigure>(*figure));
            }
            return back.has_value();
        },
        50);
    const auto& [id, figure] = *back;
    const DriftMonster& bandit = driftRun->monsters.at(id);
    EXPECT_TRUE(figure->isVisible());
    EXPECT_EQ(figure->name, g_drift->enemies.at(bandit.model_id).xmlNPCName);
    EXPECT_TRUE(shows(text(figure->name).in(*figure)));
    EXPECT_EQ(figure->model, std::to_string(g_drift->enemies.at(bandit.model_id).xmlModel));
}

// The river flows from the moment that the raft sets off, each strip at its own pace and frame by frame, and stands
// still after its minute, with the shore's right edge at the window's.
TEST_F(DriftWarJourney, TheRiverFlowsForItsMinuteAndEndsAtTheShore) {
    enterGameAsVeteran();
    const DriftFightLayer& raft = setOffWithAFullTeam();
    const auto leftOf = [&raft](const std::string& strip) {
        double left = INFINITY;
        for (const Node* copy : picture(strip).in(raft).all()) left = std::min(left, copy->screenBounds().x);
        return left;
    };
    advance(1);
    EXPECT_EQ(leftOf("UI/1260017_2.png"), 0) << "still before the raft sets off";
    waitUntil([] { return driftRun && driftRun->started; }, 15);
    const double water = leftOf("UI/1260017_2.png"), ripples = leftOf("UI/1260017_3.png"),
                 bank = leftOf("UI/1260017_4.png");
    advance(0.5);
    EXPECT_NEAR(leftOf("UI/1260017_2.png"), water - 15, 1) << "30 a second, smoothly";
    EXPECT_NEAR(leftOf("UI/1260017_3.png"), ripples - 10, 1);
    EXPECT_NEAR(leftOf("UI/1260017_4.png"), bank - 5, 1);
    EXPECT_FALSE(shows(picture("UI/1260017_5.png").in(raft)));
    advance(48);
    const Node& shore = waitFor(picture("UI/1260017_5.png").in(raft));
    waitFor<DriftEndLayer>(30);
    advance(2);
    // Three laps of the window and 360 more: the water has stopped there, and the shore meets the window's edge.
    const double stopped = 1800 - 3 * SCREEN.width;
    EXPECT_NEAR(leftOf("UI/1260017_2.png"), -stopped, 1);
    EXPECT_NEAR(shore.screenBounds().right(), SCREEN.width, 1);
    advance(1);
    EXPECT_NEAR(leftOf("UI/1260017_2.png"), -stopped, 1);
}

// The side menu slides out from under its toggle: its row shows only left of the toggle, its column only above it.
// Leaving asks first and waits for the server's word; the team is over with the run, and the lobby lets the player make
// another.
TEST_F(DriftWarJourney, TheSideMenuSlidesFromUnderItsToggleAndItsExitEndsTheRunAndItsTeam) {
    enterGameAsVeteran();
    const DriftFightLayer& raft = setOffWithAFullTeam();
    const auto shownPart = [](const Node& node) {
        Rect area = node.screenBounds();
        for (const Node* above = node.parent(); above; above = above->parent()) {
            if (above->clipsChildren()) area = area.intersection(above->toScreenTransform()(above->clipArea()));
        }
        return area;
    };
    const Rect toggle = waitFor(picture("UI/ui_7_7_1.png").in(raft)).screenBounds();
    EXPECT_NEAR(toggle.right(), SCREEN.width - 10, 0.5) << "its foot keeps 10 from the window's corner";
    EXPECT_NEAR(toggle.y, 10, 0.5);
    tap(picture("UI/ui_7_7_1.png").in(raft));
    // The first frame where the heart methods' button has come whole into the window.
    waitUntil(
        [&raft] {
            const Node* coming = picture("UI/ui_4_47_1.png").in(raft).find();
            return coming && coming->screenBounds().right() < SCREEN.width;
        },
        1);
    const Node& heart = waitFor(picture("UI/ui_4_47_1.png").in(raft));
    const Node& exit = waitFor(picture("UI/ui_7_55_1.png").in(raft));
    EXPECT_GT(heart.screenBounds().right(), toggle.x) << "on its way";
    EXPECT_LE(shownPart(heart).right(), toggle.x + 0.01);
    EXPECT_LT(exit.screenBounds().y, toggle.top()) << "on its way";
    EXPECT_GE(shownPart(exit).y, toggle.top() - 0.01);
    advance(0.3);
    screenshot("drift/menu");
    EXPECT_LE(heart.screenBounds().right(), toggle.x);
    EXPECT_NEAR(exit.screenBounds().center().y, toggle.center().y + 45, 0.5);

    waitUntil([] { return driftRun && driftRun->started; }, 15);
    tap(exit);
    EXPECT_TRUE(shows(text("drift.label.isExit")));
    tap("common.label.ok");
    EXPECT_EQ(server.count<Packet_C2S_DriftWarExitNtf>(), 1);
    waitFor<DriftWarLayer>();
    EXPECT_FALSE(driftTeam);
    tap(text("drift.label.createTeam").in(a<DriftWarLayer>()));
    waitUntil([] { return driftTeam.has_value(); }, 5);
    EXPECT_EQ(driftTeam->members.size(), 1u) << "a team of the player's own again";
}

// A stall while the player is down: the restore label takes the passed seconds off, and the role stands up as it
// reaches 0, not as many ticks later as the stall passed over.
TEST_F(DriftWarJourney, AStallTakesItsSecondsOffTheRestoreAsOffItsLabel) {
    enterGameAsVeteran();
    DriftFightLayer& raft = setOffWithAFullTeam();
    tap(text("drift.label.autoFight").in(a<DriftFightLayer>()));
    waitUntil([] { return driftRun && driftRun->started; });
    advance(1);
    const auto chief =
        std::ranges::find_if(driftRun->monsters, [](const auto& each) { return each.second.model_id % 100 == 3; });
    ASSERT_NE(chief, driftRun->monsters.end());
    tap(*raft.monsterFigure(chief->first));
    waitUntil([&] { return raft.isDown(g_leadHero.roleid); });
    const Label& restore = raft.restoreLabel();
    ASSERT_EQ(restore.text(), commonText("drift.label.bloodCD") + "00:10");

    jump(6);
    EXPECT_EQ(restore.text(), commonText("drift.label.bloodCD") + "00:04");
    EXPECT_TRUE(raft.isDown(g_leadHero.roleid));
    waitUntil([&] { return !restore.isVisible(); }, 5);
    EXPECT_FALSE(raft.isDown(g_leadHero.roleid)) << "the role stands up as its label ends";
}

// A fight starts the member's restore and the player's fight cool-down afresh, whenever in the raft's second it
// comes: the role lies down for the whole of its ten seconds and auto fight waits the whole of its two.
TEST_F(DriftWarJourney, TheRestoreAndTheFightCoolDownCountFromTheFight) {
    enterGameAsVeteran();
    DriftFightLayer& raft = setOffAloneWithoutAutoFight();
    const DriftMonster bandit = driftRun->monsters.begin()->second;
    for (const double into : {0.3, 0.7}) {
        advance(into);
        server.push(leadFought(bandit, DriftBattleResult::RoleFell, 0));
        waitUntil([&] { return raft.isDown(g_leadHero.roleid); });
        const double fought = Clock::now();
        EXPECT_FALSE(raft.fightCoolDownOver());
        waitUntil([&] { return raft.fightCoolDownOver(); }, 3);
        EXPECT_NEAR(Clock::now() - fought, DriftFightLayer::FIGHT_COOL_DOWN, 0.05) << into;
        waitUntil([&] { return !raft.isDown(g_leadHero.roleid); }, 11);
        EXPECT_NEAR(Clock::now() - fought, 10, 0.05) << into;
        EXPECT_FALSE(raft.restoreLabel().isVisible()) << into;
    }
}

// The bandits that jump onto the raft each stand on a spot of their own and wander about it, so that the names over two
// of them never meet, nor the name over the player's own figure, who stands where he set off.
TEST_BOTH_EDITIONS(DriftWarJourney, KeepsTheNamesOverTheBanditsApart) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    DriftFightLayer& raft = setOffWithAFullTeam();
    // Off, so that the player's own figure stays where it set off.
    if (isDriftAutoFight) tap(text("drift.label.autoFight").in(a<DriftFightLayer>()));
    waitUntil([] { return driftRun && driftRun->started; });

    // The letters of the names over a figure, where they stand on screen.
    const std::function<void(const Node&, std::vector<std::pair<std::string, Rect>>&)> addLetters =
        [&addLetters](const Node& node, std::vector<std::pair<std::string, Rect>>& names) {
            if (!node.isVisible()) return;
            const auto* label = dynamic_cast<const Label*>(&node);
            if (label && !label->text().empty()) {
                names.emplace_back(label->text(), node.toScreenTransform()(label->letterArea()));
            }
            for (const Node* child : node.children()) addLetters(*child, names);
        };
    const auto lettersOf = [&addLetters](const Node& figure) {
        std::vector<std::pair<std::string, Rect>> names;
        addLetters(figure, names);
        return names;
    };
    constexpr double FRAME = 0.1;
    int seen = 0;
    for (double passed = 0; driftRun && driftRun->started && passed < 60; passed += FRAME) {
        advance(FRAME);
        std::vector<std::vector<std::pair<std::string, Rect>>> figures;
        for (const auto& [id, monster] : driftRun->monsters) {
            const WalkingNpcFigure* figure = raft.monsterFigure(id);
            if (figure && figure->isShown() && !figure->isWalking()) figures.push_back(lettersOf(*figure));
        }
        seen = std::max(seen, static_cast<int>(figures.size()));
        if (const MapAvatar* own = raft.memberFigure(g_leadHero.roleid)) figures.push_back(lettersOf(*own));
        for (std::size_t one = 0; one < figures.size(); ++one) {
            for (std::size_t other = one + 1; other < figures.size(); ++other) {
                for (const auto& [name, letters] : figures[one]) {
                    for (const auto& [otherName, otherLetters] : figures[other]) {
                        if (!letters.intersects(otherLetters)) continue;
                        screenshot("drift/names-meet");
                        FAIL() << "after " << passed << " s \"" << name << "\" at (" << letters.x << ", " << letters.y
                               << ") " << letters.width << " wide meets \"" << otherName << "\" at (" << otherLetters.x
                               << ", " << otherLetters.y << ")";
                    }
                }
            }
        }
    }
    EXPECT_GE(seen, 3) << "bandits on the raft at once";
}

// The river's answer puts the lobby in place of the map at once, with no fade between them.
TEST_F(DriftWarJourney, TheLobbyOpensAtOnce) {
    enterGameAsVeteran();
    bool faded = false;
    const Owner listener;
    driftLobbyWanted.connect(listener,
                             [&faded] { runFunctionAfeterDelay([&faded] { faded = director().isFading(); }, 0.1); });
    openLobby();
    settle();
    EXPECT_FALSE(faded);
}

TEST_BOTH_EDITIONS(DriftWarJourney, JoiningAndLeavingATeamCountsThePlayerInItsRow) {
    enterGameAsVeteran();
    openLobby();
    // The first river holds teams of three, one and two.
    tap(text(g_drift->courses.at(1).xmlName).in(a<DriftWarLayer>()));
    waitWhileBusy();
    ASSERT_TRUE(shows(picture("UI/147_1.png").in(a<DriftWarLayer>())));
    ASSERT_EQ(countOf(picture("UI/147_1.png").in(a<DriftWarLayer>())), 1);
    tap(picture("UI/147_1.png").in(a<DriftWarLayer>()));
    settle();
    // The picked team's members fill the panel before the player joins: its leader stands in the row and there, by
    // his figure and the first two characters of his name, in the first of the three frames.
    ASSERT_TRUE(driftQueriedTeam);
    ASSERT_EQ(driftQueriedTeam->members.size(), 1U);
    const DriftTeamMember& rower = driftQueriedTeam->members.front();
    ASSERT_GT(ink_stringLength(rower.name), 2);
    EXPECT_TRUE(shows(text(rower.name).in(a<DriftWarLayer>())));
    EXPECT_TRUE(shows(text(ink_subString(rower.name, 0, 2) + ".").in(a<DriftWarLayer>())));
    EXPECT_TRUE(shows(picture(fmt::format("Body/{}_1.png", roleHeadPicture(rower.hero_id))).in(a<DriftWarLayer>())));
    EXPECT_EQ(countOf(picture("UI/drift_member_1.png").in(a<DriftWarLayer>())), 3);
    EXPECT_TRUE(shows(text("drift.label.createTeam").in(a<DriftWarLayer>())))
        << "a team of one's own may still be made";
    // Each row shows its leader's head.
    for (const DriftTeamInfo& team : driftData.teams) {
        EXPECT_TRUE(shows(
            picture(fmt::format("HeroHeads/{}.png", roleHeadPicture(team.teamer.hero_id))).in(a<DriftWarLayer>())))
            << team.teamer.name;
    }
    screenshot("drift/picked");
    tap(text("drift.label.join").in(a<DriftWarLayer>()));
    waitWhileBusy();
    ASSERT_TRUE(driftTeam);
    EXPECT_EQ(driftTeam->members.size(), 2U);
    EXPECT_EQ(countOf(picture("UI/147_2.png").in(a<DriftWarLayer>())), 2);
    EXPECT_EQ(countOf(picture("UI/147_1.png").in(a<DriftWarLayer>())), 0);
    EXPECT_FALSE(createButtonIsOn()) << "out of action in a team, not hidden";
    screenshot("drift/joined");

    // Out of the team, the player still looks at it, with the one who stays in it, and may join it again.
    const std::string joined = driftTeam->team_id;
    tap(text("drift.label.leave").in(a<DriftWarLayer>()));
    waitWhileBusy();
    EXPECT_FALSE(driftTeam);
    EXPECT_EQ(countOf(picture("UI/147_1.png").in(a<DriftWarLayer>())), 1);
    EXPECT_EQ(driftPickedTeam, joined);
    EXPECT_TRUE(shows(text(ink_subString(driftQueriedTeam->members.front().name, 0, 2) + ".").in(a<DriftWarLayer>())));
    EXPECT_TRUE(shows(text("drift.label.join").in(a<DriftWarLayer>())));
    EXPECT_TRUE(createButtonIsOn());
    EXPECT_FALSE(shows(text("drift.label.leave").in(a<DriftWarLayer>())));

    // A team made is the one chosen in the list; the team looked at before shows as the others do.
    tap(text("drift.label.createTeam").in(a<DriftWarLayer>()));
    waitWhileBusy();
    ASSERT_TRUE(driftTeam);
    EXPECT_EQ(countOf(picture("UI/drift_team_3.png").in(a<DriftWarLayer>())), 0) << "the own row is below the view";
    drag(Point{225, 80}, Point{225, 280});
    settle();
    ASSERT_TRUE(shows(text(g_leadHero.rolename).in(a<DriftWarLayer>())));
    EXPECT_EQ(countOf(picture("UI/drift_team_3.png").in(a<DriftWarLayer>())), 1);
    // Out of action while the player leads, the rows keep their pictures, the own one chosen: none is greyed, and a
    // tap on one asks for nothing.
    for (const char* row : {"UI/drift_team_3.png", "UI/drift_team_1.png"}) {
        for (Node* node : picture(row).in(a<DriftWarLayer>()).all()) {
            const auto* face = dynamic_cast<const Sprite*>(node);
            ASSERT_TRUE(face) << row;
            EXPECT_FALSE(face->isGrey()) << row;
        }
    }
    const int queries = server.count<Packet_C2S_DriftWarQueryTeamInfo>();
    tap(picture("UI/drift_team_3.png").in(a<DriftWarLayer>()));
    settle();
    EXPECT_EQ(server.count<Packet_C2S_DriftWarQueryTeamInfo>(), queries);
    screenshot("drift/leading");
}

// The leader of a team of two goes: the player who is left leads it, in the panel and in its row; a notice of another
// river's team changes no row here.
TEST_F(DriftWarJourney, ThePlayerLeftInATeamTakesItsLead) {
    enterGameAsVeteran();
    joinTheSecondRiversTeam("UI/147_1.png");
    ASSERT_TRUE(driftTeam);
    ASSERT_EQ(driftTeam->members.size(), 2U);
    const DriftTeamMember leader = driftTeam->members.front();
    const std::string teamId = driftTeam->team_id;
    EXPECT_FALSE(shows(text("dirft.label.chufa").in(a<DriftWarLayer>())));

    // The sandbox's rower leaves his team a while after the player has joined it.
    waitUntil([] { return driftTeam && driftTeam->members.size() == 1; }, 25);
    EXPECT_EQ(driftTeam->members.front().role_id, g_leadHero.roleid);
    server.push(Packet_S2C_DriftWarTeamMemberChangeNtf{.scene_id = 2, .team_id = teamId, .member_count = 3});
    settle();
    EXPECT_TRUE(shows(text("dirft.label.chufa").in(a<DriftWarLayer>()))) << "the leader's buttons";
    EXPECT_EQ(findDriftTeam(teamId)->teamer.role_id, g_leadHero.roleid);
    EXPECT_EQ(findDriftTeam(teamId)->member_count, 1) << "the other river's count is not this row's";
    EXPECT_FALSE(shows(text(leader.name).in(a<DriftWarLayer>())));
}

// The player's joining fills a team, whose leader then sets off: the player, who has no go and sent none, rides with
// it, his team-mates beside him.
TEST_F(DriftWarJourney, AMemberRidesWithTheTeamThatItsLeaderSetsOff) {
    enterGameAsVeteran();
    joinTheSecondRiversTeam("UI/147_2.png");
    ASSERT_TRUE(driftTeam);
    ASSERT_EQ(driftTeam->members.size(), 3U);
    EXPECT_FALSE(shows(text("dirft.label.chufa").in(a<DriftWarLayer>())));
    const std::vector<DriftTeamMember> team = driftTeam->members;
    const DriftFightLayer& raft = waitFor<DriftFightLayer>();
    EXPECT_EQ(server.count<Packet_C2S_DriftWarReady>(), 0);
    for (const DriftTeamMember& member : team) {
        EXPECT_NE(raft.memberFigure(member.role_id), nullptr) << member.name;
    }
    ASSERT_TRUE(driftRun);
    EXPECT_EQ(driftRun->members.size(), 3U);
    waitUntil([] { return driftRun && driftRun->started; }, 15);
    screenshot("drift/memberRides");
}

// However many teams a river holds, each has its row: those beyond the view scroll into it and can be picked.
// A team set up on another river while the lobby is open raises that river's count.
TEST_F(DriftWarJourney, ATeamSetUpOnAnotherRiverRaisesItsCount) {
    enterGameAsVeteran();
    openLobby();
    settle();
    // The other rivers count what the sandbox's notice tells: three teams on the first, one on the second.
    ASSERT_EQ(waitFor<DriftWarLayer>().teamCountOf(3), 0);
    ASSERT_GT(*sceneId, 2);
    EXPECT_EQ(waitFor<DriftWarLayer>().teamCountOf(1), 3);
    EXPECT_EQ(waitFor<DriftWarLayer>().teamCountOf(2), 1);
    advance(16);
    EXPECT_EQ(waitFor<DriftWarLayer>().teamCountOf(3), 1);
}

// The river left for another keeps the count of the teams that its list last showed, until a notice tells another.
TEST_F(DriftWarJourney, TheRiverLeftKeepsItsCountOfTeams) {
    enterGameAsVeteran();
    openLobby();
    tap(text(g_drift->courses.at(1).xmlName).in(a<DriftWarLayer>()));
    waitWhileBusy();
    ASSERT_EQ(*sceneId, 1);
    server.push(Packet_S2C_DriftWarTeamAddNtf{.team_id = "lin0099", .teamer = {.role_id = 99, .name = "x"}});
    settle();
    const int shown = waitFor<DriftWarLayer>().teamCountOf(1);
    ASSERT_EQ(shown, static_cast<int>(driftData.teams.size()));
    server.ignore<Packet_C2S_DriftWarEntry>();
    tap(text(g_drift->courses.at(2).xmlName).in(a<DriftWarLayer>()));
    EXPECT_EQ(waitFor<DriftWarLayer>().teamCountOf(1), shown);
    EXPECT_TRUE(shows(text(std::to_string(shown)).in(a<DriftWarLayer>())));
}

// A river's answer that comes after its wait gave up refreshes the open lobby: the team that the player made meanwhile
// is still his, with its leader's buttons, as the lobby's own state lasts until it is built again.
TEST_F(DriftWarJourney, ALateRiverAnswerKeepsTheTeamMadeMeanwhile) {
    enterGameAsVeteran();
    openLobby();
    answerAfterThePlayerWentOn<Packet_C2S_DriftWarEntry>(
        [this] { tap(text(g_drift->courses.at(1).xmlName).in(a<DriftWarLayer>())); }, REPLY_TIMEOUT + 1,
        [this] {
            tap(text("drift.label.createTeam").in(a<DriftWarLayer>()));
            waitWhileBusy();
            EXPECT_TRUE(driftTeam);
        },
        Packet_S2C_DriftWarEntryResult{.data = {.scene_id = 1}});
    ASSERT_EQ(countOf(a<DriftWarLayer>()), 1);
    ASSERT_TRUE(driftTeam) << "the team made while the answer was late";
    EXPECT_TRUE(leadsDriftTeam());
    EXPECT_TRUE(shows(text("dirft.label.chufa").in(a<DriftWarLayer>())));
    EXPECT_TRUE(shows(text("drift.label.leave").in(a<DriftWarLayer>())));
}

// The lobby's text buttons, those of the teams and the exit, all caption in the lobby's small size.
TEST_F(DriftWarJourney, TheLobbysTextButtonsCaptionSmall) {
    enterGameAsVeteran();
    DriftWarLayer& lobby = openLobby();
    tap(text("drift.label.createTeam").in(lobby));
    waitWhileBusy();
    ASSERT_TRUE(leadsDriftTeam());
    for (const char* key : {"drift.label.createTeam", "drift.label.quickpipei", "drift.label.leave", "drift.label.kick",
                            "dirft.label.chufa", "drift.label.callplayer", "common.label.exit"}) {
        const auto& caption = dynamic_cast<const Label&>(waitFor(text(key).in(lobby)));
        EXPECT_EQ(caption.layout().fontSize, 10) << key;
    }
}

// A count that came while no lobby was up is gone when the next lobby opens.
TEST_F(DriftWarJourney, ACountThatCameWhileTheLobbyWasShutIsNotShown) {
    enterGameAsVeteran();
    openLobby();
    tap(text("common.label.exit").in(a<DriftWarLayer>()));
    settle();
    ASSERT_EQ(countOf(a<DriftWarLayer>()), 0);
    server.push(Packet_S2C_DriftWarSceneTeamCountNtf{{{.scene_id = 5, .team_count = 7}}});
    settle();
    openLobby();
    settle();
    EXPECT_EQ(waitFor<DriftWarLayer>().teamCountOf(5), 0);
}

// The leader's call goes out as a chat line whose link names the river and the team, the team's id ended by a comma;
// a second call within five seconds is refused.
TEST_F(DriftWarJourney, TheLeadersCallNamesTheRiverAndTheTeam) {
    enterGameAsVeteran();
    openLobby();
    tap(text("drift.label.createTeam").in(a<DriftWarLayer>()));
    waitWhileBusy();
    ASSERT_TRUE(driftTeam);
    tap(text("drift.label.callplayer").in(a<DriftWarLayer>()));
    settle();
    ASSERT_EQ(server.count<Packet_C2S_ChatMsg>(), 1);
    const Packet_C2S_ChatMsg call = server.last<Packet_C2S_ChatMsg>();
    EXPECT_TRUE(call.is_html);
    EXPECT_THAT(call.message,
                testing::HasSubstr(fmt::format("event:11,torrentId||{},teamId||{},", *sceneId, driftTeam->team_id)));
    const DriftCourse& course = g_drift->courses.at(*sceneId);
    EXPECT_THAT(call.message, testing::HasSubstr(fmt::format("Lv{}~{}", course.xmlLevelDown, course.xmlLevelUp)));
    tap(text("drift.label.callplayer").in(a<DriftWarLayer>()));
    EXPECT_TRUE(tipped("common.label.chatFastTip"));
    EXPECT_EQ(server.count<Packet_C2S_ChatMsg>(), 1);
}

// With start-when-full chosen, the team sets off once it is full, without the go.
TEST_F(DriftWarJourney, AFullTeamSetsOffByItselfWhenChosen) {
    enterGameAsVeteran();
    openLobby();
    tap(text("drift.label.createTeam").in(a<DriftWarLayer>()));
    waitWhileBusy();
    ASSERT_FALSE(isAutoLeave);
    tap(a<TickBox>().in(a<DriftWarLayer>()));
    ASSERT_TRUE(isAutoLeave);
    EXPECT_EQ(server.count<Packet_C2S_DriftWarReady>(), 0) << "one member is not full";
    waitFor<DriftFightLayer>(10);
    EXPECT_EQ(server.count<Packet_C2S_DriftWarReady>(), 1);
}

// Quick match joins the first team in the list that has room, is ignored while in a team, and makes a team when every
// one is full; a kick with no frame chosen, or with the player's own, sends nothing; a team of none shows its digit.
TEST_F(DriftWarJourney, QuickMatchTakesTheFirstTeamWithRoomAndMakesOneWhenAllAreFull) {
    enterGameAsVeteran();
    openLobby();
    tap(text(g_drift->courses.at(1).xmlName).in(a<DriftWarLayer>()));
    waitWhileBusy();
    // The first river's rows hold three, one and two: without the team of one, a full team stands before one of two.
    ASSERT_EQ(driftData.teams.size(), 3U);
    const std::string full = driftData.teams[0].team_id, ofOne = driftData.teams[1].team_id,
                      ofTwo = driftData.teams[2].team_id;
    ASSERT_EQ(driftData.teams[0].member_count, 3);
    server.push(Packet_S2C_DriftWarDecNtf{ofOne});
    waitUntil([] { return driftData.teams.size() == 2; });
    settle();

    tap(text("drift.label.quickpipei").in(a<DriftWarLayer>()));
    waitWhileBusy();
    ASSERT_EQ(server.count<Packet_C2S_DriftWarJoinTeam>(), 1);
    EXPECT_EQ(server.last<Packet_C2S_DriftWarJoinTeam>().team.id, ofTwo);
    ASSERT_TRUE(driftTeam);
    tap(text("drift.label.quickpipei").in(a<DriftWarLayer>()));
    settle();
    EXPECT_EQ(server.count<Packet_C2S_DriftWarJoinTeam>(), 1) << "ignored in a team";
    EXPECT_EQ(server.count<Packet_C2S_DriftWarCreateTeam>(), 0);

    tap(text("drift.label.leave").in(a<DriftWarLayer>()));
    waitWhileBusy();
    ASSERT_FALSE(driftTeam);
    server.push(Packet_S2C_DriftWarDecNtf{ofTwo});
    waitUntil([] { return driftData.teams.size() == 1; });
    settle();
    tap(text("drift.label.quickpipei").in(a<DriftWarLayer>()));
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_DriftWarJoinTeam>(), 1);
    EXPECT_EQ(server.count<Packet_C2S_DriftWarCreateTeam>(), 1) << "every team is full";
    ASSERT_TRUE(leadsDriftTeam());

    tap(text("drift.label.kick").in(a<DriftWarLayer>()));
    tap(picture(fmt::format("Body/{}_1.png", roleHeadPicture(g_leadHero.hero_id))).in(a<DriftWarLayer>()));
    tap(text("drift.label.kick").in(a<DriftWarLayer>()));
    settle();
    EXPECT_EQ(server.count<Packet_C2S_DriftWarKickOut>(), 0);

    server.push(Packet_S2C_DriftWarTeamMemberChangeNtf{.scene_id = 1, .team_id = full, .member_count = 0});
    settle();
    EXPECT_TRUE(shows(picture("UI/147_10.png").in(a<DriftWarLayer>())));
}

// A run that pays is asked about before the gold is counted: too little of it is the server's refusal.
TEST_F(DriftWarJourney, APaidRunIsAskedAboutBeforeTheGoldIsCounted) {
    enterGameAsVeteran();
    // The tickets in the bag would pay first, without a question.
    if (const int tickets = server.player().state<sandbox::Inventory>().countOf(DRIFT_TICKET_MODEL)) {
        ASSERT_TRUE(sandbox::takeItem(server.session(), DRIFT_TICKET_MODEL, tickets));
    }
    settle();
    ASSERT_EQ(getCurrentItemCount(DRIFT_TICKET_MODEL), 0);
    openLobby();
    g_leadHero.golds = record().golds = 10;
    g_leadHero.drift_rest_income = record().drift_rest_income = 5;
    tap(text("+").in(a<DriftWarLayer>()));
    EXPECT_FALSE(tipped("common.label.notEnoughGold"));
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_DriftWarBuyIncome>(), 1);
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));
    EXPECT_EQ(g_leadHero.drift_rest_income, 5);
}

// Above the full count, which tickets used in the bag can bring, the buy goes out and the server's refusal is
// silent: the gold is not short, and nothing is spent. The river's reward shows the quality's back while held.
TEST_F(DriftWarJourney, ABuyAboveTheFullCountIsRefusedWithoutBlamingTheGold) {
    enterGameAsVeteran();
    if (const int tickets = server.player().state<sandbox::Inventory>().countOf(DRIFT_TICKET_MODEL)) {
        ASSERT_TRUE(sandbox::takeItem(server.session(), DRIFT_TICKET_MODEL, tickets));
    }
    settle();
    openLobby();
    const double gold = g_leadHero.golds;
    g_leadHero.drift_rest_income = record().drift_rest_income = 12;
    tap(text("+").in(a<DriftWarLayer>()));
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_DriftWarBuyIncome>(), 1);
    EXPECT_FALSE(tipped("common.label.notEnoughGold"));
    EXPECT_EQ(g_leadHero.drift_rest_income, 12);
    EXPECT_EQ(g_leadHero.golds, gold);

    const DriftCourse& course = g_drift->courses.at(*sceneId);
    const auto& reward = dynamic_cast<const Button&>(waitFor(a<ItemButton>().in(a<DriftWarLayer>())));
    ASSERT_NE(reward.face(Face::Selected), nullptr);
    EXPECT_EQ(reward.face(Face::Selected)->picturePath(),
              fmt::format("Equipment/11000{}.png", 16 + course.xmlRewardQuality));
}

TEST_F(DriftWarJourney, ARiverOfManyTeamsScrollsToTheLast) {
    enterGameAsVeteran();
    openLobby();
    const std::size_t before = driftData.teams.size();
    for (int team = 1; team <= 9; ++team) {
        server.push(Packet_S2C_DriftWarTeamAddNtf{
            .team_id = fmt::format("many{:02}", team),
            .teamer = {.role_id = 9000 + team, .hero_id = 1, .level = 40, .name = fmt::format("Rower{}", team)}});
    }
    waitUntil([&] { return driftData.teams.size() == before + 9; });
    settle();
    EXPECT_TRUE(shows(text(driftData.teams.front().teamer.name).in(a<DriftWarLayer>())));
    EXPECT_FALSE(shows(text("Rower9").in(a<DriftWarLayer>()))) << "below the view until scrolled";
    // Three rows show at once.
    EXPECT_TRUE(shows(text(driftData.teams[2].teamer.name).in(a<DriftWarLayer>())));
    EXPECT_FALSE(shows(text(driftData.teams[3].teamer.name).in(a<DriftWarLayer>())));
    for (int pull = 0; pull < 6 && !shows(text("Rower9").in(a<DriftWarLayer>())); ++pull) {
        drag(Point{225, 80}, Point{225, 280});
        settle();
    }
    ASSERT_TRUE(shows(text("Rower9").in(a<DriftWarLayer>())));
    screenshot("drift/many-teams");
    tap(text("Rower9").in(a<DriftWarLayer>()));
    settle();
    EXPECT_EQ(server.last<Packet_C2S_DriftWarQueryTeamInfo>().team.id, "many09");
}

// A river picked tells what its run pays: for reaching the end, and for the assassin on the rivers that have one.
TEST_BOTH_EDITIONS(DriftWarJourney, ARiverPickedShowsWhatItsRunPays) {
    enterGameAsVeteran();
    DriftWarLayer& lobby = openLobby();
    const int withAssassin = *sceneId == 2 ? 3 : 2;
    ASSERT_FALSE(g_drift->courses.at(withAssassin).xmlAssassinName.empty());
    ASSERT_TRUE(g_drift->courses.at(1).xmlAssassinName.empty());
    for (const int scene : {withAssassin, 1}) {
        const DriftCourse& course = g_drift->courses.at(scene);
        tap(text(course.xmlName).in(a<DriftWarLayer>()));
        waitWhileBusy();
        const bool assassin = !course.xmlAssassinName.empty();
        EXPECT_TRUE(shows(text(course.xmlPassName).in(a<TipLayer>()))) << scene;
        EXPECT_TRUE(shows(text(course.xmlPassItems).in(a<TipLayer>()))) << scene;
        EXPECT_FALSE(shows(containing("*0").in(a<TipLayer>()))) << scene;
        if (assassin) {
            EXPECT_TRUE(shows(text(course.xmlAssassinName).in(a<TipLayer>()))) << scene;
            EXPECT_TRUE(shows(text(course.xmlAssassinItems).in(a<TipLayer>()))) << scene;
        }
        EXPECT_EQ(countOf(a<TipLayer>()), 1) << "the box of the river before has closed";
        const Node* box = a<TipLayer>().find();
        ASSERT_TRUE(box);
        EXPECT_FALSE(box->screenBounds().intersects(visibleArea(lobby.teamList())))
            << scene << ": the river's teams, which its answer has just brought, stay in view";
        screenshot(assassin ? "drift/riverRewards" : "drift/riverRewardsNoAssassin");
    }
    // The shown river's tile changes nothing.
    tap(text(g_drift->courses.at(1).xmlName).in(a<DriftWarLayer>()));
    EXPECT_FALSE(shows(a<TipLayer>()));
}

// The rivers stand four a page, the upper page in view for a river above the fourth; the arrows turn the pages and do
// nothing at an end.
TEST_F(DriftWarJourney, TheRiversArrowsTurnTheirPages) {
    enterGameAsVeteran();
    g_leadHero.level = record().level = 95;
    openLobby();
    EXPECT_EQ(*sceneId, 7) << "the rivers 6 and 7 share their band";
    const auto river = [](int scene) { return text(g_drift->courses.at(scene).xmlName).in(a<DriftWarLayer>()); };
    EXPECT_TRUE(shows(river(8)));
    EXPECT_TRUE(shows(river(5)));
    EXPECT_FALSE(shows(river(4)));
    tap(picture("UI/drift_up_1.png").in(a<DriftWarLayer>()));
    advance(0.5);
    EXPECT_TRUE(shows(river(8))) << "at the top already";
    tap(picture("UI/drift_down_1.png").in(a<DriftWarLayer>()));
    advance(0.5);
    EXPECT_TRUE(shows(river(1)));
    EXPECT_TRUE(shows(river(4)));
    EXPECT_FALSE(shows(river(5)));
    // The odd rivers stand to the right of the even ones.
    EXPECT_GT(waitFor(river(1)).screenBounds().x, waitFor(river(2)).screenBounds().x);
    tap(picture("UI/drift_up_1.png").in(a<DriftWarLayer>()));
    advance(0.5);
    EXPECT_TRUE(shows(river(8)));

    // The rule's box stands in the middle of the screen, whole.
    tap(text("TORRENT_16").in(a<DriftWarLayer>()));
    const Rect rule = waitFor(a<TipLayer>()).screenBounds();
    EXPECT_NEAR(rule.center().x, SCREEN_CENTER.x, 1);
    EXPECT_NEAR(rule.center().y, SCREEN_CENTER.y, 1);
    EXPECT_LE(rule.width, 128 + 10);
}

TEST_F(DriftWarJourney, TheLobbysShortcutsOpenTheHeroesTheChatAndTheHeartMethods) {
    enterGameAsVeteran();
    openLobby();
    tap(picture("UI/ui_4_12_1_1.png").in(a<DriftWarLayer>()));
    waitFor<BaseLayer>();
    // What the bag gave meanwhile shows once the window is closed.
    g_leadHero.drift_rest_income = 3;
    tapClose(a<BaseLayer>());
    EXPECT_TRUE(shows(text(joinWords({commonText("drift.label.times"), "3"})).in(a<DriftWarLayer>())));

    tap(picture("UI/ui_4_7_1.png").in(a<DriftWarLayer>()));
    waitFor<ChatLayer>();
    tapClose(a<ChatLayer>());
    tap(picture("UI/ui_4_47_1.png").in(a<DriftWarLayer>()));
    waitFor<XinfaLayer>();
    screenshot("drift/heartMethods");
}

// The guide leads a new player through the lobby: the first river, a team, the call for players and the start.
TEST_BOTH_EDITIONS(DriftWarJourney, TheGuideLeadsThroughTheLobbyToTheRaft) {
    enterGameAsVeteran();
    g_leadHero.guid_step = record().guid_step = DriftWarLayer::GUIDE_PICK_RIVER;
    DriftWarLayer::enter();
    waitFor<DriftWarLayer>();
    screenshot("drift/guide");
    Player player{*this};
    player.playSeries();
    EXPECT_EQ(server.count<Packet_C2S_DriftWarCreateTeam>(), 1);
    EXPECT_EQ(server.count<Packet_C2S_DriftWarReady>(), 1);
    EXPECT_EQ(*sceneId, 1);
}

// The raft's purse shows what the role holds rounded down, as every purse does.
TEST_F(DriftWarJourney, TheRaftsPurseRoundsItsSumsDown) {
    enterGameAsVeteran();
    g_leadHero.money = 1234.6;
    g_leadHero.golds = 56.7;
    setOffWithAFullTeam();
    EXPECT_TRUE(shows(text("1234").in(a<DriftFightLayer>())));
    EXPECT_TRUE(shows(text("56").in(a<DriftFightLayer>())));
}

// With no paid run left the counter turns red and the notice says so, whole and clear of the rule's link beside it.
TEST_BOTH_EDITIONS(DriftWarJourney, ALobbyWithNoPaidRunLeftSaysSoInFull) {
    enterGameAsVeteran();
    g_leadHero.drift_rest_income = record().drift_rest_income = 0;
    DriftWarLayer& lobby = openLobby();
    settle();
    EXPECT_TRUE(shows(text(joinWords({commonText("drift.label.income"), "0%"})).in(lobby)));
    EXPECT_TRUE(shows(text("drift.label.norewardtip").in(lobby)));
    EXPECT_THAT(allLayoutFaults(lobby), testing::IsEmpty());
    screenshot("drift/noPaidRun");
}

}  // namespace
}  // namespace ink::test
