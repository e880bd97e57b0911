#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_estate.h"
#include "game/protocol/protocol_c2s_estate_hall.h"
#include "game/protocol/protocol_c2s_estate_servant.h"
#include "game/protocol/protocol_c2s_estate_visits.h"
#include "game/protocol/protocol_s2c_estate.h"
#include "game/protocol/protocol_s2c_estate_servant.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/estate/EstateLayer.h"
#include "game/screens/estate/EstateSlaveryLayer.h"
#include "game/screens/estate/OtherEstateLayer.h"
#include "game/screens/estate/SelfEstateLayer.h"
#include "game/screens/estate/ServantPopups.h"
#include "game/screens/friends/FriendLayer.h"
#include "game/screens/guide/GuideBubble.h"
#include "game/screens/map/NPCTalkDialog.h"
#include "game/state/EstateBooths.h"
#include "game/state/EstateServant.h"
#include "game/state/EstateStore.h"
#include "game/state/MenuSlots.h"
#include "game/state/PendingRequest.h"
#include "game/state/RoleStore.h"
#include "game/state/VillaTexts.h"
#include "game/tables/xml_NewGuidScript.h"
#include "game/tables/xml_estate.h"
#include "game/toolkit/DynamicAction.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/Estate.h"
#include "sandbox/Inventory.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/OtherPlayers.h"
#include "tests/support/Journey.h"
#include "tests/support/Player.h"

namespace ink::test {
namespace {

constexpr int SERVANT_CARD = 400253;

class EstateServantJourney : public Journey {
protected:
    EstateServantJourney() { server.playerKind = sandbox::RoleKind::Veteran; }

    static std::string servantFigure(int level) { return "NPCBody/" + g_XmlEstate->servant.at(level).model; }

    /// The servant's head: the ground's round buttons stand before her waist.
    void tapServant(int level) {
        const Node& figure = waitFor(picture(servantFigure(level)));
        tapAt(figure.toScreen({figure.width() / 2, figure.height() * 0.85}));
    }

    /// The own estate, from the function menu, and its servant's screen.
    void openOwnServant(int level) {
        tapMenu(MenuSlot::Estate);
        waitFor<SelfEstateLayer>();
        settle();
        tapServant(level);
    }

