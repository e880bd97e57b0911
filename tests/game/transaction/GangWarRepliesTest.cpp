#include <functional>
#include <memory>

#include <gmock/gmock.h>

#include "game/formulas/gangWars.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_login.h"
#include "game/protocol/protocol_s2c_wrestwar.h"
#include "game/state/ChatBus.h"
#include "game/state/GangStore.h"
#include "game/state/GangWarStore.h"
#include "game/state/RedDots.h"
#include "game/state/ServerState.h"
#include "game/state/WarFieldStore.h"
#include "game/state/WarRewards.h"
#include "game/tables/xml_citywar.h"
#include "game/tables/xml_gang.h"
#include "game/tables/xml_wrest.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Clock.h"
#include "platform/base/LocalTime.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

constexpr int OWN_GANG = 7, OTHER_GANG = 8;
constexpr int CITY = 2, OTHER_CITY = 4;
constexpr std::int64_t HOUR = 3600;

class GangWarReplies : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        g_leadHero.iGangId = OWN_GANG;
        g_server_time = ServerTimeSample{Clock::seconds(), Clock::seconds()};
    }

    /// The words of the lines posted on a channel since the test began.
    std::vector<std::string> lines(ChatChannel channel) const {
        std::vector<std::string> posted;
        for (const ChatMessage& line : g_chatMsg) {
            if (line.channel_id != channel) continue;
            std::string text;
            for (const ChatMessagePart& part : line.msg) text += part.text;
            posted.push_back(text);
        }
        return posted;
    }

    static CityWarListOfCity city(int cityId, int holder, std::vector<CityAttacker> camps = {}) {
        return {.cityID = cityId, .camp = {holder, "h"}, .apply_count = 0, .camps = std::move(camps)};
    }

    static std::int32_t inHours(std::int64_t hours) {
        return static_cast<std::int32_t>(Clock::seconds() + hours * HOUR);
    }

    static std::string cityName(int cityId) { return g_citywarXml->citys.at(cityId).name; }

    /// A login of the role, as the role record's handler books it, before its listeners hear of it.
    static void logIn(std::int64_t roleId) {
        const LeadRole role{.roleid = roleId, .hero_id = LEAD, .level = 1, .iGangId = OWN_GANG};
        initAllUserData();
        storeLeadRole(role);
        s2c_dispatch_all.deliver(Packet_S2C_RoleInfoNtf{role});
    }
};

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

TEST_F(GangWarReplies, OnlyTheFirstQueryTellsTheGangOfItsWaitingAttacker) {
    EXPECT_FALSE(g_cityWarInfo) << "no war and no cities before the first reply";
    const Packet_S2C_CityWarQueryResult reply{
        .city_info = {city(CITY, OWN_GANG, {{CampState::Applied, inHours(60), {OTHER_GANG, "o"}}})}};
    s2c_dispatch_all.deliver(reply);
    EXPECT_THAT(lines(ChatChannel::Gang), ElementsAre(commonText("citywar.label.queryWaitDay", cityName(CITY), 3)));
    ASSERT_TRUE(g_cityWarInfo);
    EXPECT_EQ(g_cityWarInfo->state, WAR_APPLYING);
    EXPECT_TRUE(g_cityCaptureInfo.bHasCapture);
    EXPECT_EQ(g_cityCaptureInfo.discount, CITY_CAPTURE_DISCOUNT);
    EXPECT_TRUE(isButtonMarked(BTN_CITYWAR));

    s2c_dispatch_all.deliver(reply);
    EXPECT_EQ(lines(ChatChannel::Gang).size(), 1u);
}

TEST_F(GangWarReplies, TheQueryKeepsTheNoticesCountdownAndFindsTheFurthestAttacker) {
    s2c_dispatch_all.deliver(Packet_S2C_CityWarReadyNtf{{CITY, {OTHER_GANG, "o"}, {OWN_GANG, "h"}, 600}});
    advance(100);
    s2c_dispatch_all.deliver(
        Packet_S2C_CityWarQueryResult{.city_info = {city(CITY, OWN_GANG,
                                                         {{CampState::Applied, inHours(1), {9, "w"}},
                                                          {CampState::Fighting, inHours(0), {OTHER_GANG, "o"}},
                                                          {CampState::Fighting, inHours(0), {10, "late"}}})}});
    ASSERT_TRUE(g_cityWarInfo);
    EXPECT_EQ(g_cityWarInfo->count_down.left(), 500);
    EXPECT_EQ(g_cityWarInfo->state, WAR_FIGHTING);
    EXPECT_EQ(g_cityWarInfo->attack.gang_id, OTHER_GANG);
    EXPECT_EQ(g_cityWarInfo->city_id, CITY);

    // A gang in no city's list keeps what it had.
    s2c_dispatch_all.deliver(Packet_S2C_CityWarQueryResult{.city_info = {city(OTHER_CITY, 0)}});
    EXPECT_EQ(g_cityWarInfo->state, WAR_FIGHTING);
}

