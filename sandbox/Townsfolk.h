#pragma once

#include <string>
#include <vector>

#include "game/protocol/MapRoleInfo.h"
#include "game/tables/Edition.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

/// The scripted players who stroll in every city. Reach them with `sandbox.state<Townsfolk>()`.
struct Townsfolk {
    /// Five players, each with other looks, named as the servers of the edition name them.
    static std::vector<MapRoleInfo> cast(Edition edition = Edition::Chinese);
    /// The player with the name and the gang's flag that the servers of the edition give it.
    static MapRoleInfo inLanguageOf(Edition edition, MapRoleInfo player);

    /// Empty in a test that does not ask for them: their figures and their traffic would cost every journey. Named
    /// as the Chinese servers name them: each session hears them in the words of its own edition.
    std::vector<MapRoleInfo> players;
};

/// A scripted player's name or a gang's flag as the servers of the edition word it, from the Chinese one. Each
/// edition's names are role names of its own: one word of at most six letters.
std::string townWord(Edition edition, const std::string& chinese);

/// The played role as a map's messages describe it.
MapRoleInfo mapRoleOf(Role& role);

}  // namespace ink::sandbox
