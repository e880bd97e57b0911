/*
 * Runs a timed activity for each role: a shake costs a card or gold, pays out prizes from a fixed
 * rotation, and on alternate shakes wins a word that counts towards sets to be exchanged. The
 * Collection in the session's state holds the countdown, the words, the shake counter and the
 * claimed sets, and the handlers share it. Both a shake and an exchange gather their winnings
 * first, then pass them to grantWithCrystals, which books and reports them together.
 */
#include <algorithm>

#include "game/protocol/protocol_s2c_shakereward.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_suitStone.h"
#include "platform/base/Numbers.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Language.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SuitStones.h"

namespace ink::sandbox {
namespace {

using Kind = IconGridReward::Kind;
using Prize = Packet_s2c_ShakeReward_Reward_Ntf::Prize;

constexpr int SHAKE_ACTIVITY = 0;
constexpr int SHAKE_CARD = 400680;
// A key into the gold table, not an amount: the price is looked up under it.
constexpr int SHAKE_PRICE = 99991;
// The seven icon ids in tellInfo and the seven-bit mask of the full set go with this number, so
// they change together.
constexpr int WORDS = 7;

/// Shakes hand these out in rotation: every kind that the client shows, a crystal of each of the two kinds among them.
constexpr IconGridReward PRIZES[] = {
    {Kind::Money, 2000},    {Kind::Item, 2, 400241, 1}, {Kind::Prestige, 50},  {Kind::Xiuwei, 120},
    {Kind::Money, 8000},    {Kind::Item, 1, 400220, 1}, {Kind::Gold, 10},      {Kind::Exp, 600},
    {Kind::Crystal, 30, 0}, {Kind::Contribution, 20},   {Kind::Crystal, 5, 1},
};

struct Collection {
    /// The veteran's first word completes a set.
    explicit Collection(Role& role) {
        // With word 1 held from the start, the first word won is 2, since winNextWord takes the
        // lowest one missing.
        if (role.isVeteran()) words.add(1);
    }

