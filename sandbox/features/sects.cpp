// The sect trials: floors of guardians in two modes, the pass rewards, and the hang-up, which sweeps a passed sect
// on the clock and goes on while the player is away.
#include "game/formulas/sects.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <tuple>

#include "game/protocol/protocol_c2s_scene.h"
#include "game/protocol/protocol_c2s_sects.h"
#include "game/protocol/protocol_s2c_scene.h"
#include "game/protocol/protocol_s2c_sects.h"
#include "game/tables/xml_npc.h"
#include "game/tables/xml_sects.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/Fights.h"
#include "sandbox/Inventory.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

using Result = SceneResult;

/// The cost types of the scene service's deduction notice that the sandbox takes.
constexpr std::int8_t COST_GOLD = 1, COST_ITEMS = 8;
constexpr double RESET_GOLD = 10;
/// What each beaten guardian pays.
const ResourceReward GUARDIAN_REWARD{.money = 300, .exp = 40};

struct SectHangUp {
    int sect{}, difficulty{}, ordered{}, done{};
    double startedAt{};
    /// Ends the wait for the next sweep with the hang-up.
    std::unique_ptr<Owner> course = std::make_unique<Owner>();

    int left() const { return ordered - done; }
};

struct SectRuns {
    explicit SectRuns(Role& role) {
        if (!role.isVeteran()) return;
        // The first sect passed in both modes, the second part-way on its second floor.
        progress = {{1, 1, 0, SECT_NORMAL, 1, 1}, {1, 1, 0, SECT_HARD, 1, 1}, {2, 2, 1, SECT_NORMAL, 0, 1}};
        paid = {{2, SECT_NORMAL}};
    }

    RolePassInfo* find(int sect, int difficulty) {
        const auto found = std::ranges::find_if(
            progress, [&](const RolePassInfo& info) { return info.sect_id == sect && info.difficulty == difficulty; });
        return found == progress.end() ? nullptr : &*found;
    }
    RolePassInfo& at(int sect, int difficulty) {
        if (RolePassInfo* held = find(sect, difficulty)) return *held;
        return progress.emplace_back(RolePassInfo{sect, 1, 0, static_cast<std::int8_t>(difficulty), 0, 1});
    }
    bool isPassed(int sect, int difficulty) {
        const RolePassInfo* held = find(sect, difficulty);
        return held && held->passed == 1;
    }

    std::vector<RolePassInfo> progress;
    /// The runs whose keys are paid: from the first entry to the pass or the reset.
    std::set<std::pair<int, int>> paid;
    /// The floor the role stands on.
    std::optional<Packet_C2S_Subscene_Enter> inside;
    std::optional<SectHangUp> hangUp;
};

/// Who passed each sect first, by sect and difficulty: the scripted players hold the first sect. Each edition plays
/// on game servers of its own, and keeps its own.
struct FirstPasses {
    std::map<std::tuple<Edition, int, int>, SectsFirstPassInfo> held;
};

const SectFloor* floorOf(int sect, int floor) {
    const SectConfig* row = g_sectsConfig->list.find(sect);
    return row ? row->scene.find(floor) : nullptr;
}

int npcsOn(int sect, int floor, int difficulty) {
    const SectFloor* row = floorOf(sect, floor);
    const auto* npcs = row ? row->npcs.find(difficulty) : nullptr;
    return npcs ? npcs->size() : 0;
}

void deduct(Session& session, std::int8_t costType, int modelId, int num) {
    session.send(Packet_S2C_Scene_Dec_Resource{.costType = costType, .modelID = modelId, .num = num});
}

bool mayEnter(Session& session, int sect) {
    const SectConfig* row = g_sectsConfig->list.find(sect);
    return row && canChooseSect(*row, session.state<RoleRecord>().level,
                                session.state<SectRuns>().isPassed(sect - 1, SECT_NORMAL));
}

void query(Session& session, const Packet_C2S_Sects_Query&) {
    session.send(Packet_S2C_Sects_Query{session.state<SectRuns>().progress});
}

/// The fighter of the NPC table that a guardian of a floor is: the one of its name and battle model.
std::vector<int> guardianFighter(const SectNpc& guardian) {
    const std::string model = std::to_string(guardian.modelID);
    for (const auto& [id, fighter] : g_npcList) {
        if (fighter.name == guardian.name && fighter.modelID == model) return {id};
    }
    return {};
}

