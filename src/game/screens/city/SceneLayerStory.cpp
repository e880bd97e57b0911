// The main story as it is played in a city: task talks, the way finding, and the guide's first and last words.
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_task.h"
#include "game/protocol/protocol_s2c_task.h"
#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/city/CityNpc.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/guide/GuideSeries.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/screens/welfare/LoginRewardLayer.h"
#include "game/state/AutoFindWay.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_NewGuidScript.h"
#include "game/tables/xml_heroRun.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/RewardLayer.h"
#include "game/toolkit/Stacking.h"
#include "game/toolkit/YesOrNo.h"

namespace ink {
namespace {

const Button* menuButton(MenuSlot slot) {
    const auto* menu = findOpen<ExpandMenuLayer>();
    return menu ? menu->item(slot) : nullptr;
}

void openMenu() {
    ExpandMenuLayer::expandLastBuilt(true);
}

const GuideSceneOf cityForTheGuide{{
    .menuButton = menuButton,
    .openMenu = openMenu,
    .towerTip = SceneLayer::guideOverTip,
}};

const GuidedScreen<SceneLayer> guided{"SceneLayer"};

// The player's lines take the head and the name of the role playing now, each time they show, rather than those
// written into the table the first time: after a login as another role the first role's would stay.
NpcTalk spoken(const TalkLine& line) {
    return {.head = line.head == 0 ? roleHeadPicture(g_leadHero.hero_id) : std::to_string(line.head),
            .name = line.name.empty() ? g_leadHero.rolename : line.name,
            .text = line.text};
}

NpcTalk guideWords(std::string_view key) {
    return {.head = "guide", .text = commonText(key)};
}

void reportTalkDone(int npcId) {
    send(Packet_C2S_TaskSubmitStep{.npc_id = npcId, .task_step = TASK_STEP_RUNNING});
}

// A claim sent again after the busy indicator gave up waits for one answer only: the answer has no result, so the
// server leaves a claim of a reward already paid unanswered, and whichever claim it answers is booked.
void claimTaskReward() {
    if (!pendingTaskReward.begin({currentTask.position(), Asker(screenOnTop())})) return;
    sendAndWait<Packet_S2C_GetRewardResult>(Packet_C2S_GetTaskReward{});
}

}  // namespace

void SceneLayer::talkTo(const CityNpc& npc) {
    // A resumed walk and a tap on the tracker may both lead here.
    if (findOpen<NPCTalkDialog>()) return;
    // The login rewards that a city's build opens take every touch until they close; a talk that the task's walk
    // reaches meanwhile waits for them, so that the two come one after the other and not one over the other.
    if (findOpen<LoginRewardLayer>()) {
        constexpr double LOOK_AGAIN_SECONDS = 0.25;
        after(LOOK_AGAIN_SECONDS, [city = Handle(this), waiting = Handle(npc)] {
            if (city && waiting) city->talkTo(*waiting);
        });
        return;
    }
    const TaskStep* step = Task::currentStep();
    if (!step || step->npcid != npc.id || !Task::checkTaskCondition()) {
        NPCTalkDialog::show(npc.ownTalk());
        return;
    }
    if (!step->dialog.empty()) return continueTalk(1);
    if (step->map <= TaskStep::NO_PLACE) return;
    reportTalkDone(npc.id);
    Task::nextStep();
}

void SceneLayer::continueTalk(int dialogIndex) {
    const TaskStep* step = Task::currentStep();
    const TalkLine* line = step ? step->dialog.find(dialogIndex) : nullptr;
    if (!line) return;

    const bool isLast = dialogIndex == step->dialog.lastPosition();
    const auto next = [city = Handle(this), dialogIndex, isLast] {
        if (isLast) return city->endTalk();
        city->continueTalk(dialogIndex + 1);
    };
    NPCTalkDialog::show(spoken(*line), {.onContinue = next});
}

void SceneLayer::endTalk() {
    const TaskStep* step = Task::currentStep();
    if (!step) return;
    if (currentTask.task_step == TASK_STEP_HAND_IN) {
        // A claim of this task that went out and has had no answer yet, from this city or an earlier one, is the
        // hand-in's: no second one begins while it may still be paid.
        const TaskRewardClaim* claim = pendingTaskReward.peek();
        if ((claim && claim->task == currentTask.position()) || std::exchange(rewardAsked, true)) return;
        taskFinished();
        return;
    }

    const bool isAccepting = currentTask.task_step == TASK_STEP_ACCEPT;
    // The level is looked at before the step moves on, so that a task that cannot be accepted does not run here
    // without the server's having heard of it.
    if (isAccepting && !Task::checkTaskCondition()) return Task::showTaskConditionTip();
    const int npcId = step->npcid;
    Task::nextStep();
    if (isAccepting) {
        Task::accept();
        rewardAsked = false;
    }
    g_autoFindWayInfo.isAutoFindTask = true;
    autoFindWay(isAccepting ? std::nullopt : std::optional(npcId));
}

void SceneLayer::taskFinished() {
    // The popup follows the effect, or the time-out if its files never arrive. Until then the curtain and the busy
    // indicator hold touches; the indicator stays unseen, so that neither its shade nor its spinner covers the effect.
    const ProgressHUD::Hold busy = busyUntilReleased({.look = ProgressHUD::Look::Hidden});
    auto& curtain = runningScene().add<Layer>();
    curtain.setZOrder(Z_BUSY);
    curtain.setTouchPriority(TOUCH_BUSY);
    curtain.setModal(true);
    const auto offerReward = [curtain = Handle<Node>(curtain), reward = toRewardBundle(Task::currentTask()->reward),
                              busy] {
        if (!curtain) return;
        busy.release();
        curtain->removeFromParent();
        RewardLayer::show(reward, claimTaskReward, RewardLayer::Closing::NotAllowed);
    };
    curtain.after(REPLY_TIMEOUT, offerReward);
    playEffectOnce(curtain, "Effect/1320005", 0.05, offerReward).at(SCREEN_CENTER);
}

void SceneLayer::newTaskStart() {
    RewardLayer::afterReward(true);
    Task::continueAfterReward();
    checkGuid();
}

void SceneLayer::autoFindWay(std::optional<int> errandNpc) {
    NewGuideLayer::completeIfAt({GUIDE_STEP_FIRST_WALK});
    const TaskStep* step = Task::currentStep();
    if (!step) return;
    // The guide's step goes first: the errand is told on the way to the next NPC.
    if (errandNpc) reportTalkDone(*errandNpc);
    if (step->map != g_leadHero.map_id) return moveToTransPoint();
    touchOnFuncNPC(step->npcid);
}

void SceneLayer::autoFindNPC() {
    if (g_autoFindWayInfo.desCityID != g_leadHero.map_id) return moveToTransPoint();
    touchOnFuncNPC(g_autoFindWayInfo.desNPCID);
}

void SceneLayer::checkGuid() {
    NewGuideLayer::checkGuid();
}

void SceneLayer::startGuide() {
    if (g_leadHero.guid_step == GUIDE_BETWEEN_SERIES) return NewGuideLayer::guideForAcceptTask();
    // A step whose bubble stands on the city points on where it stopped, such as the walk that a new role left at its
    // last login, or the tracker's shortcut that leads into the side tasks. The steps that point at the menu find it
    // folded, and the one that points at a side task's reward finds no reward open: those point from the screen that
    // leads on to them, and the series that wait for a new item from the item's card.
    if (NewGuideLayer::isAt({GUIDE_STEP_FIRST_TALK, GUIDE_STEP_FIRST_WALK, GUIDE_STEP_SIDE_TASKS})) {
        NewGuideLayer::showCurrentStep(*this);
        return;
    }
    if (g_leadHero.guid_step != GUIDE_NOT_STARTED) return;

    const auto begin = [city = Handle(this)] {
        if (g_leadHero.guid_step != GUIDE_NOT_STARTED) return;
        NewGuideLayer::storeStep(GUIDE_STEP_FIRST_TALK);
        NewGuideLayer::showGuidePop(*city, GUIDE_STEP_FIRST_TALK);
    };
    const auto askToSkip = [city = Handle(this), begin] {
        const auto skip = [] { NewGuideLayer::storeStep(GUIDE_OFF); };
        ink::confirm(*city, commonText("guide.label.end"), skip, yesOrNo(begin));
    };
    // On the scene, so that the tracker does not cover it.
    parent()->add<NPCTalkDialog>(guideWords("guide.label.start"),
                                 TalkOptions{.onContinue = begin, .onClose = askToSkip, .clickRect = true});
}

void SceneLayer::guideOverTip() {
    NPCTalkDialog::show(guideWords("guide.labe.ten"), {.clickRect = true, .priority = TOUCH_OVER_WINDOWS});
}

}  // namespace ink