    // 53 hours, counted from the creation of this role's state and not from a date shared by all
    // roles.
    Countdown ends = Countdown::startingNow(std::int64_t{2 * 24 + 5} * 60 * 60);
    WordSet words;
    // Shakes paid for so far; it sets both the place in the rotation and whether a word is won.
    std::size_t shakes = 0;
    // Each mask names the words that a set needs. Rewards are looked up by id, so their order here
    // is free, and exchange marks claims in this very list.
    std::vector<IconReward> rewards{
        {.id = 11, .icon_status = {0b0000011}, .money = 30000, .prestige = 200},
        {.id = 12, .icon_status = {0b0001100}, .money = 20000, .items = {{400241, 1, 10}}},
        {.id = 13, .icon_status = {0b1110000}, .gold = 100, .xiuwei = 1500},
        {.id = 14, .icon_status = {0b0001111}, .items = {{400220, 1, 5}, {400251, 0, 2}}},
        {.id = 16, .icon_status = {0b0110000}, .exp = 5000, .crystals = {{1, 50}}},
        {.id = 15, .icon_status = {0b1111111}, .gold = 500, .items = {{400144, 0, 1}}},
    };
};

void tellStatus(Session& session, const Packet_c2s_Activity_Check_Status&) {
    session.send(Packet_s2c_Activity_Status{SHAKE_ACTIVITY, session.state<Collection>().ends.left()});
}

void tellInfo(Session& session, const Packet_c2s_ShakeReward_QueryInfo&) {
    const Collection& collection = session.state<Collection>();
    // The price is rounded down for display, while payForShake charges the table's value as it
    // stands.
    session.send(Packet_s2c_ShakeReward_Infos{
        {.cost_gold = floorToInt(g_goldconfig.at(SHAKE_PRICE)),
         .icon_id = {9001, 9002, 9003, 9004, 9005, 9006, 9007},
         .icon_status = collection.words,
         .exchange_icon = "shake_emblem",
         .exchange_icon_prompt = inLanguageOf(session.edition, "集齐七字可兑换大奖", "Gom đủ bảy chữ để đổi quà lớn"),
         .left_time = collection.ends.left()}});
}

void tellRewards(Session& session, const Packet_c2s_ShakeReward_QueryIconReward&) {
    session.send(Packet_s2c_ShakeReward_IconRewards{session.state<Collection>().rewards});
}

// A single shake tries the card first and falls back to gold. True means that the payment is
// already gone, so this must be the last check before the prizes.
bool payForShake(Session& session, ShakeType type) {
    if (type == ShakeType::Single && takeItem(session, SHAKE_CARD)) return true;
    return session.state<RoleRecord>().payGold(g_goldconfig.at(SHAKE_PRICE));
}

// Amounts are added up, so a kind that turns up twice in one shake is paid twice. Crystals match
// no line here and are left to addCrystalPrize.
void addPrize(ResourceReward& gains, const IconGridReward& prize) {
    if (prize.type == Kind::Money) gains.money += prize.count;
    if (prize.type == Kind::Gold) gains.gold += prize.count;
    if (prize.type == Kind::Prestige) gains.prestige += prize.count;
    if (prize.type == Kind::Xiuwei) gains.xiuwei += prize.count;
    if (prize.type == Kind::Exp) gains.exp += prize.count;
    if (prize.type == Kind::Item) gains.item.push_back({prize.id, prize.quality, prize.count});
    if (prize.type == Kind::Contribution) gains.gangcontris += prize.count;
}

/// Crystals go to the hoard of one of the two kinds. The notice of the totals tells the client of those of a kind that
/// the crystal table names, the kind that it counts: the table's first row only holds a place.
void addCrystalPrize(Session& session, std::vector<CrystalGain>& told, const IconGridReward& prize) {
    if (prize.type != Kind::Crystal) return;
    // Any id other than 0 counts as kind 1, which keeps the index within the two hoards.
    const int kind = prize.id == 0 ? 0 : 1;
    session.state<StoneHoard>().crystals[kind] += prize.count;
    // The hoard has grown by now in either case; a kind without a name is stored but left out of
    // the report.
    if (const CrystalConfig* crystal = g_suitStone->crystals.find(kind); crystal && !crystal->name.empty()) {
        told.push_back({kind, prize.count});
    }
}

/// Books the currencies, the items and the contribution, and tells the client of all with the crystals.
void grantWithCrystals(Session& session, const ResourceReward& gains, std::vector<CrystalGain> crystals) {
    grantReward(session, gains);
    // The contribution is booked here, by contributeToGang, and what that returns goes into the
    // report.
    reportTotals(session, {.exp = gains.exp,
                           .gangContris = contributeToGang(session, gains.gangcontris),
                           .crystals = std::move(crystals)});
}

/// Everyone hears of a word won or of a set exchanged.
void tellEveryone(Session& session, Prize prize, std::int8_t word = 0) {
    const RoleRecord& role = session.state<RoleRecord>();
    session.sandbox.push(Packet_s2c_ShakeReward_Reward_Ntf{.reward_type = prize,
                                                           .charac_id = role.roleid,
                                                           .name = role.rolename,
                                                           .if_lvl = role.inner_force_lvl,
                                                           .inner_force_round = role.inner_force_round,
                                                           .icon_id = word});
}

/// Returns its position, or 0 when the collection is complete.
int winNextWord(Session& session) {
    WordSet& words = session.state<Collection>().words;
    for (std::int8_t word = 1; word <= WORDS; ++word) {
        if (words.has(word)) continue;
        words.add(word);
        tellEveryone(session, Prize::Word, word);
        return word;
    }
    // Words count from 1, so 0 cannot be mistaken for one.
    return 0;
}

void shake(Session& session, const Packet_c2s_ShakeReward_Start& request) {
    Collection& collection = session.state<Collection>();
    // The countdown is tested first, so a shake after the end is refused before anything is
    // charged.
    if (!collection.ends.isRunning() || !payForShake(session, request.shake_type)) {
        return session.send(Packet_s2c_ShakeReward_Start{ShakeOutcome::Failed, request.shake_type});
    }
    ShakeReward won;
    ResourceReward gains;
    std::vector<CrystalGain> crystals;
    // Each shake goes on where the last one stopped, wrapping round the 11 prizes. With a grid of
    // 8, say, the first shake would take entries 0 to 7 and the second 8, 9, 10 and then 0 to 4.
    std::size_t turn = collection.shakes++ * won.rewards.size();
    for (IconGridReward& prize : won.rewards) {
        prize = PRIZES[turn++ % std::size(PRIZES)];
        addPrize(gains, prize);
        addCrystalPrize(session, crystals, prize);
    }
    // The counter has already gone up, so the first, third and fifth shakes win a word. A new role
    // thus holds all seven after its 13th shake.
    if (collection.shakes % 2 == 1) won.icon_id = winNextWord(session);
    grantWithCrystals(session, gains, std::move(crystals));
    session.send(Packet_s2c_ShakeReward_Start{ShakeOutcome::Granted, request.shake_type, won});
}

void exchange(Session& session, const Packet_c2s_ShakeReward_GetReward& claim) {
    Collection& collection = session.state<Collection>();
    const auto reward = std::ranges::find(collection.rewards, claim.reward_id, &IconReward::id);
    // The mask keeps the needed words that are not held. A set of 0b0001100 against held 0b0000111
    // leaves 0b0001000 and is refused; against 0b0001111 nothing is left and it is granted. The
    // words are not used up, so one word can serve several sets.
    if (reward == collection.rewards.end() || reward->isClaimed() ||
        (reward->icon_status.bits & ~collection.words.bits) != 0) {
        return session.send(Packet_s2c_ShakeReward_GetReward{ShakeOutcome::Failed});
    }
    // Marked in the role's own list, so a second claim fails and tellRewards shows the set as
    // claimed.
    reward->reward_status = IconReward::Status::Claimed;
    ResourceReward gains{.money = static_cast<double>(reward->money),
                         .gold = static_cast<double>(reward->gold),
                         .prestige = reward->prestige,
                         .xiuwei = reward->xiuwei};
    for (const auto& [id, quality, count] : reward->items) gains.item.push_back({id, quality, count});
    gains.exp = reward->exp;
    std::vector<CrystalGain> crystals;
    // Recast as grid prizes to share the hoard and notice rules of a shake: {1, 50} becomes 50
    // crystals of kind 1.
    for (const auto& [kind, count] : reward->crystals) addCrystalPrize(session, crystals, {Kind::Crystal, count, kind});
    grantWithCrystals(session, gains, std::move(crystals));
    session.send(Packet_s2c_ShakeReward_GetReward{ShakeOutcome::Granted});
    // No word belongs to an exchange, so the notice carries 0 for it.
    tellEveryone(session, Prize::Collection);
}

const Feature shakeActivity([](Sandbox& sandbox) {
    sandbox.on(tellStatus);
    sandbox.on(tellInfo);
    sandbox.on(tellRewards);
    sandbox.on(shake);
    sandbox.on(exchange);
});

}  // namespace
}  // namespace ink::sandbox
