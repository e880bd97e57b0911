// The sandbox's answers that pay or charge: what their replies tell is what the role's purse and bag gain or lose,
// every total that they tell is the role's, and every price in gold counts in the day's consumption.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/formulas/dailyTasks.h"
#include "game/formulas/hallOfFame.h"
#include "game/formulas/pets.h"
#include "game/formulas/tower.h"
#include "game/formulas/training.h"
#include "game/protocol/BattleReport.h"
#include "game/protocol/Chunks.h"
#include "game/protocol/protocol_c2s_activity.h"
#include "game/protocol/protocol_c2s_alliance.h"
#include "game/protocol/protocol_c2s_arena.h"
#include "game/protocol/protocol_c2s_boss.h"
#include "game/protocol/protocol_c2s_dailytask.h"
#include "game/protocol/protocol_c2s_driftwar.h"
#include "game/protocol/protocol_c2s_fish.h"
#include "game/protocol/protocol_c2s_fund.h"
#include "game/protocol/protocol_c2s_godweapon.h"
#include "game/protocol/protocol_c2s_inherit.h"
#include "game/protocol/protocol_c2s_intruder.h"
#include "game/protocol/protocol_c2s_item.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_c2s_payment_activity.h"
#include "game/protocol/protocol_c2s_pkelite.h"
#include "game/protocol/protocol_c2s_recharge.h"
#include "game/protocol/protocol_c2s_reward.h"
#include "game/protocol/protocol_c2s_status_events.h"
#include "game/protocol/protocol_c2s_task.h"
#include "game/protocol/protocol_c2s_tower.h"
#include "game/protocol/protocol_c2s_training.h"
#include "game/protocol/protocol_c2s_wrestwar.h"
#include "game/protocol/protocol_s2c_activity.h"
#include "game/protocol/protocol_s2c_alliance.h"
#include "game/protocol/protocol_s2c_arena.h"
#include "game/protocol/protocol_s2c_boss.h"
#include "game/protocol/protocol_s2c_dailytask.h"
#include "game/protocol/protocol_s2c_driftwar.h"
#include "game/protocol/protocol_s2c_fish.h"
#include "game/protocol/protocol_s2c_fund.h"
#include "game/protocol/protocol_s2c_godweapon.h"
#include "game/protocol/protocol_s2c_inherit.h"
#include "game/protocol/protocol_s2c_intruder.h"
#include "game/protocol/protocol_s2c_item.h"
#include "game/protocol/protocol_s2c_item_notices.h"
#include "game/protocol/protocol_s2c_login.h"
#include "game/protocol/protocol_s2c_pkelite.h"
#include "game/protocol/protocol_s2c_recharge.h"
#include "game/protocol/protocol_s2c_reward.h"
#include "game/protocol/protocol_s2c_status_events.h"
#include "game/protocol/protocol_s2c_task.h"
#include "game/protocol/protocol_s2c_tower.h"
#include "game/protocol/protocol_s2c_training.h"
#include "game/protocol/protocol_s2c_util.h"
#include "game/protocol/protocol_s2c_wrestwar.h"
#include "game/state/GangWarStore.h"
#include "game/tables/xmlUtils.h"
#include "game/tables/xml_dailytask.h"
#include "game/tables/xml_driftwar.h"
#include "game/tables/xml_firstRecharge.h"
#include "game/tables/xml_fish.h"
#include "game/tables/xml_godWeapon.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_login_reward.h"
#include "game/tables/xml_tasks.h"
#include "game/tables/xml_towerScene.h"
#include "platform/base/Clock.h"
#include "platform/net/GameConnection.h"
#include "platform/net/HttpClient.h"
#include "sandbox/Alliances.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/Discounts.h"
#include "sandbox/EventOffers.h"
#include "sandbox/Gangs.h"
#include "sandbox/GrowthFund.h"
#include "sandbox/Inventory.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Recharge.h"
#include "sandbox/Story.h"
#include "sandbox/SuitStones.h"
#include "tests/support/Journey.h"
#include "tests/support/Traffic.h"

namespace ink::test {
namespace {

using nlohmann::json;
using namespace std::string_literals;

/// What the replies to one request told the client that the role gains; a price is a negative gain.
struct Told {
    double money{}, gold{};
    int antecedents{}, prestige{};
    /// By item model.
    std::map<int, int> items;

    void add(const ResourceReward& reward) {
        money += reward.money;
        gold += reward.gold;
        antecedents += reward.antecedent;
        prestige += reward.prestige;
        for (const ItemReward& item : reward.item) items[item.id] += item.count;
    }
    void add(const PKReward& reward) {
        money += reward.money;
        for (const WonItem& item : reward.item) items[item.id] += item.count;
    }
};

/// The role's purse and bag as the server keeps them, and the day's consumption as its event tells it.
struct Books {
    double money{}, gold{};
    int antecedents{}, prestige{};
    std::map<int, int> items;
    int consumedToday{};
};

class RewardsTest : public Journey {
protected:
    RewardsTest() {
        server.playerKind = sandbox::RoleKind::Veteran;
        launchBare();
        connect();
    }

    /// A connection of the client's, which ends the one before it.
    void connect() {
        GameConnection& connection = GameConnection::create("127.0.0.1", server.gamePort());
        connection.connect();
        connection.start();
        for (const char byte : "\2\0\0\0"s) {
            connection.sendRawData({&byte, 1});
            carryTraffic(server);
        }
    }

    /// Sends the request and takes every message that comes back.
    template <typename Request>
    std::vector<ProtocolPacket> play(const Request& request) {
        sendPacket(encode(request));
        return collect();
    }

    /// Takes every message that has come.
    std::vector<ProtocolPacket> collect() {
        carryTraffic(server);
        std::vector<ProtocolPacket> replies;
        while (auto packet = GameConnection::sharedGameConnection()->getPacket()) replies.push_back(std::move(*packet));
        return replies;
    }

    template <typename Reply>
    static std::vector<Reply> all(const std::vector<ProtocolPacket>& replies) {
        std::vector<Reply> found;
        for (const ProtocolPacket& packet : replies) {
            if (packet.type() == Reply::MESSAGE) found.push_back(decode<Reply>(packet));
        }
        return found;
    }

    /// A reply whose body comes cut into chunks, joined.
    template <typename Reply>
    static Reply joined(const std::vector<ProtocolPacket>& replies) {
        ChunkAssembly assembly;
        for (const ProtocolPacket& packet : replies) {
            if (packet.type() != Reply::MESSAGE) continue;
            if (auto whole = assembly.accept(packet, Chunking::Joined)) return decode<Reply>(*whole);
        }
        ADD_FAILURE() << "no whole reply of type " << Reply::MESSAGE;
        return {};
    }

    template <typename Reply>
    static Reply only(const std::vector<ProtocolPacket>& replies) {
        const std::vector<Reply> found = all<Reply>(replies);
        EXPECT_EQ(found.size(), 1U) << "replies of type " << Reply::MESSAGE;
        return found.empty() ? Reply{} : found.front();
    }

    sandbox::RoleRecord& role() { return server.player().state<sandbox::RoleRecord>(); }

    Books books() {
        const sandbox::RoleRecord& record = role();
        Books held{.money = record.money,
                   .gold = record.golds,
                   .antecedents = record.antecedents,
                   .prestige = record.prestige};
        for (const ItemInstance& item : server.player().state<sandbox::Inventory>().items) {
            held.items[item.model_id] += item.count;
        }
        held.consumedToday =
            only<Packet_s2c_Daily_Consume_Query_Consume>(play(Packet_c2s_Daily_Consume_Query_Consume{})).consume_gold;
        return held;
    }