// A login of the same role, after a lost connection, finds the war as the notices left it: the countdown runs on and
// the gang hears no second time of its war. Another role has a gang of its own, and no war yet.
TEST_F(GangWarReplies, TheCityWarOutlastsALoginOfTheSameRoleAlone) {
    const Packet_S2C_CityWarQueryResult waiting{
        .city_info = {city(CITY, OWN_GANG, {{CampState::Ready, inHours(0), {OTHER_GANG, "o"}}})}};
    logIn(1);
    s2c_dispatch_all.deliver(Packet_S2C_CityWarReadyNtf{{CITY, {OTHER_GANG, "o"}, {OWN_GANG, "h"}, 600}});
    advance(100);

    logIn(1);
    s2c_dispatch_all.deliver(waiting);
    ASSERT_TRUE(g_cityWarInfo);
    EXPECT_EQ(g_cityWarInfo->count_down.left(), 500);
    EXPECT_EQ(g_cityWarInfo->state, WAR_READY);
    EXPECT_THAT(lines(ChatChannel::Gang), IsEmpty());

    logIn(2);
    EXPECT_FALSE(g_cityWarInfo);
    s2c_dispatch_all.deliver(waiting);
    EXPECT_THAT(lines(ChatChannel::Gang), ElementsAre(commonText("citywar.label.start", cityName(CITY))))
        << "the other role's gang is told of its war";
    EXPECT_FALSE(g_cityWarInfo->count_down.isRunning());
}

// The treasure and wrest wars' records outlast a login of the same role too: until the login's queries are answered the
// activity bar still counts down to the wars. Another role's login starts with neither.
TEST_F(GangWarReplies, TheTreasureAndWrestWarsOutlastALoginOfTheSameRoleAlone) {
    logIn(1);
    s2c_dispatch_all.deliver(Packet_S2C_TreasureWarApplyNtf{3, 600});
    s2c_dispatch_all.deliver(Packet_S2C_WrestWarApplyNtf{{900}});
    advance(100);

    logIn(1);
    ASSERT_TRUE(g_treasureWarInfo);
    ASSERT_TRUE(g_wrestWarInfo);
    EXPECT_EQ(g_treasureWarInfo->state, WAR_APPLYING);
    EXPECT_EQ(g_treasureWarInfo->apply_id, 3);
    EXPECT_EQ(g_treasureWarInfo->count_down.left(), 500);
    EXPECT_EQ(g_wrestWarInfo->count_down.left(), 800);

    logIn(2);
    EXPECT_FALSE(g_treasureWarInfo);
    EXPECT_FALSE(g_wrestWarInfo);
}

TEST_F(GangWarReplies, AnApplicationNamesTheHourWithinADayAndTheDaysBeyond) {
    const std::int64_t soon = Clock::seconds() + 20 * HOUR;
    s2c_dispatch_all.deliver(Packet_S2C_CityWarApplyNtf{OTHER_CITY, static_cast<std::int32_t>(soon), {OWN_GANG, "h"}});
    s2c_dispatch_all.deliver(Packet_S2C_CityWarApplyNtf{OTHER_CITY, inHours(30), {OWN_GANG, "h"}});
    EXPECT_THAT(lines(ChatChannel::Gang),
                ElementsAre(commonText("citywar.label.applySuccessTime", cityName(OTHER_CITY), warStartClock(soon)),
                            commonText("citywar.label.applySuccessDay", cityName(OTHER_CITY), 2)));
    // Within a day may be tomorrow: the line gives the hour alone, a space apart, and never says "today".
    EXPECT_NE(lines(ChatChannel::Gang).front().find("，将于 " + warStartClock(soon) + "开战"), std::string::npos)
        << "the hour stands a space apart";
    EXPECT_EQ(g_cityWarInfo->apply_cityId, OTHER_CITY);
    EXPECT_EQ(g_cityWarInfo->state, WAR_APPLYING);
}

