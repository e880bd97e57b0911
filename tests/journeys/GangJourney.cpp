#include <algorithm>
#include <utility>

#include "game/protocol/ChatBroadcasts.h"
#include "game/protocol/protocol_c2s_gang.h"
#include "game/screens/gang/CreateGangPanel.h"
#include "game/screens/gang/GangDrawing.h"
#include "game/screens/gang/GangInfoPage.h"
#include "game/screens/gang/GangLayer.h"
#include "game/screens/gang/GangListPage.h"
#include "game/screens/map/FigureMap.h"
#include "game/screens/map/MapAvatar.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/AutoFindWay.h"
#include "game/state/ChatBus.h"
#include "game/state/GangStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_KeyWord.h"
#include "game/tables/xml_gang.h"
#include "game/tables/xml_openedcopy.h"
#include "game/tables/xml_scene.h"
#include "game/toolkit/ItemPager.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Clock.h"
#include "platform/engine/EditBox.h"
#include "sandbox/Belongings.h"
#include "sandbox/GangWars.h"
#include "sandbox/Gangs.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class GangJourney : public Journey {
protected:
    /// The gang that the player founds, named in the words of his edition; its flag is the first character typed.
    std::string foundedName() const { return worded("新月楼阁", "Nguyệt"); }
    std::string foundedFlag() const { return worded("霁", "T"); }

    GangLayer& openGangs(GangTab tab = GangTab::None) {
        GangLayer::show(tab);
        settle();
        return waitFor<GangLayer>();
    }

    std::vector<std::int32_t> idsFrom(int first, int last) {
        std::vector<std::int32_t> ids;
        for (int id = first; id <= last; ++id) ids.push_back(id);
        return ids;
    }

    const ChatMessage& lastLine() { return g_chatMsg.back(); }
};

TEST_BOTH_EDITIONS(GangJourney, AGanglessPlayerPagesSearchesAndIsAcceptedIntoAGang) {
    enterGame();
    EXPECT_THAT(server.last<Packet_C2S_GangPageList>().kGangId, ElementsAreArray(idsFrom(1, 14)));
    openGangs(GangTab::TAG_KEJI);
    EXPECT_TRUE(shows(a<GangListPage>())) << "a role without a gang sees the list alone";
    EXPECT_FALSE(shows("gang.label.information"));
    EXPECT_EQ(countOf(a<GangFlag>().in(a<ItemPager>())), 14);
    EXPECT_FALSE(waitFor(text("gang.label.create")).findAncestor<Button>()->isEnabled()) << "level 1 without VIP";
    screenshot("gang/list");

    // A swipe at the right end asks for the next page, once however often it is repeated.
    flick(a<ItemPager>(), {-160, 0});
    EXPECT_THAT(server.last<Packet_C2S_GangPageList>().kGangId, ElementsAreArray(idsFrom(15, 28)));
    EXPECT_EQ(g_kGangInfo.iShowedMaxPage, 2);
    flick(a<ItemPager>(), {-160, 0});
    EXPECT_THAT(server.last<Packet_C2S_GangPageList>().kGangId, ElementsAre(29, 30));
    flick(a<ItemPager>(), {-160, 0});
    flick(a<ItemPager>(), {-160, 0});
    EXPECT_EQ(server.count<Packet_C2S_GangPageList>(), 3);
    // The shown tab is disabled: tapping it does not build the list anew, which would drop what was typed.
    type(a<EditBox>().in(a<GangListPage>()), "abc");
    tap(text("gang.label.brotherhood").in(a<GangLayer>()));
    EXPECT_EQ(dynamic_cast<EditBox&>(*a<EditBox>().in(a<GangListPage>()).find()).text(), "abc");

    // The search finds names byte for byte; a name of markup and a placeholder shows as it stands.
    type(a<EditBox>().in(a<GangListPage>()), "{0}");
    tap("gang.label.search");
    EXPECT_EQ(countOf(a<GangFlag>().in(a<ItemPager>())), 1);
    EXPECT_TRUE(shows(containing("<b>{0}")));
    screenshot("gang/rogueName");
    tap("common.label.cancel");
    type(a<EditBox>().in(a<GangListPage>()), "no such gang");
    tap("gang.label.search");
    EXPECT_TRUE(tipped("gang.label.searchMatchNull"));

    // Another gang's details are asked for once it is chosen.
    flick(a<ItemPager>(), {160, 0});
    flick(a<ItemPager>(), {160, 0});
    const GangRecord chosen = g_kGangInfo.kGangInfos.at(3);
    tap(text(chosen.sFlag).in(a<ItemPager>()));
    EXPECT_EQ(server.last<Packet_C2S_GangInfo>().iGangId, chosen.iGangId);
    // A full gang refuses with the general failure.
    sandbox::SandboxGang& applied = *server.state<sandbox::GangWorld>().find(chosen.iGangId);
    const int cap = std::exchange(applied.cap, static_cast<int>(applied.members.size() + applied.roles.size()));
    tap("gang.label.apply");
    waitWhileBusy();
    EXPECT_TRUE(tipped("gang.label.applyFail"));
    applied.cap = cap;
    tap("gang.label.apply");
    EXPECT_EQ(server.last<Packet_C2S_GangApply>().iGangId, chosen.iGangId);
    EXPECT_TRUE(tipped("gang.label.applySuccess"));

    // Its chairman accepts all who applied at once: the welcome line, the city query, and the window back after the
    // reload, with the player a common member.
    ASSERT_EQ(chosen.iGangId % 2, 0) << "a gang whose chairman accepts all at once";
    server.forgetReceived();
    advance(6);
    EXPECT_EQ(record().iGangId, chosen.iGangId);
    EXPECT_EQ(g_leadHero.iGangId, chosen.iGangId);
    EXPECT_EQ(g_leadHero.gang_position, GANG_POSITION_COMMON);
    EXPECT_EQ(g_leadHero.gang_flag, chosen.sFlag);
    EXPECT_THAT(lastLine().message, testing::HasSubstr(chosen.sGangName));
    EXPECT_EQ(server.count<Packet_C2S_GangQueryCityID>(), 1);
    waitFor<GangLayer>();
    EXPECT_TRUE(shows("gang.label.information"));
    EXPECT_EQ(ownGang()->iGangId, chosen.iGangId);
}

