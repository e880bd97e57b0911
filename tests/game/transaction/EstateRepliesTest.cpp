#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_estate.h"
#include "game/protocol/protocol_s2c_estate_booths.h"
#include "game/protocol/protocol_s2c_estate_shops.h"
#include "game/protocol/protocol_s2c_estate_visits.h"
#include "game/state/BagStore.h"
#include "game/state/EstateBooths.h"
#include "game/state/EstateStore.h"
#include "game/state/VillaTexts.h"
#include "game/tables/xml_MountainVilla.h"
#include "game/tables/xml_estate.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Clock.h"
#include "tests/game/protocol/Bytes.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using EstateReplies = StateTest;

constexpr std::int64_t HOST_A = 501, HOST_B = 502, SELLER = 777;

EstateBoothInfo booth(std::int8_t place, std::int64_t party, BoothStatus status = BoothStatus::Standing) {
    return {.boothID = place, .itemType = 1, .targetID = party, .name = "x", .status = status, .cdTime = 60};
}

TEST(EstateLayouts, HoldTheirBytes) {
    // A refused visit is its code alone.
    EXPECT_EQ(hexOf(Packet_S2C_VisitResult{.result = VisitResult::Closed}), "01");
    // The gang's entry has no online flag, and its booth flag comes before the name.
    const EstateMember member{
        .charac_id = 9, .hero_model_id = 2, .charac_name = "ab", .is_online = 1, .is_boothable = 1};
    EXPECT_EQ(hexOf(Packet_S2C_EstateFriendMemberResult{{{1, 2, {member}}}}),
              hex("0100 0200 0100 0900000000000000 02000000 0200 6162 01 01"));
    EXPECT_EQ(hexOf(Packet_S2C_EstateGangMemberResult{{1, 2, {member}}}),
              hex("0100 0200 0100 0900000000000000 02000000 01 0200 6162"));
    // A theft without goods ends at its code; a fight carries its report before the rest.
    EXPECT_EQ(hexOf(Packet_S2C_FilchResourceResult{.result = FilchResult::RET_FILCH_NO_RES, .filch_times = 3}), "01");
    EXPECT_EQ(
        hexOf(Packet_S2C_FilchResourceResult{.result = FilchResult::RET_FILCH_FIGHT_SUC, .report_id = 5, .pos = 7}),
        hex("03 0500000000000000 0000000000000000 0700 00000000 00000000 00000000"));
    // A theft refused for its cooldown still tells the counters.
    const auto refused =
        fromBytes<Packet_S2C_FilchResourceResult>("06 0900000000000000 0000 03000000 2c010000 00000000");
    EXPECT_EQ(refused.object_characid, 9);
    EXPECT_EQ(refused.filch_times, 3);
    EXPECT_EQ(refused.filch_cd_time, 300);
    // The creation notice puts the time before the owner, and has no status.
    EXPECT_EQ(hexOf(Packet_s2c_EstateBoothCreateNTF{2, 3, 60, 9, "a", 100001}),
              hex("02 0300 3c000000 0900000000000000 0100 61 a1860100"));
    EXPECT_EQ(hexOf(Packet_c2s_EstateBoothRemove{9, 2}), hex("0900000000000000 02"));
}

TEST(EstateLayouts, AVisitKeepsTenBoothsAndLongNamesAreCutWithoutLosingThePage) {
    Packet_S2C_VisitResult visit{.charac_id = 3, .estateName = "e", .hallLvl = 2};
    for (int place = 1; place <= 12; ++place) visit.targetBooths.push_back(booth(1, place));
    ProtocolPacket packet(S2C_VISIT_RESULT);
    // Written by hand, since a writer cuts the list to the ten that it may hold.
    writeRecord(packet, visit.result);
    writeRecord(packet, visit.charac_id);
    for (const std::string* text : {&visit.estateName, &visit.characName}) {
        writeRecord(packet, static_cast<std::int16_t>(text->size()));
        packet.writeString(*text);
    }
    for (int field = 0; field < 8; ++field) writeRecord(packet, std::int32_t{});
    writeRecord(packet, std::int8_t{});
    writeRecord(packet, std::int32_t{2});
    writeRecord(packet, std::uint8_t{}), writeRecord(packet, std::uint8_t{});
    writeRecord(packet, std::int16_t{12});
    for (EstateBoothInfo& each : visit.targetBooths) writeRecord(packet, each);
    const auto read = readRecord<Packet_S2C_VisitResult>(packet);
    EXPECT_EQ(read.targetBooths.size(), MAX_BOOTH_COUNT);
    EXPECT_EQ(read.hallLvl, 2);

    const std::string longName(40, 'n');
    ProtocolPacket page(S2C_ESTATE_GANG_MEMBER_RESULT, bytesOf("0100 0100 0200"));
    for (int entry = 0; entry < 2; ++entry) {
        writeRecord(page, std::int64_t{entry}), writeRecord(page, std::int32_t{}), writeRecord(page, std::int8_t{1});
        writeRecord(page, static_cast<std::int16_t>(longName.size()));
        page.writeString(longName);
    }
    const auto members = readRecord<Packet_S2C_EstateGangMemberResult>(page).members;
    ASSERT_EQ(members.size(), 2U);
    EXPECT_EQ(members[1].charac_name, std::string(MAX_ACCOUNT_NAME_LEN, 'n'));
    EXPECT_EQ(members[1].charac_id, 1);
}