TEST_F(GangWarReplies, AnEndChangesOnlyAListedOwnerAndTheCaptureOfItsSides) {
    g_citysOwner = {{CITY, "旧"}};
    const Packet_S2C_CityWarEndNtf taken{OTHER_CITY, {OTHER_GANG, "o"}, {0, ""}, CityWarOutcome::Taken, "新"};
    s2c_dispatch_all.deliver(taken);
    EXPECT_EQ(g_citysOwner.size(), 1u);
    EXPECT_EQ(g_citysOwner[0].totems, "旧");
    EXPECT_FALSE(g_cityCaptureInfo.bHasCapture) << "the own gang took no part";
    EXPECT_EQ(g_cityWarInfo->state, WAR_ENDED);

    s2c_dispatch_all.deliver(
        Packet_S2C_CityWarEndNtf{CITY, {OWN_GANG, "w"}, {OTHER_GANG, "o"}, CityWarOutcome::Taken, "新"});
    EXPECT_EQ(g_citysOwner[0].totems, "新");
    EXPECT_TRUE(g_cityCaptureInfo.bHasCapture);
    EXPECT_EQ(lines(ChatChannel::CC_SYSTEM).back(), commonText("GROUP_BATTLE_36", "w", cityName(CITY)));
    EXPECT_EQ(lines(ChatChannel::Gang).back(), commonText("citywar.result.atkSuccess", "o", cityName(CITY)));

    s2c_dispatch_all.deliver(Packet_S2C_CityWarEndNtf{CITY, {1}, {2}, CityWarOutcome{9}, ""});
    EXPECT_EQ(lines(ChatChannel::Gang).back(), commonText("common.label.unknowError"));
}

// Each outcome tells the gang whom it beat or lost to, and in which city. The system channel names the player's own
// side, won or lost, so its line says only whether the city changed hands.
TEST_F(GangWarReplies, AnEndTellsTheGangItsOutcomeInTheCity) {
    struct Case {
        CityWarOutcome result;
        int attacker, holder;
        const char* tip;
        std::string named;
        const char* announcement;
        std::string holds;
        bool captured;
    };
    const Case cases[] = {
        {CityWarOutcome::Taken, OWN_GANG, OTHER_GANG, "citywar.result.atkSuccess", "o", "GROUP_BATTLE_36", "w", true},
        {CityWarOutcome::Taken, OTHER_GANG, OWN_GANG, "citywar.result.defFailed", "o", "GROUP_BATTLE_36", "w", false},
        {CityWarOutcome::Held, OTHER_GANG, OWN_GANG, "citywar.result.defSuccess", "o", "GROUP_BATTLE_29", "w", true},
        {CityWarOutcome::HeldToTheEnd, OWN_GANG, OTHER_GANG, "citywar.result.atkFailed", "o", "GROUP_BATTLE_29", "w",
         false},
    };
    for (const Case& at : cases) {
        SCOPED_TRACE(at.tip);
        g_chatMsg.clear();
        const CityWarCamp own{OWN_GANG, "w"}, other{OTHER_GANG, "o"};
        s2c_dispatch_all.deliver(Packet_S2C_CityWarEndNtf{CITY, at.attacker == OWN_GANG ? own : other,
                                                          at.holder == OWN_GANG ? own : other, at.result, "新"});
        EXPECT_THAT(lines(ChatChannel::Gang), ElementsAre(commonText(at.tip, at.named, cityName(CITY))));
        EXPECT_THAT(lines(ChatChannel::CC_SYSTEM), ElementsAre(commonText(at.announcement, at.holds, cityName(CITY))));
        EXPECT_EQ(g_cityCaptureInfo.bHasCapture, at.captured);
        EXPECT_EQ(g_cityCaptureInfo.sCityName, cityName(CITY));
        EXPECT_EQ(g_cityCaptureInfo.discount, at.captured ? CITY_CAPTURE_DISCOUNT : 0);
    }
}

