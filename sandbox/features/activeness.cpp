/*
 * Counts how often a role has done each task and lets the score of its finished tasks open reward
 * chests. DayOfDeeds holds the counts and the claimed chests as session state that the three
 * handlers share. The score is worked out from the counts whenever it is needed, so opening a
 * chest uses up no points.
 */
#include <set>

#include "game/protocol/protocol_c2s_activeness.h"
#include "game/protocol/protocol_s2c_activeness.h"
#include "game/tables/xml_activeness.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

struct DayOfDeeds {
    /// Once the login has counted, the veteran is one story fight short of the second chest.
    explicit DayOfDeeds(Role& role) {
        if (role.isVeteran()) times = {{1, 9}, {2, 4}, {3, 10}, {5, 3}, {10, 10}, {18, 10}, {22, 6}};
    }

    /// A task gives its points when it has been done as often as it counts.
    int score() const {
        int points = 0;
        for (const auto& [id, done] : times) {
            // Each counted id must be in the task table: countDeed looks a task up before it
            // touches the counts, which keeps unknown ids out.
            const ActivenessTask& task = g_activeness->task.at(id);
            // All or nothing: with maxTimes 3, two deeds add no points and the third adds the
            // whole rewardScore.
            if (done >= task.maxTimes) points += task.rewardScore;
        }
        return points;
    }

    std::map<int, int> times;
    std::set<int> claimedChests;
};

void tellState(Session& session, const Packet_c2s_ActivenessQueryInfo&) {
    const DayOfDeeds& day = session.state<DayOfDeeds>();
    Packet_s2c_ActivenessQueryInfo reply;
    reply.score = day.score();
    for (const auto& [id, done] : day.times) reply.tasks.push_back({id, static_cast<std::int16_t>(done)});
    for (const int chest : day.claimedChests) {
        reply.rewards.push_back({chest, ActivenessInfo::RewardInfo::Status::Claimed});
    }
    session.send(reply);
}

void countDeed(Session& session, const Packet_c2s_ActivenessTaskFinished& report) {
    DayOfDeeds& day = session.state<DayOfDeeds>();
    const ActivenessTask* task = g_activeness->task.find(report.taskID);
    if (!task || day.times[report.taskID] >= task->maxTimes) {
        return session.send(Packet_s2c_ActivenessTaskFinished{ActivenessResult::Refused, report.taskID});
    }
    const int times = ++day.times[report.taskID];
    session.send(Packet_s2c_ActivenessTaskFinished{ActivenessResult::Accepted, report.taskID, times, day.score()});
}

void openChest(Session& session, const Packet_c2s_ActivenessGetReward& claim) {
    DayOfDeeds& day = session.state<DayOfDeeds>();
    const ActivenessChest* chest = g_activeness->reward.find(claim.rewardID);
    // The insert comes last because it marks the chest as claimed: a claim with too low a score
    // stops before it and may be repeated later.
    if (!chest || day.score() < chest->needScore || !day.claimedChests.insert(claim.rewardID).second) {
        return session.send(Packet_s2c_ActivenessGetReward{ActivenessResult::Refused, claim.rewardID});
    }
    grantAndReport(session, *chest);
    session.send(Packet_s2c_ActivenessGetReward{ActivenessResult::Accepted, claim.rewardID});
}

const Feature activeness([](Sandbox& sandbox) {
    sandbox.on(tellState);
    sandbox.on(countDeed);
    sandbox.on(openChest);
});

}  // namespace
}  // namespace ink::sandbox
