#pragma once

#include <functional>
#include <map>
#include <optional>

#include "game/protocol/protocol_s2c_alliance.h"
#include "game/screens/map/WalkableMap.h"
#include "platform/base/Signal.h"

namespace ink {

class AllianceOptions;
class AlliSealBar;
class AlliSealPanels;
class FunctionNpc;
class RobBar;
class WalkingNpcFigure;
struct AllianceSceneConfig;

/// The bases are two screens wide and one high, counted 2560 by 768; the border land is 640 by 512 units, counted
/// 1920 by 1536.
inline constexpr MapGeometry ALLIANCE_BASE_MAP = MapGeometry::screensAcross(MOBILE_RATE_X, {2560, 768});
inline constexpr MapGeometry ALLIANCE_BORDER_MAP{{1920, 1536}, {640, 512}};

/// One of the alliance maps: the three alliances' bases and the border land between them. Players rob material at
/// other alliances' piles and hand it in at their own, the bases' guards fight intruders, players of different
/// alliances fight one another, and during the seal event the border land's statue is sealed. The server decides
/// every outcome; the map shows it.
class AllianceLayer : public WalkableMap {
public:
    /// A guard of a base: standing, engaged in a fight that was asked for, or down until the server raises it.
    enum class GuardState { Idle = 0, Engaged = 1, Down = -1 };

    /// Opens map `mapID` (1 to 4) in place of the running scene; it asks for what stands on it.
    static void show(int mapID);
    /// Asks to be put on map `cityID`. Only one request waits at a time.
    static void loadAlliance(AlliEnterWay enterType, int cityID);
    /// The daily events' way to the seal event: to the own base, whose pointer leads on to the border land.
    static void readForSeal();
    /// Back to the world map, which walks the player to the city the role came from. Asks first when the figure
    /// carries material.
    static void backToCity();

    AllianceLayer(int sceneID, bool isAlliSeal);

    const int sceneID;
    const bool isAlliSeal;

    /// True on the player's own base.
    bool isOwnBase() const;
    const AllianceSceneConfig* config() const;

    // What the journeys and tests read.
    WalkingNpcFigure* findGuard(int guardID) const;
    GuardState guardState(int guardID) const;
    Button* pile(int materialID) const;
    Button* transferPoint(int toMap) const;
    FunctionNpc* envoy() const;
    Button* statue() const { return statueItem.get(); }
    Button* sealPointer() const { return pointer.get(); }
    const RobBar* robBar() const { return robbing.get(); }
    const AlliSealBar* sealBar() const { return sealing.get(); }
    const AlliSealPanels* sealPanels() const { return panels.get(); }
    const AllianceOptions* options() const { return optionPanel.get(); }
    /// The material a figure carries; 0 without the figure.
    int carried(std::int64_t roleID) const;

private:
    struct Guard {
        Handle<WalkingNpcFigure> figure;
        GuardState state = GuardState::Idle;
    };

    // The map and its objects (AllianceLayer.cpp)
    void followReplies();
    /// Runs a member for each emission of a store's signal, while this is the map shown.
    template <typename... Args>
    void follow(Signal<Args...>& signal, void (AllianceLayer::*member)(Args...)) {
        signal.connect(*this, [this, member](Args... args) {
            if (current() == this) (this->*member)(args...);
        });
    }
    void onEnter() override;
    void initAllianceInfo();
    void addEnvoys();
    void addGuards();
    void addPiles();
    void addTransferPoints();
    void askEnvoy();
    void askEnvoyCallback();
    void touchOnTranspoint(int toMap);
    /// At once when the own figure stands within reach of the transfer point, else on its arrival there.
    void walkToTransfer(int toMap);
    void enterTranspoint(int toMap);
    /// Walks the own figure up to an object, unclamped, and acts on arrival, or at once when it is nearer than
    /// `reach`.
    void walkUpTo(Point onGround, double reach, std::function<void()> act);

    // Figures and walking (AllianceFigures.cpp)
    Point walkTarget(Point aim) const override;
    bool mayWalk() override;
    void onGroundTouched() override;
    void createAllianceRoles(const Packet_S2C_AlliMapRolePositions& page);
    void createAllianceRole(const Packet_S2C_AlliMapRoleLoginNtf& notice);
    MapAvatar& admit(AvatarInfo role, Point position);
    void updateHeroRobData(MapAvatar& figure, int count);

    // Robbing, hand-in, guards and fights (AllianceFights.cpp)
    void updateCD(int seconds);
    /// The option panel counts the own figure's clocks down itself, from each that the map books.
    void showOwnClocks(const MapAvatar& figure, std::optional<int> attackCooldown = std::nullopt);
    void touchOnResource(int materialID);
    void plunderResource();
    void startRobItemResult();
    void closePileTip();
    void robItemNTF(const Packet_s2c_AlliRobNtf& notice);
    void submitMaterial(const AlliSubmitted& handedIn, int amount, bool told);
    void submitMaterialNTF(const Packet_s2c_AlliSubmitNtf& notice, int amount);
    void checkPos();
    void pveNTF(const Packet_s2c_AlliPkNpcNtf& fight);
    void refreshGuard(int guardID);
    void killHero(std::int64_t roleID);
    void killHeroCallback(std::int64_t roleID);
    void pvpNTF(const AlliPkPlayerNotice& fight);
    void showOrHiddenHealthBar();
    void showOrHiddenLeaguePlayers();
    void sentHome();

    // The seal event (AllianceSeal.cpp)
    void addSealPointer();
    void addStatue();
    void touchOnSealItem();
    void startSeal();
    void updateSealInfo(const Packet_s2c_AlliUpdateSealInfo& progress);
    void endSealing();
    void checkForStartSeal();
    void showResult();
    void markSealing(std::int64_t roleID, bool sealing);

    std::map<int, Guard> guardList;
    /// The envoy, guards, piles, transfer points and statue have been put on the map.
    bool objectsBuilt = false;
    Handle<Node> objects, controls;
    std::map<int, Handle<Button>> piles, transferPoints;
    /// The carried material over the figures that have carried some.
    std::map<std::int64_t, Handle<Node>> badges;
    /// The seal marks over other sealing figures, and over the own one while its sealing panel is open.
    std::map<std::int64_t, Handle<Node>> sealMarks;
    Handle<FunctionNpc> envoyItem;
    Handle<Button> statueItem, pointer;
    Handle<RobBar> robbing;
    Handle<AlliSealBar> sealing;
    Handle<AlliSealPanels> panels;
    Handle<AllianceOptions> optionPanel;
    /// The material pile that was tapped last.
    int tappedPile = 0;
    /// The tapped pile's tip, while it is shown: its count is the one at the tap.
    Handle<Node> pileTip;
};

}  // namespace ink