// A start tells everyone by a tip, and only a gang's member in its chat; a ready notice posts its line whatever.
// The answers to an application and to a claim say how they went, and only a claim made changes the purse.
TEST_F(GangWarReplies, NoticesAndAnswersOfTheOwnWarReachThePlayer) {
    g_leadHero.iGangId = 0;
    s2c_dispatch_all.deliver(Packet_S2C_CityWarStartNtf{{CITY, {OTHER_GANG, "o"}, {9, "h"}, 1800}});
    const std::string start = commonText("citywar.label.start", cityName(CITY));
    EXPECT_THAT(raisedTips, ElementsAre(start));
    EXPECT_THAT(lines(ChatChannel::Gang), IsEmpty());
    EXPECT_EQ(g_cityWarInfo->state, WAR_FIGHTING);
    EXPECT_TRUE(isButtonMarked(BTN_CITYWAR));
    s2c_dispatch_all.deliver(Packet_S2C_CityWarReadyNtf{{CITY, {OTHER_GANG, "o"}, {9, "h"}, 600}});
    EXPECT_THAT(lines(ChatChannel::Gang), ElementsAre(start));
    EXPECT_EQ(raisedTips.size(), 1u) << "a ready notice raises no tip";

    raisedTips.clear();
    auto castellans = std::make_unique<Owner>();
    for (const std::int8_t code : {0, 16, 3}) {
        ASSERT_TRUE(cityWarApplications.begin(Asker(*castellans)));
        s2c_dispatch_all.deliver(Packet_S2C_CityWarApplyResult{OTHER_CITY, CityWarApplyResult{code}});
    }
    EXPECT_THAT(raisedTips,
                ElementsAre(commonText("citywar.label.applySuccess", cityName(OTHER_CITY)),
                            commonText("citywar.tip.notEnoughGangLvl"), commonText("common.label.unknowError")));
    // A refusal after the player closed the list that asked is told nowhere, and an answer to no application at all.
    raisedTips.clear();
    ASSERT_TRUE(cityWarApplications.begin(Asker(*castellans)));
    castellans.reset();
    for (const std::int8_t code : {16, 0}) {
        s2c_dispatch_all.deliver(Packet_S2C_CityWarApplyResult{OTHER_CITY, CityWarApplyResult{code}});
    }
    EXPECT_THAT(raisedTips, IsEmpty());
    EXPECT_EQ(g_cityWarInfo->apply_cityId, 0) << "the application's notice books it, not the answer";
    // The stronghold's application the same: a refusal over the world map that applied, and nowhere once it closed.
    auto worldMap = std::make_unique<Owner>();
    for (const std::int8_t code : {0, 1}) {
        ASSERT_TRUE(wrestWarApplications.begin(Asker(*worldMap)));
        s2c_dispatch_all.deliver(Packet_S2C_WrestWarApplyResult{code});
    }
    EXPECT_THAT(raisedTips, ElementsAre(commonText("castelet.enter.tip5"), commonText("common.label.unknowError")));
    raisedTips.clear();
    ASSERT_TRUE(wrestWarApplications.begin(Asker(*worldMap)));
    worldMap.reset();
    for (const std::int8_t code : {1, 0}) s2c_dispatch_all.deliver(Packet_S2C_WrestWarApplyResult{code});
    EXPECT_THAT(raisedTips, IsEmpty());

    g_leadHero.money = 100;
    g_leadHero.prestige = 10;
    ASSERT_TRUE(cityWarRewardClaims.begin({}));
    s2c_dispatch_all.deliver(Packet_S2C_CityWarRevRewardResult{WarClaimResult::Failed, 900, 90});
    EXPECT_EQ(g_leadHero.money, 100);
    EXPECT_EQ(g_leadHero.prestige, 10);
    ASSERT_TRUE(cityWarRewardClaims.begin({}));
    s2c_dispatch_all.deliver(Packet_S2C_CityWarRevRewardResult{WarClaimResult::Claimed, 900, 90});
    EXPECT_EQ(g_leadHero.money, 900) << "the new totals, not gains";
    EXPECT_EQ(g_leadHero.prestige, 90);

    // Each owners' list replaces the last.
    s2c_dispatch_all.deliver(Packet_S2C_CityQueryOwnerResult{{{CITY, "甲"}, {OTHER_CITY, "乙"}}});
    s2c_dispatch_all.deliver(Packet_S2C_CityQueryOwnerResult{{{OTHER_CITY, "丙"}}});
    ASSERT_EQ(g_citysOwner.size(), 1u);
    EXPECT_EQ(g_citysOwner[0].city_id, OTHER_CITY);
    EXPECT_EQ(g_citysOwner[0].totems, "丙");
}

