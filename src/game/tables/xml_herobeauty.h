#pragma once

#include "game/tables/Table.h"

namespace ink {

/// How the companion looks from a feeling level on.
struct BeautyModel {
    int openlvl{};
    int quality{};
    std::string name, headID, modelID, picture, skillHeadID;
};

struct BeautyAttribute {
    /// The attribute type.
    int id{};
    /// By feeling or training level.
    List<double> values;
};

struct BeautyTraining {
    /// The bit of the party type.
    int party{};
    List<BeautyAttribute> percentattries, attries;
};

struct BeautyConfig {
    int id{};
    std::string name;
    /// Unread, as `prestige`.
    int defaultParty{}, prestige{};
    List<BeautyModel> models;
    List<BeautyAttribute> feeling;
    List<BeautyTraining> partytrainings;
};

struct BeautyTable {
    /// The first one is the companion.
    List<BeautyConfig> hero;
};

extern const Table<BeautyTable> g_herobeauty;

/// The entry of the `hero` list whose id is that hero's, or null.
const BeautyConfig* findBeautyHero(int heroId);

}  // namespace ink