/// The guardian who ends a sect at a difficulty: the last of its last floor.
std::vector<int> lastGuardianOf(int sect, int difficulty) {
    const SectConfig* row = g_sectsConfig->list.find(sect);
    if (!row || row->scene.empty()) return {};
    const auto* npcs = std::prev(row->scene.end())->second.npcs.find(difficulty);
    return npcs && !npcs->empty() ? guardianFighter(std::prev(npcs->end())->second) : std::vector<int>{};
}

SectsFirstPassInfo scriptedPass(Session& session, int sect, int difficulty) {
    const FriendInfo passer = otherPlayers(session.edition).at(difficulty);
    const ReportID report = recordFight(
        session.role(), {.opponents = lastGuardianOf(sect, difficulty), .attacker = Rival{passer.charac_name}});
    return {sect,  static_cast<std::int8_t>(difficulty), passer.charac_name, passer.if_lvl, passer.innerForceRound,
            report};
}

void queryFirstPass(Session& session, const Packet_C2S_Sects_Query_Firstpass& request) {
    auto& passes = session.sandbox.state<FirstPasses>().held;
    const std::tuple key{session.edition, request.sect_id, static_cast<int>(request.difficulty)};
    if (request.sect_id == 1 && !passes.contains(key)) {
        passes[key] = scriptedPass(session, request.sect_id, request.difficulty);
    }
    const auto found = passes.find(key);
    SectsFirstPassInfo info = found != passes.end() ? found->second : SectsFirstPassInfo{};
    info.sect_id = request.sect_id;
    info.difficulty = request.difficulty;
    session.send(Packet_S2C_Sects_Query_Firstpass{info});
}

Result entry(Session& session, const Packet_C2S_Subscene_Enter& request) {
    SectRuns& runs = session.state<SectRuns>();
    const int sect = request.subscene_id, difficulty = request.difficulty;
    if (!floorOf(sect, request.floor_id) || (difficulty != SECT_NORMAL && difficulty != SECT_HARD)) {
        return Result::RET_SCENE_NO_SUCH_SCENE;
    }
    const SectConfig& row = g_sectsConfig->list.at(sect);
    if (session.state<RoleRecord>().level < row.level) return Result::RET_SCENE_LEVEL_LOW;
    if (!mayEnter(session, sect)) return Result::RET_SCENE_PREV_NOT_PASS;
    // The floors take no stamina, but a role that has none left may not go in.
    const RoleRecord& role = session.state<RoleRecord>();
    if (role.stamina_cur + role.free_stamina < 1) return Result::RET_SCENE_STAMINA_NOT_ENOUGH;

    RolePassInfo& record = runs.at(sect, difficulty);
    const bool clearedBelow =
        record.npc_idx == npcsOn(sect, record.floor_id, difficulty) && request.floor_id == record.floor_id + 1;
    if (request.floor_id > record.floor_id && !clearedBelow) return Result::RET_SCENE_PREV_NOT_PASS;
    if (!runs.paid.contains({sect, difficulty})) {
        const int keys = sectKeysPerRun(difficulty);
        if (!session.role().state<Inventory>().consumeModel(SECT_KEY_ITEM, keys))
            return Result::RET_SCENE_KEY_NOT_ENOUGH;
        deduct(session, COST_ITEMS, SECT_KEY_ITEM, keys);
        runs.paid.insert({sect, difficulty});
    }
    if (clearedBelow) record = {sect, request.floor_id, 0, record.difficulty, record.passed, record.has_reward};
    runs.inside = request;
    return Result::RET_SCENE_OK;
}

void enter(Session& session, const Packet_C2S_Subscene_Enter& request) {
    // Another scene, such as the mine battle, answers its own entries with `alsoOn`.
    if (request.scene_id != SCENE_SECT_TRIALS) return;
    session.send(Packet_S2C_Subscene_Enter{{entry(session, request), request.scene_id}});
}

/// A scene is entered with its floor; the bare entry names none.
void enterScene(Session& session, const Packet_C2S_Scene_Enter&) {
    session.send(Packet_S2C_Scene_Enter{{Result::RET_SCENE_NO_SUCH_SCENE, 0}});
}