TEST_F(EstateReplies, OwnBoothsAtOnePlaceInTwoEstatesAreToldApartByTheirHost) {
    s2c_dispatch_all.deliver(Packet_S2C_GetEstateInfoResult{
        .hallLvl = 2, .ownnerBooths = {booth(1, HOST_A, BoothStatus::Ended), booth(1, HOST_B)}});
    // A change names the host.
    s2c_dispatch_all.deliver(Packet_s2c_EstateBoothChanged{1, BoothStatus::Cleaned, 1, HOST_B});
    EXPECT_EQ(EstateInfo.ownnerBooths[0].status, BoothStatus::Ended);
    EXPECT_EQ(EstateInfo.ownnerBooths[1].status, BoothStatus::Cleaned);

    // A forced removal names none: the booth that still sells is driven out; a system clean takes an ended one.
    EstateInfo.ownnerBooths = {booth(1, HOST_A, BoothStatus::Ended), booth(1, HOST_B)};
    s2c_dispatch_all.deliver(Packet_s2c_EstateBoothForcedRemove{1, 300});
    EXPECT_EQ(EstateInfo.ownnerBooths[1].status, BoothStatus::Ended);
    EXPECT_EQ(g_leadHero.money, 300);
    EstateInfo.ownnerBooths = {booth(1, HOST_A), booth(1, HOST_B, BoothStatus::Ended)};
    s2c_dispatch_all.deliver(Packet_s2c_EstateSysRemoveMaster{1});
    EXPECT_EQ(EstateInfo.ownnerBooths[0].status, BoothStatus::Standing);
    EXPECT_EQ(EstateInfo.ownnerBooths[1].status, BoothStatus::Cleaned);

    // A new booth at a place that the player also holds in another estate takes its own entry.
    EstateInfo.ownnerBooths = {booth(1, HOST_A, BoothStatus::Ended)};
    ASSERT_TRUE(boothRequests.create.begin({{HOST_B, 2}}));
    s2c_dispatch_all.deliver(Packet_s2c_EstateBoothCreate{EstateResult::ESTATE_OK, 1, 100, "b", 3600, 0});
    ASSERT_EQ(EstateInfo.ownnerBooths.size(), 2U);
    EXPECT_EQ(EstateInfo.ownnerBooths[0].status, BoothStatus::Ended);
    EXPECT_EQ(EstateInfo.ownnerBooths[1].targetID, HOST_B);
    EXPECT_EQ(EstateInfo.ownnerBooths[1].itemType, 2) << "the goods that were asked for";

    // A take-back is booked for the host that the request named, and only when one was sent.
    EstateInfo.ownnerBooths = {booth(1, HOST_A), booth(1, HOST_B)};
    s2c_dispatch_all.deliver(Packet_s2c_EstateBoothRemove{EstateResult::ESTATE_OK, 1, 1, 1});
    EXPECT_EQ(EstateInfo.ownnerBooths[1].status, BoothStatus::Standing) << "nobody asked";
    ASSERT_TRUE(boothRequests.remove.begin({{HOST_B, 1}}));
    s2c_dispatch_all.deliver(Packet_s2c_EstateBoothRemove{EstateResult::ESTATE_OK, 1, 1, 1});
    EXPECT_EQ(EstateInfo.ownnerBooths[0].status, BoothStatus::Standing);
    EXPECT_EQ(EstateInfo.ownnerBooths[1].status, BoothStatus::Ended);
}

// A take-back and a clean mark the booth that their reply names, in the player's list and in the estate visited.
TEST_F(EstateReplies, ATakeBackAndACleanMarkTheBoothThatTheirReplyNames) {
    s2c_dispatch_all.deliver(
        Packet_S2C_GetEstateInfoResult{.hallLvl = 2, .ownnerBooths = {booth(1, HOST_A), booth(2, HOST_A)}});
    estateVisits.visited =
        VisitedEstate{.record = {.charac_id = HOST_A, .targetBooths = {booth(1, SELLER), booth(2, SELLER)}}};
    const std::vector<EstateBoothInfo>& shown = estateVisits.visited->record.targetBooths;

    ASSERT_TRUE(boothRequests.remove.begin({{HOST_A, 1}}));
    s2c_dispatch_all.deliver(Packet_s2c_EstateBoothRemove{EstateResult::ESTATE_OK, 1, 2, 1});
    EXPECT_EQ(EstateInfo.ownnerBooths[0].status, BoothStatus::Standing);
    EXPECT_EQ(EstateInfo.ownnerBooths[1].status, BoothStatus::Ended);
    EXPECT_EQ(shown[0].status, BoothStatus::Standing);
    EXPECT_EQ(shown[1].status, BoothStatus::Ended);

    ASSERT_TRUE(boothRequests.clean.begin({{HOST_B, 1}}));
    s2c_dispatch_all.deliver(Packet_s2c_EstateBoothClean{EstateResult::ESTATE_OK, 30, SELLER, HOST_A, 2});
    EXPECT_EQ(shown[0].status, BoothStatus::Standing);
    EXPECT_EQ(shown[1].status, BoothStatus::Cleaned);

    // A booth of the player's own in his own estate ends in both lists; another's at that place in the estate's list
    // stays.
    const std::int64_t me = g_leadHero.roleid;
    EstateInfo.ownnerBooths = {booth(3, me)};
    EstateInfo.targetBooths = {booth(1, SELLER), booth(3, me)};
    ASSERT_TRUE(boothRequests.remove.begin({{me, 3}}));
    s2c_dispatch_all.deliver(Packet_s2c_EstateBoothRemove{EstateResult::ESTATE_OK, 1, 3, 1});
    EXPECT_EQ(EstateInfo.ownnerBooths[0].status, BoothStatus::Ended);
    EXPECT_EQ(EstateInfo.targetBooths[0].status, BoothStatus::Standing);
    EXPECT_EQ(EstateInfo.targetBooths[1].status, BoothStatus::Ended) << "the own estate no longer draws it selling";
}

