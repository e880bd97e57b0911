/*
 * Moves the role along the story, whose current position, step and status live in the session's
 * StoryPlace. acceptTask sets the current task running, submitStep notes how far it has come, and
 * payReward pays for it and moves the place on to the next task. The reward needs the Running
 * status, so a task is accepted before it is paid.
 */
#include "game/formulas/instances.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_c2s_task.h"
#include "game/tables/xml_tasks.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Story.h"

namespace ink::sandbox {
namespace {

void answerCurrentTask(Session& session, const Packet_C2S_TaskCurrentInfo&) {
    session.send(Packet_S2C_TaskCurrentResult(session.state<StoryPlace>()));
}

void acceptTask(Session& session, const Packet_C2S_TaskAccept& request) {
    StoryPlace& place = session.state<StoryPlace>();
    // A request that names another task than the current one changes nothing and gets no answer.
    if (place.position() == QuestPosition{request.chapter_id, request.task_id}) place.task_status = TaskStatus::Running;
}

void submitStep(Session& session, const Packet_C2S_TaskSubmitStep& request) {
    session.state<StoryPlace>().task_step = request.task_step;
}

void payReward(Session& session, const Packet_C2S_GetTaskReward&) {
    StoryPlace& place = session.state<StoryPlace>();
    const TaskConfig* task = findTask(place.position());
    // Without a known, running task the request is dropped silently.
    if (!task || place.task_status != TaskStatus::Running) return;

    // Bound to the finished task before moveTo, after which position() names the next one.
    const ResourceReward& reward = task->reward;
    place.moveTo(taskAfter(place.position()));
    // The items go to the bag by its own notices; the reply names them too.
    std::vector<WonItem> items;
    for (const ItemReward& item : reward.item) {
        // Only the list in the reply is cut at the packet's limit; grantReward below receives the
        // whole reward.
        if (items.size() == Packet_S2C_GetRewardResult::MAX_ITEM_COUNT) break;
        items.push_back({item.id, static_cast<std::uint8_t>(item.quality), static_cast<std::int16_t>(item.count)});
    }
    session.send(Packet_S2C_GetRewardResult{.money = floorToInt(reward.money),
                                            .antecedent = reward.antecedent,
                                            .xiuwei = reward.xiuwei,
                                            .hero = grantReward(session, reward),
                                            .item = std::move(items)});
}

/// No chapter's reward can be claimed, so the first chapter is always the first whose reward is still to come.
void tellFirstUnrewardedChapter(Session& session, const Packet_C2S_GetFirstUnrewardChapter&) {
    constexpr std::int16_t FIRST_CHAPTER = 1;
    session.send(Packet_S2C_GetFirstUnrewardResult{FIRST_CHAPTER});
}

void storeGuideStep(Session& session, const Packet_C2S_Login_Guide_Complete& request) {
    // Kept with the role's record, apart from the story's place.
    session.state<RoleRecord>().guid_step = request.step;
}

const Feature task([](Sandbox& sandbox) {
    sandbox.on(answerCurrentTask);
    sandbox.on(acceptTask);
    sandbox.on(submitStep);
    sandbox.on(payReward);
    sandbox.on(storeGuideStep);
    sandbox.on(tellFirstUnrewardedChapter);
});

}  // namespace

}  // namespace ink::sandbox