TEST_BOTH_EDITIONS(GangJourney, FoundsAGangAndReturnsOnItsInformation) {
    server.player().state<sandbox::RoleRecord>().vip_level = 1;
    server.player().state<sandbox::RoleRecord>().money = 8000;
    enterGame();
    const double money = g_leadHero.money;
    openGangs();
    tap("gang.label.create");
    waitFor<CreateGangPanel>();
    tap("common.label.ok");
    EXPECT_TRUE(tipped("gang.label.gangNameNull"));

    type(a<EditBox>().in(a<CreateGangPanel>()).nth(0), foundedName());
    tap(picture("UI/pager_next_1.png").in(a<CreateGangPanel>()).nth(0));
    type(a<EditBox>().in(a<CreateGangPanel>()).nth(1), worded("霁雪", "Tuyết"));
    screenshot("gang/create");
    server.forgetReceived();
    tap("common.label.ok");

    const auto& sent = server.last<Packet_C2S_CreateGang>();
    EXPECT_EQ(sent.sName, foundedName());
    EXPECT_EQ(sent.sFlag, foundedFlag()) << "the flag keeps its first character";
    EXPECT_EQ(sent.iGangIcon, 2);
    EXPECT_TRUE(tipped("gang.label.createSuccess"));
    waitUntilGone(a<CreateGangPanel>());
    const std::vector<MessageType> reload{C2S_GANG_QUERY_REJOIN_CD, C2S_GANG_GET_DETIAL, C2S_GANG_GET_SKILL_INFOS,
                                          C2S_GANG_GET_BOARDCAST, C2S_GANG_GET_ALL_LIST};
    const auto types = server.receivedTypes();
    EXPECT_TRUE(std::ranges::search(types, reload)) << "the reload asks in its order";

    waitFor<GangInfoPage>();
    EXPECT_EQ(g_leadHero.gang_position, GANG_POSITION_CHAIRMAN);
    EXPECT_EQ(g_leadHero.gang_flag, foundedFlag());
    EXPECT_TRUE(shows(foundedName()));
    EXPECT_EQ(g_leadHero.money, money - 5000);
    ASSERT_TRUE(FigureMap::current() && FigureMap::current()->ownAvatar());
    EXPECT_EQ(FigureMap::current()->ownAvatar()->info.gangName, foundedFlag()) << "the figure's name shows the flag";
    advance(1);
    screenshot("gang/founded");
}

