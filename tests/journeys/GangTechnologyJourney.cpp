#include "game/formulas/WordSpacing.h"
#include "game/formulas/gangRules.h"
#include "game/formulas/gangTechnology.h"
#include "game/protocol/protocol_c2s_activeness.h"
#include "game/protocol/protocol_c2s_gang.h"
#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/gang/GangDonationPanels.h"
#include "game/screens/gang/GangLayer.h"
#include "game/screens/gang/GangTechnologyPage.h"
#include "game/state/Activeness.h"
#include "game/state/ChatBus.h"
#include "game/state/GangTechnology.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_gang.h"
#include "game/tables/xml_goldconfig.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/ScrollViewGenerator.h"
#include "game/toolkit/TabRow.h"
#include "platform/engine/EditBox.h"
#include "platform/engine/Label.h"
#include "sandbox/Belongings.h"
#include "sandbox/Gangs.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

// The veteran's gang started with skill 1, which stands at the server's level 5, skill 2 at 3 and skill 3 at 0; the
// others are not open. He has 800 points, has donated money 9 times and gold twice; the gang's total is 1200.
constexpr int STARTING_SKILL = 1, SECOND_SKILL = 2, SHUT_SKILL = 4;

class GangTechnologyJourney : public Journey {
protected:
    GangTechnologyPage& openTab() {
        tapMenu(MenuSlot::Gang);
        tap(text("gang.label.technology").in(a<TabRow>()));
        auto& tab = waitFor<GangTechnologyPage>();
        settle();
        return tab;
    }
};