// A take-back answered once the wait gave up is booked with its rewards, without a word over the ground that asked,
// still open, nor of a refusal over it.
TEST_F(EstateReplies, ATakeBackAnsweredLateIsBookedWithoutATip) {
    Clock::drive(1000);
    s2c_dispatch_all.deliver(
        Packet_S2C_GetEstateInfoResult{.hallLvl = 2, .ownnerBooths = {booth(1, HOST_A), booth(2, HOST_B)}});
    const Asker ground(runningScene().add<Node>());
    ASSERT_TRUE(boothRequests.remove.begin({{HOST_A, 1}}));
    s2c_dispatch_all.deliver(Packet_s2c_EstateBoothRemove{EstateResult::ESTATE_ERR_BOOTH_REMOVED, 1, 1, 1});
    EXPECT_THAT(raisedTips, testing::ElementsAre(estateResultText(EstateResult::ESTATE_ERR_BOOTH_REMOVED)))
        << "in time";

    raisedTips.clear();
    ASSERT_TRUE(boothRequests.remove.begin({{HOST_A, 1}, ground}));
    Clock::advance(REPLY_TIMEOUT);
    s2c_dispatch_all.deliver(Packet_s2c_EstateBoothRemove{EstateResult::ESTATE_ERR_BOOTH_REMOVED, 1, 1, 1});
    ASSERT_TRUE(boothRequests.remove.begin({{HOST_B, 2}, ground}));
    Clock::advance(REPLY_TIMEOUT);
    s2c_dispatch_all.deliver(Packet_s2c_EstateBoothRemove{EstateResult::ESTATE_OK, 1, 2, 1});
    EXPECT_EQ(EstateInfo.ownnerBooths[1].status, BoothStatus::Ended);
    EXPECT_EQ(g_leadHero.money, boothGoods(1)->reward_money) << "the rewards are booked";
    EXPECT_THAT(raisedTips, testing::IsEmpty());
    Clock::release();
}

// A take-back, a clean, a driving out, a draw or an odd job answered once the wait gave up tells its gains, and a booth
// request its refusal, once the ground or the window that asked has closed, as it would have told them in time; over
// that one, still open, it tells nothing.
TEST_F(EstateReplies, GainsAnsweredLateAreToldOnceTheAskerHasClosed) {
    // Each request with the results it is answered with: its gains, and a refusal where the booth can refuse it.
    struct Case {
        const char* what;
        std::function<bool(Asker)> ask;
        std::vector<EstateResult> results;
        std::function<void(EstateResult)> answer;
    };
    const Case cases[] = {
        {"a take-back",
         [](Asker asker) {
             return boothRequests.remove.begin({{HOST_A, 1}, asker});
         },
         {EstateResult::ESTATE_OK, EstateResult::ESTATE_ERR_BOOTH_REMOVED},
         [](EstateResult result) {
             s2c_dispatch_all.deliver(Packet_s2c_EstateBoothRemove{result, 1, 1, 1});
         }},
        {"a clean",
         [](Asker asker) {
             return boothRequests.clean.begin({{HOST_A, 1}, asker});
         },
         {EstateResult::ESTATE_OK, EstateResult::ESTATE_ERR_BOOTH_REMOVED},
         [](EstateResult result) {
             s2c_dispatch_all.deliver(Packet_s2c_EstateBoothClean{result, 30, SELLER, HOST_A, 2});
         }},
        {"a driving out",
         [](Asker asker) {
             return boothRequests.force.begin({{.boothID = 2}, asker});
         },
         {EstateResult::ESTATE_OK, EstateResult::ESTATE_ERR_BOOTH_REMOVED},
         [](EstateResult result) {
             s2c_dispatch_all.deliver(Packet_s2c_EstateBoothForceRemove{result, 1, 300, 2});
         }},
        {"a draw",
         [](Asker asker) { return manageRequests.draw.begin(asker); },
         {EstateResult::ESTATE_OK},
         [](EstateResult) { s2c_dispatch_all.deliver(Packet_s2c_EstateManageGetIncome{500}); }},
        {"an odd job",
         [](Asker asker) { return manageRequests.chores.begin(asker); },
         {EstateResult::ESTATE_OK},
         [](EstateResult result) {
             s2c_dispatch_all.deliver(Packet_s2c_EstateManageManager{result, 1});
         }},
        {"a booth",
         [](Asker asker) {
             return boothRequests.create.begin({{HOST_A, 1}, asker});
         },
         {EstateResult::ESTATE_ERR_BOOTH_REPEAT},
         [](EstateResult result) {
             s2c_dispatch_all.deliver(Packet_s2c_EstateBoothCreate{result, 1, 100, "a", 3600, 0});
         }},
    };
    Clock::drive(1000);
    for (const Case& at : cases) {
        for (const EstateResult result : at.results) {
            std::vector<std::string> inTime;
            for (const int when : {0, 1, 2}) {
                SCOPED_TRACE(fmt::format("{} {}, {}", at.what, result == EstateResult::ESTATE_OK ? "done" : "refused",
                                         when == 0   ? "in time"
                                         : when == 1 ? "stayed"
                                                     : "closed"));
                s2c_dispatch_all.deliver(Packet_S2C_GetEstateInfoResult{
                    .hallLvl = 2, .ownnerBooths = {booth(1, HOST_A)}, .targetBooths = {booth(2, SELLER)}});
                g_leadHero.money = 0;
                Node& asker = runningScene().add<Node>();
                ASSERT_TRUE(at.ask(Asker(asker)));
                if (when != 0) Clock::advance(REPLY_TIMEOUT);
                if (when == 2) asker.removeFromParent();
                raisedTips.clear();
                at.answer(result);
                if (result == EstateResult::ESTATE_OK) {
                    EXPECT_GT(g_leadHero.money, 0) << "booked";
                }
                if (when == 0) {
                    inTime = raisedTips;
                    EXPECT_FALSE(inTime.empty());
                } else if (when == 2) {
                    EXPECT_EQ(raisedTips, inTime);
                } else {
                    EXPECT_THAT(raisedTips, testing::IsEmpty());
                }
                if (when != 2) asker.removeFromParent();
            }
        }
    }
    Clock::release();
}

