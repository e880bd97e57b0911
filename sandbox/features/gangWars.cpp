#include "sandbox/GangWars.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "game/formulas/gangRules.h"
#include "game/protocol/protocol_c2s_citywar.h"
#include "game/protocol/protocol_c2s_treasure.h"
#include "game/protocol/protocol_c2s_wrestwar.h"
#include "game/protocol/protocol_s2c_wrestwar.h"
#include "game/tables/xml_citywar.h"
#include "game/tables/xml_treasure.h"
#include "platform/base/Clock.h"
#include "sandbox/Belongings.h"
#include "sandbox/Gangs.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {

namespace {

/// A scripted gang holds the first city, and another has applied to attack it two days from the start; the veteran's
/// gang holds the other, and a third gang's war on it starts a few minutes after the list is first asked for.
constexpr int HOLDING_GANG = 2, RIVAL_GANG = 3, BESIEGING_GANG = 4;
constexpr std::int64_t RIVAL_ATTACKS_IN = 2 * 24 * 3600 + 3600;
constexpr int SIEGE_STARTS_IN = 3 * 60;
/// An application's war starts this long after it; it gets ready ten minutes before and lasts half an hour.
constexpr int WAR_STARTS_IN = 30 * 60;
constexpr int READY_FOR = 10 * 60;
constexpr int FIGHT_FOR = 30 * 60;
constexpr int TREASURE_COUNT = 8;
/// The treasure that the veteran's gang holds from an earlier war.
constexpr int VETERAN_TREASURE = 1;
/// A rival gang has applied to attack this treasure, and no other gang may apply for it.
constexpr int RIVALS_TREASURE = 2;

/// The phases of a war, as the client numbers them.
enum WarPhase : std::int8_t { WAR_NONE, WAR_APPLYING, WAR_READY, WAR_FIGHTING, WAR_ENDED };
/// Holding a city takes this much off the mall's and the seller's prices.
constexpr int CITY_DISCOUNT = 5;

enum class ApplyRefusal : std::int8_t { NotChairman = 1, HoldsIt = 2, UnknownCity = 3, GangTooSmall = 16 };
/// A gang must have grown to this level to attack a city, as the gang rules' attack level says.
constexpr int CITY_GANG_LEVEL = 5;

/// Why a treasure application is refused; each has its tip.
enum TreasureRefusal : std::int8_t {
    TREASURE_APPLIED = 0,
    TREASURE_ALREADY_APPLIED = 1,
    TREASURE_NOT_CHAIRMAN = 2,
    TREASURE_NO_CITY = 3,
    TREASURE_HELD = 5,
    TREASURE_UNKNOWN = 6,
    TREASURE_ATTACKED_BY_RIVAL = 7,
};

struct CitySignUp {
    int gangId{};
    std::int64_t start{};
};

/// The sign-ups of every city, shared by every role.
struct CitySignUps {
    explicit CitySignUps(Sandbox&) {
        byCity[HELD_CITY].push_back({RIVAL_GANG, Clock::seconds() + RIVAL_ATTACKS_IN});
        byCity[VETERAN_CITY].push_back({BESIEGING_GANG, Clock::seconds() + SIEGE_STARTS_IN});
    }
    std::map<int, std::vector<CitySignUp>> byCity;
};

/// Where a sign-up's war stands on the clock; nothing once it has been fought.
std::optional<CampState> campStateOf(const CitySignUp& signUp) {
    const std::int64_t now = Clock::seconds();
    if (now < signUp.start - READY_FOR) return CampState::Applied;
    if (now < signUp.start) return CampState::Ready;
    if (now < signUp.start + FIGHT_FOR) return CampState::Fighting;
    return std::nullopt;
}

/// Where a war on a single field stands: when its fight starts once the gang has applied, its phase and when that
/// ends as the clock last had it, whether it is lost, whether its end is booked, and whether the reward of a win
/// waits.
struct FieldWarRun {
    std::optional<std::int64_t> startsAt;
    std::int8_t state = WAR_NONE;
    std::int64_t phaseEnds{};
    bool lost = false, wonBooked = false, rewardWaits = false;