    /// The body of a page of the sandbox's web host.
    std::string fetch(const std::string& path) {
        std::string body;
        httpClient().send(runningScene(), {.url = server.web.address() + path},
                          [&body](const HttpResponse& response) { body = response.body; });
        settle();
        return body;
    }

    /// The report that a reply names, as the report service serves it to the fight's playback.
    SingleReport report(ReportID id) {
        const std::string body = fetch("/battle_report.php?report_id=" + std::to_string(id));
        const auto parsed = parseReportPacket(ProtocolPacket(0, body));
        if (!parsed || !std::holds_alternative<SingleReport>(*parsed)) {
            ADD_FAILURE() << "no single report " << id;
            return {};
        }
        return std::get<SingleReport>(*parsed);
    }

    /// The server has booked what the replies told since `before`, holds each total that they told last, and counts
    /// each price in gold in the day's consumption.
    void expectBooked(const Books& before, const std::vector<ProtocolPacket>& replies, const Told& told,
                      Where where = Where::current()) {
        const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "the books");
        const Books after = books();
        EXPECT_EQ(after.money - before.money, told.money);
        EXPECT_EQ(after.gold - before.gold, told.gold);
        EXPECT_EQ(after.antecedents - before.antecedents, told.antecedents);
        EXPECT_EQ(after.prestige - before.prestige, told.prestige);
        std::map<int, int> gained;
        for (const auto& [model, count] : after.items) gained[model] = count;
        for (const auto& [model, count] : before.items) gained[model] -= count;
        std::erase_if(gained, [](const auto& entry) { return entry.second == 0; });
        std::map<int, int> toldItems = told.items;
        std::erase_if(toldItems, [](const auto& entry) { return entry.second == 0; });
        EXPECT_EQ(gained, toldItems);
        EXPECT_EQ(after.consumedToday - before.consumedToday, told.gold < 0 ? -told.gold : 0);

        if (const auto told = all<Packet_S2C_GetReward>(replies); !told.empty()) {
            const Packet_S2C_GetReward& totals = told.back();
            EXPECT_EQ(totals.money.value_or(after.money), after.money);
            EXPECT_EQ(totals.gold.value_or(after.gold), after.gold);
            EXPECT_EQ(totals.antecedents.value_or(after.antecedents), after.antecedents);
            EXPECT_EQ(totals.prestige.value_or(after.prestige), after.prestige);
        }
        if (const auto told = all<Packet_S2C_RoleStatusNtf>(replies); !told.empty()) {
            EXPECT_EQ(told.back().money, after.money);
            EXPECT_EQ(told.back().gold, after.gold);
        }
    }
};

TEST_F(RewardsTest, AReportThatNoFightRecordedNamesItsRivalInTheRolesLanguage) {
    for (const auto& [edition, name] : {std::pair{Edition::Chinese, "旅客"}, {Edition::Vietnamese, "Lữ Khách"}}) {
        server.player().edition = edition;
        collect();
        std::vector<std::string> named;
        for (const auto& [position, role] : report(5).main_hero) named.push_back(role.name);
        EXPECT_THAT(named, testing::Contains(name));
        EXPECT_THAT(named, testing::Not(testing::Contains(edition == Edition::Chinese ? "Lữ Khách" : "旅客")));
    }
}

TEST_F(RewardsTest, EachGraveSealPaysTheRewardThatItsWinShows) {
    // The veteran's grave holds weapon 2 with two seals broken; the fifth fight pulls the weapon out.
    const GodWeaponConfig& weapon = *data_Utils_xmlUtils_getGodWeaponById(2);
    for (const int seal : {3, 4, 5}) {
        SCOPED_TRACE(seal);
        const Books before = books();
        const auto replies = play(c2S_OpenGodWeaponGrave{2, seal});
        ASSERT_EQ(only<Packet_S2C_OpenGodWeaponGrave>(replies).result, GraveFightResult::Fought);
        Told told;
        told.add(weapon.sealRewards.at(seal));
        EXPECT_GT(told.money, 0);
        expectBooked(before, replies, told);
    }
}

TEST_F(RewardsTest, WonFightsPayWhatTheirResultShows) {
    {
        SCOPED_TRACE("hall of fame");
        const Books before = books();
        const auto replies = play(Packet_C2S_PkElite_Fight{1, 5});
        const auto fought = only<Packet_s2c_PkElite_Fight>(replies);
        ASSERT_EQ(fought.pk_result, 1);
        const PKReward shown = report(fought.report_id).reward;
        // The elite's card promised it.
        EXPECT_EQ(shown.money, eliteReward(1, 5)->money);
        Told told;
        told.add(shown);
        expectBooked(before, replies, told);
    }
    // The veteran has beaten the first guard of floor 6; the third ends the floor for the first time.
    play(Packet_C2S_TowerFloorEnter{FloorId{6}});
    for (const std::int16_t guard : {1, 2}) {
        SCOPED_TRACE(guard);
        const Books before = books();
        if (guard == 2) {
            // Right after a fight the guards rest, and a fight asked for then costs and pays nothing.
            const auto refused = play(Packet_C2S_TowerAtkNpc{FloorId{6}, guard});
            ASSERT_EQ(only<Packet_S2C_TowerAtkNpcResult>(refused).result, TowerFightResult::CoolingDown);
            expectBooked(before, refused, {});
            Clock::advance(3);
        }
        const auto replies = play(Packet_C2S_TowerAtkNpc{FloorId{6}, guard});
        const auto fought = only<Packet_S2C_TowerAtkNpcResult>(replies);
        ASSERT_EQ(fought.result, TowerFightResult::Fought);
        Told told;
        told.add(report(fought.report_id).reward);
        // Only the last guard drops something.
        EXPECT_EQ(told.money > 0, guard == 2);
        expectBooked(before, replies, told);
    }
    {
        SCOPED_TRACE("the floor's box");
        const Books before = books();
        const auto replies = play(Packet_C2S_TowerRecvBOX{});
        ASSERT_EQ(only<Packet_S2C_TowerRecvBoxResult>(replies).result, TowerBoxResult::Claimed);
        Told told;
        told.add(g_tower->rewardList.at(findTowerFloor(FloorId{6})->box.rewardID));
        expectBooked(before, replies, told);
    }
    {
        SCOPED_TRACE("the fifth boss of the ladder, beaten first by the veteran");
        // The veteran's ladder starts with a cooldown, which has to run out first.
        play(Packet_C2S_BossInfoNtf{});
        Clock::advance(301);
        const Books before = books();
        const auto replies = play(Packet_C2S_BossInstance{5, BossAttack::BOSS_NO_REACTIVE_FIGHT});
        const auto fought = only<Packet_S2C_BossFightResult>(replies);
        ASSERT_EQ(fought.fight_result, BossFightOutcome::Won);
        expectBooked(before, replies, {.money = static_cast<double>(fought.money)});
        // The killer hears of the first kill in a notice of its own, with the fight's report.
        const auto firstKill = only<Packet_Update_ShowNewBoss>(replies);
        EXPECT_EQ(firstKill.boss_id, 5);
        EXPECT_EQ(firstKill.report_id, fought.report_id);
    }
}

TEST_F(RewardsTest, ATowerSweepPaysWhatItsNoticesTell) {
    const auto climb = only<Packet_S2C_TowerQueryResult>(play(Packet_C2S_TowerQUERY{}));
    ASSERT_EQ(only<Packet_S2C_TowerHangUpStartResult>(
                  play(Packet_C2S_TowerHangUpStart{SweepKind::RepeatFloor, FloorId{2}, FloorId{2}, 2}))
                  .result,
              SweepStartResult::Started);
    const Books before = books();
    std::vector<ProtocolPacket> replies;
    for (int attack = 0; attack < 2; ++attack) {
        Clock::advance(SECONDS_PER_SWEPT_ATTACK + 1);
        std::ranges::move(collect(), std::back_inserter(replies));
    }
    const auto notices = all<Packet_S2C_TowerHangUpAccumulateReward>(replies);
    ASSERT_EQ(notices.size(), 2U);
    Told told;
    for (const auto& notice : notices) {
        told.money += notice.money;
        for (const SweepItem& item : notice.item) told.items[item.id] += item.count;
    }
    EXPECT_FALSE(told.items.empty());
    // The floor is cleared, so each run is a reset bought at the price that the hang-up panel estimates.
    told.gold = -towerResetsCost(climb.purchased_reset_count, 2);
    EXPECT_EQ(notices.back().total_gold, before.gold + told.gold);
    expectBooked(before, replies, told);
    EXPECT_EQ(only<Packet_S2C_TowerQueryResult>(play(Packet_C2S_TowerQUERY{})).purchased_reset_count,
              climb.purchased_reset_count + 2);
}

TEST_F(RewardsTest, AnAcceleratedRepeatSweepChargesItsResetsAndTheMinutesLeft) {
    // A floor reset on the floor scene stands its enemies up again: the first run needs no reset.
    const FloorId floor{5};
    ASSERT_EQ(only<Packet_S2C_TowerNpcResetResult>(play(Packet_C2S_TowerNpcReset{floor})).result,
              TowerResetResult::Reset);
    const auto climb = only<Packet_S2C_TowerQueryResult>(play(Packet_C2S_TowerQUERY{}));
    ASSERT_EQ(only<Packet_S2C_TowerHangUpStartResult>(
                  play(Packet_C2S_TowerHangUpStart{SweepKind::RepeatFloor, floor, floor, 3}))
                  .result,
              SweepStartResult::Started);
    const Books before = books();
    Clock::advance(SECONDS_PER_SWEPT_ATTACK + 1);
    const auto first = all<Packet_S2C_TowerHangUpAccumulateReward>(collect());
    ASSERT_EQ(first.size(), 1U);
    EXPECT_EQ(first.front().total_gold, before.gold);
    const auto replies = play(Packet_C2S_TowerHangUpAcc{});
    ASSERT_EQ(only<Packet_S2C_TowerHangUpAccResult>(replies).result, SweepAccelerateResult::Finished);
    const auto summary = only<Packet_S2C_TowerHangUpAccumulateReward>(replies);
    // The summary tells the gains of both runs that were left, on the same floor as the first.
    EXPECT_EQ(summary.money, 2 * first.front().money);
    EXPECT_EQ(summary.exp, 2 * first.front().exp);
    const double minutesLeft = 2.0 * SECONDS_PER_SWEPT_ATTACK / 60;
    const double gold = towerResetsCost(climb.purchased_reset_count, 2) + minutesLeft * g_goldconfig.at(345);
    EXPECT_EQ(summary.total_gold, before.gold - gold);
    EXPECT_EQ(summary.rest_atk_count, climb.rest_count - 3);
    Told told{.money = static_cast<double>(first.front().money + summary.money), .gold = -gold};
    for (const auto& notice : {first.front(), summary})
        for (const SweepItem& item : notice.item) told.items[item.id] += item.count;
    expectBooked(before, replies, told);
    EXPECT_EQ(only<Packet_S2C_TowerQueryResult>(play(Packet_C2S_TowerQUERY{})).purchased_reset_count,
              climb.purchased_reset_count + 2);
}

// A range fights the floors where an enemy stands, passing over the cleared ones before and between them.
TEST_F(RewardsTest, ARangeSweepFightsTheFloorsWhereAnEnemyStands) {
    const FloorId reset{3};
    ASSERT_EQ(only<Packet_S2C_TowerNpcResetResult>(play(Packet_C2S_TowerNpcReset{reset})).result,
              TowerResetResult::Reset);
    ASSERT_EQ(only<Packet_S2C_TowerHangUpStartResult>(
                  play(Packet_C2S_TowerHangUpStart{SweepKind::FloorRange, FloorId{1}, FloorId{5}, 1}))
                  .result,
              SweepStartResult::Started);
    Clock::advance(SECONDS_PER_SWEPT_ATTACK + 1);
    const auto notices = all<Packet_S2C_TowerHangUpAccumulateReward>(collect());
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices.front().cur_floor_id, reset);
    const auto climb = only<Packet_S2C_TowerQueryResult>(play(Packet_C2S_TowerQUERY{}));
    const auto swept = std::ranges::find(climb.atked_floor, reset, &AttackedFloor::floor_id);
    ASSERT_NE(swept, climb.atked_floor.end());
    EXPECT_EQ(swept->npc_idx, enemyCount(reset) - 1);
}

