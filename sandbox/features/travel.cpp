#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "game/formulas/travelBoard.h"
#include "game/formulas/unlocking.h"
#include "game/protocol/Chunks.h"
#include "game/protocol/protocol_c2s_travel.h"
#include "game/protocol/protocol_s2c_travel.h"
#include "game/protocol/protocol_s2c_util.h"
#include "game/tables/xml_travel.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/Fights.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Session.h"
#include "sandbox/Story.h"

namespace ink::sandbox {
namespace {

constexpr std::size_t CELLS_PER_PAGE = 8, ROWS_PER_PAGE = 4;
constexpr std::int8_t NO_FIGHT = -1, FOUGHT = 1;
constexpr int HOLDING_SECONDS = 3600, SEAT_SECONDS = 1800, MOVE_EVERY = 20;
/// A seat just taken may not be fought for until this has passed.
constexpr int SEAT_GUARD_SECONDS = 90;
/// The second seat starts guarded, so that a newcomer meets the wait; the first is open to a seizure.
constexpr int GUARDED_SEAT = 21;
/// Below the store's most, an action point comes back every so often, and the board is told of it.
constexpr int POINT_BACK_EVERY = 1800;
constexpr std::int8_t ROB_OWN_CODE = 14, NO_ACTION_POINTS = 3;
constexpr int DIG_CARD = 400720, ACTION_CARD = 400721, ROB_CARD = 400722;
constexpr TravelResult OK = TravelResult::Ok;
/// The kinds of the event log that the sandbox's board writes.
constexpr std::int8_t EVENT_RESOURCE = 1, EVENT_TREASURE = 2, EVENT_ENCOUNTER = 3, EVENT_GOODS_TAKEN = 4,
                      EVENT_GOODS_DELIVERED = 5, EVENT_SEAT_TAKEN = 10, EVENT_INN_BOUGHT = 16, EVENT_DUG = 19,
                      EVENT_SEAT_PAID = 20, EVENT_TOLL_TAKEN = 22;

/// Tells the client the purse after a payment.
void reportPurse(Session& session) {
    const RoleRecord& role = session.state<RoleRecord>();
    session.send(Packet_S2C_RoleStatusNtf{role.money, floorToInt(role.golds)});
}

TravelResult refusal(std::int8_t code) {
    return static_cast<TravelResult>(code);
}

/// Another player on the board, who walks it and escorts or robs on the way.
struct Traveller {
    GridPlayer row;
    int gridId = 1;
};

/// The traveller who carries no goods of his own and robs the escorts whom he catches up with, walking so many cells
/// at a time where the others walk one.
constexpr std::size_t ROBBER = 1;
constexpr int ROBBER_STRIDE = 3;
constexpr std::size_t ROBBED_EARLIER = 4;
/// The first of the others, who starts by the board's first cell, has left the game with his goods: whoever robs him
/// takes them without a fight, and there is nothing to replay.
constexpr std::size_t AWAY = 0;

/// A robbed escort loses the goods, and nobody may rob that player again on the same day.
void markRobbed(GridPlayer& row) {
    row.status.set(TravelStatus::ESCORTING, false);
    row.status.set(TravelStatus::ROB_REFUSED, true);
}

/// The role's board. The veteran is part-way along, escorting, with an inn held and the event log filled; the new
/// role starts at cell 1 with a full store of action points.
struct TravelBoard {
    explicit TravelBoard(Role& role) {
        const bool veteran = role.isVeteran();
        ownName = role.state<RoleRecord>().rolename;
        ownInnerForce = {role.state<RoleRecord>().inner_force_lvl, role.state<RoleRecord>().inner_force_round};
        own = {.current_action_points = static_cast<std::int8_t>(veteran ? 6 : g_travel->maxActionPoints),
               .current_grid_id = static_cast<std::int8_t>(veteran ? 4 : 1),
               // The veteran has also asked to be asked before fighting for a seat.
               .status = {static_cast<std::int16_t>(
                   veteran ? TravelStatus::ESCORTING | TravelStatus::ASK_BEFORE_SEAT_FIGHT : 0)},
               .current_buy_action_times = static_cast<std::int16_t>(veteran ? 2 : 0)};
        const std::vector<FriendInfo> others = otherPlayers(role.edition);
        for (std::size_t index = 0; index < std::min<std::size_t>(others.size(), 8); ++index) {
            const FriendInfo& other = others[index];
            std::int16_t status = index % 3 == 0 ? TravelStatus::ESCORTING : 0;
            if (index == 3) status |= TravelStatus::ROB_PROTECTED;
            // One has been robbed already today, and may not be robbed again until tomorrow.
            if (index == ROBBED_EARLIER) status |= TravelStatus::ROB_REFUSED;
            travellers.push_back({.row = {.name = other.charac_name,
                                          .charac_id = other.charac_id,
                                          .innerForceLvl = other.if_lvl,
                                          .innerForceRound = other.innerForceRound,
                                          .status = {status}},
                                  .gridId = 1 + static_cast<int>(index * 3) % travelLastGridId()});
        }
        for (const auto& [gridId, grid] : enumerate()) cells[gridId] = initialCell(gridId, grid, veteran);
        for (const auto& [gridId, cell] : cells) heldSince[gridId] = Clock::now();
        if (veteran) {
            events.push_back({.time = 1'700'000'000, .grid_id = 1, .type = 1, .res = TravelResource{.money = 5000}});
            // The inn that the veteran holds: bought at its first price, and since passed by another, who paid
            // the toll that the board charges.
            const int inn = firstInn();
            const TravelGrid* innGrid = travelGrid(inn);
            events.push_back({.time = 1'700'000'600,
                              .grid_id = static_cast<std::int8_t>(inn),
                              .type = EVENT_INN_BOUGHT,
                              .inn = TravelInn{.buyMoney = static_cast<std::int32_t>(g_travel->innBuyCost)}});
            events.push_back(
                {.time = 1'700'000'900,
                 .grid_id = static_cast<std::int8_t>(inn),
                 .type = EVENT_TOLL_TAKEN,
                 .player = TravelPlayer{travellers.at(1).row.name, travellers.at(1).row.innerForceLvl},
                 .inn = TravelInn{.passMoney = innGrid && innGrid->obj ? floorToInt(innGrid->obj->innTax) : 0}});
            // The robbery's replay ends on the money that the line says it took.
            const Traveller& robbed = travellers.at(3);
            constexpr int ROBBED_MONEY = 30000;
            events.push_back(
                {.time = 1'700'001'200,
                 .grid_id = 10,
                 .type = 8,
                 .res = TravelResource{.money = ROBBED_MONEY, .ant = 20},
                 .player = TravelPlayer{robbed.row.name, robbed.row.innerForceLvl},
                 .report = TravelFightReport{
                     .fightResult = 1,
                     .fightReport = recordFight(role, {.rival = Rival{robbed.row.name}, .money = ROBBED_MONEY})}});
        }
    }

    static std::vector<std::pair<int, const TravelGrid*>> enumerate() {
        std::vector<std::pair<int, const TravelGrid*>> all;
        for (int gridId = 1; gridId < travelLastGridId(); ++gridId) all.emplace_back(gridId, travelGrid(gridId));
        return all;
    }

    GridInfo initialCell(int gridId, const TravelGrid* grid, bool veteran) const {
        GridInfo cell{.grid_id = static_cast<std::int8_t>(gridId)};
        switch (static_cast<TravelCell>(grid->type)) {
            case TravelCell::GRID_MEDITATION: {
                cell.meditation_info = MeditationInfo{};
                const Traveller& holder = travellers.at(2);
                const ScriptedPlayer* figure = findScripted(holder.row.charac_id);
                // The holder of the open seat has paid to double it, which every passer-by sees; the holder sits
                // in the figure of his own hero.
                if (gridId % 2 == 1) {
                    cell.meditation_info =
                        MeditationInfo{.name = holder.row.name,
                                       .hero = figure ? figure->heroId : 0,
                                       .innerForceLvl = holder.row.innerForceLvl,
                                       .innerForceRound = holder.row.innerForceRound,
                                       .leftTime = SEAT_SECONDS,
                                       .atkCDLeftTime = gridId == GUARDED_SEAT ? SEAT_GUARD_SECONDS : 0,
                                       .rate = static_cast<std::int8_t>(gridId == GUARDED_SEAT ? 1 : 2)};
                }
                break;
            }
            case TravelCell::GRID_BOSS:
                cell.boss_info = BossInfo{.allDeadPlayerCnt = 3, .bloodRate = 80, .boss_id = 1};
                break;
            case TravelCell::GRID_INN:
                cell.inn_info = InnInfo{.buyCost = static_cast<std::int32_t>(g_travel->innBuyCost)};
                // The veteran holds the first inn, and another player the others.
                if (veteran) {
                    const bool own = gridId == firstInn();
                    const Traveller& holder = travellers.at(1);
                    cell.inn_info->name = own ? ownName : holder.row.name;
                    cell.inn_info->innerForceLvl = own ? ownInnerForce.first : holder.row.innerForceLvl;
                    cell.inn_info->innerForceRound = own ? ownInnerForce.second : holder.row.innerForceRound;
                    cell.inn_info->leftTime = HOLDING_SECONDS;
                }
                break;
            default: break;
        }
        return cell;
    }

    /// Adds a line to the event log, which keeps the newest as many as the rules table lets it hold.
    void note(TravelEventInfo event) {
        events.push_back(std::move(event));
        const auto most = static_cast<std::size_t>(std::max(0, g_travel->maxEventsNum));
        if (events.size() > most) events.erase(events.begin(), events.end() - static_cast<std::ptrdiff_t>(most));
    }

    static int firstInn() {
        for (const auto& [gridId, grid] : enumerate()) {
            if (static_cast<TravelCell>(grid->type) == TravelCell::GRID_INN) return gridId;
        }
        return 0;
    }

    std::string ownName;
    /// The role's inner force as the board was set up: its level and round.
    std::pair<std::int16_t, std::int32_t> ownInnerForce;
    TravelRoleInfo own;
    std::map<int, GridInfo> cells;
    /// When each seat or inn was last taken: its time left runs down from then.
    std::map<int, double> heldSince;
    std::vector<Traveller> travellers;
    std::vector<TravelEventInfo> events;
    std::optional<int> destination;
    bool inBoard = false;
    bool othersWalk = false;
    bool pointsComeBack = false;
};

/// What a payment of the board gave, as its event log tells it: the parts that were paid, and no others.
TravelResource gainsOf(const ResourceReward& reward) {
    TravelResource gains;
    const auto paid = [](std::optional<std::int32_t>& part, double amount) {
        if (amount != 0) part = floorToInt(amount);
    };
    paid(gains.money, reward.money);
    paid(gains.gold, reward.gold);
    paid(gains.ant, reward.antecedent);
    paid(gains.prestige, reward.prestige);
    paid(gains.xiuwei, reward.xiuwei);
    paid(gains.exp, reward.exp);
    paid(gains.gangContris, reward.gangcontris);
    if (!reward.item.empty()) {
        gains.items.emplace();
        for (const ItemReward& item : reward.item) gains.items->push_back({item.id, item.quality, item.count});
    }
    return gains;
}

/// Notes in the role's event log what has just happened on the cell the role stands on.
void logEvent(TravelBoard& board, std::int8_t type, std::optional<TravelResource> gains = {},
              std::optional<TravelInn> inn = {}) {
    board.note({.time = static_cast<std::int32_t>(Clock::seconds()),
                .grid_id = board.own.current_grid_id,
                .type = type,
                .res = std::move(gains),
                .inn = inn});
}

/// Pays the first reward of a list and notes it in the log as an event of `type`.
void payAndLog(Session& session, const TravelRewardList* rewards, std::int8_t type) {
    if (rewards == nullptr || rewards->reward.empty()) return;
    const ResourceReward& reward = *rewards->reward.begin();
    grantAndReport(session, reward);
    logEvent(session.state<TravelBoard>(), type, gainsOf(reward));
}

TravelCell typeOf(int gridId) {
    const TravelGrid* grid = travelGrid(gridId);
    return grid ? static_cast<TravelCell>(grid->type) : TravelCell::GRID_NULL;
}

/// A cell as it stands now, its holding's time run down since it was taken.
GridInfo asNow(const TravelBoard& board, GridInfo cell) {
    const auto since = board.heldSince.find(cell.grid_id);
    const int held = since == board.heldSince.end() ? 0 : floorToInt(Clock::now() - since->second);
    if (cell.meditation_info && !cell.meditation_info->name.empty()) {
        // A seat whose time has run out is free again.
        if (held >= SEAT_SECONDS) {
            cell.meditation_info = MeditationInfo{};
            return cell;
        }
        cell.meditation_info->leftTime = std::max(0, SEAT_SECONDS - held);
        if (cell.meditation_info->atkCDLeftTime > 0) {
            cell.meditation_info->atkCDLeftTime = std::max(0, SEAT_GUARD_SECONDS - held);
        }
    }
    if (cell.inn_info && !cell.inn_info->name.empty()) cell.inn_info->leftTime = std::max(0, HOLDING_SECONDS - held);
    return cell;
}

/// Gives back one action point while the store is below its most, and tells the board; on the board or off it.
void givePointBack(Session& session) {
    TravelBoard& board = session.state<TravelBoard>();
    session.after(POINT_BACK_EVERY, givePointBack);
    if (board.own.current_action_points >= g_travel->maxActionPoints) return;
    board.own.current_action_points += 1;
    session.send(Packet_S2C_Travel_RoleUpdateNtf{board.own.current_action_points});
}

/// The board lets in only a role that has come far enough for it.
void enter(Session& session, const Packet_C2S_EnterTravel&) {
    const RoleProgress progress{session.state<RoleRecord>().level, session.state<StoryPlace>().position()};
    if (!isFunctionOpen(GameFunction::Travel, progress)) return session.send(Packet_S2C_Travel_Enter{refusal(1)});
    session.state<TravelBoard>().inBoard = true;
    session.send(Packet_S2C_Travel_Enter{OK});
}

/// A walk under way ends on the board: the role may leave once it has arrived.
void leave(Session& session, const Packet_C2S_ExitTravel&) {
    TravelBoard& board = session.state<TravelBoard>();
    if (board.destination) return session.send(Packet_S2C_Travel_Leave{refusal(1)});
    board.inBoard = false;
    session.send(Packet_S2C_Travel_Leave{OK});
}

void info(Session& session, const Packet_C2S_TravelInfo&) {
    session.send(Packet_S2C_Travel_GetTravelInfo{session.state<TravelBoard>().own});
}

void cellsOf(Session& session, const Packet_C2S_Travel_GetGridInfo& request) {
    const TravelBoard& board = session.state<TravelBoard>();
    Packet_S2C_Travel_GetGridsInfo whole;
    for (const auto& [gridId, cell] : board.cells) {
        if (gridId >= request.start_id && gridId <= request.end_id) whole.info.push_back(asNow(board, cell));
    }
    for (const auto& page : cutIntoPages(whole, &Packet_S2C_Travel_GetGridsInfo::info, CELLS_PER_PAGE)) {
        session.send(page);
    }
}

void playersOf(Session& session, const Packet_C2S_Travel_GetGridPlayers& request) {
    const TravelBoard& board = session.state<TravelBoard>();
    Packet_S2C_Travel_GetGridPlayers whole;
    for (const Traveller& other : board.travellers) {
        if (other.gridId == request.grid_id) whole.info.push_back(other.row);
    }
    if (board.own.current_grid_id == request.grid_id) {
        const RoleRecord& record = session.state<RoleRecord>();
        whole.info.push_back({.name = record.rolename,
                              .charac_id = record.roleid,
                              .innerForceLvl = record.inner_force_lvl,
                              .innerForceRound = record.inner_force_round,
                              .status = board.own.status});
    }
    for (const auto& page : cutIntoPages(whole, &Packet_S2C_Travel_GetGridPlayers::info, ROWS_PER_PAGE)) {
        session.send(page);
    }
}

/// The news of a robbery, which names the robber and links the fight.
Packet_S2C_Travel_RobGoodsNtf robberyNotice(const GridPlayer& robber, const ReportID& fight) {
    return {.name = robber.name,
            .innerForceLvl = robber.innerForceLvl,
            .innerForceRound = robber.innerForceRound,
            .fight_report = fight};
}

/// The others take a step now and then; an escort that reaches the goods' end finishes. The robber robs the first
/// unguarded escort on a cell that he walks onto, and only then does the world hear of a robbery.
void moveOthers(Session& session) {
    TravelBoard& board = session.state<TravelBoard>();
    // Off the board they wait, and start again when the player next looks at it.
    if (!board.inBoard) {
        board.othersWalk = false;
        return;
    }
    std::vector<int> robbersWay;
    for (std::size_t index = 0; index < board.travellers.size(); ++index) {
        Traveller& other = board.travellers[index];
        const bool robber = index == ROBBER;
        for (int step = 0; step < (robber ? ROBBER_STRIDE : 1); ++step) {
            other.gridId = other.gridId % (travelLastGridId() - 1) + 1;
            if (robber) {
                robbersWay.push_back(other.gridId);
                continue;
            }
            if (typeOf(other.gridId) == TravelCell::GRID_GOODS_START)
                other.row.status.set(TravelStatus::ESCORTING, true);
            if (typeOf(other.gridId) == TravelCell::GRID_GOODS_END)
                other.row.status.set(TravelStatus::ESCORTING, false);
        }
    }
    session.after(MOVE_EVERY, moveOthers);
    if (robbersWay.empty()) return;
    const auto robbed = std::ranges::find_if(board.travellers, [&](const Traveller& other) {
        return other.row.status.has(TravelStatus::ESCORTING) && !other.row.status.has(TravelStatus::ROB_PROTECTED) &&
               !other.row.status.has(TravelStatus::ROB_REFUSED) &&
               std::ranges::find(robbersWay, other.gridId) != robbersWay.end();
    });
    if (robbed == board.travellers.end()) return;
    markRobbed(robbed->row);
    const GridPlayer& robber = board.travellers.at(ROBBER).row;
    // The world of the board's others is the role's own, so the news of their robberies is his alone.
    const bool away = robbed == board.travellers.begin() + static_cast<std::ptrdiff_t>(AWAY);
    session.send(robberyNotice(robber, away ? ReportID{}
                                            : recordFight(session.role(), {.rival = Rival{robbed->row.name},
                                                                           .attacker = Rival{robber.name}})));
}

GridInfo* currentCell(TravelBoard& board) {
    const auto found = board.cells.find(board.own.current_grid_id);
    return found == board.cells.end() ? nullptr : &found->second;
}

void dice(Session& session, const Packet_C2S_Travel_Dice& request) {
    TravelBoard& board = session.state<TravelBoard>();
    if (request.dice_type < 0 || request.dice_type > 6) return session.send(Packet_S2C_Travel_Dice{refusal(1)});
    if (board.own.current_action_points <= 0) return session.send(Packet_S2C_Travel_Dice{refusal(NO_ACTION_POINTS)});
    if (request.dice_type != 0 && !session.state<RoleRecord>().payGold(g_travel->resetActionCost)) {
        return session.send(Packet_S2C_Travel_Dice{refusal(2)});
    }
    // The throw is scripted: the new role lands on each kind of cell in turn.
    const std::int8_t point =
        request.dice_type != 0 ? request.dice_type : static_cast<std::int8_t>(1 + board.own.current_grid_id % 3);
    board.own.current_dice_point = point;
    board.own.current_action_points -= 1;
    if (request.dice_type != 0) reportPurse(session);
    session.send(Packet_S2C_Travel_Dice{OK, point});
    countSideTask(session, SideTaskType::Travel);
}

void begin(Session& session, const Packet_C2S_Travel_BeginAction&) {
    TravelBoard& board = session.state<TravelBoard>();
    if (board.own.current_dice_point == 0) return session.send(Packet_S2C_Travel_BeginAction{refusal(1)});
    const int destination = std::min(board.own.current_grid_id + board.own.current_dice_point, travelLastGridId());
    board.destination = destination;
    session.send(Packet_S2C_Travel_BeginAction{OK, static_cast<std::int8_t>(destination)});
}

void arrive(Session& session, const Packet_C2S_Travel_ArriveDest&) {
    TravelBoard& board = session.state<TravelBoard>();
    if (!board.destination)
        return session.send(Packet_S2C_Travel_ArriveDst{refusal(1), board.own.current_action_points});
    board.own.current_grid_id = static_cast<std::int8_t>(*std::exchange(board.destination, std::nullopt));
    board.own.current_dice_point = 0;
    board.own.operate_num = 0;
    if (typeOf(board.own.current_grid_id) == TravelCell::GRID_GOODS_END &&
        board.own.status.has(TravelStatus::ESCORTING)) {
        board.own.status.set(TravelStatus::ESCORTING, false);
        // The goods' end pays for the goods delivered, as the board's rules promise: the first of its rewards.
        const TravelGrid* grid = travelGrid(board.own.current_grid_id);
        payAndLog(session, grid ? g_travel->rewards.find(grid->rewardsId) : nullptr, EVENT_GOODS_DELIVERED);
        session.send(Packet_S2C_Travel_GoodsEndNtf{});
    }
    // A resource cell hands out a rob card, and another's inn takes the toll that the board tells of.
    if (typeOf(board.own.current_grid_id) == TravelCell::GRID_RESOURCE) {
        giveItem(session, ROB_CARD);
        logEvent(board, EVENT_RESOURCE,
                 TravelResource{.items = CountedList<std::int16_t, TravelItemGain>{{.id = ROB_CARD, .count = 1}}});
    }
    if (const GridInfo* cell = currentCell(board);
        cell && cell->inn_info && !cell->inn_info->name.empty() && cell->inn_info->name != board.ownName) {
        const TravelGrid* grid = travelGrid(cell->grid_id);
        if (grid && grid->obj && session.state<RoleRecord>().payMoney(grid->obj->innTax)) reportPurse(session);
    }
    session.send(Packet_S2C_Travel_ArriveDst{OK, board.own.current_action_points});
}

void addActionPoints(Session& session, const Packet_C2S_Travel_AddActionPoint& request) {
    TravelBoard& board = session.state<TravelBoard>();
    const bool withCard = request.add_action_type == TravelActionPurchase::Card;
    if (withCard ? !takeItem(session, ACTION_CARD)
                 : !session.state<RoleRecord>().payGold(travelActionPointPrice(board.own.current_buy_action_times))) {
        return session.send(Packet_S2C_Travel_AddActionPoint{refusal(2), board.own.current_action_points});
    }
    // Only gold steps the price.
    if (!withCard) {
        board.own.current_buy_action_times += 1;
        reportPurse(session);
    }
    board.own.current_action_points = static_cast<std::int8_t>(std::min(board.own.current_action_points + 5, 127));
    session.send(Packet_S2C_Travel_AddActionPoint{OK, board.own.current_action_points});
}

void reward(Session& session, const Packet_C2S_Travel_GetGridReward& request) {
    TravelBoard& board = session.state<TravelBoard>();
    const TravelCell here = typeOf(board.own.current_grid_id);
    if (static_cast<TravelCell>(request.reward_type) != here || board.own.operate_num > 0) {
        return session.send(Packet_S2C_Travel_GetGridReward{refusal(1)});
    }
    board.own.operate_num += 1;
    // The cell pays the first of its rewards: an encounter's travel money, a treasure's box.
    const TravelGrid* grid = travelGrid(board.own.current_grid_id);
    payAndLog(session, grid ? g_travel->rewards.find(grid->rewardsId) : nullptr,
              here == TravelCell::GRID_TREASURE ? EVENT_TREASURE : EVENT_ENCOUNTER);
    session.send(Packet_S2C_Travel_GetGridReward{OK});
}

/// Pays the yield of interval `interval` of the seat of cell `gridId` taken at `takenAt`, while the role still holds
/// it: the cell's antecedents, doubled on a doubled seat. A seat lost or taken anew since pays no more of this
/// holding.
/// How often a held seat pays its yield, as the rules table gives it in minutes, for as long as its time runs.
int seatPaysEvery() {
    return g_travel->meditationRewardInterval * 60;
}

void paySeat(Session& session, std::int8_t gridId, double takenAt, int interval) {
    TravelBoard& board = session.state<TravelBoard>();
    const auto cell = board.cells.find(gridId);
    const TravelGrid* grid = travelGrid(gridId);
    if (cell == board.cells.end() || !cell->second.meditation_info || grid == nullptr ||
        board.heldSince[gridId] != takenAt || interval * seatPaysEvery() > SEAT_SECONDS) {
        return;
    }
    const MeditationInfo& seat = *cell->second.meditation_info;
    if (seat.name != session.state<RoleRecord>().rolename) return;
    const ResourceReward yield{.antecedent = meditationReward(*grid) * seat.rate};
    grantAndReport(session, yield);
    board.note({.time = static_cast<std::int32_t>(Clock::seconds()),
                .grid_id = gridId,
                .type = EVENT_SEAT_PAID,
                .res = gainsOf(yield)});
}

void meditate(Session& session, const Packet_C2S_Travel_Meditation&) {
    TravelBoard& board = session.state<TravelBoard>();
    GridInfo* cell = currentCell(board);
    if (cell == nullptr || !cell->meditation_info) return session.send(Packet_S2C_Travel_Meditation{refusal(1)});
    MeditationInfo& seat = *cell->meditation_info;
    // The guard runs down from the seizure, whatever the client last saw of it.
    if (asNow(board, *cell).meditation_info->atkCDLeftTime > 0) {
        return session.send(Packet_S2C_Travel_Meditation{TravelResult::SeatNotFree, NO_FIGHT});
    }
    Packet_S2C_Travel_Meditation reply{OK, NO_FIGHT};
    if (!asNow(board, *cell).meditation_info->name.empty()) {
        reply.fight_result = FOUGHT;
        // The holder fights in the figure he sits in, with the inner force that the seat shows.
        reply.fight_report = recordFight(session.role(), {.rival = Rival{.name = seat.name,
                                                                         .heroId = seat.hero,
                                                                         .innerForceLevel = seat.innerForceLvl,
                                                                         .innerForceRound = seat.innerForceRound}});
    }
    const RoleRecord& record = session.state<RoleRecord>();
    seat = {.name = record.rolename,
            .hero = record.hero_id,
            .innerForceLvl = record.inner_force_lvl,
            .innerForceRound = record.inner_force_round,
            .leftTime = SEAT_SECONDS,
            .atkCDLeftTime = SEAT_GUARD_SECONDS,
            .rate = 1};
    board.heldSince[cell->grid_id] = Clock::now();
    // Each interval is paid for itself, so that one missed while the role was away leaves the others standing.
    for (int interval = 1; interval * seatPaysEvery() <= SEAT_SECONDS; ++interval) {
        session.afterForRole(interval * seatPaysEvery(),
                             [gridId = cell->grid_id, takenAt = board.heldSince[cell->grid_id],
                              interval](Session& later) { paySeat(later, gridId, takenAt, interval); });
    }
    logEvent(board, EVENT_SEAT_TAKEN);
    session.send(reply);
    session.send(Packet_S2C_Travel_UpdateGridsInfo{asNow(board, *cell)});
    session.send(Packet_S2C_Travel_MeditationNtf{.name = record.rolename,
                                                 .innerForceLvl = record.inner_force_lvl,
                                                 .innerForceRound = record.inner_force_round,
                                                 .meditation_report = reply.fight_report.value_or(0)});
}

void doubleSeat(Session& session, const Packet_C2S_Travel_DoubleMeditation&) {
    TravelBoard& board = session.state<TravelBoard>();
    GridInfo* cell = currentCell(board);
    const bool holds = cell && cell->meditation_info &&
                       asNow(board, *cell).meditation_info->name == session.state<RoleRecord>().rolename;
    if (!holds || !session.state<RoleRecord>().payGold(g_travel->meditationDoubleCost)) {
        return session.send(Packet_S2C_Travel_DoubleMeditationReward{refusal(1)});
    }
    cell->meditation_info->rate = 2;
    reportPurse(session);
    session.send(Packet_S2C_Travel_DoubleMeditationReward{OK});
    session.send(Packet_S2C_Travel_UpdateGridsInfo{asNow(board, *cell)});
}

void acceptGoods(Session& session, const Packet_C2S_Travel_AcceptGoods&) {
    TravelBoard& board = session.state<TravelBoard>();
    if (board.own.status.has(TravelStatus::ESCORTING)) return session.send(Packet_S2C_Travel_AcceptGoods{refusal(1)});
    board.own.status.set(TravelStatus::ESCORTING, true);
    logEvent(board, EVENT_GOODS_TAKEN);
    session.send(Packet_S2C_Travel_AcceptGoods{OK});
}

void rob(Session& session, const Packet_C2S_Travel_RobGoods& request) {
    TravelBoard& board = session.state<TravelBoard>();
    const auto target =
        std::ranges::find(board.travellers, request.player, [](const Traveller& other) { return other.row.charac_id; });
    if (target == board.travellers.end() || target->gridId != board.own.current_grid_id ||
        !target->row.status.has(TravelStatus::ESCORTING)) {
        return session.send(Packet_S2C_Travel_RobGoods{refusal(1)});
    }
    if (target->row.status.has(TravelStatus::ROB_PROTECTED))
        return session.send(Packet_S2C_Travel_RobGoods{refusal(ROB_OWN_CODE)});
    if (target->row.status.has(TravelStatus::ROB_REFUSED) || !takeItem(session, ROB_CARD))
        return session.send(Packet_S2C_Travel_RobGoods{refusal(1)});
    markRobbed(target->row);
    const bool away = target == board.travellers.begin() + static_cast<std::ptrdiff_t>(AWAY);
    const ReportID fight = away ? ReportID{} : recordFight(session.role(), {.rival = Rival{target->row.name}});
    session.send(Packet_S2C_Travel_RobGoods{OK, away ? NO_FIGHT : FOUGHT, fight});
    // Every player hears of it, the robber too.
    const RoleRecord& record = session.state<RoleRecord>();
    session.sandbox.push(robberyNotice({.name = record.rolename,
                                        .charac_id = record.roleid,
                                        .innerForceLvl = record.inner_force_lvl,
                                        .innerForceRound = record.inner_force_round},
                                       fight));
}

void attack(Session& session, const Packet_C2S_Travel_AtkBoss& request) {
    TravelBoard& board = session.state<TravelBoard>();
    GridInfo* cell = currentCell(board);
    if (cell == nullptr || !cell->boss_info) return session.send(Packet_S2C_Travel_AtkBoss{refusal(1)});
    const bool forced = request.atk_type == TravelBossAttack::Forced;
    if (forced != (board.own.operate_num > 0)) return session.send(Packet_S2C_Travel_AtkBoss{refusal(1)});
    if (forced && !session.state<RoleRecord>().payGold(travelBossAttackPrice(board.own.forceAtkBossTimes))) {
        return session.send(Packet_S2C_Travel_AtkBoss{refusal(2)});
    }
    if (forced) reportPurse(session);
    board.own.operate_num += 1;
    if (board.own.operate_num > 1) board.own.forceAtkBossTimes += 1;
    BossInfo& boss = *cell->boss_info;
    const TravelNpc* npc = travelGridNpc(cell->grid_id, boss.boss_id);
    const ReportID report = recordFight(session.role(), {.opponents = {npc ? npc->modelID : 0}});
    boss.bloodRate = static_cast<std::int8_t>(std::max(0, boss.bloodRate - 40));
    if (boss.bloodRate == 0) {
        const RoleRecord& record = session.state<RoleRecord>();
        session.send(Packet_S2C_Travel_BossDeadNtf{.name = record.rolename,
                                                   .innerForceLvl = record.inner_force_lvl,
                                                   .innerForceRound = record.inner_force_round,
                                                   .grid_id = cell->grid_id,
                                                   .fight_report = report,
                                                   .boss_id = boss.boss_id});
        boss.boss_id = static_cast<std::int8_t>(travelGridNpc(cell->grid_id, boss.boss_id + 1) ? boss.boss_id + 1 : 1);
        boss.bloodRate = 100;
    }
    session.send(Packet_S2C_Travel_AtkBoss{OK, FOUGHT, report});
    session.send(Packet_S2C_Travel_UpdateGridsInfo{asNow(board, *cell)});
}

void buyInn(Session& session, const Packet_C2S_Travel_BuyInn&) {
    TravelBoard& board = session.state<TravelBoard>();
    GridInfo* cell = currentCell(board);
    if (cell == nullptr || !cell->inn_info) return session.send(Packet_S2C_Travel_BuyInn{refusal(1)});
    InnInfo& inn = *cell->inn_info;
    if (inn.buyCost >= g_travel->maxInnBuyCost)
        return session.send(Packet_S2C_Travel_BuyInn{TravelResult::InnNotForSale});
    RoleRecord& record = session.state<RoleRecord>();
    if (inn.name == record.rolename || !record.payMoney(inn.buyCost))
        return session.send(Packet_S2C_Travel_BuyInn{refusal(1)});
    logEvent(board, EVENT_INN_BOUGHT, {}, TravelInn{.buyMoney = inn.buyCost});
    inn = {.name = record.rolename,
           .innerForceLvl = record.inner_force_lvl,
           .innerForceRound = record.inner_force_round,
           .leftTime = HOLDING_SECONDS,
           .buyCost = inn.buyCost * 2};
    board.heldSince[cell->grid_id] = Clock::now();
    reportPurse(session);
    session.send(Packet_S2C_Travel_BuyInn{OK});
    session.send(Packet_S2C_Travel_UpdateGridsInfo{asNow(board, *cell)});
}

void dig(Session& session, const Packet_C2S_Travel_Dig&) {
    TravelBoard& board = session.state<TravelBoard>();
    if (typeOf(board.own.current_grid_id) != TravelCell::GRID_NULL || board.own.operate_num > 0) {
        return session.send(Packet_S2C_Travel_Dig{TravelResult::NothingToDig});
    }
    // The dig card pays before gold does.
    if (!takeItem(session, DIG_CARD)) {
        if (!session.state<RoleRecord>().payGold(g_travel->digCost))
            return session.send(Packet_S2C_Travel_Dig{refusal(2)});
        reportPurse(session);
    }
    board.own.operate_num += 1;
    // The ground is scripted as the throws are: an empty cell of an odd number holds the grid's find, one of an even
    // number nothing.
    const TravelGrid* grid = travelGrid(board.own.current_grid_id);
    const TravelRewardList* finds =
        grid && board.own.current_grid_id % 2 == 1 ? g_travel->rewards.find(grid->digRewardsId) : nullptr;
    const bool found = finds && !finds->reward.empty();
    payAndLog(session, finds, EVENT_DUG);
    session.send(Packet_S2C_Travel_Dig{OK, static_cast<std::int8_t>(found ? 1 : 0)});
}

void events(Session& session, const Packet_C2S_Travel_Events&) {
    Packet_S2C_Travel_GetTravelEvents whole{.info = session.state<TravelBoard>().events};
    for (const auto& page : cutIntoPages(whole, &Packet_S2C_Travel_GetTravelEvents::info, ROWS_PER_PAGE))
        session.send(page);
}

void passReward(Session& session, const Packet_C2S_Travel_GetPassRewards&) {
    TravelBoard& board = session.state<TravelBoard>();
    if (board.own.current_grid_id != travelLastGridId())
        return session.send(Packet_S2C_Travel_GetPassReward{refusal(1)});
    board.own.current_grid_id = 1;
    grantAndReport(session, g_travel->grids.reward.at(1));
    session.send(Packet_S2C_Travel_GetPassReward{OK});
}

const Feature travel([](Sandbox& sandbox) {
    sandbox.on(enter);
    sandbox.on(leave);
    sandbox.on([](Session& session, const Packet_C2S_TravelInfo& request) {
        info(session, request);
        // The others start walking once the player looks at the board.
        TravelBoard& board = session.state<TravelBoard>();
        if (!std::exchange(board.othersWalk, true)) session.after(MOVE_EVERY, moveOthers);
        if (!std::exchange(board.pointsComeBack, true)) session.after(POINT_BACK_EVERY, givePointBack);
    });
    sandbox.on(cellsOf);
    sandbox.on(playersOf);
    sandbox.on(dice);
    sandbox.on(begin);
    sandbox.on(arrive);
    sandbox.on(addActionPoints);
    sandbox.on(reward);
    sandbox.on(meditate);
    sandbox.on(doubleSeat);
    sandbox.on(acceptGoods);
    sandbox.on(rob);
    sandbox.on(attack);
    sandbox.on(buyInn);
    sandbox.on(dig);
    sandbox.on(events);
    sandbox.on(passReward);
});

}  // namespace
}  // namespace ink::sandbox
