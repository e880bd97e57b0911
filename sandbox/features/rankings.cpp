// The leaderboards, each with the player placed in it, and the ranking activity of a new server with its claims.
#include <algorithm>

#include "game/formulas/rankActivity.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_c2s_rankactivity.h"
#include "game/protocol/protocol_c2s_shakereward.h"
#include "game/protocol/protocol_s2c_chat.h"
#include "game/protocol/protocol_s2c_login.h"
#include "game/protocol/protocol_s2c_rankactivity.h"
#include "game/protocol/protocol_s2c_shakereward.h"
#include "platform/base/Clock.h"
#include "sandbox/Belongings.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr std::size_t ROWS_PER_PAGE = 10;
constexpr std::size_t BOARD_LENGTH = 25;
constexpr int BOARD_KINDS = 6;
constexpr int ACTIVITY_DAYS = 7;
/// The veteran's server opened two days and a few hours ago; the third day runs.
constexpr std::int64_t SERVER_AGE = 2 * SECONDS_PER_DAY + 5 * std::int64_t{3600};
constexpr std::size_t ACTIVITY_RANKING = 30;
constexpr int OWN_ACTIVITY_PLACE = 12;
constexpr int FIGHT_RANK_ACTIVITY = 16;

struct Entry {
    std::string name;
    std::int16_t innerLevel{};
    std::int8_t round{};
    /// The figure that he shows everywhere else.
    int heroId{};
};

/// The activity's players by power, the role at its place of the day.
std::vector<Entry> boardOf(Session& session, int ownPlace, std::size_t length) {
    const RoleRecord& record = session.state<RoleRecord>();
    std::vector<Entry> others;
    for (const BoardPlace& place : leaderboard(session, RankKind::CombatPower)) {
        const ScriptedPlayer* scripted = findScripted(place.id);
        if (place.id != record.roleid)
            others.push_back({place.name, place.innerForce, static_cast<std::int8_t>(place.innerForceRound),
                              scripted ? scripted->heroId : record.hero_id});
    }
    std::vector<Entry> board;
    for (const Entry& other : others) {
        if (board.size() == length) break;
        if (static_cast<int>(board.size()) + 1 == ownPlace) {
            board.push_back({record.rolename, static_cast<std::int16_t>(record.inner_force_lvl),
                             static_cast<std::int8_t>(record.inner_force_round), record.hero_id});
        }
        board.push_back(other);
    }
    board.resize(std::min(board.size(), length));
    return board;
}

/// Since yesterday a place has stayed, risen or fallen; the row of a board and the role's own rank tell the same.
std::int8_t trendOf(RankKind kind, int place) {
    constexpr int TRENDS = 3;
    return static_cast<std::int8_t>((place + static_cast<int>(kind)) % TRENDS);
}

int ownPlace(Session& session, RankKind kind) {
    const std::int64_t own = session.state<RoleRecord>().roleid;
    for (const BoardPlace& place : leaderboard(session, kind)) {
        if (place.id == own) return place.place;
    }
    return 0;
}

void tellOwnRanks(Session& session, const Packet_C2S_RankQuerySelfRank&) {
    Packet_S2C_RankQuerySelfRankResult reply;
    for (int kind = 0; kind < BOARD_KINDS; ++kind) {
        const auto board = static_cast<RankKind>(kind);
        const int place = ownPlace(session, board);
        reply.ranks.push_back({board, place, trendOf(board, place)});
    }
    session.send(reply);
}