TEST_F(RewardsTest, ASecondSweepIsRefusedWhileTheFirstRunsAndTakenOnceItHasStopped) {
    const Packet_C2S_TowerHangUpStart order{SweepKind::RepeatFloor, FloorId{2}, FloorId{2}, 2};
    ASSERT_EQ(only<Packet_S2C_TowerHangUpStartResult>(play(order)).result, SweepStartResult::Started);
    EXPECT_EQ(static_cast<int>(only<Packet_S2C_TowerHangUpStartResult>(play(order)).result), 3);
    // The refusal leaves the first one fighting.
    Clock::advance(SECONDS_PER_SWEPT_ATTACK + 1);
    EXPECT_EQ(all<Packet_S2C_TowerHangUpAccumulateReward>(collect()).size(), 1U);
    (void)play(Packet_C2S_TowerHangUpStop{});
    EXPECT_EQ(only<Packet_S2C_TowerHangUpStartResult>(play(order)).result, SweepStartResult::Started);
}

TEST_F(RewardsTest, ARepeatSweepThatThePurseCannotResetIsRefused) {
    role().golds = 0;
    const auto replies = play(Packet_C2S_TowerHangUpStart{SweepKind::RepeatFloor, FloorId{2}, FloorId{2}, 1});
    EXPECT_EQ(static_cast<int>(only<Packet_S2C_TowerHangUpStartResult>(replies).result), 4);
    Clock::advance(SECONDS_PER_SWEPT_ATTACK + 1);
    EXPECT_TRUE(all<Packet_S2C_TowerHangUpAccumulateReward>(collect()).empty());
}