    /// Visits the estate of the veteran's first friend, from the friends' list, and opens its servant's screen.
    /// Returns the friend.
    FriendInfo visitAFriendsServant() {
        FriendLayer::show();
        advance(1);
        const FriendInfo friendly = sandbox::otherPlayers(edition)[sandbox::ESTATE_HOSTS[0]];
        tap(friendly.charac_name);
        tap("friend.label.enterEstate");
        waitFor<OtherEstateLayer>();
        settle();
        EXPECT_TRUE(estateVisits.visited);
        if (estateVisits.visited) tapServant(estateVisits.visited->record.servantLvl);
        return friendly;
    }
};

TEST_BOTH_EDITIONS(EstateServantJourney, RaisesTheServantForMoneyAndTakesHerMassageAndDance) {
    server.player().state<sandbox::EstateRecord>().servantLvl = 5;
    server.player().state<sandbox::RoleRecord>().stamina_cur = 100;
    enterGameAsVeteran();
    openOwnServant(5);
    auto& servant = waitFor<EstateSlaveryLayer>();
    EXPECT_TRUE(shows(picture("Effect/1320093").in(servant))) << "the next level can be paid";
    EXPECT_FALSE(shows(containing(g_XmlEstate->servant.at(5).name).in(servant))) << "her picture alone tells who";
    screenshot("estate/servant");

    tap(picture("UI/114_1.png").in(servant));
    auto& levels = waitFor<ServantActionPopup>();
    EXPECT_TRUE(shows(picture("UI/ui_4_83.png").in(levels)));
    screenshot("estate/servantLevels");
    tap(text("estate.level.up").in(levels));
    auto& choice = waitFor<ServantLevelChoice>();
    screenshot("estate/servantChoice");
    tapAt({5, 5});
    EXPECT_TRUE(shows(a<ServantLevelChoice>())) << "only its close button or its choice closes it";
    const double money = g_leadHero.money;
    tap(text("estate.level.up").in(choice));
    waitWhileBusy();
    waitFor<ServantRaisedLayer>();
    advance(2);
    screenshot("estate/servantRaised");
    EXPECT_EQ(EstateInfo.servantLvl, 6);
    EXPECT_EQ(g_leadHero.money, money - g_XmlEstate->servant.at(6).cond_money);
    expectSamePurse();
    tap("common.label.ok");
    auto& again = waitFor<EstateSlaveryLayer>();
    EXPECT_TRUE(shows(picture(servantFigure(6)).in(a<SelfEstateLayer>()))) << "the ground's figure follows";

    // A massage books the gain of stamina; at the day's end the popup stays and only tells so.
    const ServantLevelConfig& sixth = g_XmlEstate->servant.at(6);
    for (int massage = 0; massage < sixth.effect_massageTimes; ++massage) {
        tap(picture("UI/116_1.png").in(again));
        tap(text("estate.label.massage").in(a<ServantActionPopup>()));
        waitWhileBusy();
    }
    EXPECT_EQ(g_leadHero.stamina_cur, 100 + sixth.effect_massageTimes * sixth.effect_staminaAdd);
    EXPECT_TRUE(tipped(joinWords({"+ ", sixth.effect_staminaAdd, " ", commonText("general.tip.stamina")})));
    tap(picture("UI/116_1.png").in(again));
    tap(text("estate.label.massage").in(a<ServantActionPopup>()));
    EXPECT_TRUE(shows(a<ServantActionPopup>()));
    EXPECT_EQ(server.count<Packet_C2S_EstateServantMassage>(), sixth.effect_massageTimes);
    tapAt({5, 5});
    waitUntilGone(a<ServantActionPopup>());

    const int xiuwei = g_leadHero.xiuwei;
    tap(picture("UI/117_1.png").in(again));
    screenshot("estate/servantDance");
    tap(text("estate.label.dance").in(a<ServantActionPopup>()));
    waitWhileBusy();
    EXPECT_EQ(g_leadHero.xiuwei, xiuwei + sixth.effect_xiuweiAdd);
    EXPECT_EQ(EstateInfo.danceTimes, 1);
    expectSamePurse();
}

// At the top level the level's popup tells so, with no price, no next level and no button, and nothing glows.
TEST_F(EstateServantJourney, TheTopLevelOffersNoRaise) {
    const int top = g_XmlEstate->servant.iMaxLvl;
    server.player().state<sandbox::EstateRecord>().servantLvl = top;
    enterGameAsVeteran();
    openOwnServant(top);
    auto& servant = waitFor<EstateSlaveryLayer>();
    EXPECT_FALSE(shows(picture("Effect/1320093").in(servant)));
    tap(picture("UI/114_1.png").in(servant));
    auto& levels = waitFor<ServantActionPopup>();
    EXPECT_TRUE(shows(containing(servantText("tip_updateCost2")).in(levels)));
    EXPECT_FALSE(shows(containing(servantText("tip_updateCost")).in(levels)));
    EXPECT_FALSE(shows(containing(servantText("tip_nextEffect")).in(levels)));
    EXPECT_FALSE(shows(picture("UI/ui_4_83.png").in(levels)));
    EXPECT_FALSE(shows(text("estate.level.up").in(levels)));
}

TEST_F(EstateServantJourney, AHallBelowTheNextLevelsNeedRefusesTheRaiseInMoneyAndInGold) {
    // The veteran's hall stands at the middle level, below the one that his servant's next level asks for.
    constexpr int level = 9;
    server.player().state<sandbox::EstateRecord>().servantLvl = level;
    enterGameAsVeteran();
    ASSERT_GT(g_XmlEstate->servant.at(level + 1).cond_needvilllevel, EstateInfo.hallLvl.value_or(1));
    tapMenu(MenuSlot::Estate);
    waitFor<SelfEstateLayer>();
    settle();
    for (const bool inGold : {false, true}) {
        tapServant(level);
        auto& servant = waitFor<EstateSlaveryLayer>();
        tap(picture("UI/114_1.png").in(servant));
        tap(text("estate.level.up").in(waitFor<ServantActionPopup>()));
        auto& choice = waitFor<ServantLevelChoice>();
        if (inGold) {
            tap(servantText("Update_Check_gold", {formatWhole(servantGoldPrice(level + 1))}));
            tap(text("estate.level.up").in(choice));
            tap("common.label.ok");
        } else {
            tap(text("estate.level.up").in(choice));
        }
        waitWhileBusy();
        EXPECT_TRUE(tipped(estateResultText(EstateResult::ESTATE_ERR_SERVANT_UPDATE_HALL_LIMIT))) << inGold;
        EXPECT_EQ(EstateInfo.servantLvl, level);
        expectSamePurse();
        tapAt({5, 5});
        waitUntilGone(a<EstateSlaveryLayer>());
    }
    EXPECT_EQ(server.count<Packet_C2S_EstateServantMoneyUpdate>(), 1);
    EXPECT_EQ(server.count<Packet_C2S_EstateServantGoldUpdate>(), 1);
}

// A raise granted after its wait ran out and the player left the estate books the new level and tips it; nothing
// opens over the city that the player went on to.
TEST_F(EstateServantJourney, ALateRaiseIsBookedAndOpensNothingOverTheCity) {
    server.player().state<sandbox::EstateRecord>().servantLvl = 5;
    enterGameAsVeteran();
    openOwnServant(5);
    tap(picture("UI/114_1.png").in(waitFor<EstateSlaveryLayer>()));
    tap(text("estate.level.up").in(waitFor<ServantActionPopup>()));
    server.ignore<Packet_C2S_EstateServantMoneyUpdate>();
    tap(text("estate.level.up").in(waitFor<ServantLevelChoice>()));
    advance(REPLY_TIMEOUT + 1);
    waitWhileBusy();
    tapAt({5, 5});
    waitUntilGone(a<EstateSlaveryLayer>());
    EstateLayer::exitEstate();
    waitUntilGone(a<SelfEstateLayer>());
    settle();

    const ServantLevelConfig& sixth = g_XmlEstate->servant.at(6);
    push(Packet_s2c_EstateServantMoneyUpdate{EstateResult::ESTATE_OK, 6, static_cast<std::uint32_t>(g_leadHero.money)});
    advance(2);
    settle();
    EXPECT_EQ(EstateInfo.servantLvl, 6);
    EXPECT_TRUE(tipped(servantText("UpdateResult_1", {formatWhole(sixth.cond_money)})));
    EXPECT_FALSE(findOpen<ServantRaisedLayer>());
    EXPECT_FALSE(findOpen<EstateSlaveryLayer>());
}

// A dance answered only after the player closed the servant's screen and opened it again is booked, and plays its star
// on no servant's screen opened since.
TEST_F(EstateServantJourney, ALateDancePlaysItsStarOnNoServantsScreenOpenedSince) {
    server.player().state<sandbox::EstateRecord>().servantLvl = 5;
    enterGameAsVeteran();
    openOwnServant(5);
    tap(picture("UI/117_1.png").in(waitFor<EstateSlaveryLayer>()));
    server.ignore<Packet_C2S_EstateServantDance>();
    tap(text("estate.label.dance").in(waitFor<ServantActionPopup>()));
    advance(REPLY_TIMEOUT + 1);
    tapAt({5, 5});
    waitUntilGone(a<EstateSlaveryLayer>());
    tapServant(5);
    auto& again = waitFor<EstateSlaveryLayer>();
    settle();
    const auto effects = countOf(a<DynamicActionSprite>().in(again));

    const std::uint32_t xiuwei = g_leadHero.xiuwei + 10;
    push(Packet_s2c_EstateServantDance{EstateResult::ESTATE_OK, xiuwei});
    EXPECT_EQ(g_leadHero.xiuwei, static_cast<std::int32_t>(xiuwei));
    EXPECT_EQ(countOf(a<DynamicActionSprite>().in(again)), effects);
}

// The server's own refusals: a massage that would pass the stamina's cap, and a card for a servant at the top or
// without the card.
TEST_F(EstateServantJourney, TheServerRefusesAMassageOverTheCapAndACardItCannotUse) {
    auto& role = server.player().state<sandbox::RoleRecord>();
    auto& estate = server.player().state<sandbox::EstateRecord>();
    constexpr int top = 18;
    role.stamina_cur = role.stamina_max - 1;
    estate.servantLvl = top;
    enterGameAsVeteran();

    ASSERT_TRUE(servantRequests.massage.begin(Asker{}));
    send(Packet_C2S_EstateServantMassage{});
    settle();
    EXPECT_TRUE(tipped(estateResultText(EstateResult::ESTATE_ERR_SERVANT_STAMINA_WILL_FULL)));
    EXPECT_EQ(role.stamina_cur, role.stamina_max - 1);
    EXPECT_EQ(EstateInfo.massageTimes, 0);

    std::vector<Packet_s2c_EstateServantCardUpdate> replies;
    Owner heard;
    s2c_dispatch_all.listen<Packet_s2c_EstateServantCardUpdate>(heard,
                                                                [&](const auto& reply) { replies.push_back(reply); });
    const std::int64_t card = sandbox::giveItem(server.session(), SERVANT_CARD, 2);
    const int cards = server.session().state<sandbox::Inventory>().find(card)->count;
    send(Packet_C2S_EstateServantCardUpdate{static_cast<std::int32_t>(card)});
    settle();
    estate.servantLvl = top - 1;
    send(Packet_C2S_EstateServantCardUpdate{static_cast<std::int32_t>(card)});
    settle();
    send(Packet_C2S_EstateServantCardUpdate{0});
    settle();
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0].result, EstateResult::ESTATE_ERR_SERVANT_LEVEL_LIMIT) << "the card stays";
    EXPECT_EQ(replies[1].result, EstateResult::ESTATE_OK);
    EXPECT_EQ(replies[1].servantLvl, top);
    EXPECT_EQ(replies[1].curCard, cards - 1) << "the cards left of the stack";
    EXPECT_EQ(replies[2].result, EstateResult::ESTATE_ERR_SERVANT_LEVEL_LIMIT) << "the level is asked before the card";
    estate.servantLvl = top - 1;
    send(Packet_C2S_EstateServantCardUpdate{0});
    settle();
    ASSERT_EQ(replies.size(), 4u);
    EXPECT_EQ(replies[3].result, EstateResult::ESTATE_ERR_NO_ITEM);
    EXPECT_EQ(estate.servantLvl, top - 1);
}

