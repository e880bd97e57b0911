// The leaderboards, each with the player placed in it, and the ranking activity of a new server with its claims.
#include <algorithm>

#include "game/formulas/rankActivity.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_c2s_rankactivity.h"
#include "game/protocol/protocol_c2s_shakereward.h"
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
/// Where the player stands on each board, by kind.
constexpr std::array<int, 6> OWN_PLACES{12, 8, 15, 40, 120, 3};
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
};

/// The board's players in order, the role at its place.
std::vector<Entry> boardOf(Session& session, int ownPlace, std::size_t length) {
    const std::vector<FriendInfo> players = otherPlayers(session.edition);
    const RoleRecord& record = session.state<RoleRecord>();
    std::vector<Entry> board;
    for (std::size_t index = 0; board.size() < length; ++index) {
        if (static_cast<int>(board.size()) + 1 == ownPlace) {
            board.push_back({record.rolename, static_cast<std::int16_t>(record.inner_force_lvl),
                             static_cast<std::int8_t>(record.inner_force_round)});
        }
        const FriendInfo& player = players.at(index % players.size());
        board.push_back({player.charac_name, player.if_lvl, static_cast<std::int8_t>(player.innerForceRound)});
    }
    board.resize(length);
    return board;
}

void tellOwnRanks(Session& session, const Packet_C2S_RankQuerySelfRank&) {
    Packet_S2C_RankQuerySelfRankResult reply;
    for (std::size_t kind = 0; kind < OWN_PLACES.size(); ++kind) {
        reply.ranks.push_back({static_cast<RankKind>(kind), OWN_PLACES.at(kind), static_cast<std::int8_t>(kind % 3)});
    }
    session.send(reply);
}

void tellBoard(Session& session, const Packet_C2S_RankQueryRank& request) {
    const auto kind = static_cast<std::size_t>(request.cType);
    if (kind >= OWN_PLACES.size()) return session.send(Packet_S2C_RankQueryRankResult{RankQueryResult::Failed});
    const std::vector<Entry> board = boardOf(session, OWN_PLACES.at(kind), BOARD_LENGTH);
    const int pages = static_cast<int>((board.size() + ROWS_PER_PAGE - 1) / ROWS_PER_PAGE);
    const int page = std::clamp(request.iPage, 1, pages);
    Packet_S2C_RankQueryRankResult reply{.iPageNo = static_cast<std::int16_t>(page),
                                         .iPageTotal = static_cast<std::int16_t>(pages),
                                         .cRankType = request.cType};
    for (std::size_t place = (page - 1) * ROWS_PER_PAGE; place < board.size() && place < page * ROWS_PER_PAGE;
         ++place) {
        // The tower sends floors from 0, and the arena its ranking; the others a value that falls down the board.
        const auto fromTop = static_cast<std::int64_t>(board.size() - place);
        const std::int64_t value = request.cType == RankKind::Arena   ? static_cast<std::int64_t>(place) + 1
                                   : request.cType == RankKind::Tower ? fromTop
                                                                      : fromTop * 1'000;
        reply.rows.push_back({.iRank = static_cast<std::int32_t>(place) + 1,
                              .lValue = value,
                              .cState = static_cast<std::int8_t>(place % 3),
                              .lRoleId = 7'100'000'000 + static_cast<std::int64_t>(place),
                              .sName = board[place].name,
                              .iInnerLvl = board[place].innerLevel,
                              .inner_round = board[place].round});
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

RankActivityPlayer rankedPlayer(const Entry& entry, int place, int type) {
    RankActivityPlayer player{.rank = static_cast<std::int16_t>(place),
                              .playerName = entry.name,
                              .heroID = 100001 + place % 4,
                              .innerRound = entry.round,
                              .innerLvl = entry.innerLevel};
    const int value = 1000 - 20 * place;
    switch (type) {
        case RANK_LVL: player.lvl = 90 - place; break;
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

RankActivityDayInfo dayRanking(Session& session, int day, std::size_t length) {
    RankActivityDayInfo info{.day_id = static_cast<std::int8_t>(day), .type = static_cast<std::int8_t>(day)};
    const std::vector<Entry> board = boardOf(session, OWN_ACTIVITY_PLACE, length);
    for (std::size_t index = 0; index < board.size(); ++index)
        info.rankPlayers.push_back(rankedPlayer(board[index], static_cast<int>(index) + 1, day));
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
});

}  // namespace
}  // namespace ink::sandbox