TEST_F(RewardsTest, TheGoldInheritanceChargesTheTablesPriceAndNoOther) {
    constexpr int GIVER = 100005, RECEIVER = 100028, OTHER_RECEIVER = 100027;
    const auto price = static_cast<std::int32_t>(g_goldconfig.at(342));
    ASSERT_GT(price, 1);
    const Books before = books();
    const struct {
        Packet_c2s_InheritRequest request;
        int vipLevel{};
    } refused[] = {
        {{GIVER, RECEIVER, 1}, role().vip_level},
        {{GIVER, RECEIVER, price + 1}, role().vip_level},
        {{GIVER, GIVER, price}, role().vip_level},
        {{GIVER, RECEIVER, price}, 0},
    };
    const int vipLevel = role().vip_level;
    for (const auto& [request, level] : refused) {
        SCOPED_TRACE(request.gold);
        role().vip_level = level;
        EXPECT_EQ(only<Packet_s2c_InheritStart>(play(request)).result, InheritResult::Failed);
    }
    role().vip_level = vipLevel;
    expectBooked(before, {}, {});

    const auto replies = play(Packet_c2s_InheritRequest{GIVER, RECEIVER, price});
    const auto done = only<Packet_s2c_InheritStart>(replies);
    ASSERT_EQ(done.result, InheritResult::Done);
    EXPECT_EQ(done.use_gold, 1);
    expectBooked(before, replies, {.gold = -static_cast<double>(price)});
    EXPECT_EQ(only<Packet_s2c_InheritStart>(play(Packet_c2s_InheritRequest{GIVER, OTHER_RECEIVER, 0})).result,
              InheritResult::Failed)
        << "each hero gives once";
}

TEST_F(RewardsTest, AnArenaWinPaysThePrestigeThatItsReplyTellsAndNoMoney) {
    const ArenaInfo arena = only<Packet_S2C_LoginArenaResult>(play(Packet_C2S_LoginArena{})).info;
    // Only the one at the top of the ladder beats the veteran.
    std::vector<ArenaPKObject> others = arena.receiver_list;
    std::erase_if(others, [&](const ArenaPKObject& each) { return each.ranking == arena.ranking; });
    const auto card = std::ranges::max_element(others, {}, &ArenaPKObject::ranking);
    ASSERT_NE(card, others.end());
    const Books before = books();
    const auto replies = play(Packet_C2S_ArenaPK{card->ranking});
    const auto fought = only<Packet_S2C_ArenaPKResult>(replies);
    ASSERT_EQ(fought.op_result, ArenaPKResult::Fought);
    ASSERT_EQ(fought.result, ATTACKER_WON);
    Told told{.prestige = fought.prestige};
    told.add(report(fought.report_id).reward);
    EXPECT_GT(told.prestige, 0);
    expectBooked(before, replies, told);
}

TEST_F(RewardsTest, TheSealEventsEndPaysWhatItsNoticeTells) {
    sandbox::startSealEvent(server);
    play(Packet_c2s_alliQueryInfo{});
    const Books before = books();
    Clock::advance(static_cast<double>(server.state<sandbox::SealEvent>().endsAt - Clock::seconds()) + 1);
    const auto replies = collect();
    const auto result = only<Packet_s2c_AlliSealEndRoleNtf>(replies);
    Told told{.money = result.money, .prestige = result.prestige};
    for (const AlliSealRewardItem& item : result.items) told.items[item.item_model_id] += item.count;
    EXPECT_GT(told.money, 0);
    expectBooked(before, replies, told);
}

// The veteran's gang fights for a stronghold that it does not hold: the war runs from the application through the
// opening of its field and the fight to a win, which makes the stronghold the gang's and leaves a reward that pays
// the money and prestige that it tells, once.
TEST_F(RewardsTest, AWonWrestWarPaysTheRewardThatWaitsOnce) {
    role().gangCityID = 0;
    ASSERT_EQ(only<Packet_S2C_WrestWarApplyResult>(play(Packet_C2S_WrestWarApply{})).result, 0);
    EXPECT_EQ(only<Packet_S2C_WrestWarApplyResult>(play(Packet_C2S_WrestWarApply{})).result, 1) << "applied already";
    EXPECT_EQ(only<Packet_S2C_WrestWarQueryResult>(play(Packet_C2S_WrestWarQuery{})).state, WAR_APPLYING);
    EXPECT_EQ(joined<Packet_S2C_WrestWarJoinResult>(play(Packet_C2S_WrestWarJoin{})).result, 1) << "not open yet";

    // Each phase's notice tells how long the next phase lasts.
    const auto phase = [&](double seconds) {
        Clock::advance(seconds);
        return collect();
    };
    EXPECT_EQ(only<Packet_S2C_WrestWarReadyNtf>(phase(20 * 60)).count_down, 10 * 60);
    const auto field = joined<Packet_S2C_WrestWarJoinResult>(play(Packet_C2S_WrestWarJoin{}));
    ASSERT_TRUE(field.snapshot);
    EXPECT_EQ(field.snapshot->state, WAR_READY);
    EXPECT_FALSE(field.snapshot->npc.empty()) << "the stronghold's guards";
    EXPECT_EQ(only<Packet_S2C_WrestWarStartNtf>(phase(10 * 60)).count_down, 30 * 60);
    std::size_t fights = 0;
    for (int beat = 0; beat < 10; ++beat) fights += all<Packet_S2C_WrestWarFightNtf>(phase(3)).size();
    EXPECT_GT(fights, 0U) << "the mates fight the guards";
    EXPECT_EQ(only<Packet_S2C_WrestWarEndNtf>(phase(30 * 60 - 30)).result, WarOutcome::Won);
    EXPECT_GT(role().gangCityID, 0) << "the stronghold is the gang's";

    const auto reward = only<Packet_S2C_WrestWarQueryRewardResult>(play(Packet_C2S_WrestWarQueryReward{}));
    ASSERT_EQ(reward.result, WarRewardState::Waiting);
    const Books before = books();
    const auto replies = play(Packet_C2S_WrestWarRevReward{});
    const auto claimed = only<Packet_S2C_WrestWarRevRewardResult>(replies);
    EXPECT_EQ(claimed.result, WarClaimResult::Claimed);
    EXPECT_EQ(claimed.money, role().money);
    EXPECT_EQ(claimed.prestige, role().prestige);
    expectBooked(before, replies, {.money = double(reward.money), .prestige = reward.prestige});
    EXPECT_EQ(only<Packet_S2C_WrestWarRevRewardResult>(play(Packet_C2S_WrestWarRevReward{})).result,
              WarClaimResult::Failed);
}

// The war's phases follow the clock and not the connection that applied: a player who comes back finds the field
// open, and after the end the win booked and its reward waiting.
TEST_F(RewardsTest, AWrestWarGoesOnWhileThePlayerIsAway) {
    role().gangCityID = 0;
    ASSERT_EQ(only<Packet_S2C_WrestWarApplyResult>(play(Packet_C2S_WrestWarApply{})).result, 0);
    connect();
    Clock::advance(20 * 60 + 5);
    const auto ready = only<Packet_S2C_WrestWarQueryResult>(play(Packet_C2S_WrestWarQuery{}));
    EXPECT_EQ(ready.state, WAR_READY);
    EXPECT_EQ(ready.count_down, 10 * 60 - 5);
    EXPECT_TRUE(joined<Packet_S2C_WrestWarJoinResult>(play(Packet_C2S_WrestWarJoin{})).snapshot);
    connect();
    Clock::advance(40 * 60);
    EXPECT_EQ(only<Packet_S2C_WrestWarQueryResult>(play(Packet_C2S_WrestWarQuery{})).state, WAR_ENDED);
    EXPECT_GT(role().gangCityID, 0);
    EXPECT_EQ(only<Packet_S2C_WrestWarQueryRewardResult>(play(Packet_C2S_WrestWarQueryReward{})).result,
              WarRewardState::Waiting);
}