    bool underWay() const { return state >= WAR_APPLYING && state <= WAR_FIGHTING; }
};

/// A role's wars: the rewards it has to claim, and the treasure war and the wrest war of its gang.
struct WarFront {
    explicit WarFront(Role& role) {
        if (!role.isVeteran()) return;
        // Of the war in which its gang took its city.
        const WarCityConfig& city = g_citywarXml->citys.at(VETERAN_CITY);
        cityRewards.push_back({city.attack_hp * 10, city.defence_hp});
        treasureHeld = VETERAN_TREASURE;
    }
    std::vector<CityReward> cityRewards;
    int treasureHeld{}, treasureApplied{};
    FieldWarRun treasure, wrest;
};

/// The reward of a won wrest war, in money and prestige.
constexpr int WREST_MONEY = 80'000, WREST_PRESTIGE = 800;

SandboxGang* ownGang(Session& session) {
    const RoleRecord& record = session.state<RoleRecord>();
    return record.iGangId == 0 ? nullptr : session.sandbox.state<GangWorld>().find(record.iGangId);
}

CityWarCamp campOf(Session& session, int gangId) {
    const SandboxGang* gang = session.sandbox.state<GangWorld>().find(gangId);
    return gang ? CityWarCamp{gangId, gang->name.in(session.edition)} : CityWarCamp{};
}

bool leads(const RoleRecord& record) {
    return record.gang_position == GANG_POSITION_CHAIRMAN || record.gang_position == GANG_POSITION_VICE_CHAIRMAN;
}

int secondsTo(std::int64_t when) {
    return static_cast<int>(std::max<std::int64_t>(when - Clock::seconds(), 0));
}

void tellCities(Session& session, const Packet_C2S_CityWarQuery&) {
    const int ownId = session.state<RoleRecord>().iGangId;
    Packet_S2C_CityWarQueryResult reply;
    for (const auto& [cityId, city] : g_citywarXml->citys) {
        CityWarListOfCity& listed = reply.city_info.emplace_back();
        listed.cityID = cityId;
        listed.camp = campOf(session, session.sandbox.state<CityHolders>().byCity[cityId]);
        for (const CitySignUp& signUp : session.sandbox.state<CitySignUps>().byCity[cityId]) {
            const std::optional<CampState> state = campStateOf(signUp);
            if (!state) continue;
            listed.camps.push_back({*state, static_cast<std::int32_t>(signUp.start), campOf(session, signUp.gangId)});
            if (ownId != 0 && signUp.gangId == ownId) {
                reply.apply_cityId = cityId;
                reply.start_time = static_cast<std::int32_t>(signUp.start);
            }
        }
        listed.apply_count = static_cast<std::int32_t>(listed.camps.size());
    }
    session.send(reply);
}

void playCityWar(Session& session, int cityId, int gangId);

void applyForCity(Session& session, const Packet_C2S_CityWarApply& request) {
    const RoleRecord& record = session.state<RoleRecord>();
    const auto refuse = [&](auto code) {
        session.send(Packet_S2C_CityWarApplyResult{request.cityID, CityWarApplyResult{static_cast<std::int8_t>(code)}});
    };
    if (!g_citywarXml->citys.contains(request.cityID)) return refuse(ApplyRefusal::UnknownCity);
    const SandboxGang* gang = ownGang(session);
    if (!gang || !leads(record)) return refuse(ApplyRefusal::NotChairman);
    if (gangLevelOf(gang->contris).level < CITY_GANG_LEVEL) return refuse(ApplyRefusal::GangTooSmall);
    auto& holders = session.sandbox.state<CityHolders>();
    auto& signUps = session.sandbox.state<CitySignUps>().byCity;
    const bool applied = std::ranges::any_of(signUps, [&](const auto& city) {
        return std::ranges::any_of(city.second, [&](const CitySignUp& s) { return s.gangId == record.iGangId; });
    });
    if (holders.cityOf(record.iGangId) != 0 || applied) return refuse(ApplyRefusal::HoldsIt);

    const std::int64_t start = Clock::seconds() + WAR_STARTS_IN;
    signUps[request.cityID].push_back({record.iGangId, start});
    session.send(Packet_S2C_CityWarApplyResult{request.cityID, CityWarApplyResult::Applied});
    session.send(
        Packet_S2C_CityWarApplyNtf{request.cityID, static_cast<std::int32_t>(start), campOf(session, record.iGangId)});
    playCityWar(session, request.cityID, record.iGangId);
}

CitySignUp* signUpOf(Session& session, int cityId, int gangId) {
    auto& signUps = session.sandbox.state<CitySignUps>().byCity[cityId];
    const auto found = std::ranges::find(signUps, gangId, &CitySignUp::gangId);
    return found == signUps.end() ? nullptr : &*found;
}

/// The war of an application on the clock: ready, started, and won by the attackers, with a reward to claim.
void playCityWar(Session& session, int cityId, int gangId) {
    const auto phase = [cityId, gangId](Session& later, CampState state, int countDown) {
        if (!signUpOf(later, cityId, gangId)) return;
        const CityWarPhase notice{cityId, campOf(later, gangId),
                                  campOf(later, later.sandbox.state<CityHolders>().byCity[cityId]), countDown};
        if (state == CampState::Ready) later.send(Packet_S2C_CityWarReadyNtf{notice});
        if (state == CampState::Fighting) later.send(Packet_S2C_CityWarStartNtf{notice});
    };
    session.afterForRole(WAR_STARTS_IN - READY_FOR,
                         [phase](Session& later) { phase(later, CampState::Ready, READY_FOR); });
    session.afterForRole(WAR_STARTS_IN, [phase](Session& later) { phase(later, CampState::Fighting, FIGHT_FOR); });
    session.afterForRole(WAR_STARTS_IN + FIGHT_FOR, [cityId, gangId](Session& later) {
        if (!signUpOf(later, cityId, gangId)) return;
        std::erase_if(later.sandbox.state<CitySignUps>().byCity[cityId],
                      [&](const CitySignUp& s) { return s.gangId == gangId; });
        int& holder = later.sandbox.state<CityHolders>().byCity[cityId];
        const CityWarCamp defence = campOf(later, holder);
        holder = gangId;
        const SandboxGang* gang = later.sandbox.state<GangWorld>().find(gangId);
        later.send(Packet_S2C_CityWarEndNtf{cityId, campOf(later, gangId), defence, CityWarOutcome::Taken,
                                            gang ? gang->flag.in(later.edition) : std::string()});
        const WarCityConfig& city = g_citywarXml->citys.at(cityId);
        later.state<WarFront>().cityRewards.push_back({city.attack_hp * 10, city.defence_hp});
    });
}

void tellCityRewards(Session& session, const Packet_C2S_CityWarQueryReward&) {
    session.send(Packet_S2C_CityWarQueryRewardResult{session.state<WarFront>().cityRewards});
}

void claimCityReward(Session& session, const Packet_C2S_CityWarRevReward&) {
    auto& rewards = session.state<WarFront>().cityRewards;
    RoleRecord& record = session.state<RoleRecord>();
    if (rewards.empty()) {
        return session.send(Packet_S2C_CityWarRevRewardResult{WarClaimResult::Failed, record.money, record.prestige});
    }
    grantReward(session, {.money = static_cast<double>(rewards.front().money), .prestige = rewards.front().prestige});
    rewards.erase(rewards.begin());
    session.send(Packet_S2C_CityWarRevRewardResult{WarClaimResult::Claimed, record.money, record.prestige});
}

void tellOwners(Session& session, const Packet_C2S_CityQueryOwner&) {
    Packet_S2C_CityQueryOwnerResult reply;
    for (const auto& [cityId, gangId] : session.sandbox.state<CityHolders>().byCity) {
        const SandboxGang* gang = session.sandbox.state<GangWorld>().find(gangId);
        if (gang) reply.citys.push_back({cityId, gang->flag.in(session.edition)});
    }
    session.send(reply);
}

void winTreasure(Session& session) {
    WarFront& front = session.state<WarFront>();
    front.treasureHeld = front.treasureApplied;
}

void winStronghold(Session& session) {
    session.state<RoleRecord>().gangCityID = VETERAN_STRONGHOLD;
}

/// A war on a single field as the clock has it, whether or not the session heard its notices, so that a player who
/// logs in again finds it where it stands: its apply phase runs out as the field opens, ten minutes before the fight,
/// which lasts half an hour and is won unless `lost` says so. Once a won war is over, `won` books what the win
/// brings, and its reward waits; a lost one brings nothing.
FieldWarRun& settled(Session& session, FieldWarRun WarFront::*run, void (*won)(Session&)) {
    FieldWarRun& war = session.state<WarFront>().*run;
    if (!war.startsAt) return war;
    const std::int64_t now = Clock::seconds(), start = *war.startsAt;
    if (now < start - READY_FOR) {
        war.state = WAR_APPLYING;
        war.phaseEnds = start - READY_FOR;
    } else if (now < start) {
        war.state = WAR_READY;
        war.phaseEnds = start;
    } else if (now < start + FIGHT_FOR) {
        war.state = WAR_FIGHTING;
        war.phaseEnds = start + FIGHT_FOR;
    } else {
        war.state = WAR_ENDED;
        war.phaseEnds = start + FIGHT_FOR;
        if (!std::exchange(war.wonBooked, true) && !war.lost) {
            war.rewardWaits = true;
            won(session);
        }
    }
    return war;
}

FieldWarRun& treasureRun(Session& session) {
    return settled(session, &WarFront::treasure, winTreasure);
}

FieldWarRun& wrestRun(Session& session) {
    return settled(session, &WarFront::wrest, winStronghold);
}

void tellTreasureWar(Session& session, const Packet_C2S_TreasureWarQuery&) {
    const FieldWarRun& war = treasureRun(session);
    const WarFront& front = session.state<WarFront>();
    session.send(Packet_S2C_TreasureWarQueryResult{WarQueryResult::Ok, front.treasureHeld, front.treasureApplied,
                                                   war.state, secondsTo(war.phaseEnds)});
}

/// Starts the war of an application, and tells its phases to the role as they come, whichever login it plays in.
template <typename Ready, typename Start, typename End>
void playFieldWar(Session& session, FieldWarRun WarFront::*run, FieldWarRun& (*runOf)(Session&), bool lost = false) {
    FieldWarRun& war = session.state<WarFront>().*run;
    war.startsAt = Clock::seconds() + WAR_STARTS_IN;
    war.lost = lost;
    war.wonBooked = false;
    runOf(session);
    session.afterForRole(WAR_STARTS_IN - READY_FOR, [runOf](Session& later) {
        runOf(later);
        later.send(Ready{{READY_FOR}});
    });
    session.afterForRole(WAR_STARTS_IN, [runOf](Session& later) {
        runOf(later);
        later.send(Start{{FIGHT_FOR}});
    });
    session.afterForRole(WAR_STARTS_IN + FIGHT_FOR, [runOf, lost](Session& later) {
        runOf(later);
        later.send(End{{lost ? WarOutcome::Lost : WarOutcome::Won}});
    });
}

void applyForTreasure(Session& session, const Packet_C2S_TreasureWarApply& request) {
    const RoleRecord& record = session.state<RoleRecord>();
    WarFront& front = session.state<WarFront>();
    const auto answer = [&](std::int8_t result) { session.send(Packet_S2C_TreasureWarApplyResult{result}); };
    if (request.id < 1 || request.id > TREASURE_COUNT) return answer(TREASURE_UNKNOWN);
    if (!ownGang(session) || record.gangCityID <= 0) return answer(TREASURE_NO_CITY);
    if (!leads(record)) return answer(TREASURE_NOT_CHAIRMAN);
    if (treasureRun(session).underWay()) return answer(TREASURE_ALREADY_APPLIED);
    if (request.id == front.treasureHeld) return answer(TREASURE_HELD);
    if (request.id == RIVALS_TREASURE) return answer(TREASURE_ATTACKED_BY_RIVAL);

    front.treasureApplied = request.id;
    answer(TREASURE_APPLIED);
    session.send(Packet_S2C_TreasureWarApplyNtf{request.id, WAR_STARTS_IN - READY_FOR});
    // The last treasure's guards are the strongest, and hold out against any gang.
    playFieldWar<Packet_S2C_TreasureWarReadyNtf, Packet_S2C_TreasureWarStartNtf, Packet_S2C_TreasureWarEndNtf>(
        session, &WarFront::treasure, treasureRun, request.id == TREASURE_COUNT);
}

/// The reward of a won treasure war: the guard's level in money, and contribution for the gang.
Packet_S2C_TreasureWarQueryRewardResult treasureReward(const WarFront& front) {
    if (!front.treasure.rewardWaits) return {};
    return {WarRewardState::Waiting, 1000 * (20 + 10 * front.treasureHeld), 10 * (20 + 10 * front.treasureHeld)};
}

void tellTreasureReward(Session& session, const Packet_C2S_TreasureWarQueryReward&) {
    treasureRun(session);
    session.send(treasureReward(session.state<WarFront>()));
}

void claimTreasureReward(Session& session, const Packet_C2S_TreasureWarRevReward&) {
    treasureRun(session);
    WarFront& front = session.state<WarFront>();
    RoleRecord& record = session.state<RoleRecord>();
    const auto reward = treasureReward(front);
    if (reward.result != WarRewardState::Waiting) {
        return session.send(Packet_S2C_TreasureWarRevRewardResult{WarClaimResult::Failed, record.money});
    }
    front.treasure.rewardWaits = false;
    grantReward(session, {.money = static_cast<double>(reward.money)});
    if (SandboxGang* gang = ownGang(session)) gang->contris += reward.gangContri;
    session.send(Packet_S2C_TreasureWarRevRewardResult{WarClaimResult::Claimed, record.money, reward.gangContri});
}

void tellWrestWar(Session& session, const Packet_C2S_WrestWarQuery&) {
    const FieldWarRun& wrest = wrestRun(session);
    session.send(Packet_S2C_WrestWarQueryResult{WarQueryResult::Ok, wrest.state, secondsTo(wrest.phaseEnds)});
}

Packet_S2C_WrestWarQueryRewardResult wrestReward(const WarFront& front) {
    if (!front.wrest.rewardWaits) return {};
    return {WarRewardState::Waiting, WREST_MONEY, WREST_PRESTIGE};
}

void tellWrestReward(Session& session, const Packet_C2S_WrestWarQueryReward&) {
    wrestRun(session);
    session.send(wrestReward(session.state<WarFront>()));
}

void claimWrestReward(Session& session, const Packet_C2S_WrestWarRevReward&) {
    wrestRun(session);
    WarFront& front = session.state<WarFront>();
    RoleRecord& record = session.state<RoleRecord>();
    const auto reward = wrestReward(front);
    if (reward.result != WarRewardState::Waiting) {
        return session.send(Packet_S2C_WrestWarRevRewardResult{WarClaimResult::Failed, record.money, record.prestige});
    }
    front.wrest.rewardWaits = false;
    grantReward(session, {.money = static_cast<double>(reward.money), .prestige = reward.prestige});
    session.send(Packet_S2C_WrestWarRevRewardResult{WarClaimResult::Claimed, record.money, record.prestige});
}

/// A gang that holds no stronghold may fight for it once it has grown to the third level, by its chairman's or vice
/// chairman's application; a win makes the stronghold its own.
void applyForWrest(Session& session, const Packet_C2S_WrestWarApply&) {
    constexpr int FORT_GANG_LEVEL = 3;
    RoleRecord& record = session.state<RoleRecord>();
    const SandboxGang* gang = ownGang(session);
    const bool fit = gang && leads(record) && record.gangCityID <= 0 && !wrestRun(session).underWay() &&
                     gangLevelOf(gang->contris).level >= FORT_GANG_LEVEL;
    session.send(Packet_S2C_WrestWarApplyResult{static_cast<std::int8_t>(fit ? 0 : 1)});
    if (!fit) return;
    session.send(Packet_S2C_WrestWarApplyNtf{{WAR_STARTS_IN - READY_FOR}});
    playFieldWar<Packet_S2C_WrestWarReadyNtf, Packet_S2C_WrestWarStartNtf, Packet_S2C_WrestWarEndNtf>(
        session, &WarFront::wrest, wrestRun);
}

const Feature gangWars([](Sandbox& sandbox) {
    sandbox.on(tellCities);
    sandbox.on(applyForCity);
    sandbox.on(tellCityRewards);
    sandbox.on(claimCityReward);
    sandbox.on(tellOwners);
    sandbox.on(tellTreasureWar);
    sandbox.on(applyForTreasure);
    sandbox.on(tellTreasureReward);
    sandbox.on(claimTreasureReward);
    sandbox.on(tellWrestWar);
    sandbox.on(tellWrestReward);
    sandbox.on(claimWrestReward);
    sandbox.on(applyForWrest);
});

}  // namespace