// Without its field open, the end of a war keeps to its notice, whatever field the player joined before: the taker's
// flag of the notice goes up over a taken city, a held city keeps its flag, and the war's list of cities waits for
// its next query. The open field's own flags are its scene's to put up.
TEST_F(GangWarReplies, AnEndWithoutItsFieldOpenFliesTheNoticesFlag) {
    g_citysOwner = {{CITY, "旧"}, {OTHER_CITY, "他"}};
    s2c_dispatch_all.deliver(Packet_S2C_CityWarQueryResult{.city_info = {city(CITY, OTHER_GANG), city(OTHER_CITY, 9)}});
    joinCityWar(CITY);
    s2c_dispatch_all.deliver(Packet_S2C_CityWarJoinResult{
        .snapshot = CityWarSnapshot{.atk_gang_id = OWN_GANG, .atk_gang_flag = "攻", .def_gang_flag = "守"}});

    s2c_dispatch_all.deliver(
        Packet_S2C_CityWarEndNtf{CITY, {OWN_GANG, "w"}, {OTHER_GANG, "o"}, CityWarOutcome::Taken, "新"});
    EXPECT_EQ(g_citysOwner[0].totems, "新") << "the notice's flag, not the joined field's";
    EXPECT_EQ(g_citysOwner[1].totems, "他") << "another city's flag stays";
    EXPECT_EQ(g_cityWarInfo->findCity(CITY)->camp.gang_id, OTHER_GANG);

    s2c_dispatch_all.deliver(
        Packet_S2C_CityWarEndNtf{OTHER_CITY, {OWN_GANG, "w"}, {9, "n"}, CityWarOutcome::HeldToTheEnd, ""});
    EXPECT_EQ(g_citysOwner[1].totems, "他") << "a held city keeps its flag";
    s2c_dispatch_all.deliver(
        Packet_S2C_CityWarEndNtf{CITY, {OTHER_GANG, "o"}, {OWN_GANG, "w"}, CityWarOutcome::HeldToTheEnd, ""});
    EXPECT_EQ(g_citysOwner[0].totems, "新");
}

// A join sent again after its time-out, for another city, is answered twice: each field is the city of its own
// request, and a refusal of the first leaves the second's field to its own city.
TEST_F(GangWarReplies, EachJoinedFieldIsTheCityOfItsOwnRequest) {
    const auto joinAgainLater = [] {
        ASSERT_TRUE(joinCityWar(CITY));
        EXPECT_FALSE(joinCityWar(OTHER_CITY)) << "nothing is sent while the join waits";
        Clock::advance(REPLY_TIMEOUT + 1);
        ASSERT_TRUE(joinCityWar(OTHER_CITY));
    };
    joinAgainLater();
    s2c_dispatch_all.deliver(Packet_S2C_CityWarJoinResult{.snapshot = CityWarSnapshot{.state = WAR_READY}});
    EXPECT_EQ(g_cityWarInfo->joinedCity, CITY);
    EXPECT_EQ(g_cityWarInfo->city_id, CITY);
    s2c_dispatch_all.deliver(Packet_S2C_CityWarJoinResult{.snapshot = CityWarSnapshot{.state = WAR_READY}});
    EXPECT_EQ(g_cityWarInfo->joinedCity, OTHER_CITY);

    joinAgainLater();
    s2c_dispatch_all.deliver(Packet_S2C_CityWarJoinResult{.result = 5});
    s2c_dispatch_all.deliver(Packet_S2C_CityWarJoinResult{.snapshot = CityWarSnapshot{.state = WAR_READY}});
    EXPECT_EQ(g_cityWarInfo->joinedCity, OTHER_CITY);
    // An answer to no join books no city.
    s2c_dispatch_all.deliver(Packet_S2C_CityWarJoinResult{.snapshot = CityWarSnapshot{.state = WAR_FIGHTING}});
    EXPECT_EQ(g_cityWarInfo->joinedCity, OTHER_CITY);
}