TEST_F(RewardsTest, AnIntruderRewardPaysWhatItsListShows) {
    // One waits for the veteran.
    const auto waiting = only<Packet_S2C_IntruderRewardNtf>(play(Packet_C2S_IntruderRewardQuery{}));
    ASSERT_FALSE(waiting.rewards.empty());
    const IntruderPendingReward& first = waiting.rewards.front();
    Told told{.money = static_cast<double>(first.money)};
    for (const IntruderRewardItem& item : first.items) told.items[item.id] += item.count;
    const Books before = books();
    const int exp = role().exp_cur;
    const auto replies = play(Packet_C2S_IntruderRewardRecv{0});
    ASSERT_EQ(only<Packet_S2C_IntruderRewardRecvResult>(replies).result, IntruderClaimResult::Received);
    expectBooked(before, replies, told);
    EXPECT_NE(role().exp_cur, exp);
}

TEST_F(RewardsTest, ARaftRunPaysWhatItsFightsDroppedInOneRowForEachItem) {
    // The second river has assassins, and each that falls drops a piece of the river's reward.
    play(Packet_C2S_DriftWarEntry{2});
    play(Packet_C2S_DriftWarCreateTeam{});
    ASSERT_EQ(only<Packet_S2C_DriftWarReadyResult>(play(Packet_C2S_DriftWarReady{})).result, DriftResult::Done);
    constexpr int CALLS = 2;
    std::vector<std::int32_t> assassins;
    assassins.reserve(CALLS);
    for (int call = 0; call < CALLS; ++call) {
        assassins.push_back(
            only<Packet_S2C_DriftWarCallAssassinNtf>(play(Packet_C2S_DriftWarCallAssassin{})).monster.npc_id);
    }
    const Books before = books();
    std::vector<ProtocolPacket> replies;
    std::map<int, int> dropped;
    for (const std::int32_t assassin : assassins) {
        auto fought = play(Packet_C2S_DriftWarFight{assassin});
        const auto result = only<Packet_S2C_DriftWarFightResult>(fought);
        ASSERT_EQ(result.result, DriftResult::Done);
        for (const DriftFightItem& item : result.fight.items) dropped[item.model_id] += item.count;
        std::ranges::move(fought, std::back_inserter(replies));
    }
    ASSERT_EQ(dropped.size(), 1U);
    ASSERT_EQ(dropped.begin()->second, 2);

    const DriftCourse& river = g_drift->courses.at(2);
    // The river's length, after the raft's ready count of ten seconds and its fade.
    Clock::advance(static_cast<double>(river.xmlDistance) / std::max(1, river.xmlSpeed) + 15);
    std::ranges::move(collect(), std::back_inserter(replies));
    const auto end = only<Packet_S2C_DriftWarEndNtf>(replies);
    Told told;
    for (const DriftEndItem& item : end.items) {
        EXPECT_EQ(std::ranges::count_if(end.items, [&](const DriftEndItem& each) { return each.id == item.id; }), 1)
            << "item " << item.id << " in one row";
        told.items[item.id] += item.count;
    }
    EXPECT_EQ(told.items, dropped);
    expectBooked(before, replies, told);
}

// Each river from the second on sends its own assassin when the crew calls: a fat one on the second to the seventh,
// the golden one on the eighth. Each falls to the player's blow and scores as an assassin does, the golden one too.
TEST_F(RewardsTest, ADriftRiversCalledAssassinIsItsOwnAndFallsAsAnAssassin) {
    struct Case {
        int river;
        std::int32_t row;
        int look;
    };
    for (const Case& at : {Case{2, 51201, 1060233}, Case{7, 56201, 1060233}, Case{8, 57201, 1060275}}) {
        SCOPED_TRACE(at.river);
        play(Packet_C2S_DriftWarEntry{at.river});
        play(Packet_C2S_DriftWarCreateTeam{});
        ASSERT_EQ(only<Packet_S2C_DriftWarReadyResult>(play(Packet_C2S_DriftWarReady{})).result, DriftResult::Done);
        const DriftMonster assassin =
            only<Packet_S2C_DriftWarCallAssassinNtf>(play(Packet_C2S_DriftWarCallAssassin{})).monster;
        EXPECT_EQ(assassin.model_id, at.row);
        ASSERT_EQ(g_drift->enemies.at(assassin.model_id).xmlModel, at.look);
        const auto fought = only<Packet_S2C_DriftWarFightResult>(play(Packet_C2S_DriftWarFight{assassin.npc_id}));
        ASSERT_EQ(fought.result, DriftResult::Done);
        EXPECT_EQ(fought.fight.battle_result, DriftBattleResult::NpcFell);
        EXPECT_EQ(fought.fight.role_score, 50);
        // The run ends, and with it the team, before the next river is sailed.
        const DriftCourse& river = g_drift->courses.at(at.river);
        Clock::advance(static_cast<double>(river.xmlDistance) / std::max(1, river.xmlSpeed) + 15);
        EXPECT_GE(only<Packet_S2C_DriftWarEndNtf>(collect()).self_score, 50);
        play(Packet_C2S_DriftWarExitNtf{});
    }
}

TEST_F(RewardsTest, ARechargeCountsInTheAccumulatedRechargeEventAsInTheVipSum) {
    const auto before = only<Packet_s2c_AccreCharege_Query>(play(Packet_c2s_AccreCharege_Query{}));
    const int paid = role().vip_pay_sum;
    // As a payment through the channel books it.
    sandbox::creditRecharge(server.session(), 1000);
    collect();
    const auto after = only<Packet_s2c_AccreCharege_Query>(play(Packet_c2s_AccreCharege_Query{}));
    EXPECT_EQ(after.recharge_gold - before.recharge_gold, 1000);
    EXPECT_EQ(role().vip_pay_sum - paid, 1000);
    // The veteran's 1000 and these reach the second row's 2000.
    ASSERT_EQ(after.infos.size(), 2U);
    EXPECT_EQ(before.infos[1].state, 0);
    EXPECT_EQ(after.infos[1].state, 1);
}

TEST_F(RewardsTest, ARechargeOfAPackageDuringThePaymentEventPaysTheBonusThatThePackageListShows) {
    const json offers =
        json::parse(joined<Packet_S2C_QueryPaymentActivityINfo>(play(Packet_C2S_QueryPaymentActivityStatus{})).json);
    std::map<int, Told> bonuses;
    for (const json& offer : offers.at("rewards")) {
        Told& told = bonuses[offer.at("charge_golden").get<int>()];
        told.gold = offer.value("gold", 0);
        told.money = offer.value("money", 0);
        told.prestige = offer.value("prestige", 0);
        for (const json& item : offer.at("items")) told.items[item.at("id").get<int>()] += item.at("count").get<int>();
    }
    ASSERT_EQ(bonuses.size(), 4U);
    // A package of the event, and one without an offer.
    bonuses[2280] = {};
    for (auto [charge, told] : bonuses) {
        SCOPED_TRACE(charge);
        const Books before = books();
        const int paid = role().vip_pay_sum;
        // As a payment through the channel books it.
        sandbox::creditRecharge(server.session(), charge);
        const auto replies = collect();
        told.gold += charge;
        expectBooked(before, replies, told);
        // The bonus counts in no sum paid.
        EXPECT_EQ(role().vip_pay_sum - paid, charge);
    }
}

