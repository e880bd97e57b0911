/*
 * Passes a share of one hero's accumulated experience to another, either as a preview or for real.
 * Both handlers take the result from the same calculation, so the previewed figures match what the
 * later request books as long as the heroes and the lead level stay unchanged. The preview changes
 * nothing, while the real request checks, charges, writes the receiver and marks both heroes
 * before it replies.
 */
#include "game/protocol/protocol_c2s_inherit.h"
#include "game/protocol/protocol_s2c_inherit.h"
#include "game/tables/xml_exp.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_vip.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr int NORMAL_PERCENT = 80, GOLD_PERCENT = 90;
/// The entry of the gold table that prices the gold option.
constexpr int GOLD_OPTION_PRICE = 342;

// Adds the cost of each level already passed to the progress within the current one: a level 3
// hero with 50 exp yields the costs of levels 1 and 2 plus 50.
std::int64_t totalExp(const OwnedHero& hero) {
    std::int64_t total = hero.exp;
    for (int level = 1; level < hero.level; ++level) total += expToNextLevel(level);
    return total;
}

/// The receiver with that share of the giver's experience, but not above the lead hero.
Hero_Info outcome(Session& session, const OwnedHero& giver, const OwnedHero& receiver, int percent) {
    const int topLevel = session.state<RoleRecord>().level;
    // Multiplying before dividing keeps the share exact until the final truncation: 1005 at 80
    // percent gives 804.
    std::int64_t exp = receiver.exp + totalExp(giver) * percent / 100;
    int level = receiver.level;
    while (level < topLevel && exp >= expToNextLevel(level)) exp -= expToNextLevel(level++);
    // At the lead hero's level the surplus is dropped; below it, the loop has left less than the
    // next level costs.
    return {receiver.id, level, level < topLevel ? static_cast<std::int32_t>(exp) : 0};
}

void preview(Session& session, const Packet_c2s_requestInheritInfo& request) {
    const OwnedHero* giver = session.state<Roster>().find(request.fromheroid);
    const OwnedHero* receiver = session.state<Roster>().find(request.targetheroid);
    if (!giver || !receiver) return;
    session.send(Packet_s2c_InheritInfo{outcome(session, *giver, *receiver, NORMAL_PERCENT),
                                        outcome(session, *giver, *receiver, GOLD_PERCENT)});
}

void inherit(Session& session, const Packet_c2s_InheritRequest& request) {
    OwnedHero* giver = session.state<Roster>().find(request.master_hero);
    OwnedHero* receiver = session.state<Roster>().find(request.slave_hero);
    RoleRecord& record = session.state<RoleRecord>();
    // The null checks come first because the later terms dereference both pointers. Giving and
    // taking are separate flags, so one hero may do each once.
    const bool isAllowed = giver && receiver && giver != receiver &&
                           !(giver->inherit_state & OwnedHero::GAVE_INHERITANCE) &&
                           !(receiver->inherit_state & OwnedHero::TOOK_INHERITANCE);
    // The gold option costs the table's price, no other, and only a VIP level that grants it may take it.
    const bool withGold = request.gold != 0;
    const int price = withGold ? floorToInt(g_goldconfig.at(GOLD_OPTION_PRICE)) : 0;
    const bool paysRightly =
        !withGold || (request.gold == price && vipPrivilegeAt(record.vip_level, VipPrivilege::InheritWithGold) == 1);
    // Payment stands last so that short-circuiting keeps a request refused by the earlier checks
    // from being charged.
    if (!isAllowed || !paysRightly || !record.payGold(price)) {
        return session.send(Packet_s2c_InheritStart{InheritResult::Failed});
    }

    // The giver's level and experience stay as they are; only its flag changes.
    const Hero_Info after = outcome(session, *giver, *receiver, withGold ? GOLD_PERCENT : NORMAL_PERCENT);
    receiver->level = after.level;
    receiver->exp = after.exp;
    receiver->inherit_state |= OwnedHero::TOOK_INHERITANCE;
    giver->inherit_state |= OwnedHero::GAVE_INHERITANCE;
    session.send(Packet_s2c_InheritStart{InheritResult::Done, withGold});
    reportPotential(session);
}

const Feature inheritance([](Sandbox& sandbox) {
    sandbox.on(preview);
    sandbox.on(inherit);
});

}  // namespace
}  // namespace ink::sandbox
