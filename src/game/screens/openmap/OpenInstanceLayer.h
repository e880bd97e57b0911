#pragma once

#include "game/protocol/protocol_s2c_openscene.h"
#include "game/screens/map/WalkableMap.h"
#include "game/screens/quests/TaskTipLayer.h"
#include "game/state/OpenMapStore.h"
#include "game/tables/xml_openedcopy.h"

namespace ink {

class BossBar;
class MapNpc;
class NextFloorSign;
struct FloorPortal;
struct OpenMapConfig;
struct OpenMapFloor;

/// An open map's ground on screen. The gang's station counts 1280 by 768 over one window; every other open map counts
/// 2560 by 768 over two windows across, and scrolls.
constexpr MapGeometry openMapGeometry(int mapId) {
    return mapId == GANG_BOSS_MAP ? MapGeometry::screensAcross(1, {WEB_SIZE_W, WEB_SIZE_H})
                                  : MapGeometry::screensAcross(MOBILE_RATE_X, {2.0 * WEB_SIZE_W, WEB_SIZE_H});
}

/// One floor of an open map: a dungeon that players share, with monsters, bosses and transport points to other floors.
/// The server decides every fight, and tells it to all on the floor.
class OpenInstanceLayer : public WalkableMap, public TaskWalker {
public:
    /// Opens that floor of the lead hero's map as a new scene. A map or a floor that the tables lack opens nothing.
    static void loadOpenInstance(int floor);

    OpenInstanceLayer(const OpenMapConfig& map, const OpenMapFloor& floor);

    const OpenMapConfig& openCopy;
    const OpenMapFloor& floor;

    /// Heads for the current step of the main task.
    void autoFindWay() override;
    /// Carries out `g_autoFindWayInfo` if it names this map: climbs to `desFloor`, and there attacks `desNPCID`.
    void checkTask();
    /// Stops the own figure, unless it fights by itself: the function menu is about to open a screen.
    void expandMenuCallback();
    void backToCity();

    /// Applies `g_isShowHealthBar` after it has changed.
    void showOrHiddenHealthBar();
    /// Takes the next target of an auto fight that is on, or stops it.
    void startAutoFightNPC(bool goOn);

private:
    struct Chest {
        OpenSceneBossReward reward;
        /// Empty for a chest that is not placed.
        Handle<Button> figure;
    };

    // The floor

    void followReplies();
    void onEnter() override;
    void playMusic() const;
    void updateMapSceneInfo() override;
    void updateCD(int seconds);
    void showPVPTip();
    void addCallBossButton();
    void createTransPoints();
    void useTransPoint(const FloorPortal& portal);
    void showNews(OpenFloorNews news, int id);
    /// Loads the floor that a transport point of this floor has taken the role to, or tells why not.
    void transpointResult(const PortalAnswer& answer);
    /// The usual tip, higher up, where it leaves the figures in sight.
    static void showHighTip(const std::string& text);
    static constexpr Point HIGH_TIP{SCREEN.width / 2, SCREEN.height * 0.75};

    // Players

    Point walkTarget(Point aim) const override;
    bool mayWalk() override;
    /// A drag that a hero who was up began goes on being told to the server, silently, once he is down: the walk
    /// itself, not the request, waits for him to stand again.
    bool mayStepDrag() override { return true; }
    void onGroundTouched() override;
    void createOtherPlayers(const std::vector<const MapFigure*>& listed) override;
    void createLoginInPlayer(const MapFigure& arrived) override;
    MapAvatar& admit(AvatarInfo role, Point place);
    Point startPoint() const;
    /// Acts at once next to the target, and else after walking up to it.
    void approach(const Node& target, std::function<void()> act);
    void recover(MapAvatar& figure, int seconds);

    // Fights

    void attack(const MapNpc& npc);
    void killCallback(const MapNpc& npc);
    void PVEResult(const Packet_S2C_MapOpenScenePVEResult& fight);
    void onFightRefused(const Packet_S2C_MapOpenScenePVEResult& refusal);
    void afterOwnFight(const Packet_S2C_MapOpenScenePVEResult& fight, const MapNpc& npc);
    void playFight(MapAvatar& fighter, MapNpc& npc, bool won);
    void killHero(std::int64_t roleId);
    void killHeroCallback(std::int64_t roleId);
    void PVPResult(const Packet_S2C_MapOpenScenePVPResult& fight);
    void afterOwnDuel(const MapAvatar& own, bool won);
    void knockOut(MapAvatar& loser);
    void afterOwnKill();
    void resumeAutoFight();

    // Monsters, bosses and chests

    void createAllNPC(const OpenFloorInfo& info);
    MapNpc* findNpc(int index) const;
    /// Of those that are shown and wanted, the one nearest to the own figure; null without either.
    const MapNpc* nearestNpc(const std::function<bool(const MapNpc&)>& isWanted) const;
    /// Null also when the notice is about another floor.
    MapNpc* findBoss(int mapId, int floorId, int bossId) const;
    void reviveNPC(const Packet_S2C_MapOpenSceneNpcEmerge& notice);
    void updateBossPos(const Packet_s2c_OpenSceneUpdateBossPos& notice);
    void updateBossLife(const Packet_s2c_OpenSceneUpdateBossLife& notice);
    void mapOpenSceneCDBossInfo(int bossId, const OpenFloorBossCountdown& countdown);
    void attackNoStaminaPlayer(const Packet_s2c_OpenSceneAttackNoStaminaPlayer& notice);
    void updateBossBar();
    /// A change that the bar shows at its next second.
    void updateBossBarAtNextSecond();
    void findBossAndKill();
    void addReward(const OpenSceneBossReward& reward);
    void removeReward(int bossId);
    void countDownRewards(int seconds);
    void getRewardCallback(int bossId);
    void showRewardList(int bossId);
    void receiveRewardResult(const ChestClaimAnswer& claim, int bossId);
    void showRewardLock(int bossId);
    void rewardEndNTf(int bossId) { removeReward(bossId); }

    /// By group id or boss id. Empty until the scene info has come.
    std::map<int, Handle<MapNpc>> cur_npc_list;
    /// By the id of the boss that left them.
    std::map<int, Chest> boss_rewards;
    /// The boss whose chest was opened last.
    int rewardID = 0;
    /// A transport point has taken the role off this floor.
    bool isLeaving = false;
    Handle<Node> npcMenu, transPointMenu;
    Handle<NextFloorSign> nextFloorSign;
    Handle<BossBar> bossBar;
    Handle<Button> settingsButton;
    Timer secondTimer, autoFightRetry;
};

}  // namespace ink