// The city war's field is booked for its map whether or not one is open, each notice told as it comes; the end is
// booked after the owners' list has changed.
TEST_F(GangWarReplies, TheCityWarsFieldIsBookedForItsMap) {
    std::vector<WarFieldNews> field;
    std::vector<CityWarNews> own;
    cityWarFieldChanged.connect(listener, [&](WarFieldNews news) { field.push_back(news); });
    cityWarNews.connect(listener, [&](CityWarNews news) {
        own.push_back(news);
        if (news == CityWarNews::Ended) {
            EXPECT_EQ(g_cityWarInfo->state, WAR_ENDED);
        }
    });

    s2c_dispatch_all.deliver(Packet_S2C_CityWarJoinNtf{.gangId = OTHER_GANG, .player = {.role_id = 5, .name = "Lan"}});
    EXPECT_EQ(cityWarField.joined.name, "Lan");
    EXPECT_EQ(cityWarField.joinedGang, OTHER_GANG);
    Packet_S2C_CityWarExitNtf exit;
    exit.role_id = 5;
    s2c_dispatch_all.deliver(exit);
    Packet_S2C_CityWarRecoverNtf recovered;
    recovered.role_ids = {5, 6};
    s2c_dispatch_all.deliver(recovered);
    Packet_S2C_CityWarNpcMoveNtf moves;
    moves.npc.resize(2);
    s2c_dispatch_all.deliver(moves);
    Packet_S2C_CityWarFightNtf fight;
    fight.role_id = 6;
    s2c_dispatch_all.deliver(fight);
    EXPECT_EQ(cityWarField.left, 5);
    EXPECT_EQ(cityWarField.recovered, (std::vector<std::int64_t>{5, 6}));
    EXPECT_EQ(cityWarField.moves.size(), 2u);
    EXPECT_EQ(cityWarField.fight.role_id, 6);

    s2c_dispatch_all.deliver(Packet_S2C_CityWarPVPNtf{.op_result = DuelRefusal::TooFar});
    EXPECT_EQ(cityWarField.duel->op_result, DuelRefusal::TooFar);
    s2c_dispatch_all.deliver(Packet_S2C_CityWarPKFortNtf{.gang_id = OWN_GANG, .role_id = 6, .dec_fort_hp = 30});
    EXPECT_EQ(cityWarField.fortStrike->dec_fort_hp, 30);
    s2c_dispatch_all.deliver(Packet_S2C_CityWarEndNtf{CITY, {OWN_GANG, "w"}, {OTHER_GANG, "o"}, CityWarOutcome::Held});
    EXPECT_EQ(cityWarField.end->city_id, CITY);

    using enum WarFieldNews;
    EXPECT_EQ(field, (std::vector<WarFieldNews>{Joined, Left, Recovered, Moved, Fought}));
    EXPECT_EQ(own, (std::vector<CityWarNews>{CityWarNews::Duel, CityWarNews::FortStruck, CityWarNews::Ended}));
}

TEST_F(GangWarReplies, RewardsWaitUntilClaimed) {
    s2c_dispatch_all.deliver(Packet_S2C_CityWarQueryRewardResult{{{500, 20}, {600, 30}}});
    ASSERT_EQ(g_citywar_reward.size(), 2u);
    EXPECT_EQ(g_citywar_reward[0].prestige, 20);
    EXPECT_TRUE(isButtonMarked(BTN_CITYWARREWARD));
    s2c_dispatch_all.deliver(Packet_S2C_CityWarQueryRewardResult{});
    EXPECT_THAT(g_citywar_reward, IsEmpty());
    EXPECT_FALSE(isButtonMarked(BTN_CITYWARREWARD));

    // A claim of the treasure war makes the gang's contribution a total; a refused one drops the reward shown.
    g_kGangInfo.own = GangRecord{.iGangId = OWN_GANG, .iContris = 1000};
    s2c_dispatch_all.deliver(Packet_S2C_TreasureWarQueryRewardResult{WarRewardState::Waiting, 100, 120});
    ASSERT_TRUE(g_treasurewar_reward);
    s2c_dispatch_all.deliver(Packet_S2C_TreasureWarQueryRewardResult{WarRewardState::None, 0, 0});
    EXPECT_TRUE(g_treasurewar_reward) << "a reply with nothing waiting changes nothing";
    ASSERT_TRUE(treasureWarRewardClaims.begin({}));
    s2c_dispatch_all.deliver(Packet_S2C_TreasureWarRevRewardResult{WarClaimResult::Claimed, 5000, 120, {}});
    EXPECT_EQ(g_kGangInfo.own->iContris, 1120);
    EXPECT_EQ(g_leadHero.money, 5000);
    EXPECT_FALSE(g_treasurewar_reward);

    s2c_dispatch_all.deliver(Packet_S2C_WrestWarQueryRewardResult{WarRewardState::Waiting, 100, 5});
    ASSERT_TRUE(wrestWarRewardClaims.begin({}));
    s2c_dispatch_all.deliver(Packet_S2C_WrestWarRevRewardResult{WarClaimResult::Failed, 1, 1});
    EXPECT_FALSE(g_wrestwar_reward);
    EXPECT_FALSE(isButtonMarked(BTN_WRESTWARREWARD));
    EXPECT_EQ(g_leadHero.money, 5000);
}