// The odd job's, the take-back's and the driving out's ratios multiply the configured pay: a half pays half.
TEST_F(EstateReplies, TheRatiosScaleTheConfiguredPay) {
    s2c_dispatch_all.deliver(Packet_S2C_GetEstateInfoResult{
        .hallLvl = 1, .ownnerBooths = {booth(1, HOST_A)}, .targetBooths = {booth(2, SELLER)}});
    const double oddJob = g_XmlEstate->hallInfo.find(1)->manage.manager.money;
    const double goods = boothGoods(1)->reward_money;
    ASSERT_GT(oddJob, 0);
    ASSERT_GT(goods, 0);
    const auto paid = [](const auto& ask, const auto& reply) {
        g_leadHero.money = 0;
        ask();
        s2c_dispatch_all.deliver(reply);
        return g_leadHero.money;
    };
    EXPECT_DOUBLE_EQ(paid([] { ASSERT_TRUE(manageRequests.chores.begin(Asker{})); },
                          Packet_s2c_EstateManageManager{EstateResult::ESTATE_OK, 0.5}),
                     oddJob / 2);
    EXPECT_DOUBLE_EQ(paid(
                         [] {
                             ASSERT_TRUE(boothRequests.remove.begin({{HOST_A, 1}}));
                         },
                         Packet_s2c_EstateBoothRemove{EstateResult::ESTATE_OK, 0.5, 1, 1}),
                     goods / 2);
    EXPECT_DOUBLE_EQ(paid([] { ASSERT_TRUE(boothRequests.force.begin({{.boothID = 2}})); },
                          Packet_s2c_EstateBoothForceRemove{EstateResult::ESTATE_OK, 0.5, 300, 2}),
                     goods / 2);
}

// A driving out ends the booth its answer names, and pays by that booth's goods.
TEST_F(EstateReplies, ADrivingOutEndsTheBoothItsAnswerNames) {
    EstateBoothInfo other = booth(4, SELLER);
    other.itemType = 2;
    s2c_dispatch_all.deliver(Packet_S2C_GetEstateInfoResult{.hallLvl = 1, .targetBooths = {booth(2, SELLER), other}});
    ASSERT_NE(boothGoods(2), nullptr);
    g_leadHero.money = 0;
    ASSERT_TRUE(boothRequests.force.begin({{.boothID = 2}}));
    s2c_dispatch_all.deliver(Packet_s2c_EstateBoothForceRemove{EstateResult::ESTATE_OK, 1, 300, 4});
    EXPECT_EQ(EstateInfo.targetBooths[0].status, BoothStatus::Standing);
    EXPECT_EQ(EstateInfo.targetBooths[1].status, BoothStatus::Ended);
    EXPECT_DOUBLE_EQ(g_leadHero.money, boothGoods(2)->reward_money);
}

// The answer to a visitor message tips while the player waits for it. One nobody gave tells nothing, nor one that comes
// after the wait gave up over the bar that gave it, still open; a relation made, or refused, is told once that bar has
// closed.
TEST_F(EstateReplies, AVisitorAnswersReplyIsToldWhileAwaitedOrOnceItsBarHasClosed) {
    Clock::drive(1000);
    const Packet_S2C_ProcessVisitorMessageResult hosted{VisitorMessageResult::ESTATE_RESULT_OK};
    s2c_dispatch_all.deliver(hosted);
    EXPECT_THAT(raisedTips, testing::IsEmpty()) << "unasked";

    const VisitorMessage message{.message_count = 1, .message_type = VisitorMessageType::Request, .visitor_id = 9};
    answerVisitorMessage(message, true);
    s2c_dispatch_all.deliver(hosted);
    EXPECT_THAT(raisedTips, testing::ElementsAre(commonText("estate.become.host"))) << "in time";

    raisedTips.clear();
    Node& stayed = runningScene().add<Node>();
    answerVisitorMessage(message, false, Asker(stayed));
    Clock::advance(REPLY_TIMEOUT);
    s2c_dispatch_all.deliver(Packet_S2C_ProcessVisitorMessageResult{VisitorMessageResult::ESTATE_IS_MY_VISITOR});
    s2c_dispatch_all.deliver(hosted);
    EXPECT_THAT(raisedTips, testing::IsEmpty()) << "late over the bar that stayed, then unasked";
    stayed.removeFromParent();

    for (const VisitorMessageResult result :
         {VisitorMessageResult::ESTATE_RESULT_OK, VisitorMessageResult::ESTATE_IS_MY_VISITOR}) {
        SCOPED_TRACE(static_cast<int>(result));
        Node& bar = runningScene().add<Node>();
        answerVisitorMessage(message, true, Asker(bar));
        Clock::advance(REPLY_TIMEOUT);
        s2c_dispatch_all.deliver(Packet_S2C_ProcessVisitorMessageResult{result});
        EXPECT_THAT(raisedTips, testing::IsEmpty()) << "late, over the bar that stayed";
        answerVisitorMessage(message, true, Asker(bar));
        Clock::advance(REPLY_TIMEOUT);
        bar.removeFromParent();
        s2c_dispatch_all.deliver(Packet_S2C_ProcessVisitorMessageResult{result});
        const char* told =
            result == VisitorMessageResult::ESTATE_RESULT_OK ? "estate.become.host" : "estate.already.guest";
        EXPECT_THAT(raisedTips, testing::ElementsAre(commonText(told))) << "late, the bar closed";
        raisedTips.clear();
    }
    Clock::release();
}