/// The scripted players who have beaten a guardian, each with the report of the fight; none for a guardian that the
/// floor does not have.
void npcGuide(Session& session, const Packet_C2S_Sects_Get_Npc_Guide& request) {
    Packet_S2C_Sects_Get_Npc_Guide reply;
    const SectFloor* floor = floorOf(request.sect_id, request.floor_id);
    const auto* npcs = floor ? floor->npcs.find(request.difficulty) : nullptr;
    if (const SectNpc* guardian = npcs ? npcs->find(request.npc_id) : nullptr) {
        for (const FriendInfo& player : otherPlayers(session.edition)) {
            if (reply.entries.size() == MAX_REPORT_SIZE) break;
            const auto level = static_cast<std::int16_t>(player.lvl);
            const ReportID report = recordFight(session.role(), {.opponents = guardianFighter(*guardian),
                                                                 .attacker = Rival{player.charac_name, 0, player.lvl}});
            reply.entries.push_back({player.charac_name, level, report});
        }
    }
    session.send(reply);
}

void announceFirstPass(Session& session, int sect, int difficulty) {
    auto& passes = session.sandbox.state<FirstPasses>().held;
    const std::tuple key{session.edition, sect, difficulty};
    if (passes.contains(key)) return;
    const RoleRecord& record = session.state<RoleRecord>();
    const SectsFirstPassInfo info{
        sect, static_cast<std::int8_t>(difficulty), record.rolename, record.inner_force_lvl, record.inner_force_round,
        0};
    passes[key] = info;
    // The hard mode's first pass is told in the louder of the two wordings.
    const auto kind = difficulty == SECT_HARD ? SectsFirstPassKind::Broadcast : SectsFirstPassKind::Sect;
    session.send(Packet_S2C_Sects_Firstpass_Ntf{info, kind});
}

void fight(Session& session, const Packet_C2S_Scene_PK_Npc& request) {
    SectRuns& runs = session.state<SectRuns>();
    Packet_S2C_Scene_PK_Npc reply{.result = Result::RET_SCENE_PLAYER_NOT_INSIDE, .scene_id = request.scene_id};
    if (!runs.inside) return session.send(reply);
    const int sect = runs.inside->subscene_id, difficulty = runs.inside->difficulty;
    RolePassInfo& record = runs.at(sect, difficulty);
    const SectFloor* floor = floorOf(sect, record.floor_id);
    const auto* npcs = floor ? floor->npcs.find(difficulty) : nullptr;
    reply.result = Result::RET_SCENE_NPC_NOT_EXIST;
    if (!npcs || runs.inside->floor_id != record.floor_id || record.npc_idx >= npcs->size()) return session.send(reply);
    auto next = npcs->begin();
    std::advance(next, record.npc_idx);
    if (next->first != request.npc_idx) return session.send(reply);

    // The guardian on show is fought: the fight names and draws him as the floor does.
    reply = {.result = Result::RET_SCENE_OK,
             .pk_result = 1,
             .scene_id = request.scene_id,
             .report_id = recordWinnings(session, {.opponents = guardianFighter(next->second)}, GUARDIAN_REWARD)};
    reportTotalsAfterFight(session, GUARDIAN_REWARD.exp);
    ++record.npc_idx;
    const SectConfig& row = g_sectsConfig->list.at(sect);
    const bool lastFloor = !row.scene.contains(record.floor_id + 1);
    if (record.npc_idx == npcs->size() && lastFloor) {
        // The sect is passed: the run starts over, and its reward is due.
        record = {sect, 1, 0, record.difficulty, 1, 0};
        runs.paid.erase({sect, difficulty});
        runs.inside.reset();
        announceFirstPass(session, sect, difficulty);
    }
    session.send(reply);
}

