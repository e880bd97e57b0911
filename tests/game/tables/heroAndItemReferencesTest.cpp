/*
 * Checks that heroes, items, skills and compositions refer to rows that exist, and that a few
 * tables keep the exact sizes, ids and ranges other code counts on. The tests only read the shared
 * global tables, so each can run alone. Most loops go over a whole table, and a new row is covered
 * without a change here, whereas the tests of shipped forms must be changed along with their
 * tables.
 */
#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/tables/xml_buffs.h"
#include "game/tables/xml_combatPet.h"
#include "game/tables/xml_copy.h"
#include "game/tables/xml_equipComposite.h"
#include "game/tables/xml_fashion.h"
#include "game/tables/xml_fish.h"
#include "game/tables/xml_heroRun.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_herogroup.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_openedcopy.h"
#include "game/tables/xml_pet_suit.h"
#include "game/tables/xml_reel.h"
#include "game/tables/xml_scene.h"
#include "game/tables/xml_skillconfig.h"
#include "game/tables/xml_subSkill.h"
#include "game/tables/xml_suitStone.h"
#include "game/tables/xml_topvip.h"
#include "game/tables/xml_towerScene.h"
#include "tests/game/tables/RulesTest.h"

namespace ink::test {
namespace {

TEST(References, Heroes) {
    for (const auto& [id, hero] : g_heroes) {
        EXPECT_ROW(g_skillconfig, hero.skill_id) << id;
        if (hero.cost.item) {
            EXPECT_ROW(g_items, hero.cost.item->itemId()) << id;
        }
        // A hero without an upgrade is complete at this point; for the others both the next hero
        // and the item it costs must exist.
        if (!hero.upgrade) continue;
        EXPECT_ROW(g_heroes, hero.upgrade->id) << id;
        EXPECT_ROW(g_items, hero.upgrade->item) << id;
    }
    // Role types use a run of consecutive hero ids, so the table of run actions needs an entry for
    // each id from the first on.
    for (int id = FIRST_ROLE_HERO_ID; id < FIRST_ROLE_HERO_ID + ROLE_TYPE_COUNT; ++id) {
        EXPECT_ROW(g_playerTypesInfo->cRunActionName, id) << "a role type";
    }
    for (const auto& [id, god] : g_herogroup) {
        EXPECT_ROW(g_heroes, id) << "a god hero";
        for (const CompanionGroup& group : god.groups) {
            for (const int member : group.conditions) EXPECT_ROW(g_heroes, member) << id;
        }
    }
}

// The shapes that screens and the runtime core count on: six-digit ids, one party bit, battle models numbered 102...,
// the beauty companion's zeroed row, three god heroes of four groups, and role types that copy their heroes' heads.
TEST(References, HeroTablesKeepTheirShippedForms) {
    // Set membership rather than a bit mask test: a mix such as 192, which is 64 + 128, is refused
    // because a hero belongs to one party.
    const std::set<int> partyBits{64, 128, 256, 512, 1024, 2048, 4096};
    for (const auto& [id, hero] : g_heroes) {
        EXPECT_TRUE(id >= 100000 && id <= 999999) << id;
        EXPECT_TRUE(partyBits.contains(hero.party)) << id;
        EXPECT_TRUE(hero.quality >= 0 && hero.quality <= 4) << id;
        EXPECT_TRUE(std::to_string(hero.model).starts_with("102")) << id;
        // The next hero is stored twice, here and in the hero's own row. g_hero_upgrade needs an
        // entry for each hero, with 0 for one that has no upgrade.
        EXPECT_EQ(g_hero_upgrade.at(id), hero.upgrade ? hero.upgrade->id : 0) << id;
    }
    const HeroConfig& beauty = g_heroes.at(200000);
    EXPECT_EQ(std::tie(beauty.initiallife, beauty.initialatk, beauty.initialdef), std::tuple(0, 0, 0));
    EXPECT_TRUE(beauty.condition.contains(HeroConditionType::Elsewhere));

    std::vector<int> gods;
    for (const auto& [id, god] : g_herogroup) {
        gods.push_back(id);
        EXPECT_EQ(god.groups.size(), 4) << id;
    }
    EXPECT_EQ(gods, (std::vector<int>{100165, 100168, 100170}));

    for (int id = FIRST_ROLE_HERO_ID; id < FIRST_ROLE_HERO_ID + ROLE_TYPE_COUNT; ++id) {
        // Head and model are copies, so a change to one of these heroes must be made in
        // g_playerTypesInfo as well.
        EXPECT_EQ(g_playerTypesInfo->cHeadPic.at(id), g_heroes.at(id).head) << id;
        EXPECT_EQ(g_playerTypesInfo->model.at(id), g_heroes.at(id).model) << id;
    }
}

// One pet of five stages whose skill changes every twenty levels, ten fish, and three baits of which only the first is
// paid in money.
TEST(References, PetAndFishingTablesKeepTheirShippedForms) {
    ASSERT_EQ(g_combatPet->petList.size(), 1);
    const CombatPetConfig& pet = g_combatPet->petList.at(COMBAT_PET_ID);
    EXPECT_EQ(pet.models.size(), 5);
    std::vector<int> steps;
    for (const auto& [step, skill] : pet.skillList) steps.push_back(step);
    EXPECT_EQ(steps, (std::vector<int>{0, 20, 40, 60, 80, 100}));

    ASSERT_EQ(g_fish->size(), 10);
    for (const FishConfig& fish : g_fish) EXPECT_TRUE(fish.quality >= 0 && fish.quality <= 3) << fish.id;
    ASSERT_EQ(g_bait->size(), 3);
    // The count is a stored field apart from the number of rows, so adding a bait means changing
    // both.
    EXPECT_EQ(g_bait->count, 3);
    EXPECT_EQ(std::pair(g_bait->at(1).price, g_bait->at(1).price_type), std::pair(10000.0, BaitCurrency::Money));
    for (const int position : {2, 3}) EXPECT_EQ(g_bait->at(position).price_type, BaitCurrency::Gold) << position;
}

TEST(References, Items) {
    for (const auto& [id, item] : g_items) {
        EXPECT_ROW_OR_NONE(g_items, item.compositeID) << id;
        EXPECT_ROW_OR_NONE(g_items, item.exchangeItemID) << id;
        EXPECT_ROW_OR_NONE(g_skillconfig, item.skillID) << id;
        EXPECT_ROW_OR_NONE(g_heroes, item.inviteHeroID.value_or(0)) << id;
        EXPECT_ROW_OR_NONE(g_heroes, item.upgradeHeroID.value_or(0)) << id;
        // Only the two kinds of box are checked, because the id in an obtain entry does not always
        // mean an item: in stone and crystal packs it names a row of g_suitStone.
        if (item.itemType != ItemType::RandomBox && item.itemType != ItemType::FixedBox) continue;
        for (const ItemObtainEntry& entry : item.obtain) EXPECT_ROW(g_items, entry.id) << id;
    }
}

TEST(References, WhatItemsGrant) {
    for (const auto& [id, item] : g_items) {
        EXPECT_ROW_OR_NONE(g_tower->floorList, item.towerFloorID.value_or(0)) << id;
        EXPECT_ROW_OR_NONE(g_fashion, item.fashionId.value_or(0)) << id;
        EXPECT_ROW_OR_NONE(g_combatPet->petList, item.inviteCombatPetID.value_or(0)) << id;
        // A suit may come from either of two tables. One found in g_buySuit is settled, and any
        // other must be a row of g_rewardSuit.
        if (item.petSuitId && !g_buySuit.contains(*item.petSuitId)) {
            EXPECT_ROW(g_rewardSuit, *item.petSuitId) << id;
        }
        if (item.itemType == ItemType::SuitStonePack) {
            EXPECT_ROW(g_suitStone->stones, item.obtain.at(0).id) << id;
        }
        if (item.itemType == ItemType::CrystalPack) {
            EXPECT_ROW(g_suitStone->crystals, item.obtain.at(0).id) << id;
        }
    }
}

// Accepts an id from either kind of copy. The opened copies are keyed by id, while the team copies
// are a list that has to be searched by its id field.
bool isDropPlace(int id) {
    return g_openedCopyConfig->copyList.contains(id) ||
           std::ranges::count(g_copyConfig->team, id, &TeamCopyConfig::id) > 0;
}

TEST(References, Composition) {
    // Iterating the scenes gives pairs of id and scene, hence second. At least one scene must hold
    // the composition NPC.
    const auto holdsSmith = [](const auto& scene) { return scene.second.npc.contains(g_equipComposite->npc.id); };
    EXPECT_TRUE(std::ranges::any_of(g_sceneConfig, holdsSmith));

    for (const CompositeCategory& category : g_equipComposite->layer) {
        for (const CompositeTarget& target : category.item) {
            EXPECT_ROW(g_items, target.id) << category.name;
            for (const CompositeMaterial& material : target.needItem) {
                EXPECT_ROW(g_items, material.id) << target.id;
                for (const int type : material.types) EXPECT_ROW(g_equipComposite->types, type) << target.id;
                // Zero is allowed among the places and names none; any other value must be a copy
                // that isDropPlace knows.
                for (const int place : material.values) EXPECT_TRUE(place == 0 || isDropPlace(place)) << place;
            }
        }
    }
}

TEST(References, SkillsAndStones) {
    for (const auto& [id, skill] : g_skillconfig) {
        // An effect may carry no buff, written as zero.
        for (const auto& [target, effect] : skill.skilleffect) EXPECT_ROW_OR_NONE(g_buffsConfig, effect.buffID) << id;
    }
    for (const auto& [id, master] : g_subSkill) {
        EXPECT_ROW(g_skillconfig, id) << "a master skill";
        // A master skill must fill the slots 1, 2 and 3, and each of them names a skill of its
        // own.
        for (const int slot : {1, 2, 3}) EXPECT_ROW(g_skillconfig, master.subSkill.at(slot).id) << id;
    }
    for (const auto& [id, stone] : g_reel->items) EXPECT_ROW_OR_NONE(g_reel->items, stone.compsiteid) << id;
    for (const auto& [id, group] : g_reel->exchanges) {
        for (const int stone : group.items) EXPECT_ROW(g_reel->items, stone) << "exchange " << id;
    }
}

TEST(References, VipComparison) {
    for (const auto& [level, vip] : g_vip) {
        // The comparison goes through each VIP level, so a shown row fails as soon as a single
        // level lacks an entry under its id.
        for (const VipComparisonRow& row : g_topvip->showlist) EXPECT_TRUE(vip.Item.contains(row.id)) << row.text;
    }
}

}  // namespace
}  // namespace ink::test