CityHolders::CityHolders(Sandbox&) {
    for (const auto& [cityId, city] : g_citywarXml->citys) byCity[cityId] = 0;
    byCity[HELD_CITY] = HOLDING_GANG;
    byCity[VETERAN_CITY] = VETERAN_GANG_ID;
}

int CityHolders::cityOf(int gangId) const {
    if (gangId == 0) return 0;
    for (const auto& [cityId, holder] : byCity) {
        if (holder == gangId) return cityId;
    }
    return 0;
}

int cityDiscountOf(Session& session) {
    const int gangId = session.state<RoleRecord>().iGangId;
    return session.sandbox.state<CityHolders>().cityOf(gangId) != 0 ? CITY_DISCOUNT : 0;
}

FieldWarPhase treasureWarPhase(Session& session) {
    const FieldWarRun& war = treasureRun(session);
    return {war.state, session.state<WarFront>().treasureApplied, war.phaseEnds, war.startsAt.value_or(0)};
}

FieldWarPhase wrestWarPhase(Session& session) {
    const FieldWarRun& wrest = wrestRun(session);
    return {.state = wrest.state, .phaseEnds = wrest.phaseEnds, .startsAt = wrest.startsAt.value_or(0)};
}

std::optional<CityFight> cityFightOf(Session& session, int cityId) {
    const int gangId = session.state<RoleRecord>().iGangId;
    if (gangId == 0) return std::nullopt;
    const int holder = session.sandbox.state<CityHolders>().byCity[cityId];
    for (const CitySignUp& signUp : session.sandbox.state<CitySignUps>().byCity[cityId]) {
        if (signUp.gangId != gangId && holder != gangId) continue;
        const std::int64_t now = Clock::seconds(), readyAt = signUp.start - READY_FOR,
                           endsAt = signUp.start + FIGHT_FOR;
        CityFight fight{.attacker = signUp.gangId, .holder = holder};
        if (now < readyAt)
            fight = {WAR_APPLYING, signUp.gangId, holder, readyAt};
        else if (now < signUp.start)
            fight = {WAR_READY, signUp.gangId, holder, signUp.start};
        else if (now < endsAt)
            fight = {WAR_FIGHTING, signUp.gangId, holder, endsAt};
        else
            fight = {WAR_ENDED, signUp.gangId, holder, endsAt};
        return fight;
    }
    return std::nullopt;
}

bool cityWarUnderWay(Session& session, int cityId) {
    const std::int64_t now = Clock::seconds();
    return std::ranges::any_of(session.sandbox.state<CitySignUps>().byCity[cityId], [now](const CitySignUp& signUp) {
        return signUp.start <= now && now < signUp.start + FIGHT_FOR;
    });
}

}  // namespace ink::sandbox