TEST_F(EstateReplies, BoothNoticesKeepTheOwnEstatesList) {
    // Before the record has arrived no list changes, but the money comes.
    s2c_dispatch_all.deliver(Packet_s2c_EstateBoothRewoveMasterGet{500, 1, 1});
    s2c_dispatch_all.deliver(Packet_s2c_EstateBoothCreateNTF{1, 2, 60, SELLER, "s", 100001});
    EXPECT_EQ(g_leadHero.money, 500);
    EXPECT_TRUE(EstateInfo.targetBooths.empty());

    s2c_dispatch_all.deliver(Packet_S2C_GetEstateInfoResult{.hallLvl = 1, .targetBooths = {booth(1, SELLER)}});
    s2c_dispatch_all.deliver(Packet_s2c_EstateBoothCreateNTF{1, 3, 90, SELLER + 1, "t", 100002});
    s2c_dispatch_all.deliver(Packet_s2c_EstateBoothCreateNTF{2, 3, 90, SELLER, "s", 100002});
    ASSERT_EQ(EstateInfo.targetBooths.size(), 2U) << "a place taken again is overwritten";
    EXPECT_EQ(EstateInfo.targetBooths[0].targetID, SELLER + 1);
    // A booth of the player's own estate, set up by the player: both lists change.
    EstateInfo.ownnerBooths = {booth(2, 1)};
    s2c_dispatch_all.deliver(Packet_s2c_EstateBoothChanged{2, BoothStatus::Ended, 1, 1});
    EXPECT_EQ(EstateInfo.ownnerBooths[0].status, BoothStatus::Ended);
    EXPECT_EQ(EstateInfo.targetBooths[1].status, BoothStatus::Ended);
}

TEST_F(EstateReplies, TheForcingCooldownIsPaidOffOnlyWhenGrantedAndASystemCleanClearsAHostedBooth) {
    Clock::drive(1000);
    s2c_dispatch_all.deliver(
        Packet_S2C_GetEstateInfoResult{.hallLvl = 1,
                                       .forceRemoveCDTime = 600,
                                       .targetBooths = {booth(1, SELLER, BoothStatus::Ended), booth(2, SELLER)}});
    g_leadHero.golds = 50;

    // A refusal, and an answer that nobody asked for, change nothing; the refusal says why.
    ASSERT_TRUE(boothRequests.forceCooldown.begin(Asker{}));
    s2c_dispatch_all.deliver(Packet_s2c_EstateForceRemoveCDKill{EstateResult::ESTATE_ERR_GOLD, 10});
    s2c_dispatch_all.deliver(Packet_s2c_EstateForceRemoveCDKill{EstateResult::ESTATE_OK, 10});
    EXPECT_EQ(EstateInfo.forceRemoveCooldown.left(), 600);
    EXPECT_EQ(g_leadHero.golds, 50);
    EXPECT_THAT(raisedTips, testing::ElementsAre(estateResultText(EstateResult::ESTATE_ERR_GOLD)));
    // Refused once its wait gave up, over the ground that asked and stayed, it is not told.
    raisedTips.clear();
    const Asker ground(runningScene().add<Node>());
    ASSERT_TRUE(boothRequests.forceCooldown.begin(ground));
    Clock::advance(REPLY_TIMEOUT);
    s2c_dispatch_all.deliver(Packet_s2c_EstateForceRemoveCDKill{EstateResult::ESTATE_ERR_GOLD, 10});
    EXPECT_THAT(raisedTips, testing::IsEmpty());

    ASSERT_TRUE(boothRequests.forceCooldown.begin(Asker{}));
    s2c_dispatch_all.deliver(Packet_s2c_EstateForceRemoveCDKill{EstateResult::ESTATE_OK, 10});
    EXPECT_FALSE(EstateInfo.forceRemoveCooldown.isRunning());
    EXPECT_EQ(g_leadHero.golds, 40);

    // The server swept the litter of an ended booth in the player's estate: it is no longer drawn.
    s2c_dispatch_all.deliver(Packet_s2c_EstateSysRemoveOwnner{1, SELLER});
    EXPECT_EQ(EstateInfo.targetBooths[0].status, BoothStatus::Cleaned);
    EXPECT_EQ(EstateInfo.targetBooths[1].status, BoothStatus::Standing);
    Clock::release();
}

// Sent again after the busy indicator's time-out, a booth request or a theft is answered twice: each answer books what
// its own request named.
// A draw, an odd job and a booth answered once their waits gave up are booked with no tip over the window that asked,
// still open, nor is a booth refused, and the booth closes no window; answered in time they tell of it.
TEST_F(EstateReplies, ManagementAnsweredAfterTheWaitGaveUpIsBookedWithNoTip) {
    Clock::drive(1000);
    s2c_dispatch_all.deliver(Packet_S2C_GetEstateInfoResult{.hallLvl = 1});
    g_leadHero.money = 0;
    std::vector<bool> closedTheAsker;
    estateBoothSetUp.connect(listener, [&](const Asker& asker) { closedTheAsker.push_back(asker.stillOn(listener)); });
    const Asker window(runningScene().add<Node>());
    const auto answer = [&](bool late) {
        ASSERT_TRUE(manageRequests.draw.begin(window));
        if (late) Clock::advance(REPLY_TIMEOUT);
        s2c_dispatch_all.deliver(Packet_s2c_EstateManageGetIncome{500});
        ASSERT_TRUE(manageRequests.chores.begin(window));
        if (late) Clock::advance(REPLY_TIMEOUT);
        s2c_dispatch_all.deliver(Packet_s2c_EstateManageManager{EstateResult::ESTATE_OK, 1});
        for (const EstateResult result : {EstateResult::ESTATE_ERR_BOOTH_REPEAT, EstateResult::ESTATE_OK}) {
            const bool refused = result != EstateResult::ESTATE_OK;
            ASSERT_TRUE(boothRequests.create.begin({{HOST_A, 1}, refused ? window : Asker(listener)}));
            if (late) Clock::advance(REPLY_TIMEOUT);
            s2c_dispatch_all.deliver(Packet_s2c_EstateBoothCreate{result, 1, 100, "a", 3600, 0});
        }
    };
    answer(true);
    EXPECT_EQ(g_leadHero.money, 500 + 2000 - 100) << "the draw, the odd job's pay and the booth's cost";
    EXPECT_TRUE(raisedTips.empty()) << testing::PrintToString(raisedTips);
    EXPECT_THAT(closedTheAsker, testing::ElementsAre(false));

    answer(false);
    EXPECT_EQ(g_leadHero.money, 2 * (500 + 2000 - 100));
    EXPECT_EQ(raisedTips.size(), 6U) << "the draw, four kinds of pay and the refusal";
    EXPECT_THAT(closedTheAsker, testing::ElementsAre(false, true));
    Clock::release();
}