void tellBoard(Session& session, const Packet_C2S_RankQueryRank& request) {
    const auto kind = static_cast<int>(request.cType);
    if (kind < 0 || kind >= BOARD_KINDS) return session.send(Packet_S2C_RankQueryRankResult{RankQueryResult::Failed});
    std::vector<BoardPlace> board = leaderboard(session, request.cType);
    board.resize(std::min(board.size(), BOARD_LENGTH));
    const int pages = std::max(1, static_cast<int>((board.size() + ROWS_PER_PAGE - 1) / ROWS_PER_PAGE));
    const int page = std::clamp<int>(request.iPage, 1, pages);
    Packet_S2C_RankQueryRankResult reply{.iPageNo = static_cast<std::int16_t>(page),
                                         .iPageTotal = static_cast<std::int16_t>(pages),
                                         .cRankType = request.cType};
    for (std::size_t index = (page - 1) * ROWS_PER_PAGE; index < board.size() && index < page * ROWS_PER_PAGE;
         ++index) {
        const BoardPlace& place = board[index];
        reply.rows.push_back({.iRank = place.place,
                              .lValue = static_cast<std::int64_t>(place.value),
                              .cState = trendOf(request.cType, place.place),
                              .lRoleId = place.id,
                              .sName = place.name,
                              .iInnerLvl = place.innerForce,
                              .inner_round = static_cast<std::int8_t>(place.innerForceRound)});
    }
    session.send(reply);
}

/// The ranking activity: the veteran placed 7th on day 1 and has not claimed it, and 150th on day 2, claimed.
struct RankActivity {
    explicit RankActivity(Role&) : start(Clock::seconds() - SERVER_AGE) {
        claims = {{7, 0}, {150, 1}, {OWN_ACTIVITY_PLACE, 0}};
        claims.resize(ACTIVITY_DAYS);
    }

    int currentDay() const { return static_cast<int>((Clock::seconds() - start) / SECONDS_PER_DAY) + 1; }

    std::int64_t start;
    std::vector<RankRewardStatus> claims;
};

/// A row of a day's ranking. On the level day the levels fall by one a place through the role's own level at his
/// place, so that his row shows the level that his top bar shows.
RankActivityPlayer rankedPlayer(const Entry& entry, int place, int type, int levelAtPlaceOne) {
    RankActivityPlayer player{.rank = static_cast<std::int16_t>(place),
                              .playerName = entry.name,
                              .heroID = entry.heroId,
                              .innerRound = entry.round,
                              .innerLvl = entry.innerLevel};
    const int value = 1000 - 20 * place;
    switch (type) {
        case RANK_LVL: player.lvl = std::max(1, levelAtPlaceOne + 1 - place); break;
        case RANK_INNERFORCE: player.innerExp = value; break;
        case RANK_CULTURE: player.culture_exp = value * 10; break;
        case RANK_PET: player.pet_lvl = 60 - place; break;
        case RANK_XINFA:
            player.max_xinfa_id = 1 + place % 3;
            player.xinfa_lvl = 10 - place % 10;
            break;
        case RANK_MERIDIAN: player.ant = value * 100; break;
        case RANK_HERO:
            player.purple_hero_num = std::max(0, 4 - place);
            player.orange_hero_num = 3;
            break;
        default: break;
    }
    return player;
}

/// The role's place on a day, as its claims tell it; 0 for a day on which he is not placed.
int ownPlaceOn(Session& session, int day) {
    const std::vector<RankRewardStatus>& claims = session.state<RankActivity>().claims;
    return day >= 1 && day <= static_cast<int>(claims.size()) ? claims[static_cast<std::size_t>(day - 1)].ranks : 0;
}

RankActivityDayInfo dayRanking(Session& session, int day, std::size_t length) {
    RankActivityDayInfo info{.day_id = static_cast<std::int8_t>(day), .type = static_cast<std::int8_t>(day)};
    // A day that has not begun ranks nobody yet.
    if (day > session.state<RankActivity>().currentDay()) return info;
    // The role stands where the day's claim places him, so that the ranking and the reward that it pays agree.
    const int ownPlace = ownPlaceOn(session, day);
    const std::vector<Entry> board = boardOf(session, ownPlace, length);
    constexpr int UNPLACED_TOP_LEVEL = 89;
    const int levelAtPlaceOne = ownPlace > 0 ? session.state<RoleRecord>().level + ownPlace - 1 : UNPLACED_TOP_LEVEL;
    for (std::size_t index = 0; index < board.size(); ++index)
        info.rankPlayers.push_back(rankedPlayer(board[index], static_cast<int>(index) + 1, day, levelAtPlaceOne));
    return info;
}