TEST_BOTH_EDITIONS(GangTechnologyJourney, ASkillRisesAndMoneyDonationsRaiseTheGang) {
    enterGameAsVeteran();
    GangTechnologyPage& tab = openTab();
    EXPECT_EQ(tab.chosenSkill(), STARTING_SKILL);
    EXPECT_TRUE(shows(text("150/350")));
    EXPECT_EQ(gangSkillLevel(STARTING_SKILL), 6);
    EXPECT_EQ(gangSkillLevel(SHUT_SKILL), 0);
    // Chinese sets the name and the level apart by two blanks; Vietnamese writes one, as between any two words.
    const std::string& name = g_gang->skills.kSkillsInfo.at(STARTING_SKILL).sName;
    EXPECT_TRUE(
        shows(text(name + (edition == Edition::Vietnamese ? " " : "  ") + commonText("common.label.grade", 6))));
    screenshot("gang/technology");
    // The records' caption keeps to one line, clear of its button's frame, as the donation buttons' beside it.
    const auto& caption = dynamic_cast<const Label&>(waitFor(text("gang.label.contriInfo").in(tab)));
    EXPECT_EQ(caption.layout().lines.size(), 1U) << "a caption broken over two lines";

    // A skill not open yet tells how to open it and is not chosen.
    tap(picture("SkillIcon/" + g_gang->skills.kSkillsInfo.at(SHUT_SKILL).sIcon + ".png"));
    EXPECT_TRUE(tipped(g_gang->skills.kSkillsInfo.at(SHUT_SKILL).infotext));
    EXPECT_EQ(tab.chosenSkill(), STARTING_SKILL);

    const int price = *gangSkillPrice(6);
    tap("gang.label.updateTech");
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_UpdateSkill>().skill_id, STARTING_SKILL);
    EXPECT_EQ(gangSkillLevel(STARTING_SKILL), 7);
    EXPECT_EQ(ownGang()->iCurContris, 800 - price);
    EXPECT_TRUE(tipped(commonText("GANG_RESULT_120", g_gang->skills.kSkillsInfo.at(STARTING_SKILL).sName, 7)));

    // The grid keeps its place while what it shows changes.
    const auto grid = [] {
        return dynamic_cast<const ScrollView*>(a<ScrollViewGenerator>().in(a<GangTechnologyPage>()).find());
    };
    drag(a<ScrollViewGenerator>().in(a<GangTechnologyPage>()), {0, 30});
    advance(1);
    const Point scrolled = grid()->offset();
    ASSERT_NE(scrolled, grid()->minOffset()) << "the third row is in view";

    tap("GANG_57_1");
    auto& donation = waitFor<MoneyContriPannel>();
    type(a<EditBox>().in(a<MoneyContriPannel>()), "3");
    EXPECT_TRUE(shows(text(commonText("GANG_61_1", "12000"))));
    screenshot("gang/money-donation");
    const double money = g_leadHero.money;
    const int deeds = server.count<Packet_c2s_ActivenessTaskFinished>();
    tap(text("GANG_57_1").in(a<MoneyContriPannel>()).nth(1));
    EXPECT_FALSE(donation.countField().isVisible() || donation.countField().isEnabled()) << "put away while asked";
    tap("common.label.ok");
    EXPECT_TRUE(donation.countField().isVisible() && donation.countField().isEnabled());
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_GangContriByMoney>().times, 3);
    EXPECT_EQ(g_leadHero.money, money - 12000);
    EXPECT_EQ(ownGang()->iMoneyTimes, 12);
    EXPECT_EQ(ownGang()->iContris, 1200 + 3 * g_gang->contri_money_value);
    // The gang hears of its new total, and the level that it makes.
    const int total = 1200 + 3 * g_gang->contri_money_value;
    EXPECT_TRUE(std::ranges::any_of(g_chatMsg, [total](const ChatMessage& line) {
        return line.channel_id == ChatChannel::Gang &&
               line.message.find(commonText("gang.label.levelUpBoard", calulateGangLevel(total))) != std::string::npos;
    }));
    // The tip tells the points gained and, apart from them, the gang's experience: a hundredth of them, rounded up.
    // It is the experience that the panel promised for each donation, money or gold.
    EXPECT_TRUE(tipped(commonText("GANG_RESULT_100", 3 * g_gang->contri_money_value, 3 * MONEY_CONTRI_GET_VALUE)));
    EXPECT_EQ(gangExperienceOfGain(g_gang->contri_money_value), MONEY_CONTRI_GET_VALUE);
    EXPECT_EQ(gangExperienceOfGain(g_gang->contri_gold_value), GOLD_CONTRI_GET_VALUE);
    for (const char* key : {"gang.label.getTip", "GANG_RESULT_100", "GANG_RESULT_101"}) {
        EXPECT_THAT(commonText(key, 30, 7), testing::AllOf(testing::HasSubstr("30"), testing::HasSubstr("7"))) << key;
    }
    EXPECT_EQ(server.count<Packet_c2s_ActivenessTaskFinished>(), deeds + 3);
    EXPECT_EQ(server.last<Packet_c2s_ActivenessTaskFinished>().taskID, static_cast<int>(Deed::GangContribution));
    expectSamePurse();
    // Now the next one costs more.
    EXPECT_TRUE(shows(text(commonText("gang.label.contrisTimes", "", "", "", 12))));
    EXPECT_EQ(grid()->offset(), scrolled);
    advance(4);
    screenshot("gang/money-donated");
    tapClose(a<MoneyContriPannel>());

    tap("gang.label.contriInfo");
    waitFor(text("gang.label.contriInfo").in(a<ContributionRecordsPanel>()));
    EXPECT_EQ(server.count<Packet_c2s_GetGangContriInfos>(), 1);
    // Each record reads as one sentence after the name, set apart by a blank where the edition writes words apart.
    const std::string donor = ownGang()->kContrisInfos.front().name;
    EXPECT_EQ(ownGang()->kContrisInfos.front().contri_type, 1);
    EXPECT_TRUE(
        shows(containing(donor + (edition == Edition::Vietnamese ? " " : "") + uncapitalized(commonText("GANG_66_1")))
                  .in(a<ContributionRecordsPanel>())));
    screenshot("gang/records");
    tapClose(a<ContributionRecordsPanel>());

    const double gold = g_leadHero.golds;
    tap("GANG_99");
    tap("common.label.ok");
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_GangResetSkill>(), 1);
    EXPECT_EQ(gangSkillLevel(STARTING_SKILL), 2);
    EXPECT_EQ(gangSkillLevel(SECOND_SKILL), 1);
    EXPECT_EQ(g_leadHero.golds, gold - g_goldconfig.at(GANG_SKILL_RESET_PRICE));
    EXPECT_EQ(ownGang()->iCurContris, server.player().state<sandbox::GangStanding>().points);
    expectSamePurse();

    // The records are asked for afresh at the next opening.
    EXPECT_FALSE(ownGang()->kContrisInfos.empty());
    tapClose(a<GangLayer>());
    EXPECT_TRUE(ownGang()->kContrisInfos.empty());
}