void reset(Session& session, const Packet_C2S_Scene_Reset& request) {
    SectRuns& runs = session.state<SectRuns>();
    RolePassInfo* record = runs.find(request.subscene_id, request.difficulty);
    Result result = Result::RET_SCENE_ERROR;
    if (!record || (record->floor_id == 1 && record->npc_idx == 0)) {
        result = Result::RET_SCENE_NO_SUCH_SCENE;
    } else if (session.state<RoleRecord>().payGold(RESET_GOLD)) {
        *record = {record->sect_id, 1, 0, record->difficulty, 0, record->has_reward};
        runs.paid.erase({request.subscene_id, static_cast<int>(request.difficulty)});
        deduct(session, COST_GOLD, 0, static_cast<int>(RESET_GOLD));
        result = Result::RET_SCENE_OK;
    } else {
        result = Result::RET_SCENE_GOLD_NOT_ENOUGH;
    }
    session.send(Packet_S2C_Scene_Reset{{result, request.scene_id}});
}

void passReward(Session& session, const Packet_C2S_Scene_Get_PassReward& request) {
    RolePassInfo* record = session.state<SectRuns>().find(request.subscene_id, request.difficulty);
    if (!record || record->passed != 1 || record->has_reward != 0) {
        return session.send(Packet_S2C_Scene_Get_PassReward{{Result::RET_SCENE_HAS_REWARD, request.scene_id}});
    }
    record->has_reward = 1;
    const SectReward& reward = g_sectsConfig->list.at(request.subscene_id).rewards.at(request.difficulty);
    ResourceReward won{.money = reward.money, .antecedent = reward.antecedent};
    for (const ItemReward& item : reward.items) won.item.push_back(item);
    grantAndReport(session, won);
    session.send(Packet_S2C_Scene_Get_PassReward{{Result::RET_SCENE_OK, request.scene_id}});
}

/// One sweep: the money and experience of its guardians, and a key's worth of the sect's first reward item. What it
/// wins is added to `gathered` when one is given, to be granted and reported with the other sweeps' at once, and else
/// granted and reported now.
SceneHangupReward sweep(Session& session, SectHangUp& hangUp, ResourceReward* gathered = nullptr) {
    const int guardians = sectNpcCount(g_sectsConfig->list.at(hangUp.sect), hangUp.difficulty);
    SceneHangupReward won{.index = ++hangUp.done, .money = guardians * 100, .exp = guardians * 20};
    // The keys were counted at the start; the client takes them off as the server reports them.
    const int keys = sectKeysPerRun(hangUp.difficulty);
    if (session.role().state<Inventory>().consumeModel(SECT_KEY_ITEM, keys))
        deduct(session, COST_ITEMS, SECT_KEY_ITEM, keys);
    ResourceReward own{.money = static_cast<double>(won.money), .exp = won.exp};
    ResourceReward& booked = gathered ? *gathered : own;
    if (gathered) {
        booked.money += own.money;
        booked.exp += own.exp;
    }
    const SectReward& reward = g_sectsConfig->list.at(hangUp.sect).rewards.at(hangUp.difficulty);
    if (hangUp.done % 2 == 1 && !reward.items.empty()) {
        const ItemReward& item = *reward.items.begin();
        const auto same = std::ranges::find(booked.item, item.id, &ItemReward::id);
        if (same == booked.item.end()) {
            booked.item.push_back({.id = item.id, .count = 1});
        } else {
            ++same->count;
        }
        won.items.push_back({item.id, 1, static_cast<std::int16_t>(item.quality)});
    }
    if (!gathered) grantAndReport(session, own);
    return won;
}

void awaitSweep(Session& session) {
    std::optional<SectHangUp>& hangUp = session.state<SectRuns>().hangUp;
    if (!hangUp || hangUp->left() == 0) return;
    const double due = hangUp->startedAt + (hangUp->done + 1) * g_sectsConfig->batchTime;
    session.after(std::max(0.0, due - Clock::now()), [course = Witness(*hangUp->course)](Session& later) {
        std::optional<SectHangUp>& running = later.state<SectRuns>().hangUp;
        if (!course.alive() || !running) return;
        later.send(Packet_S2C_Scene_Hangup_DataNtf{SCENE_SECT_TRIALS, {sweep(later, *running)}});
        awaitSweep(later);
    });
}