TEST_BOTH_EDITIONS(EstateServantJourney, TeasesTheServantOfAFriendsEstateAndWatchesTheFight) {
    enterGameAsVeteran();
    const FriendInfo friendly = visitAFriendsServant();
    ASSERT_TRUE(estateVisits.visited);
    auto& servant = waitFor<EstateSlaveryLayer>();
    EXPECT_FALSE(shows(picture("UI/116_1.png").in(servant))) << "another's servant gives no massage";
    tap(picture("UI/118_1.png").in(servant));
    tap(text("estate.label.molest").in(a<ServantActionPopup>()));
    tap(a<NPCTalkDialog>());
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_EstateServantMolest>().targetID, friendly.charac_id);
    EXPECT_EQ(estateVisits.visited->record.isMolest, 1);
    EXPECT_EQ(EstateInfo.molestTimes, 1);
    waitFor<SingleBattleLayer>();
    expectSamePurse();

    // A later visit to that estate tells that its servant has had her fight.
    tap("battle.label.result");
    tap("common.label.conform");
    settle();
    estateVisits.visited.reset();
    ASSERT_TRUE(visitEstate(friendly.charac_id));
    waitUntil([&] { return estateVisits.visited.has_value(); });
    EXPECT_EQ(estateVisits.visited->record.isMolest, 1);
}

