// The hang-up of a story instance. It pauses while the player is away, and goes on at the next login.
#include "game/formulas/instanceCosts.h"
#include "game/formulas/instances.h"
#include "game/protocol/protocol_c2s_instance.h"
#include "game/protocol/protocol_s2c_instance.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/Instances.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

using Runs = std::vector<HangUpRewardRound>;

constexpr std::size_t RUNS_PER_PAGE = 3;

// Progress of one hang-up, kept in the session's state. Assigning an empty value ends it.
// stamina() dereferences copy, so it may be called only while copy is set.
struct InstanceHangUp {
    /// Null while none is under way.
    const StoryCopyConfig* copy = nullptr;
    int ordered = 0;
    int money = 0, exp = 0;
    Runs done;
    /// Ends the wait for the next run with the hang-up.
    std::unique_ptr<Owner> course;

    // With 5 runs ordered and 2 in done, 3 are left. No separate counter exists, so progress moves
    // only when playRun appends to done.
    int runsLeft() const { return ordered - static_cast<int>(done.size()); }
    int secondsLeft() const { return runsLeft() * SECONDS_PER_HANG_UP_RUN; }
    std::int16_t stamina(int runs) const { return static_cast<std::int16_t>(runs * copyStaminaCost(*copy)); }
};

/// Every run wins the last of the instance's drops, and one in five all of them.
HangUpRewardRound playRun(Session& session, InstanceHangUp& hangUp) {
    const int level = copyLevel(*hangUp.copy), fights = hangUp.copy->level.npc.size();
    HangUpRewardRound run{.money = fights * moneyForLevel(level), .exp = fights * expForLevel(level)};
    std::vector<WonItem> drops = dropsOf(hangUp.copy->id);
    // The size counts the runs before this one, so the 2nd, 7th and 12th runs (sizes 1, 6 and 11)
    // keep the full list and the others keep just its last entry.
    if (hangUp.done.size() % 5 != 1) drops = {drops.back()};
    for (const WonItem& item : drops) {
        giveItem(session, item.id, item.count, item.quality);
        run.items.push_back({item.id, item.count, item.quality});
    }
    grantReward(session, {.money = static_cast<double>(run.money), .exp = run.exp});
    hangUp.money += run.money;
    hangUp.exp += run.exp;
    // Appending comes last: the choice of drops above needs the size as it was before this run,
    // and runsLeft() falls by one here.
    return hangUp.done.emplace_back(run);
}

void report(Session& session, const Runs& runs) {
    using Notice = Packet_S2C_HangUpDataNtf;
    // Seven runs, for example, go out as pages of 3, 3 and 1.
    for (const Notice& page : cutIntoPages(Notice{.reward = runs}, &Notice::reward, RUNS_PER_PAGE)) session.send(page);
    reportPotential(session);
}

// Schedules a single run, whose callback calls awaitRun again, so the runs follow one another
// until none is left or the stamina for one cannot be paid.
void awaitRun(Session& session) {
    InstanceHangUp& hangUp = session.state<InstanceHangUp>();
    if (hangUp.runsLeft() == 0) return;
    session.after(SECONDS_PER_HANG_UP_RUN, [&hangUp, course = Witness(*hangUp.course)](Session& later) {
        // The witness is asked first: once the hang-up is cleared, copy is null and stamina() must
        // not be reached.
        if (!course.alive() || !later.state<RoleRecord>().payStamina(hangUp.stamina(1))) return;
        report(later, {playRun(later, hangUp)});
        // Built after playRun, so the seconds left and the totals already count the run just
        // finished.
        later.send(Packet_S2C_HangUpNtf{hangUp.secondsLeft(), hangUp.money, hangUp.exp, hangUp.stamina(1)});
        awaitRun(later);
    });
}

void start(Session& session, const Packet_C2S_ReqHangUp& request) {
    InstanceHangUp& hangUp = session.state<InstanceHangUp>();
    if (hangUp.copy) return session.send(Packet_S2C_HangUpResult{HangUpStart::AlreadyRunning});
    const StoryCopyConfig& copy = g_copyConfig->story.at(request.instance_id);
    const RoleRecord& record = session.state<RoleRecord>();
    // The stamina must cover the whole order, but none is taken yet: 4 runs at 6 each need 24, and
    // awaitRun takes 6 as each run ends.
    if (record.stamina_cur + record.free_stamina < request.count * copyStaminaCost(copy))
        return session.send(Packet_S2C_HangUpResult{HangUpStart::NoStamina});

    hangUp = {.copy = &copy, .ordered = request.count, .course = std::make_unique<Owner>()};
    session.send(Packet_S2C_HangUpResult{HangUpStart::Started});
    awaitRun(session);
}

void stop(Session& session, const Packet_C2S_StopHangUp&) {
    // This also destroys the course, so a pending callback plays nothing. Finished runs keep their
    // rewards, which playRun granted at once.
    session.state<InstanceHangUp>() = {};
}

void accelerate(Session& session, const Packet_C2S_HangUpAcc&) {
    InstanceHangUp& hangUp = session.state<InstanceHangUp>();
    RoleRecord& record = session.state<RoleRecord>();
    const int price = floorToInt(accelerationPrice(hangUp.runsLeft()));
    // The null check guards stamina(), and gold is compared before stamina is paid, so a player
    // short of gold loses no stamina.
    if (!hangUp.copy || record.golds < price || !record.payStamina(hangUp.stamina(hangUp.runsLeft())) ||
        !record.payGold(price))
        return session.send(Packet_S2C_HangUpAccResult{.result = HangUpAcceleration::Refused});

    // Read before the loop, which brings runsLeft() down to 0.
    Packet_S2C_HangUpAccResult reply{.gold = price, .used_stamina = hangUp.stamina(hangUp.runsLeft())};
    Runs runs;
    while (hangUp.runsLeft() > 0) {
        const HangUpRewardRound& run = runs.emplace_back(playRun(session, hangUp));
        reply.money += run.money;
        reply.exp += run.exp;
    }
    // Clearing empties done and ends the pending wait; runs holds its own copies for the report.
    hangUp = {};
    report(session, runs);
    session.send(reply);
}

// Sends the totals, then the finished runs, and starts a full wait for the next run: time already
// waited towards it is not credited.
void resumeAtLogin(Session& session, const Packet_C2S_GetCompletedInstance&) {
    const InstanceHangUp& hangUp = session.state<InstanceHangUp>();
    if (!hangUp.copy) return;
    session.send(
        Packet_S2C_HangUpLoginNtf{{hangUp.copy->id, hangUp.ordered, hangUp.secondsLeft(), hangUp.money, hangUp.exp}});
    report(session, hangUp.done);
    awaitRun(session);
}

const Feature hangUp([](Sandbox& sandbox) {
    sandbox.on(start);
    sandbox.on(stop);
    sandbox.on(accelerate);
    sandbox.alsoOn(resumeAtLogin);
});

}  // namespace
}  // namespace ink::sandbox
