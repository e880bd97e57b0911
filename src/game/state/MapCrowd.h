#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/protocol_s2c_map.h"
#include "game/state/Store.h"
#include "platform/base/Lookup.h"
#include "platform/base/Signal.h"

namespace ink {

/// A figure on the walkable map as its notices last told, in map units: where it stood or its walk set off, and
/// where it walks to.
struct MapFigure {
    std::int64_t roleId{};
    /// Nothing for a figure that only a walk or a stop named: the map's own notices brought it, as a war's join does.
    std::optional<MapRoleInfo> role;
    std::int16_t fromX{}, fromY{}, toX{}, toY{};
    bool isWalking = false;
    /// As the walk's or the stop's notice numbered it.
    std::int32_t moveTime{};
    std::uint8_t index{};
};

/// A pet as a figure trails it: the pet itself at its level, or, with `suitId`, the suit that dresses it.
struct FigurePet {
    std::int32_t petId{};
    std::int16_t petLevel{};
    std::int32_t suitId{};
};

/// What the server has said of a role's looks since its figure was drawn. A figure on any map may hear of it, so this
/// is held apart from the crowd of the walkable map.
struct FigureLooks {
    /// A position in `GangColorList`.
    std::optional<int> totemColor;
    std::optional<FigurePet> pet;
    /// A row of the set effects; one without a row shows none.
    std::optional<int> suitEffect;
};

/// Which of a figure's looks a notice has changed.
enum class FigureLook { TotemColor, Pet, PetSuit, SuitEffect };

/// A player's new inner-force round, which reaches the figure that bears the name.
struct InnerRound {
    int round{}, level{};
};

/// Who is on the walkable map with the player: from the map's list of those already there, through arrivals, walks
/// and stops, until each leaves or the player goes to another map or floor.
struct MapCrowd {
    std::map<std::int64_t, MapFigure> figures;
    /// The last map or floor that the player entered, as its notice told.
    std::optional<Packet_S2C_MapSceneInfoNtf> scene;
    /// By role id, whether or not the role is among `figures`.
    std::map<std::int64_t, FigureLooks> looks;
    /// The last round that each player's name was told to have reached.
    std::map<std::string, InnerRound> rounds;

    const MapFigure* find(std::int64_t roleId) const { return findIn(figures, roleId); }
};
inline auto& mapCrowd = roleStore<MapCrowd>();

/// The player has entered a map or a floor: `mapCrowd.scene` tells which.
inline Signal<> mapSceneEntered;
/// A list of those already on the map arrived, with their role ids in its order; the own role is among them.
inline Signal<const std::vector<std::int64_t>&> mapFiguresListed;
/// A role came onto the map.
inline Signal<std::int64_t> mapFigureArrived;
/// A figure set off, or stopped where it stands now.
inline Signal<std::int64_t> mapFigureWalked;
inline Signal<std::int64_t> mapFigureStopped;
/// A role left the map; the crowd holds it no longer.
inline Signal<std::int64_t> mapFigureLeft;

/// One of a role's looks changed: `mapCrowd.looks` holds the new one.
inline Signal<std::int64_t, FigureLook> mapFigureRestyled;
/// A player reached a new inner-force round: `mapCrowd.rounds` holds it under the name.
inline Signal<const std::string&> mapRoundReached;

/// Books the map's notices in `mapCrowd` and raises the signal of each.
void bookMapScene(const Packet_S2C_MapSceneInfoNtf& notice);
void bookMapPositions(const std::vector<MapRolePosition>& listed);
void bookMapArrival(const MapRoleInfo& role, std::int16_t x, std::int16_t y);
void bookMapWalk(const Packet_S2C_MapRoleMove& move);
void bookMapStop(const Packet_S2C_MapRoleMoveStop& stop);
void bookMapDeparture(std::int64_t roleId);
/// Books what a notice says of a role's looks and raises `mapFigureRestyled`.
void bookFigureTotem(std::int64_t roleId, int totemColor);
/// The pet without a suit.
void bookFigurePet(std::int64_t roleId, std::int32_t petId, std::int16_t petLevel);
void bookFigurePetSuit(std::int64_t roleId, std::int32_t suitId);
void bookFigureSuitEffect(std::int64_t roleId, int suitEffect);
void bookInnerRound(const std::string& name, int round, int level);
/// The player has gone to another map: nobody of the last one is held.
void leaveMapCrowd();

}  // namespace ink