// The teases left are the own servant's, whatever the level of the servant visited; once teased, she is not teased
// again in the same visit, and nothing is asked of the server.
TEST_F(EstateServantJourney, TheOwnServantCountsTheTeasesAndOneServantIsTeasedOnce) {
    server.player().state<sandbox::EstateRecord>().servantLvl = 1;
    enterGameAsVeteran();
    visitAFriendsServant();
    ASSERT_TRUE(estateVisits.visited);
    const int own = g_XmlEstate->servant.at(1).effect_molestTimes;
    const int visited = g_XmlEstate->servant.at(estateVisits.visited->record.servantLvl).effect_molestTimes;
    ASSERT_NE(own, visited) << "the two levels must allow different counts";
    const std::string pattern = servantPattern("tip_dalliance_button");
    const std::string countLine = pattern.substr(pattern.find("<br>") + 4);
    const auto leftLine = [&](int left) { return villaPlainText(countLine, {std::to_string(left)}); };

    tap(picture("UI/118_1.png").in(waitFor<EstateSlaveryLayer>()));
    EXPECT_TRUE(shows(containing(leftLine(own)).in(a<ServantActionPopup>())));
    tap(text("estate.label.molest").in(a<ServantActionPopup>()));
    tap(a<NPCTalkDialog>());
    waitWhileBusy();
    waitFor<SingleBattleLayer>();
    tap("battle.label.result");
    tap("common.label.conform");
    settle();

    tap(picture("UI/118_1.png").in(waitFor<EstateSlaveryLayer>()));
    EXPECT_TRUE(shows(containing(leftLine(own - 1)).in(a<ServantActionPopup>())));
    tap(text("estate.label.molest").in(a<ServantActionPopup>()));
    EXPECT_TRUE(tipped(servantText("Isdalliance_yes")));
    EXPECT_FALSE(shows(a<NPCTalkDialog>()));
    EXPECT_EQ(server.count<Packet_c2s_EstateServantMolest>(), 1);
}