TEST_F(EstateReplies, BoothRequestsAndTheftsSentAgainAfterTheirTimeOutBookBothAnswers) {
    Clock::drive(1000);
    const auto twice = [](auto& pending, auto first, auto second) {
        ASSERT_TRUE(pending.begin(first));
        Clock::advance(REPLY_TIMEOUT);
        ASSERT_TRUE(pending.begin(second));
    };
    s2c_dispatch_all.deliver(Packet_S2C_GetEstateInfoResult{
        .hallLvl = 2, .ownnerBooths = {booth(3, HOST_A), booth(4, HOST_B)}, .targetBooths = {booth(5, SELLER)}});
    g_leadHero.money = 1000;
    g_leadHero.golds = 50;

    twice(boothRequests.create, BoothSetUp{{HOST_A, 2}}, BoothSetUp{{HOST_B, 3}});
    s2c_dispatch_all.deliver(Packet_s2c_EstateBoothCreate{EstateResult::ESTATE_OK, 1, 100, "a", 3600, 0});
    s2c_dispatch_all.deliver(Packet_s2c_EstateBoothCreate{EstateResult::ESTATE_OK, 2, 200, "b", 3600, 0});
    ASSERT_EQ(EstateInfo.ownnerBooths.size(), 4U);
    EXPECT_EQ(EstateInfo.ownnerBooths[2].targetID, HOST_A);
    EXPECT_EQ(EstateInfo.ownnerBooths[2].itemType, 2);
    EXPECT_EQ(EstateInfo.ownnerBooths[3].targetID, HOST_B);
    EXPECT_EQ(EstateInfo.ownnerBooths[3].itemType, 3);
    EXPECT_EQ(g_leadHero.money, 700);

    twice(boothRequests.remove, BoothAsked<Packet_c2s_EstateBoothRemove>{{HOST_A, 3}},
          BoothAsked<Packet_c2s_EstateBoothRemove>{{HOST_B, 4}});
    s2c_dispatch_all.deliver(Packet_s2c_EstateBoothRemove{EstateResult::ESTATE_OK, 0, 3, 1});
    s2c_dispatch_all.deliver(Packet_s2c_EstateBoothRemove{EstateResult::ESTATE_OK, 0, 4, 1});
    EXPECT_EQ(EstateInfo.ownnerBooths[0].status, BoothStatus::Ended);
    EXPECT_EQ(EstateInfo.ownnerBooths[1].status, BoothStatus::Ended);

    twice(boothRequests.clean, BoothCleaning{{HOST_A, 1}}, BoothCleaning{{HOST_B, 1}});
    s2c_dispatch_all.deliver(Packet_s2c_EstateBoothClean{EstateResult::ESTATE_OK, 30, SELLER, HOST_A, 1});
    s2c_dispatch_all.deliver(Packet_s2c_EstateBoothClean{EstateResult::ESTATE_OK, 40, SELLER, HOST_B, 1});
    EXPECT_EQ(g_leadHero.money, 770);

    twice(boothRequests.force, BoothAsked<Packet_c2s_EstateBoothForceRemove>{{5}},
          BoothAsked<Packet_c2s_EstateBoothForceRemove>{{6}});
    s2c_dispatch_all.deliver(Packet_s2c_EstateBoothForceRemove{EstateResult::ESTATE_OK, 0, 300, 5});
    s2c_dispatch_all.deliver(Packet_s2c_EstateBoothForceRemove{EstateResult::ESTATE_OK, 0, 600, 6});
    EXPECT_EQ(EstateInfo.targetBooths[0].status, BoothStatus::Ended);
    EXPECT_EQ(EstateInfo.forceRemoveCooldown.left(), 600) << "the later answer's cooldown";

    twice(boothRequests.forceCooldown, Asker{}, Asker{});
    s2c_dispatch_all.deliver(Packet_s2c_EstateForceRemoveCDKill{EstateResult::ESTATE_OK, 10});
    s2c_dispatch_all.deliver(Packet_s2c_EstateForceRemoveCDKill{EstateResult::ESTATE_OK, 5});
    EXPECT_EQ(g_leadHero.golds, 35);

    // The second theft's fight is played on the visit that asked, and its counts are the last.
    estateVisits.visited = VisitedEstate{.record = {.charac_id = HOST_B}};
    int fights = 0;
    estateGuardFought.connect(listener, [&](const Asker& asker) { fights += asker.stillOn(listener) ? 1 : 0; });
    twice(estateVisits.filch, EstateVisits::Theft{HOST_A}, EstateVisits::Theft{HOST_B, Asker(listener)});
    s2c_dispatch_all.deliver(Packet_S2C_FilchResourceResult{
        .result = FilchResult::RET_FILCH_SUC, .object_characid = HOST_A, .filch_times = 1});
    s2c_dispatch_all.deliver(Packet_S2C_FilchResourceResult{
        .result = FilchResult::RET_FILCH_FIGHT_SUC, .report_id = 9, .object_characid = HOST_B, .filch_times = 2});
    EXPECT_EQ(EstateInfo.filch_times, 2);
    EXPECT_EQ(fights, 1);
    EXPECT_EQ(estateVisits.guardFight, ReportID{9});

    // A theft of the first estate answered with a fight once the player has gone on to the second: its counts are
    // booked, and its fight is not played over the estate shown.
    ASSERT_TRUE(estateVisits.filch.begin({HOST_A}));
    s2c_dispatch_all.deliver(Packet_S2C_FilchResourceResult{
        .result = FilchResult::RET_FILCH_FIGHT_FAILED, .report_id = 10, .object_characid = HOST_A, .filch_times = 3});
    EXPECT_EQ(EstateInfo.filch_times, 3);
    EXPECT_EQ(fights, 1);
    Clock::release();
}