// The player gave up on a founding, closed the window and opened it again before the answer came: that window, though
// not the one that asked, comes back with his gang's tabs.
TEST_F(GangJourney, AFoundingAnsweredLateRedrawsTheWindowOpenedSince) {
    server.player().state<sandbox::RoleRecord>().vip_level = 1;
    enterGame();
    openGangs();
    tap("gang.label.create");
    waitFor<CreateGangPanel>();
    type(a<EditBox>().in(a<CreateGangPanel>()).nth(0), foundedName());
    type(a<EditBox>().in(a<CreateGangPanel>()).nth(1), foundedFlag());
    answerAfterThePlayerWentOn<Packet_C2S_CreateGang>([&] { tap("common.label.ok"); }, REPLY_TIMEOUT + 1,
                                                      [&] {
                                                          closeScreen<CreateGangPanel>();
                                                          closeScreen<GangLayer>();
                                                          openGangs();
                                                      },
                                                      Packet_S2C_Gang_Create{GangResult::GANG_OK, 90001});
    settle();
    EXPECT_EQ(g_leadHero.iGangId, 90001);
    waitFor(text("gang.label.member").in(a<GangLayer>()));
    EXPECT_TRUE(tipped("gang.label.createSuccess")) << "a gang reply is told whenever it comes";
}

TEST_BOTH_EDITIONS(GangJourney, TheChairmanEditsTheDeclarationAndTheBoard) {
    enterGameAsVeteran();
    openGangs();
    waitFor<GangInfoPage>();
    advance(1);
    screenshot("gang/information");
    EXPECT_TRUE(shows(commonText("gang.label.allianceName1")));

    auto& declaration = dynamic_cast<EditBox&>(waitFor(a<EditBox>().in(a<GangInfoPage>()).nth(0)));
    const std::string stored = ownGang()->sGangDeclare;
    EXPECT_EQ(declaration.text(), stored);
    tap("gang.label.editDeclaration");
    EXPECT_EQ(server.count<Packet_C2S_GangAlterDeclear>(), 0) << "unchanged";

    declaration.setText("");
    tap("gang.label.editDeclaration");
    EXPECT_TRUE(tipped("GANG_74"));
    type(declaration, "<i>{0}</i>");
    tap("gang.label.editDeclaration");
    EXPECT_EQ(server.last<Packet_C2S_GangAlterDeclear>().sDeclare, "<i>{0}</i>");
    EXPECT_TRUE(tipped("gang.label.modifySuccess"));
    EXPECT_EQ(ownGang()->sGangDeclare, "<i>{0}</i>");
    EXPECT_EQ(lastLine().channel_id, ChatChannel::Gang);
    EXPECT_EQ(lastLine().msg.back().text.ends_with("<i>{0}</i>"), true);

    type(a<EditBox>().in(a<GangInfoPage>()).nth(1), "明日午时集合");
    tap("gang.label.modifyBoardCast");
    EXPECT_EQ(server.last<Packet_C2S_GangAlterBoardcast>().sBoardCast, "明日午时集合");
    EXPECT_EQ(ownGang()->sBoardCast, "明日午时集合");
    EXPECT_TRUE(shows("明日午时集合"));
    EXPECT_TRUE(tipped("gang.label.modifySuccess"));

    // The chair has passed to another meanwhile: the server refuses, the gang keeps its declaration and the box what
    // was typed.
    record().gang_position = GANG_POSITION_VICE_CHAIRMAN;
    type(declaration, "换人了");
    tap("gang.label.editDeclaration");
    waitWhileBusy();
    EXPECT_TRUE(tipped("gang.label.modifyFailed"));
    EXPECT_FALSE(tipped("gang.label.modifySuccess"));
    EXPECT_EQ(ownGang()->sGangDeclare, "<i>{0}</i>");
    EXPECT_EQ(declaration.text(), "换人了");

    // A board as long as its box holds, two hundred characters of six hundred bytes, goes whole.
    record().gang_position = GANG_POSITION_CHAIRMAN;
    std::string longBoard;
    for (int at = 0; at < 40; ++at) longBoard += "明日午时集";
    type(a<EditBox>().in(a<GangInfoPage>()).nth(1), longBoard);
    tap("gang.label.modifyBoardCast");
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_C2S_GangAlterBoardcast>().sBoardCast, longBoard);
    EXPECT_EQ(ownGang()->sBoardCast, longBoard);
}