TEST_F(RewardsTest, EachFirstRechargeGiftGivesItsItemsAsItsScreenShowsThem) {
    // The veteran's sum paid has earned both gifts.
    for (int claim = 0; claim < 2; ++claim) {
        SCOPED_TRACE(claim);
        const auto replies = play(Packet_C2S_GetPickFirstRechargeReward{});
        const auto taken = only<Packet_S2C_RechargePickRewardResult>(replies);
        ASSERT_EQ(taken.result, FirstRechargeTakeResult::Taken);
        const FirstRechargeGift* gift = g_firstRecharge->giftAfter(taken.times);
        ASSERT_NE(gift, nullptr);
        std::vector<NewItemEntry> made;
        for (const auto& notice : all<Packet_S2C_AutoCompositeNtf>(replies)) {
            std::ranges::copy(notice.changes.new_items, std::back_inserter(made));
        }
        for (const FirstRechargeReward& reward : gift->rewards) {
            SCOPED_TRACE(reward.itemId);
            const auto item = std::ranges::find(made, reward.itemId, &NewItemEntry::new_model_id);
            // The veteran holds a stack of every model that stacks, which grows as it is.
            if (!g_items.at(reward.itemId).isEquipment() && item == made.end()) continue;
            ASSERT_NE(item, made.end());
            EXPECT_EQ(item->quality, reward.quality);
            if (reward.attr.empty()) continue;
            std::vector<std::pair<int, double>> shown, held;
            for (const GiftAttribute& attribute : reward.attr) shown.emplace_back(attribute.type, attribute.val);
            for (const AttrEntry& attribute : item->attach_attr) held.emplace_back(attribute.type, attribute.val);
            EXPECT_EQ(held, shown);
            const ItemInstance* kept = server.player().state<sandbox::Inventory>().find(item->new_item_id);
            ASSERT_NE(kept, nullptr);
            EXPECT_EQ(kept->attach_attr.size(), shown.size());
        }
    }
}

TEST_F(RewardsTest, ClaimedEventTiersPayWhatTheirRowsShow) {
    // The veteran has spent enough today for the first tier of the daily consumption.
    const json tiers =
        json::parse(joined<Packet_s2c_Daily_Consume_Content>(play(Packet_c2s_Daily_Consume_Query_Infos{})).json);
    const auto first =
        std::ranges::find_if(tiers.at("content").at("content"), [](const json& tier) { return tier.at("id") == 1; });
    Told told;
    for (const json& row : first->at("items")) {
        const int kind = row.at("type_id"), count = row.at("count");
        if (kind == 8) told.items[row.at("item_id").get<int>()] += count;
        if (kind == 0) told.money += count;
        if (kind == 1) told.gold += count;
        if (kind == 3) told.prestige += count;
    }
    const Books before = books();
    const auto replies = play(Packet_c2s_Daily_Consume_Get_Gift{1});
    ASSERT_EQ(only<Packet_s2c_Daily_Consume_Get_Gift>(replies).result, DailyConsumeClaimResult::Claimed);
    expectBooked(before, replies, told);

    // An exchange takes the two items that its row gives and pays the items that it receives; without them it is
    // refused and takes nothing.
    const json exchanges =
        json::parse(joined<Packet_s2c_ExChangeActivity_Content>(play(Packet_c2s_ExChangeActivity_Query_Infos{})).json);
    const json& row = exchanges.at("content").at("content").at(0);
    ASSERT_EQ(row.at("id"), 1);
    Told exchanged;
    for (const char* given : {"item1", "item2"}) {
        exchanged.items[row.at(given).at("item_id").get<int>()] -= row.at(given).at("count").get<int>();
    }
    for (const json& item : row.at("items"))
        exchanged.items[item.at("item_id").get<int>()] += item.at("count").get<int>();
    auto& bag = server.player().state<sandbox::Inventory>();
    const int secondGiven = row.at("item2").at("item_id");
    const int held = bag.countOf(secondGiven);
    ASSERT_TRUE(bag.consumeModel(secondGiven, held));
    const Books without = books();
    const auto refused = play(Packet_c2s_ExChangeActivity_Exchange{1});
    EXPECT_EQ(static_cast<int>(only<Packet_s2c_ExChangeActivity_Get_Gift>(refused).result), 1);
    expectBooked(without, refused, {});
    sandbox::giveItem(server.session(), secondGiven, held);
    const Books withThem = books();
    const auto done = play(Packet_c2s_ExChangeActivity_Exchange{1});
    ASSERT_EQ(only<Packet_s2c_ExChangeActivity_Get_Gift>(done).result, ExchangeResult::Exchanged);
    expectBooked(withThem, done, exchanged);
}

// The veteran's fund pays the day that is due; asked again it has nothing today, and once its last day is taken it has
// paid all that it had.
TEST_F(RewardsTest, AFundPaysItsDueDayAndThenRefusesAsTakenTodayOrPaidOut) {
    FundDayInfo& fund = server.player().state<sandbox::GrowthFund>().funds.front();
    const FundReward due = fund.dailyReward.at(2);
    ASSERT_EQ(due.status, FundDayStatus::Due);
    const Books before = books();
    const auto replies = play(Packet_c2s_Fund_GetReward{1});
    ASSERT_EQ(only<Packet_s2c_Fund_GetReward>(replies).result, FundResult::Done);
    expectBooked(before, replies, {.money = static_cast<double>(due.money), .gold = static_cast<double>(due.gold)});
    EXPECT_EQ(static_cast<int>(only<Packet_s2c_Fund_GetReward>(play(Packet_c2s_Fund_GetReward{1})).result), 7);
    fund.current_day_id = static_cast<std::int16_t>(fund.dayCount());
    for (FundReward& day : fund.dailyReward) day.status = FundDayStatus::Taken;
    EXPECT_EQ(static_cast<int>(only<Packet_s2c_Fund_GetReward>(play(Packet_c2s_Fund_GetReward{1})).result), 9);
}

// A meeting is the VIP's roll: below the level the server refuses it and takes nothing; at it the gold pays.
TEST_F(RewardsTest, AMeetingBelowItsVipLevelIsRefusedAndCostsNothing) {
    auto& board = server.player().state<sandbox::DailyBoard>();
    board.status = DailyStatus::HandedIn;
    auto& bag = server.player().state<sandbox::Inventory>();
    static_cast<void>(bag.consumeModel(DAILY_REFRESH_TOKEN, bag.countOf(DAILY_REFRESH_TOKEN)));
    for (const int vip : {DAILY_MEETING_VIP_LEVEL - 1, DAILY_MEETING_VIP_LEVEL}) {
        role().vip_level = vip;
        const double gold = role().golds;
        const auto replies = play(Packet_c2s_DailyTask_Create{DailyRefresh::Meeting});
        const bool allowed = vip >= DAILY_MEETING_VIP_LEVEL;
        EXPECT_EQ(only<Packet_s2c_DailyTask_Create>(replies).result,
                  allowed ? DailyResult::RET_DAILY_OK : DailyResult::RET_DAILY_ERR_VIP_LEVEL_LIMIT);
        EXPECT_EQ(role().golds, allowed ? gold - dailyRefreshPrice(DailyRefresh::Meeting).gold : gold) << vip;
    }
}

// The reward of a task names its items, which the bag's own notices bring.
TEST_F(RewardsTest, ATaskRewardNamesItsItems) {
    auto& place = server.player().state<sandbox::StoryPlace>();
    place.moveTo({1, 1});
    place.task_status = TaskStatus::Running;
    const auto replies = play(Packet_C2S_GetTaskReward{});
    const Packet_S2C_GetRewardResult reward = only<Packet_S2C_GetRewardResult>(replies);
    const ResourceReward& row = findTask({1, 1})->reward;
    ASSERT_EQ(reward.item.size(), row.item.size());
    for (std::size_t each = 0; each < row.item.size(); ++each) {
        EXPECT_EQ(reward.item[each].id, row.item[each].id);
        EXPECT_EQ(reward.item[each].count, row.item[each].count);
    }
    EXPECT_EQ(place.position(), (QuestPosition{1, 2}));
}