void tellActivity(Session& session, const Packet_c2s_RankActivity_Query_Infos&) {
    const RankActivity& activity = session.state<RankActivity>();
    Packet_s2c_RankActivity_Query_Infos reply{
        .cur_day = static_cast<std::int8_t>(activity.currentDay()),
        .start = static_cast<std::int32_t>(activity.start),
        .dateEnd = static_cast<std::int32_t>(activity.start + ACTIVITY_DAYS * SECONDS_PER_DAY)};
    // The days list their first eleven: a player in every place.
    for (int day = 1; day <= ACTIVITY_DAYS; ++day) reply.days.push_back(dayRanking(session, day, 11));
    session.send(reply);
}

void tellClaims(Session& session, const Packet_c2s_RankActivity_CheckReward&) {
    session.send(Packet_s2c_RankActivity_CheckReward{.rewardStats = session.state<RankActivity>().claims});
}

void tellDayRanking(Session& session, const Packet_c2s_RankActivity_QueryRank& request) {
    const std::size_t length = std::min<std::size_t>(ACTIVITY_RANKING, std::max(0, request.endTime));
    session.send(Packet_s2c_RankActivity_QueryRank{.day_id = request.day_id,
                                                   .info = dayRanking(session, request.day_id, length)});
}

void claim(Session& session, const Packet_c2s_RankActivity_GetReward& request) {
    RankActivity& activity = session.state<RankActivity>();
    Packet_s2c_RankActivity_GetReward reply{RankActivityClaimResult::Refused, request.day_id};
    const int day = request.day_id;
    if (day >= 1 && day < activity.currentDay() && day <= static_cast<int>(activity.claims.size())) {
        RankRewardStatus& status = activity.claims[static_cast<std::size_t>(day - 1)];
        if (status.status == 0 && rewardBand(status.ranks)) {
            status.status = 1;
            reply = {RankActivityClaimResult::Claimed, request.day_id, status.status};
        }
    }
    session.send(reply);
}

/// The first four of the power board wear the chat's titles, told as the role enters the game.
void tellChatTitles(Session& session, const Packet_C2S_GetRoleInfo&) {
    constexpr std::size_t TITLES = 4;
    Packet_S2C_ChatTitleNtf notice;
    for (const BoardPlace& place : leaderboard(session, RankKind::CombatPower)) {
        if (notice.titles.size() == TITLES) break;
        notice.titles.push_back({place.innerForce, place.innerForceRound, place.name});
    }
    session.send(notice);
}

/// The activity runs for the veteran only, so that a new role's welfare hub stays as it starts.
void tellActivityStatus(Session& session, const Packet_c2s_Activity_Check_Status&) {
    if (!session.role().isVeteran()) return;
    const RankActivity& activity = session.state<RankActivity>();
    const std::int64_t end = activity.start + ACTIVITY_DAYS * SECONDS_PER_DAY;
    session.send(Packet_s2c_Activity_Status{FIGHT_RANK_ACTIVITY, static_cast<std::int32_t>(end - Clock::seconds())});
}

const Feature rankings([](Sandbox& sandbox) {
    sandbox.on(tellOwnRanks);
    sandbox.on(tellBoard);
    sandbox.on(tellActivity);
    sandbox.on(tellClaims);
    sandbox.on(tellDayRanking);
    sandbox.on(claim);
    sandbox.alsoOn(tellActivityStatus);
    sandbox.alsoOn(tellChatTitles);
});

}  // namespace
}  // namespace ink::sandbox
