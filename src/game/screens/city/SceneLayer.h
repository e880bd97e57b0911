#pragma once

#include <optional>

#include "game/screens/map/WalkableMap.h"
#include "game/screens/quests/TaskTipLayer.h"

namespace ink {

class CityNpc;
struct SceneConfig;

/// The walkable map of a city. Other screens reach it with `findOpen<SceneLayer>()`.
class SceneLayer : public WalkableMap, public TaskWalker {
public:
    static constexpr std::size_t MAX_HERO_COUNT = 20;

    SceneLayer();

    /// Stops the own figure: the function menu is about to open a screen.
    void expandMenuCallback() { stopOwnFigure(); }

    // What stands on the map

    /// Decides anew which NPCs show and which carries the task mark. It follows `taskChanged` by itself.
    void updateNPCState();
    void showMerchant(bool visible);
    void updateSellerNpc();
    /// Draws the statue of the arena's champion, in the main city.
    void createFirstPlayerMenuItem();

    // Way finding. Fill `g_autoFindWayInfo` first.

    /// Walks on to the current step of the main task.
    void autoFindWay() override { autoFindWay(std::nullopt); }
    /// Walks to the NPC `desNPCID` of the city `desCityID`.
    void autoFindNPC();
    /// Walks to the transport point, and leaves the city as the way finding says.
    void moveToTransPoint();

    // The main story and the guide

    /// The reward of the task that was handed in has been booked.
    void newTaskStart();
    /// Shows the guide's pointer for the current place in the story, if it has one.
    void checkGuid();
    /// The guide's closing words.
    static void guideOverTip();

private:
    /// The guide points at the first NPC, and then at the tracker.
    static constexpr int GUIDE_STEP_FIRST_TALK = 200;
    static constexpr int GUIDE_STEP_FIRST_WALK = 201;
    /// It points at the tracker's shortcut to the side tasks.
    static constexpr int GUIDE_STEP_SIDE_TASKS = 610;

    void onEnter() override;
    Point walkTarget(Point aim) const override;
    void onGroundTouched() override;
    void updateMapSceneInfo() override;
    void createOtherPlayers(const std::vector<const MapFigure*>& listed) override;
    void createLoginInPlayer(const MapFigure& arrived) override;
    MapAvatar* admit(AvatarInfo role, Point place);
    void resumeWayFinding();
    /// Walks on, first telling the server of the errand just talked through at `errandNpc`.
    void autoFindWay(std::optional<int> errandNpc);

    void createNpc();
    void createTransPoint();
    void touchOnFuncNPC(int npcId);
    void npcCallback(int npcId);

    void talkTo(const CityNpc& npc);
    void continueTalk(int dialogIndex);
    void endTalk();
    void taskFinished();
    void startGuide();

    const SceneConfig& currentSceneInfo;
    /// The hand-in talk of the current task has ended here: a second one does nothing. Each city starts without it, so
    /// that a hand-in whose reward popup went with its scene before its claim can be made again; an accept clears it.
    bool rewardAsked = false;
    std::map<int, Handle<CityNpc>> funcNPCList;
    Handle<Node> npcMenu, transPoint, statue;
};

}  // namespace ink
