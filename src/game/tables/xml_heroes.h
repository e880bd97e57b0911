#pragma once

#include "game/tables/Table.h"

namespace ink {

/// The five role types are this hero id and the four after it.
inline constexpr int FIRST_ROLE_HERO_ID = 100000;
inline constexpr int ROLE_TYPE_COUNT = 5;
inline constexpr int BEAUTY_HERO_ID = 200000;

enum class HeroConditionType { Elsewhere = 0, Quest = 1, Prestige = 3, Level = 5 };

/// A condition of recruitment: a quest position or a value, by its type.
struct HeroCondition {
    std::string name;
    int chapter{}, task{};
    int value{};
};

struct RecruitTokens {
    /// The token's kind; `itemId` gives its item.
    int id{};
    int count{};

    int itemId() const;
};

struct RecruitCost {
    int firstRecruitMoney{}, secondRecruitMoney{};
    std::optional<RecruitTokens> item;
};

struct HeroUpgrade {
    /// The hero that this one becomes.
    int id{};
    /// The upgrade card, and how many are needed.
    int item{}, count{};
    int prestige{};
};

struct HeroConfig {
    std::string name;
    int quality{};
    /// One bit: 2 to the power of the party type.
    int party{};
    int initiallife{}, growinglife{};
    int initialatk{}, growingatk{};
    int initialdef{}, growingdef{};
    /// Critical level, critical damage, evasion and counter-shock chance.
    int knowing{}, crit{}, dodge{}, back{};
    std::string head, bodyPic;
    int model{};
    /// What the hero says on joining.
    std::string text;
    std::string infotext;
    int skill_id{};
    RecruitCost cost;
    TableMap<HeroCondition, HeroConditionType> condition;
    std::optional<HeroUpgrade> upgrade;
    int atksound{}, star{};
    std::string gettext, skill;

    int lifeAt(int level) const { return initiallife + (level - 1) * growinglife; }
    int attackAt(int level) const { return initialatk + (level - 1) * growingatk; }
};

extern const IdTable<HeroConfig> g_heroes;

/// By hero id: the hero that it upgrades into, or 0.
extern const IdTable<int> g_hero_upgrade;

}  // namespace ink