// A theft answered once the wait gave up names its goods, or its refusal, once the visit that asked has closed, not
// over that visit still open.
TEST_F(EstateReplies, ATheftAnsweredLateIsToldOnceTheVisitThatAskedHasClosed) {
    Clock::drive(1000);
    constexpr int ORE = 402103;
    estateVisits.visited = VisitedEstate{.record = {.charac_id = HOST_A}};
    estateVisits.visited->workshop =
        Packet_S2C_VisitWorkshopFinishedResult{.resource = {{.res_id = 3, .res_model_id = ORE}}};
    const std::string named =
        villaPlainText(*g_XmlMountainVilla->execresult.find("Steal_success"), {"1", g_items->find(ORE)->itemName});
    const auto steal = [&](FilchResult result, bool closes) {
        raisedTips.clear();
        Node& visit = runningScene().add<Node>();
        ASSERT_TRUE(estateVisits.filch.begin({HOST_A, Asker(visit)}));
        Clock::advance(REPLY_TIMEOUT);
        if (closes) visit.removeFromParent();
        s2c_dispatch_all.deliver(Packet_S2C_FilchResourceResult{
            .result = result, .object_characid = HOST_A, .pos = 3, .filch_times = 4, .filch_cd_time = 60});
        visit.removeFromParent();
    };
    steal(FilchResult::RET_FILCH_SUC, false);
    EXPECT_EQ(EstateInfo.filch_times, 4) << "booked";
    EXPECT_THAT(raisedTips, testing::IsEmpty()) << "over the visit that stayed";
    steal(FilchResult::RET_FILCH_SUC, true);
    EXPECT_THAT(raisedTips, testing::ElementsAre(named)) << "the visit closed";
    steal(FilchResult::RET_FILCH_FAILED, false);
    EXPECT_THAT(raisedTips, testing::IsEmpty()) << "refused over the visit that stayed";
    steal(FilchResult::RET_FILCH_FAILED, true);
    EXPECT_THAT(raisedTips, testing::ElementsAre(commonText("estate.label.flichCD"))) << "refused, the visit closed";
    Clock::release();
}

// A servant card used from the bag raises the own servant, and the estate under the bag follows her new level.
TEST_F(EstateReplies, AServantCardRaisesTheServantWhereTheEstateSeesIt) {
    int changes = 0;
    estateChanged.connect(listener, [&] { ++changes; });
    EstateInfo.servantLvl = 2;
    ASSERT_TRUE(bagRequests.beginUse(ItemType::ServantCard, {.itemId = 40}));
    s2c_dispatch_all.deliver(
        Packet_s2c_EstateServantCardUpdate{.result = EstateResult::ESTATE_OK, .id = 40, .servantLvl = 3});
    EXPECT_EQ(EstateInfo.servantLvl, 3);
    EXPECT_EQ(changes, 1);
}

TEST_F(EstateReplies, AVisitOpensOnlyWhenAskedForAndAsksForTheWorkshop) {
    int shown = 0;
    estateVisited.connect(listener, [&] { ++shown; });
    s2c_dispatch_all.deliver(Packet_S2C_VisitResult{.charac_id = HOST_A});
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(estateVisits.visited);

    std::vector<Color> colours;
    tipRaised.connect(listener, [&](const std::string&, Color colour) { colours.push_back(colour); });
    ASSERT_TRUE(visitEstate(HOST_A));
    EXPECT_FALSE(visitEstate(HOST_B)) << "one at a time";
    s2c_dispatch_all.deliver(Packet_S2C_VisitResult{.result = VisitResult::Closed});
    ASSERT_TRUE(visitEstate(HOST_A));
    s2c_dispatch_all.deliver(Packet_S2C_VisitResult{.result = VisitResult{5}});
    EXPECT_THAT(raisedTips,
                testing::ElementsAre(commonText("target.estate.closed"), commonText("common.label.unknowError")));
    EXPECT_THAT(colours, testing::Each(Color{255, 255, 0})) << "both refusals in yellow";
    EXPECT_EQ(shown, 0);
    ASSERT_TRUE(visitEstate(HOST_A));
    s2c_dispatch_all.deliver(Packet_S2C_VisitResult{.charac_id = HOST_A, .targetBooths = {booth(1, SELLER)}});
    EXPECT_EQ(shown, 1);
    ASSERT_TRUE(estateVisits.visited);
    EXPECT_EQ(estateVisits.visited->owner(), HOST_A);

    s2c_dispatch_all.deliver(Packet_S2C_VisitWorkshopFinishedResult{.resource = {{101, 400241, 1, 1}}});
    ASSERT_TRUE(estateVisits.visited->workshop);
    EXPECT_EQ(estateVisits.visited->workshop->resource.size(), 1U);
}

// A visit refused once the wait gave up is told once the screen that asked has closed, not over it still open; a late
// visit granted opens nothing.
TEST_F(EstateReplies, AVisitRefusedLateIsToldOnceTheScreenThatAskedHasClosed) {
    Clock::drive(1000);
    int shown = 0;
    estateVisited.connect(listener, [&] { ++shown; });
    for (const bool closes : {false, true}) {
        SCOPED_TRACE(closes ? "closed" : "stayed");
        raisedTips.clear();
        for (const VisitResult result : {VisitResult::Closed, VisitResult{5}, VisitResult::Granted}) {
            Node& screen = runningScene().add<Node>();
            ASSERT_TRUE(visitEstate(HOST_A, Asker(screen)));
            Clock::advance(REPLY_TIMEOUT);
            if (closes) screen.removeFromParent();
            s2c_dispatch_all.deliver(Packet_S2C_VisitResult{.result = result, .charac_id = HOST_A});
            if (!closes) screen.removeFromParent();
        }
        if (closes) {
            EXPECT_THAT(raisedTips, testing::ElementsAre(commonText("target.estate.closed"),
                                                         commonText("common.label.unknowError")));
        } else {
            EXPECT_THAT(raisedTips, testing::IsEmpty());
        }
    }
    EXPECT_EQ(shown, 0) << "a late visit opens nothing";
    EXPECT_FALSE(estateVisits.visited);
    Clock::release();
}