// A tease granted after its wait ran out and the player left the estate counts, and its fight plays not over the city.
TEST_F(EstateServantJourney, ALateTeaseCountsAndPlaysNoFightOverTheCity) {
    enterGameAsVeteran();
    visitAFriendsServant();
    ASSERT_TRUE(estateVisits.visited);
    tap(picture("UI/118_1.png").in(waitFor<EstateSlaveryLayer>()));
    tap(text("estate.label.molest").in(a<ServantActionPopup>()));
    server.ignore<Packet_c2s_EstateServantMolest>();
    tap(a<NPCTalkDialog>());
    advance(REPLY_TIMEOUT + 1);
    waitWhileBusy();
    tapAt({5, 5});
    waitUntilGone(a<EstateSlaveryLayer>());
    EstateLayer::exitEstate();
    waitUntilGone(a<OtherEstateLayer>());
    settle();

    push(Packet_s2c_EstateServantMolest{.result = EstateResult::ESTATE_OK, .reportID = 42});
    advance(2);
    settle();
    EXPECT_EQ(EstateInfo.molestTimes, 1);
    EXPECT_EQ(estateVisits.visited->record.isMolest, 1);
    EXPECT_FALSE(findOpen<SingleBattleLayer>());
}

// A tease granted after its wait ran out while the player stayed at the servant's screen counts, and its fight, which
// the server fought, plays over the estate whose servant was teased.
TEST_F(EstateServantJourney, ALateTeaseOverTheEstateThatStayedPlaysItsFight) {
    enterGameAsVeteran();
    visitAFriendsServant();
    tap(picture("UI/118_1.png").in(waitFor<EstateSlaveryLayer>()));
    tap(text("estate.label.molest").in(a<ServantActionPopup>()));
    server.holdReplies();
    tap(a<NPCTalkDialog>());
    advance(REPLY_TIMEOUT + 1);
    waitWhileBusy();
    ASSERT_TRUE(findOpen<EstateSlaveryLayer>());
    server.releaseReplies();
    settle();
    EXPECT_EQ(EstateInfo.molestTimes, 1);
    EXPECT_EQ(estateVisits.visited->record.isMolest, 1);
    waitFor<SingleBattleLayer>();
}

// The guide's last series: the player draws money, calls the servant, takes her massage and her dance, and leaves.
TEST_BOTH_EDITIONS(EstateServantJourney, TheGuideLeadsThroughTheEstateToItsEnd) {
    record().guid_step = 901;
    enterGameAsVeteran();
    tapMenu(MenuSlot::Estate);
    waitFor<SelfEstateLayer>();
    settle();
    ASSERT_TRUE(shows(a<GuideBubble>().in(a<SelfEstateLayer>()))) << "the estate's first step is on its ground";
    screenshot("estate/guideDraw");

    Player player{*this};
    player.playUntil([] { return g_leadHero.guid_step == 902; });
    settle();
    EXPECT_TRUE(shows(a<GuideBubble>().in(a<SelfEstateLayer>()))) << "the servant's call is on the ground";
    screenshot("estate/guideServant");
    // The bubble points at her head; the round buttons of the ground stand before her waist.
    tapServant(EstateInfo.servantLvl);
    for (const int step : {EstateSlaveryLayer::GUIDE_MASSAGE, EstateSlaveryLayer::GUIDE_DANCE}) {
        player.playUntil([step] { return g_leadHero.guid_step == step; });
        settle();
        EXPECT_TRUE(shows(a<GuideBubble>().in(a<EstateSlaveryLayer>()))) << "the servant's step " << step;
        screenshot(step == EstateSlaveryLayer::GUIDE_MASSAGE ? "estate/guideMassage" : "estate/guideDance");
        // Then on the button of the service's own popup.
        player.playUntil([this] { return shows(a<GuideBubble>().in(a<ServantActionPopup>())); });
        EXPECT_EQ(g_leadHero.guid_step, step);
        if (step != EstateSlaveryLayer::GUIDE_MASSAGE) continue;
        // Closed unused, the popup hands the bubble back to the servant's screen.
        tapAt({10, SCREEN.height / 2});
        waitUntilGone(a<ServantActionPopup>());
        EXPECT_TRUE(shows(a<GuideBubble>().in(a<EstateSlaveryLayer>())));
    }
    player.playSeries();
    EXPECT_EQ(record().guid_step, GUIDE_BETWEEN_SERIES);
    EXPECT_EQ(server.count<Packet_C2S_GetEstateReward>(), 1);
    EXPECT_EQ(server.count<Packet_C2S_EstateServantMassage>(), 1);
    EXPECT_EQ(server.count<Packet_C2S_EstateServantDance>(), 1);
    EXPECT_EQ(server.count<Packet_C2S_ExitEstateNtf>(), 1);
}

}  // namespace
}  // namespace ink::test
