#pragma once

#include <string>
#include <vector>

#include "game/protocol/MapRoleInfo.h"

namespace ink {

struct BroadcastPlayerInfo;
struct DriftTeamMember;
struct EscapeKillPlayerInfo;
struct Packet_S2C_TowerFloorLoginNtf;
struct PlayerInfo;

/// The role type whose figure is shorter than the others.
inline constexpr int CHILD_ROLE_HERO_ID = 100004;

enum class AvatarState { Alive = 0, Dead = 1 };

/// What a map knows of a player whose figure it shows.
struct AvatarInfo {
    static constexpr int NO_SUIT_EFFECT = -1;

    std::int64_t id{};
    int hero_id{};
    std::string name;
    int innerLvl{}, innerForceRound{};
    /// Only the mine battle tells it.
    int gangID{};
    /// The gang's flag text; empty with no gang.
    std::string gangName;
    int alliID{};
    /// The material it carries on an alliance map.
    int carryCount{};
    /// The camp on a map of two; 0 elsewhere.
    int side{};
    int evil_val{}, potential{};
    /// A suit stands in for the pet; 0 means none.
    int pet_suit_id{}, pet_id{}, pet_lvl{};
    int suit_effect = NO_SUIT_EFFECT;
    int fashion_id{};
    /// Of another player; the own role wears those of its title list.
    std::vector<OwnedTitle> titles;

    double hpPercent{};
    AvatarState state = AvatarState::Alive;
    /// The seconds until it may attack again, until its life is restored, and until it revives.
    int attac_cd{}, hr_cd{}, fh_cd{};

    /// From the records of the maps that show other players: a town's, a battlefield's, a mine battle's (whose
    /// caller checks that it names a role type), a drifting team's and a tower floor's.
    static AvatarInfo of(const MapRoleInfo& role);
    static AvatarInfo of(const PlayerInfo& player);
    static AvatarInfo of(const BroadcastPlayerInfo& player);
    static AvatarInfo of(const DriftTeamMember& member);
    /// Of the escape kill's map, which shows only who it is and how much life is left.
    static AvatarInfo of(const EscapeKillPlayerInfo& player);
    static AvatarInfo of(const Packet_S2C_TowerFloorLoginNtf& notice);
    static AvatarInfo ofLeadHero();

    bool isOwn() const;
    /// Unless it is the own role's, a figure stands hidden while the settings hide other players.
    bool isShownOnMaps() const;
    /// What the names of its animations begin with: "MainRole/1040084_01".
    std::string actionPre() const;
};

/// A map's record of the own role knows things that the role record lacks. That of another role changes nothing.
void updateLeadHeroFromMap(const MapRoleInfo& role);

}  // namespace ink