TEST_F(EstateReplies, AVisitAskedForAgainAfterItsTimeOutShowsEachAnswerInTurnWithItsWorkshop) {
    ASSERT_TRUE(visitEstate(HOST_A));
    Clock::advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(visitEstate(HOST_B));
    s2c_dispatch_all.deliver(Packet_S2C_VisitResult{.charac_id = HOST_A});
    s2c_dispatch_all.deliver(Packet_S2C_VisitResult{.charac_id = HOST_B});
    ASSERT_TRUE(estateVisits.visited);
    EXPECT_EQ(estateVisits.visited->owner(), HOST_B) << "the later choice";

    // The first workshop answers the first visit, whose estate is no longer shown; the second is the one shown.
    s2c_dispatch_all.deliver(Packet_S2C_VisitWorkshopFinishedResult{.resource = {{101, 400241, 1, 1}}});
    EXPECT_FALSE(estateVisits.visited->workshop);
    s2c_dispatch_all.deliver(Packet_S2C_VisitWorkshopFinishedResult{.resource = {{102, 400241, 2, 2}}});
    ASSERT_TRUE(estateVisits.visited->workshop);
    EXPECT_EQ(estateVisits.visited->workshop->resource.at(0).res_id, 102);

    // An answer to no visit shows nothing.
    s2c_dispatch_all.deliver(Packet_S2C_VisitResult{.charac_id = HOST_A});
    EXPECT_EQ(estateVisits.visited->owner(), HOST_B);
}

TEST_F(EstateReplies, PagesOfAListJoinOnceEach) {
    ASSERT_TRUE(askEstateMembers(EstateList::Friends, 1));
    EXPECT_FALSE(askEstateMembers(EstateList::Friends, 2)) << "one page in flight";
    EXPECT_TRUE(askEstateMembers(EstateList::Gang, 1)) << "each list has its own";
    const std::vector<EstateMember> six(6, EstateMember{.charac_id = 1});
    s2c_dispatch_all.deliver(Packet_S2C_EstateFriendMemberResult{{{1, 2, six}}});
    const Packet_S2C_EstateFriendMemberResult second{{{2, 2, {{.charac_id = 7}, {.charac_id = 8}}}}};
    s2c_dispatch_all.deliver(second);
    EXPECT_EQ(membersOf(EstateList::Friends).held->members.size(), 6U) << "a page not asked for";
    ASSERT_TRUE(askEstateMembers(EstateList::Friends, 2));
    s2c_dispatch_all.deliver(second);
    s2c_dispatch_all.deliver(second);
    const auto& held = membersOf(EstateList::Friends).held;
    ASSERT_TRUE(held);
    EXPECT_EQ(held->members.size(), 8U);
    EXPECT_EQ(held->page_num, 2);
    EXPECT_FALSE(held->hasMorePages());

    markBoothAt(8, BoothStatus::Standing);
    EXPECT_EQ(held->members.back().is_boothable, 1);
    markBoothAt(8, BoothStatus::Cleaned);
    EXPECT_EQ(held->members.back().is_boothable, 0);
    // A page that answers no ask joins nothing; the list asked for anew starts again from its first page.
    s2c_dispatch_all.deliver(Packet_S2C_EstateFriendMemberResult{{{1, 2, six}}});
    EXPECT_EQ(held->members.size(), 8U);
    ASSERT_TRUE(askEstateMembers(EstateList::Friends, 1));
    s2c_dispatch_all.deliver(Packet_S2C_EstateFriendMemberResult{{{1, 2, six}}});
    EXPECT_EQ(held->members.size(), 6U);
}

// Lists closed while a page is on its way: the next lists ask from the first page, and the late page is not theirs.
TEST_F(EstateReplies, ListsClosedWithAPageOnItsWayStartAgain) {
    const std::vector<EstateMember> six(6, EstateMember{.charac_id = 1});
    ASSERT_TRUE(askEstateMembers(EstateList::Friends, 1));
    s2c_dispatch_all.deliver(Packet_S2C_EstateFriendMemberResult{{{1, 2, six}}});
    ASSERT_TRUE(askEstateMembers(EstateList::Friends, 2));
    forgetEstateMembers();
    // Before the next lists ask, the late page finds no ask at all.
    s2c_dispatch_all.deliver(Packet_S2C_EstateFriendMemberResult{{{2, 2, {{.charac_id = 7}, {.charac_id = 8}}}}});
    EXPECT_FALSE(membersOf(EstateList::Friends).held) << "a page that answers no ask";

    ASSERT_TRUE(askEstateMembers(EstateList::Friends, 1)) << "nothing of the closed lists waits";
    s2c_dispatch_all.deliver(Packet_S2C_EstateFriendMemberResult{{{2, 2, {{.charac_id = 7}, {.charac_id = 8}}}}});
    EXPECT_FALSE(membersOf(EstateList::Friends).held) << "the late second page";
    s2c_dispatch_all.deliver(Packet_S2C_EstateFriendMemberResult{{{1, 2, six}}});
    ASSERT_TRUE(membersOf(EstateList::Friends).held);
    EXPECT_EQ(membersOf(EstateList::Friends).held->members.size(), 6U);
    EXPECT_TRUE(askEstateMembers(EstateList::Friends, 2)) << "the second page is asked again";
}

}  // namespace
}  // namespace ink::test