// A declaration saved once the chairman gave up waiting and opened the window again comes into the box of the window
// opened since; a board that he has typed and not yet saved stays as he typed it when the gang's level goes up.
TEST_F(GangJourney, ASavedDeclarationReachesTheBoxOpenedSinceAndATypedBoardStays) {
    enterGameAsVeteran();
    openGangs();
    waitFor<GangInfoPage>();
    waitWhileBusy();
    type(a<EditBox>().in(a<GangInfoPage>()).nth(0), "明日午时集合");
    answerAfterThePlayerWentOn<Packet_C2S_GangAlterDeclear>([&] { tap("gang.label.editDeclaration"); },
                                                            REPLY_TIMEOUT + 1,
                                                            [&] {
                                                                closeScreen<GangLayer>();
                                                                openGangs();
                                                                waitFor<GangInfoPage>();
                                                                waitWhileBusy();
                                                            },
                                                            Packet_S2C_GangAlterDeclear{{GangResult::GANG_OK}});
    settle();
    EXPECT_EQ(ownGang()->sGangDeclare, "明日午时集合");
    auto& declaration = dynamic_cast<EditBox&>(waitFor(a<EditBox>().in(a<GangInfoPage>()).nth(0)));
    EXPECT_EQ(declaration.text(), "明日午时集合");

    type(a<EditBox>().in(a<GangInfoPage>()).nth(1), "未存之言");
    push(wrapBroadcast(ChatChannel::Gang, Update_Gang_LevelInc{ownGang()->iContris + 10}));
    settle();
    EXPECT_TRUE(shows("未存之言"));
}

TEST(GangDrawing, EachTwentyLevelsRaiseThePlateUpToTheFifth) {
    for (const auto& [level, plate] : std::map<int, int>{{1, 1}, {19, 1}, {20, 2}, {59, 3}, {80, 5}, {100, 5}}) {
        EXPECT_EQ(gangLevelPlate(level), plate) << level;
    }
}

// Played outside any gang, as the sandbox's `--gangless` has it, the veteran finds nothing to wait for in the gang
// list and founds a gang of his own.
TEST_BOTH_EDITIONS(GangJourney, TheGanglessVeteranFoundsAGangAtOnce) {
    server.veteranInGang = false;
    enterGameAsVeteran();
    EXPECT_EQ(g_leadHero.iGangId, 0);
    openGangs();
    // He keeps his alliance: a gang of another refuses him.
    tap(text(findListedGang(sandbox::SECOND_ALLIANCE_GANG_ID)->sFlag).in(a<ItemPager>()));
    waitWhileBusy();
    tap("gang.label.apply");
    waitWhileBusy();
    EXPECT_TRUE(tipped("gang.label.alliNotSame"));
    EXPECT_EQ(server.last<Packet_C2S_GangApply>().iGangId, sandbox::SECOND_ALLIANCE_GANG_ID);

    const Button* create = waitFor(text("gang.label.create")).findAncestor<Button>();
    ASSERT_TRUE(create);
    EXPECT_TRUE(create->isEnabled());
    tap("gang.label.create");
    waitFor<CreateGangPanel>();
    type(a<EditBox>().in(a<CreateGangPanel>()).nth(0), foundedName());
    type(a<EditBox>().in(a<CreateGangPanel>()).nth(1), worded("霁雪", "Tuyết"));
    tap("common.label.ok");
    EXPECT_TRUE(tipped("gang.label.createSuccess"));
    waitFor<GangInfoPage>();
    EXPECT_EQ(g_leadHero.gang_position, GANG_POSITION_CHAIRMAN);
    EXPECT_EQ(g_leadHero.iGangId, record().iGangId);
    expectSamePurse();
    screenshot("gang/gangless-founded");

    // A wanderer soon asks to join: the chairman hears of it on the gang channel and finds him among the applicants.
    advance(10);
    EXPECT_EQ(lastLine().channel_id, ChatChannel::Gang);
    EXPECT_THAT(lastLine().message, testing::HasSubstr(worded("夏侯望", "Vọng")));
    EXPECT_EQ(server.state<sandbox::GangWorld>().find(g_leadHero.iGangId)->applicants.size(), 1U);
}