void startHangUp(Session& session, const Packet_C2S_Scene_Hangup_Start& request) {
    SectRuns& runs = session.state<SectRuns>();
    const auto answer = [&](SceneHangUpStart result) {
        session.send(Packet_S2C_Scene_Hangup_Start{{result, request.scene_id}});
    };
    if (runs.hangUp) return answer(SceneHangUpStart::AlreadyRunning);
    const int keys = request.times * sectKeysPerRun(request.difficulty);
    if (request.times < 1 || !runs.isPassed(request.subscene_start, request.difficulty) ||
        session.role().state<Inventory>().countOf(SECT_KEY_ITEM) < keys) {
        return answer(SceneHangUpStart::KeysShort);
    }
    // The keys of each sweep go as it is played.
    runs.hangUp = SectHangUp{.sect = request.subscene_start,
                             .difficulty = request.difficulty,
                             .ordered = request.times,
                             .startedAt = Clock::now()};
    answer(SceneHangUpStart::Started);
    awaitSweep(session);
}

void stopHangUp(Session& session, const Packet_C2S_Scene_Hangup_Stop& request) {
    session.state<SectRuns>().hangUp.reset();
    session.send(Packet_S2C_Scene_Hangup_Stop{{Result::RET_SCENE_OK, request.scene_id}});
}

void finishAtOnce(Session& session, const Packet_C2S_Scene_Hangup_Acc& request) {
    std::optional<SectHangUp>& hangUp = session.state<SectRuns>().hangUp;
    const auto answer = [&](Result result) { session.send(Packet_S2C_Scene_Hangup_Acc{{result, request.scene_id}}); };
    if (!hangUp) return answer(Result::RET_SCENE_ERROR);
    const double secondsLeft = hangUp->startedAt + hangUp->ordered * g_sectsConfig->batchTime - Clock::now();
    const double price = sectHangUpFinishPrice(secondsLeft);
    if (!session.state<RoleRecord>().payGold(price)) return answer(Result::RET_SCENE_GOLD_NOT_ENOUGH);
    deduct(session, COST_GOLD, 0, floorToInt(price));
    // The sweeps left are booked as one reward, which is reported once.
    Packet_S2C_Scene_Hangup_DataNtf sweeps{SCENE_SECT_TRIALS};
    ResourceReward gathered;
    while (hangUp->left() > 0) sweeps.data.push_back(sweep(session, *hangUp, &gathered));
    hangUp.reset();
    grantAndReport(session, gathered);
    session.send(sweeps);
    answer(Result::RET_SCENE_OK);
}

/// The sweeps that fell due while the role was away are played now; one still under way is told and goes on.
void offlineHangUp(Session& session, const Packet_C2S_SECTS_OFFLINE_HANGUP_QUERY&) {
    std::optional<SectHangUp>& hangUp = session.state<SectRuns>().hangUp;
    if (!hangUp) return;
    hangUp->course = std::make_unique<Owner>();
    const int due =
        std::min(hangUp->ordered, floorToInt((Clock::now() - hangUp->startedAt) / g_sectsConfig->batchTime));
    // What fell due while the role was away is booked as one reward, which is reported once.
    ResourceReward gathered;
    const int before = hangUp->done;
    while (hangUp->done < due) sweep(session, *hangUp, &gathered);
    if (hangUp->done > before) grantAndReport(session, gathered);
    if (hangUp->left() == 0) {
        hangUp.reset();
        return;
    }
    // The scene is told first, then what of its hang-up is left.
    session.send(Packet_S2C_Scene_Offline_Hangup{SCENE_SECT_TRIALS});
    session.send(Packet_S2C_Scene_Offline_Hangup_Info{SCENE_SECT_TRIALS, hangUp->sect,
                                                      static_cast<std::int8_t>(hangUp->difficulty), hangUp->ordered,
                                                      hangUp->left()});
    awaitSweep(session);
}

const Feature sects([](Sandbox& sandbox) {
    sandbox.on(query);
    sandbox.on(queryFirstPass);
    sandbox.on(offlineHangUp);
    sandbox.on(enterScene);
    sandbox.on(enter);
    sandbox.on(npcGuide);
    sandbox.on(fight);
    sandbox.on(reset);
    sandbox.on(passReward);
    sandbox.on(startHangUp);
    sandbox.on(stopHangUp);
    sandbox.on(finishAtOnce);
});

}  // namespace
}  // namespace ink::sandbox
