#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/engine/Node.h"

namespace ink {

class MapAvatar;

/// Changes the figure of a role on the map that is shown. Each does nothing for a role that has none.
struct InkHero {
    using Figures = std::map<std::int64_t, Handle<MapAvatar>>;

    static MapAvatar* find(std::int64_t roleId);
    /// A screen that shows players' figures without being a map, such as a raft, stands in for the map while it is on
    /// the running scene: the notices of looks concern its figures alone.
    static void standIn(Node& screen, const Figures& figures);

    static void resetPetSuit(std::int64_t roleId, int petId, int petLevel);
    static void dressPetSuit(std::int64_t roleId, int petSuitId);
    /// `totemColor` is a position in `GangColorList`.
    static void setTotemColor(std::int64_t roleId, int totemColor);
    static void resetAlliance(std::int64_t roleId, int alliID);
    static void resetGang(std::int64_t roleId, const std::string& gangName);
    static void setRoleNameByIfLvl(std::int64_t roleId, int innerForceLevel);
    static void setRoleSuitEffect(std::int64_t roleId, int suitEffectId);
    static void setHeroTitle(std::int64_t roleId);
    static void setHeroFashion(std::int64_t roleId, int fashionId = 0);
    /// A player has reached a new inner-force round. The chat tells of it even when the player is elsewhere.
    static void setPlayerChangeRound(const std::string& name, int innerForceRound, int innerForceLevel);
    /// Applies `g_hiddenOtherPlayers` after it has changed.
    static void showOrHideOtherPlayers();
};

}  // namespace ink