// The top VIP's daily reward pays the tier of his VIP level: the purse and the bag as the client books them from the
// tier, and the tier's contribution to his gang, which the client does not book.
TEST_F(RewardsTest, TheTopVipsDailyRewardPaysItsWholeTierOnce) {
    role().top_vip_expire = 30 * 24 * 3600;
    const ResourceReward& tier = g_login_reward->daily_rewards.at(role().vip_level);
    ASSERT_GT(tier.gangcontris, 0);
    const sandbox::SandboxGang& gang = *server.state<sandbox::GangWorld>().find(role().iGangId);
    const int contris = gang.contris;

    const Books before = books();
    const auto replies = play(Packet_C2S_GetDailyReward{});
    ASSERT_EQ(only<Packet_S2C_GetDailyRewardResult>(replies).result, RewardPackResult::RET_OK);
    Told told;
    told.add(tier);
    expectBooked(before, replies, told);
    EXPECT_EQ(gang.contris, contris + tier.gangcontris);

    const auto again = play(Packet_C2S_GetDailyReward{});
    EXPECT_NE(only<Packet_S2C_GetDailyRewardResult>(again).result, RewardPackResult::RET_OK);
    EXPECT_EQ(gang.contris, contris + tier.gangcontris);
}

// The role's record tells the top VIP card's seconds left as of its sending: the card runs out as time passes, and one
// that has run out pays no daily reward.
TEST_F(RewardsTest, TheTopVipCardRunsOutAsTimePasses) {
    const auto secondsLeft = [this] {
        return only<Packet_S2C_RoleInfoNtf>(play(Packet_C2S_GetRoleInfo{})).role.top_vip_expire;
    };
    role().top_vip_expire = 3600;
    EXPECT_EQ(secondsLeft(), 3600);
    Clock::advance(600);
    EXPECT_EQ(secondsLeft(), 3000);
    Clock::advance(3000);
    EXPECT_EQ(secondsLeft(), 0);
    EXPECT_NE(only<Packet_S2C_GetDailyRewardResult>(play(Packet_C2S_GetDailyReward{})).result,
              RewardPackResult::RET_OK);
}

// A daily box pays its crystals and its gang's contribution as well, which the client books from the box's row; a task
// order used from the bag adds to the board's own count.
TEST_F(RewardsTest, ADailyBoxPaysItsWholeRowAndATaskOrderAddsToTheBoardsCount) {
    auto& board = server.player().state<sandbox::DailyBoard>();
    constexpr int BOX = 4;
    const DailyTaskBox& box = g_dailyTaskConfig->points.at(BOX);
    ASSERT_TRUE(box.list.find(1) && box.gangcontris > 0) << "the fourth box pays crystals and contribution";
    board.status = DailyStatus::TargetReached;
    board.point = BOX - 1;
    board.day_score = g_dailyTaskConfig->score.at(BOX) - board.task.task_score;
    const auto& hoard = server.player().state<sandbox::StoneHoard>();
    const sandbox::SandboxGang& gang = *server.state<sandbox::GangWorld>().find(role().iGangId);
    const int crystals = hoard.crystalsOf(1), contris = gang.contris;

    const Books before = books();
    const auto replies = play(Packet_c2s_DailyTask_Submit{DailySubmit::Claim});
    ASSERT_EQ(only<Packet_s2c_DailyTask_Submit>(replies).point, BOX);
    Told told;
    told.add(box);
    told.prestige += g_dailyTaskConfig->qualities.at(board.task.quality_id).prestige;
    expectBooked(before, replies, told);
    EXPECT_EQ(hoard.crystalsOf(1), crystals + *box.list.find(1));
    EXPECT_EQ(gang.contris, contris + box.gangcontris);

    ASSERT_NE(sandbox::giveItem(server.session(), DAILY_TASK_ORDER), 0);
    const int tokens = server.player().state<sandbox::Inventory>().countOf(DAILY_REFRESH_TOKEN);
    const int left = only<Packet_S2C_UseDailyTaskItemResult>(play(Packet_C2S_UseDailyTaskItem{})).left_count;
    EXPECT_EQ(left, board.left);
    EXPECT_EQ(only<Packet_s2c_DailyTask_Info>(play(Packet_c2s_DailyTask_Query{})).left, left);
    EXPECT_EQ(server.player().state<sandbox::Inventory>().countOf(DAILY_REFRESH_TOKEN), tokens)
        << "the refresh tokens are not what adds tasks";
}

TEST_F(RewardsTest, ASevenDayClaimPaysTheItemsOfItsDayAndNothingElse) {
    std::string list;
    for (const auto& chunk : all<Packet_s2c_ActivityInfos>(play(Packet_c2s_ActivityInfos{}))) list += chunk.info;
    // The veteran is on the third day; the page shows a day's items alone.
    const json day = json::parse(list).at("1").at("content").at("3");
    Told told;
    for (const json& item : day.at("items")) told.items[item.at("id").get<int>()] += item.at("count").get<int>();
    ASSERT_FALSE(told.items.empty());

    const Books before = books();
    const auto replies = play(Packet_c2s_ActivityGetReward{1, 3});
    ASSERT_EQ(only<Packet_s2c_ActivityGetReward>(replies).result, ActivityClaimResult::RET_ACTIVITY_OK);
    expectBooked(before, replies, told);
}

// An event keeps its period while the player comes back to it: its end does not move on with the clock, so the time
// left that its page shows goes down.
TEST_F(RewardsTest, TheEventsKeepTheirPeriodsFromOneQueryToTheNext) {
    const auto periods = [this] {
        std::string list;
        for (const auto& chunk : all<Packet_s2c_ActivityInfos>(play(Packet_c2s_ActivityInfos{}))) list += chunk.info;
        const json events = json::parse(list);
        std::vector<std::string> times;
        for (const char* id : {"1", "2", "5", "10"}) {
            times.push_back(events.at(id).at("begin"));
            times.push_back(events.at(id).at("end"));
        }
        const auto content = [&times](const std::string& text) {
            const json parsed = json::parse(text);
            times.push_back(parsed.at("start_time"));
            times.push_back(parsed.at("end_time"));
        };
        content(joined<Packet_s2c_AccreCharege_Content>(play(Packet_c2s_AccreCharege_Query_Infos{})).json);
        content(joined<Packet_s2c_ExChangeActivity_Content>(play(Packet_c2s_ExChangeActivity_Query_Infos{})).json);
        content(joined<Packet_s2c_Rebate_Content>(play(Packet_c2s_Rebate_Query_Infos{})).json);
        content(joined<Packet_s2c_GodWeaponSuppress_Content>(play(Packet_c2s_GodWeaponSuppress_Query_Infos{})).json);
        for (const EventStatusEntry& entry :
             only<Packet_s2c_All_Check_Status>(play(Packet_c2s_All_Check_Status{})).infos)
            times.push_back(std::to_string(entry.end_time));
        return times;
    };
    const std::vector<std::string> first = periods();
    Clock::advance(90);
    EXPECT_EQ(periods(), first);
}