// A war's reward claimed: an answer to no claim pays nothing and leaves the reward on offer; one that comes once the
// player gave up waiting is paid with no tip over the popup that claimed, still open; one waited for tips what it
// brought.
TEST_F(GangWarReplies, AWarRewardAnsweredToNoClaimPaysNothingAndOneAfterTheWaitTipsNothingOverItsPopup) {
    g_kGangInfo.own = GangRecord{.iGangId = OWN_GANG, .iContris = 1000};
    struct War {
        const char* name;
        std::function<void()> offer;
        std::function<void()> grant;
        PendingRequestQueue<Asker>& claims;
        const std::optional<RewardBundle>& reward;
        ActivityButton dot;
    };
    const War wars[] = {
        {"treasure",
         [] {
             s2c_dispatch_all.deliver(Packet_S2C_TreasureWarQueryRewardResult{WarRewardState::Waiting, 50, 5});
         },
         [] {
             s2c_dispatch_all.deliver(Packet_S2C_TreasureWarRevRewardResult{WarClaimResult::Claimed, 5000, 10, {}});
         },
         treasureWarRewardClaims, g_treasurewar_reward, BTN_TREASUREREWARD},
        {"wrest",
         [] {
             s2c_dispatch_all.deliver(Packet_S2C_WrestWarQueryRewardResult{WarRewardState::Waiting, 50, 5});
         },
         [] {
             s2c_dispatch_all.deliver(Packet_S2C_WrestWarRevRewardResult{WarClaimResult::Claimed, 5000, 0});
         },
         wrestWarRewardClaims, g_wrestwar_reward, BTN_WRESTWARREWARD},
    };
    for (const War& war : wars) {
        SCOPED_TRACE(war.name);
        g_leadHero.money = 100;
        raisedTips.clear();
        war.offer();
        war.grant();
        EXPECT_EQ(g_leadHero.money, 100) << "nobody claimed";
        EXPECT_TRUE(war.reward && isButtonMarked(war.dot)) << "still on offer";

        auto& popup = runningScene().add<Node>();
        ASSERT_TRUE(war.claims.begin(Asker(popup)));
        advance(REPLY_TIMEOUT + 1);
        war.grant();
        popup.removeFromParent();
        EXPECT_EQ(g_leadHero.money, 5000);
        EXPECT_FALSE(war.reward || isButtonMarked(war.dot));
        EXPECT_THAT(raisedTips, IsEmpty()) << "late";

        g_leadHero.money = 100;
        war.offer();
        ASSERT_TRUE(war.claims.begin({}));
        war.grant();
        EXPECT_EQ(g_leadHero.money, 5000);
        EXPECT_THAT(raisedTips, Not(IsEmpty())) << "waited for";
    }
}