TEST_F(GangTechnologyJourney, AnUpgradeAnsweredLateRaisesTheSkillThatTheReplyNames) {
    enterGameAsVeteran();
    GangTechnologyPage& tab = openTab();
    server.holdReplies();
    tap("gang.label.updateTech");
    advance(REPLY_TIMEOUT + 1);
    tap(picture("SkillIcon/" + g_gang->skills.kSkillsInfo.at(SECOND_SKILL).sIcon + ".png"));
    EXPECT_EQ(tab.chosenSkill(), SECOND_SKILL);
    server.releaseReplies();
    settle();
    EXPECT_EQ(gangSkillLevel(STARTING_SKILL), 7);
    EXPECT_EQ(gangSkillLevel(SECOND_SKILL), 4);
}

TEST_F(GangTechnologyJourney, AGoldDonationAskedOnceTakesItsPriceFromTheGain) {
    server.playerKind = sandbox::RoleKind::Veteran;
    record().vip_level = 10;
    enterGame();
    openTab();
    tap("gang.label.tribute");
    waitFor<GoldContriPannel>();
    type(a<EditBox>().in(a<GoldContriPannel>()), "3");
    const double gold = g_leadHero.golds;
    tap(text("gang.label.tribute").in(a<GoldContriPannel>()).nth(1));
    tap("common.alert.notip");
    tap("common.label.ok");
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_GangContrisGold>().iTimes, 3);
    EXPECT_EQ(g_leadHero.golds, gold - 3 * g_goldconfig.at(GOLD_DONATION_PRICE));
    EXPECT_EQ(ownGang()->iGoldTimes, 5);
    expectSamePurse();
    // The box was ticked: the next donation goes out at once.
    tap(text("gang.label.tribute").in(a<GoldContriPannel>()).nth(1));
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_GangContrisGold>(), 2);
}

// A gang whose first skill is not open yet still opens the tab on it. The tab tests only the top level and the price,
// which is nothing at level 0, and leaves the rest to the server, whose refusal changes nothing.
TEST_F(GangTechnologyJourney, TheFirstSkillNotOpenYetIsChosenAndTheServerDecidesOnItsUpgrade) {
    sandbox::SandboxGang& gang = *server.state<sandbox::GangWorld>().find(sandbox::VETERAN_GANG_ID);
    gang.skills.erase(STARTING_SKILL);
    gang.defSkill = SECOND_SKILL;
    enterGameAsVeteran();
    GangTechnologyPage& tab = openTab();
    EXPECT_EQ(tab.chosenSkill(), STARTING_SKILL);
    EXPECT_EQ(gangSkillLevel(STARTING_SKILL), 0);
    EXPECT_TRUE(shows(text(joinWords({commonText("gang.label.costContri"), "\xef\xbc\x9a", 0}))));
    const Node& balance = waitFor(text(joinWords({commonText("gang.label.curContri"), "\xef\xbc\x9a", 800})));
    EXPECT_EQ(balance.color(), Color::GREEN) << "enough for a price of nothing";
    const Button* upgrade = waitFor(text("gang.label.updateTech")).findAncestor<Button>();
    ASSERT_TRUE(upgrade);
    EXPECT_TRUE(upgrade->isEnabled());

    tap("gang.label.updateTech");
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_UpdateSkill>().skill_id, STARTING_SKILL);
    EXPECT_EQ(gangSkillLevel(STARTING_SKILL), 0);
    EXPECT_EQ(ownGang()->iCurContris, 800);
}

}  // namespace
}  // namespace ink::test