// Blanks leave a typed name or flag before it is cut to its characters, so a blank takes no character's place.
TEST_F(GangJourney, ANameOrFlagLosesItsBlanksBeforeItIsCut) {
    server.veteranInGang = false;
    enterGameAsVeteran();
    openGangs();
    EXPECT_FALSE(shows(text(g_leadHero.rolename).in(a<GangListPage>()))) << "the gang that he left has a new chairman";
    const auto searchBox = [] { return dynamic_cast<const EditBox*>(a<EditBox>().in(a<GangListPage>()).find()); };
    tap("gang.label.create");
    waitFor<CreateGangPanel>();
    EXPECT_FALSE(searchBox()->isEnabled()) << "the search takes no typing while the panel is open";
    tap(text("common.label.cancel").in(a<CreateGangPanel>()));
    waitUntilGone(a<CreateGangPanel>());
    EXPECT_TRUE(searchBox()->isEnabled());
    tap("gang.label.create");
    waitFor<CreateGangPanel>();
    const auto box = [](int which) { return a<EditBox>().in(a<CreateGangPanel>()).nth(which); };
    const auto shown = [&](int which) { return dynamic_cast<const EditBox&>(*box(which).find()).text(); };
    struct Case {
        const char *name, *keptName, *flag, *keptFlag;
    };
    for (const Case& typed :
         {Case{"Kiếm Tâm", "KiếmTâ", " K", "K"}, Case{" 新月 楼阁 ", "新月楼阁", "\u3000霁雪", "霁"},
          Case{"Thiên Hạ Đệ Nhất", "ThiênH", "Ấn", "Ấ"}}) {
        type(box(0), typed.name);
        type(box(1), typed.flag);
        EXPECT_EQ(shown(0), typed.keptName) << typed.name;
        EXPECT_EQ(shown(1), typed.keptFlag) << typed.flag;
    }
    server.forgetReceived();
    tap("common.label.ok");
    EXPECT_EQ(server.last<Packet_C2S_CreateGang>().sName, "ThiênH");
    EXPECT_EQ(server.last<Packet_C2S_CreateGang>().sFlag, "Ấ");
}

TEST_F(GangJourney, ARejoinCooldownHoldsBothButtonsAndCountsDown) {
    server.player().state<sandbox::GangStanding>().rejoinUntil = Clock::seconds() + 3725;
    server.player().state<sandbox::RoleRecord>().vip_level = 1;
    enterGame();
    openGangs();
    // What is left of the hour once the window is open, as both buttons count it down.
    const auto shownLeft = [] { return dateFormate(g_kGangInfo.rejoinCD ? g_kGangInfo.rejoinCD->left() : 0); };
    const auto button = [this](const std::string& caption) { return waitFor(text(caption)).findAncestor<Button>(); };
    const std::string first = shownLeft();
    EXPECT_LT(first, "01:02:06");
    EXPECT_EQ(countOf(text(first)), 2);
    EXPECT_FALSE(button(first)->isEnabled());
    advance(1);
    EXPECT_EQ(countOf(text(shownLeft())), 2);
    EXPECT_NE(shownLeft(), first);
    jump(3725);
    advance(1);
    EXPECT_TRUE(button("gang.label.create")->isEnabled());
    EXPECT_TRUE(button("gang.label.apply")->isEnabled()) << "the first gang is chosen";
}

// The sandbox's veteran who left his gang within the day (`--gangless --left-gang-ago`) waits out the rest of it:
// both buttons count it down, disabled, and at 0 they come back and his application goes through.
TEST_F(GangJourney, TheVeteranWhoLeftHisGangLatelyAppliesOnceTheDayIsOut) {
    server.veteranInGang = false;
    server.state<sandbox::VeteranLeaving>().secondsAgo = sandbox::REJOIN_SECONDS - 20;
    enterGameAsVeteran();
    openGangs();
    ASSERT_TRUE(g_kGangInfo.rejoinCD);
    const int left = g_kGangInfo.rejoinCD->left();
    EXPECT_GT(left, 15);
    EXPECT_LE(left, 20);
    const Target counting = text(dateFormate(left)).in(a<GangListPage>());
    EXPECT_EQ(countOf(counting), 2);
    EXPECT_FALSE(waitFor(counting).findAncestor<Button>()->isEnabled());

    advance(left + 1);
    const auto button = [this](const char* caption) {
        return waitFor(text(caption).in(a<GangListPage>())).findAncestor<Button>();
    };
    EXPECT_TRUE(button("gang.label.create")->isEnabled());
    ASSERT_TRUE(button("gang.label.apply")->isEnabled());
    tap("gang.label.apply");
    waitWhileBusy();
    EXPECT_TRUE(tipped("gang.label.applySuccess"));
    EXPECT_EQ(server.count<Packet_C2S_GangApply>(), 1);
}

