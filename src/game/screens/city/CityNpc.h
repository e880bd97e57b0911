#pragma once

#include "game/screens/map/FunctionNpc.h"
#include "game/screens/map/NPCTalkDialog.h"
#include "game/screens/map/NpcScreens.h"
#include "game/state/Task.h"
#include "game/tables/xml_scene.h"

namespace ink {

/// An NPC of a city, with the signs over its head.
class CityNpc : public FunctionNpc {
public:
    CityNpc(int id, const SceneNpcConfig& config, Callback onTap);

    const int id;
    const SceneNpcConfig& config;

    bool isMerchant() const { return config.fun == NpcFunction::Merchant; }
    /// What it says when it has nothing else to do.
    NpcTalk ownTalk() const;
    /// Opens its screen. False for an NPC that only talks.
    bool openFunction() const;

    void showTaskMark(std::optional<TaskFlag> flag);
    void showSellerBadge(bool shown);

private:
    void addHeadTip(const std::string& sign, const std::string& icon);

    Handle<Node> taskMark, sellerBadge;
};

}  // namespace ink