// The events button rings at login for what the events window would show as claimable, and for nothing else.
TEST_F(RewardsTest, TheEventCheckTellsOfAClaimOnlyWhileOneWaits) {
    const auto check = [this] { return only<Packet_s2c_ActivityCheck>(play(Packet_c2s_ActivityCheck{})); };
    EXPECT_EQ(check().update_rt, 1);

    std::string list;
    for (const auto& chunk : all<Packet_s2c_ActivityInfos>(play(Packet_c2s_ActivityInfos{}))) list += chunk.info;
    const json events = json::parse(list);
    for (const auto& [id, event] : events.items()) {
        for (const auto& [step, content] : event.at("content").items()) {
            if (content.at("status") == 1)
                play(Packet_c2s_ActivityGetReward{static_cast<std::int16_t>(std::stoi(id)), std::stoi(step)});
        }
    }
    for (const GiftState& tier :
         only<Packet_s2c_Daily_Consume_Query_Consume>(play(Packet_c2s_Daily_Consume_Query_Consume{})).infos) {
        if (tier.gift_state == 1) play(Packet_c2s_Daily_Consume_Get_Gift{tier.id});
    }
    for (const GiftState& row :
         only<Packet_s2c_ExchangeActivity_Query_Reharge>(play(Packet_c2s_ExchangeActivity_Query_Reharge{})).infos) {
        if (row.gift_state == 1) play(Packet_c2s_ExChangeActivity_Exchange{row.id});
    }
    // A row is claimed as often as the recharge covers it.
    for (int round = 0; round < 5; ++round) {
        for (const AccumulatedGiftState& row :
             only<Packet_s2c_AccreCharege_Query>(play(Packet_c2s_AccreCharege_Query{})).infos) {
            if (row.state == 1) play(Packet_c2s_AccreCharege_Get_Gift{row.gift_id});
        }
    }
    EXPECT_EQ(check().update_rt, 1) << "a god weapon's gift still waits";
    for (WeaponSuppressState& weapon : server.player().state<sandbox::WeaponSuppression>().weapons) {
        for (GiftState& gift : weapon.gifts) {
            if (gift.gift_state == 1) gift.gift_state = 2;
        }
    }
    const auto checked = check();
    EXPECT_EQ(checked.status_rt, 1) << "the events still run";
    EXPECT_EQ(checked.update_rt, 0);
}

TEST_F(RewardsTest, FastTrainingTakesABookForEachTrainingThatItTells) {
    // Enough books for the slot to reach its tier's end.
    const int book = trainingBookModel(0).value();
    ItemChangeList changes;
    server.player().state<sandbox::Inventory>().give(book, 200, changes);

    int trainings = 0;
    for (int round = 0; round < 20; ++round) {
        const Books before = books();
        const auto replies = play(Packet_C2S_HeroCultureFastTrain{1});
        const auto trained = only<Packet_S2C_HeroCultureFastTrainResult>(replies);
        if (trained.result != TrainingResult::Ok) break;
        SCOPED_TRACE(round);
        ASSERT_FALSE(trained.trainings.empty());
        EXPECT_LE(trained.trainings.size(), FAST_TRAIN_TIMES);
        for (const TrainingGain& gain : trained.trainings) EXPECT_GT(gain.value, 0);
        trainings += static_cast<int>(trained.trainings.size());
        expectBooked(before, replies, {.items = {{book, -static_cast<int>(trained.trainings.size())}}});
    }
    // The tier ended before the books did, on a fast training that needed fewer than ten.
    EXPECT_GT(trainings, 0);
    EXPECT_NE(trainings % FAST_TRAIN_TIMES, 0);
}

TEST_F(RewardsTest, EveryPriceInGoldIsTakenAsToldAndCountsAsConsumed) {
    {
        SCOPED_TRACE("arena challenges");
        const Books before = books();
        const auto replies = play(Packet_C2S_BuyChallengeCount{});
        const auto bought = only<Packet_S2C_BuyChallengeCountResult>(replies);
        ASSERT_EQ(bought.result, ArenaBuyResult::Bought);
        expectBooked(before, replies, {.gold = bought.gold - before.gold});
        EXPECT_LT(bought.gold, before.gold);
    }
    {
        SCOPED_TRACE("tower reset");
        const auto climb = only<Packet_S2C_TowerQueryResult>(play(Packet_C2S_TowerQUERY{}));
        const Books before = books();
        const auto replies = play(Packet_C2S_TowerNpcReset{FloorId{5}});
        ASSERT_EQ(only<Packet_S2C_TowerNpcResetResult>(replies).result, TowerResetResult::Reset);
        // The client takes the price of the next reset after those that the query told.
        expectBooked(before, replies, {.gold = -towerResetGold(climb.purchased_reset_count)});
    }
    {
        SCOPED_TRACE("tower attack");
        play(Packet_C2S_TowerQUERY{});
        const Books before = books();
        const auto replies = play(Packet_C2S_TowerBuyAtk{});
        ASSERT_EQ(only<Packet_S2C_TowerBuyAtkResult>(replies).result, TowerBuyResult::Bought);
        // The client takes the price itself.
        expectBooked(before, replies, {.gold = -towerAttackGold()});
    }
    {
        SCOPED_TRACE("worships after the free one");
        for (int worship = 0; worship < 2; ++worship) {
            const Books before = books();
            const auto replies = play(Packet_C2S_PkElite_Worship{5});
            ASSERT_EQ(only<Packet_s2c_PkElite_Worship>(replies).result, HallOfFameResult::Ok);
            expectBooked(before, replies, {.gold = worship == 0 ? 0 : -eliteWorshipPrice(1)});
        }
    }
    // A new day counts from nothing, and its tiers wait again. A claim from the page of the day before is refused as
    // an event that has ended.
    Clock::advance(24 * 3600);
    EXPECT_EQ(
        static_cast<int>(only<Packet_s2c_Daily_Consume_Get_Gift>(play(Packet_c2s_Daily_Consume_Get_Gift{1})).result),
        6);
    const auto nextDay = only<Packet_s2c_Daily_Consume_Query_Consume>(play(Packet_c2s_Daily_Consume_Query_Consume{}));
    EXPECT_EQ(nextDay.consume_gold, 0);
    for (const GiftState& tier : nextDay.infos) EXPECT_EQ(tier.gift_state, 0);
}

TEST_F(RewardsTest, ABatchOfBaitAtADiscountTakesTheWholeCostsThatItsReplyTells) {
    // At 80 the gold baits cost a fraction of gold each, as the client's question and purse drop it.
    auto& discounts = server.player().state<sandbox::DiscountDays>().event.discounts;
    const auto bait = std::ranges::find(discounts, DiscountType::FishingBait, &Discount::type);
    ASSERT_NE(bait, discounts.end());
    bait->gold_discount = 80;
    const auto& baits = *g_bait;
    const Books before = books();
    const auto replies = play(Packet_c2s_FishBuyBait{
        .bait_type_count = 3, .baits = {{baits.at(1).type, 2}, {baits.at(2).type, 1}, {baits.at(3).type, 1}}});
    const auto bought = only<Packet_s2c_FishBuyBait>(replies);
    ASSERT_EQ(bought.result, FishResult::Ok);
    EXPECT_EQ(bought.gold_cost, std::floor(baitPrice(2, 0.8) + baitPrice(3, 0.8)));
    EXPECT_EQ(bought.money_cost, 2 * baits.at(1).price);
    expectBooked(before, replies,
                 {.money = -static_cast<double>(bought.money_cost),
                  .gold = -static_cast<double>(bought.gold_cost),
                  .items = {{baits.at(1).type, 2}, {baits.at(2).type, 1}, {baits.at(3).type, 1}}});
}

}  // namespace
}  // namespace ink::test