TEST_F(GangJourney, OnlyTheChairmanEditsAndAHeldCityLeadsThere) {
    server.playerKind = sandbox::RoleKind::Veteran;
    record().gang_position = GANG_POSITION_VICE_CHAIRMAN;
    record().gangCityID = 9;
    enterGame();
    openGangs();
    waitFor<GangInfoPage>();
    EXPECT_EQ(countOf(a<EditBox>().in(a<GangInfoPage>())), 0);
    EXPECT_FALSE(shows("gang.label.editDeclaration"));
    EXPECT_TRUE(shows(ownGang()->sGangDeclare));
    EXPECT_TRUE(shows("GANG_96"));
    EXPECT_FALSE(shows("GANG_ATTACK"));

    tap("GANG_CITY");
    waitFor<WorldMapLayer>();
    EXPECT_TRUE(g_autoFindWayInfo.isAutoFindCity);
    EXPECT_EQ(g_autoFindWayInfo.desCityID, GANG_CITY_MAP);
}

// Below the third level the gang is told that it can take no city, and its attack button holds for every post; from
// the third level an elder sees the button greyed, and it leads to the gang's city all the same.
TEST_F(GangJourney, AYoungGangHoldsItsAttackAndAnElderAttacksGreyed) {
    server.playerKind = sandbox::RoleKind::Veteran;
    server.state<sandbox::StrongholdStart>().veteranHoldsIt = false;
    const int thirdLevel = g_gang->kGangLvlupCost.at(2);
    server.state<sandbox::GangWorld>().find(sandbox::VETERAN_GANG_ID)->contris = thirdLevel - 1;
    enterGame();
    openGangs();
    waitFor<GangInfoPage>();
    waitWhileBusy();
    EXPECT_TRUE(shows("GANG_94"));
    EXPECT_FALSE(shows("GANG_96"));
    tap("GANG_ATTACK");
    settle();
    EXPECT_FALSE(findOpen<WorldMapLayer>()) << "held for the chairman too";

    push(wrapBroadcast(ChatChannel::Gang, Update_Gang_LevelInc{thirdLevel}));
    settle();
    EXPECT_FALSE(shows("GANG_94"));
    closeScreen<GangLayer>();
    g_leadHero.gang_position = GANG_POSITION_ELDER;
    openGangs();
    waitFor<GangInfoPage>();
    EXPECT_TRUE(shows(picture("UI/ui_7_15_3.png")));
    tap("GANG_ATTACK");
    waitFor<WorldMapLayer>();
    EXPECT_EQ(g_autoFindWayInfo.desCityID, GANG_CITY_MAP);
}

// The way to the station knows where the role stands: in the station it says so and closes the window, in the city
// it walks to the way out and leaves the window open until the scene changes.
TEST_F(GangJourney, TheStationButtonTellsARoleInTheStationAndWalksOneInTheCity) {
    enterGameAsVeteran();
    g_leadHero.map_id = GANG_BOSS_MAP;
    openGangs();
    waitFor<GangInfoPage>();
    tap("GANG_96");
    EXPECT_TRUE(tipped("GANG_97"));
    waitUntilGone(a<GangLayer>());

    g_leadHero.map_id = GANG_CITY_MAP;
    openGangs();
    waitFor<GangInfoPage>();
    tap("GANG_96");
    settle();
    EXPECT_TRUE(shows(a<GangLayer>()));
    EXPECT_FALSE(findOpen<WorldMapLayer>());
}

// A banned word and an empty text are each refused with their own tip, and neither is sent.
TEST_F(GangJourney, TheBoardRefusesABannedWordAndAnEmptyText) {
    enterGameAsVeteran();
    openGangs();
    waitFor<GangInfoPage>();
    waitWhileBusy();
    std::string banned;
    for (const std::string& word : g_regexList) {
        if (!word.empty()) banned = word;
    }
    ASSERT_FALSE(banned.empty());
    const Target board = a<EditBox>().in(a<GangInfoPage>()).nth(1);
    type(board, banned);
    tap("gang.label.modifyBoardCast");
    EXPECT_TRUE(tipped("alert.label.keyWord"));
    type(board, "");
    tap("gang.label.modifyBoardCast");
    EXPECT_TRUE(tipped("GANG_75"));
    EXPECT_EQ(server.count<Packet_C2S_GangAlterBoardcast>(), 0);
}

}  // namespace
}  // namespace ink::test