TEST_F(GangWarReplies, TheSingleFieldWarsTellTheirPhases) {
    s2c_dispatch_all.deliver(Packet_S2C_TreasureWarQueryResult{WarQueryResult::Ok, 1, 2, WAR_APPLYING, 90});
    s2c_dispatch_all.deliver(Packet_S2C_WrestWarQueryResult{WarQueryResult::Ok, WAR_APPLYING, 150});
    s2c_dispatch_all.deliver(Packet_S2C_WrestWarApplyNtf{{185}});
    EXPECT_THAT(lines(ChatChannel::Gang),
                ElementsAre(commonText("treasure.fight.tip", "", "00:01:30"), commonText("BATTLE_FOR_CITY_11", 2, 30),
                            commonText("NOTICE_CITY_WAR", 3)));

    // A run-out countdown posts nothing, yet sets the state.
    s2c_dispatch_all.deliver(Packet_S2C_WrestWarQueryResult{WarQueryResult::Ok, WAR_READY, 0});
    EXPECT_EQ(lines(ChatChannel::Gang).size(), 3u);
    EXPECT_EQ(g_wrestWarInfo->state, WAR_READY);
    EXPECT_TRUE(isButtonMarked(BTN_WRESTWAR));

    // Ready and start carry the treasures of the record; the end makes the attacked one held.
    s2c_dispatch_all.deliver(Packet_S2C_TreasureWarReadyNtf{{300}});
    s2c_dispatch_all.deliver(Packet_S2C_TreasureWarStartNtf{{1800}});
    EXPECT_EQ(g_treasureWarInfo->apply_id, 2);
    EXPECT_EQ(g_treasureWarInfo->state, WAR_FIGHTING);
    s2c_dispatch_all.deliver(Packet_S2C_TreasureWarEndNtf{{WarOutcome::Lost}});
    EXPECT_EQ(g_treasureWarInfo->treasure_id, 1);
    EXPECT_EQ(g_treasureWarInfo->count_down.left(), 0);
    EXPECT_FALSE(isButtonMarked(BTN_TREASUREWAR));

    // A won wrest war makes the stronghold the gang's city, with no battlefield open; a lost one keeps what was held.
    s2c_dispatch_all.deliver(Packet_S2C_WrestWarEndNtf{{WarOutcome::Lost}});
    EXPECT_EQ(g_leadHero.gangCityID, 0);
    s2c_dispatch_all.deliver(Packet_S2C_WrestWarEndNtf{{WarOutcome::Won}});
    EXPECT_EQ(g_leadHero.gangCityID, WREST_STRONGHOLD_ID);
}

TEST_F(GangWarReplies, AWonTreasureNamesTheTechnologyThatTheGangLacks) {
    const std::string technology = g_gang->skills.kSkillsInfo.at(6).sName;
    const std::string unlocked = commonText("GANG_RESULT_102", technology);
    for (const int level : {0, 3}) {
        g_chatMsg.clear();
        g_kGangInfo.own = GangRecord{.iGangId = OWN_GANG, .kSkillsLevel = {{6, level}}};
        s2c_dispatch_all.deliver(Packet_S2C_TreasureWarQueryResult{WarQueryResult::Ok, 0, 2, WAR_FIGHTING, 0});
        s2c_dispatch_all.deliver(Packet_S2C_TreasureWarEndNtf{{WarOutcome::Won}});
        EXPECT_EQ(g_treasureWarInfo->treasure_id, 2);
        const std::vector<std::string> posted = lines(ChatChannel::Gang);
        EXPECT_EQ(std::ranges::count(posted, unlocked), level == 0 ? 1 : 0) << "level " << level;
        EXPECT_EQ(std::ranges::count(posted, commonText("treasure.fight.successed")), 1);
    }

    // The levels of a gang the player has since left are not the winning gang's.
    g_chatMsg.clear();
    g_kGangInfo.own = GangRecord{.iGangId = OWN_GANG + 1, .kSkillsLevel = {{6, 3}}};
    s2c_dispatch_all.deliver(Packet_S2C_TreasureWarEndNtf{{WarOutcome::Won}});
    EXPECT_EQ(std::ranges::count(lines(ChatChannel::Gang), unlocked), 1);
}

TEST(GangWarDays, TheNoticesRoundUpAndThePanelGoesByTheCalendar) {
    EXPECT_EQ(daysBeforeWar(60 * HOUR, 0), 3);
    EXPECT_EQ(daysBeforeWar(30 * HOUR, 0), 2);
    EXPECT_EQ(daysBeforeWar(24 * HOUR, 0), std::nullopt);
    EXPECT_EQ(daysBeforeWar(-HOUR, 0), std::nullopt);

    const std::int64_t noon = *parseLocalDateTime("2026-03-10 12:00:00");
    EXPECT_TRUE(panelWait(noon + 6 * HOUR, noon).today);
    const WarWait tomorrow = panelWait(noon + 20 * HOUR, noon);
    EXPECT_FALSE(tomorrow.today);
    EXPECT_EQ(tomorrow.days, 1) << "less than a day, but on the next one";
    EXPECT_EQ(panelWait(noon + 50 * HOUR, noon).days, 2);
}

}  // namespace
}  // namespace ink::test
