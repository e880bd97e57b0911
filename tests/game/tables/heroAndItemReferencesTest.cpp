#include <algorithm>

#include "game/tables/xml_buffs.h"
#include "game/tables/xml_combatPet.h"
#include "game/tables/xml_copy.h"
#include "game/tables/xml_equipComposite.h"
#include "game/tables/xml_fashion.h"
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
        if (!hero.upgrade) continue;
        EXPECT_ROW(g_heroes, hero.upgrade->id) << id;
        EXPECT_ROW(g_items, hero.upgrade->item) << id;
    }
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

TEST(References, Items) {
    for (const auto& [id, item] : g_items) {
        EXPECT_ROW_OR_NONE(g_items, item.compositeID) << id;
        EXPECT_ROW_OR_NONE(g_items, item.exchangeItemID) << id;
        EXPECT_ROW_OR_NONE(g_skillconfig, item.skillID) << id;
        EXPECT_ROW_OR_NONE(g_heroes, item.inviteHeroID.value_or(0)) << id;
        EXPECT_ROW_OR_NONE(g_heroes, item.upgradeHeroID.value_or(0)) << id;
        if (item.itemType != ItemType::RandomBox && item.itemType != ItemType::FixedBox) continue;
        for (const ItemObtainEntry& entry : item.obtain) EXPECT_ROW(g_items, entry.id) << id;
    }
}

TEST(References, WhatItemsGrant) {
    for (const auto& [id, item] : g_items) {
        EXPECT_ROW_OR_NONE(g_tower->floorList, item.towerFloorID.value_or(0)) << id;
        EXPECT_ROW_OR_NONE(g_fashion, item.fashionId.value_or(0)) << id;
        EXPECT_ROW_OR_NONE(g_combatPet->petList, item.inviteCombatPetID.value_or(0)) << id;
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

bool isDropPlace(int id) {
    return g_openedCopyConfig->copyList.contains(id) ||
           std::ranges::count(g_copyConfig->team, id, &TeamCopyConfig::id) > 0;
}

TEST(References, Composition) {
    const auto holdsSmith = [](const auto& scene) { return scene.second.npc.contains(g_equipComposite->npc.id); };
    EXPECT_TRUE(std::ranges::any_of(g_sceneConfig, holdsSmith));

    for (const CompositeCategory& category : g_equipComposite->layer) {
        for (const CompositeTarget& target : category.item) {
            EXPECT_ROW(g_items, target.id) << category.name;
            for (const CompositeMaterial& material : target.needItem) {
                EXPECT_ROW(g_items, material.id) << target.id;
                for (const int type : material.types) EXPECT_ROW(g_equipComposite->types, type) << target.id;
                for (const int place : material.values) EXPECT_TRUE(place == 0 || isDropPlace(place)) << place;
            }
        }
    }
}

TEST(References, SkillsAndStones) {
    for (const auto& [id, skill] : g_skillconfig) {
        for (const auto& [target, effect] : skill.skilleffect) EXPECT_ROW_OR_NONE(g_buffsConfig, effect.buffID) << id;
    }
    for (const auto& [id, master] : g_subSkill) {
        EXPECT_ROW(g_skillconfig, id) << "a master skill";
        for (const int slot : {1, 2, 3}) EXPECT_ROW(g_skillconfig, master.subSkill.at(slot).id) << id;
    }
    for (const auto& [id, stone] : g_reel->items) EXPECT_ROW_OR_NONE(g_reel->items, stone.compsiteid) << id;
    for (const auto& [id, group] : g_reel->exchanges) {
        for (const int stone : group.items) EXPECT_ROW(g_reel->items, stone) << "exchange " << id;
    }
}

TEST(References, VipComparison) {
    for (const auto& [level, vip] : g_vip) {
        for (const VipComparisonRow& row : g_topvip->showlist) EXPECT_TRUE(vip.Item.contains(row.id)) << row.text;
    }
}

}  // namespace
}  // namespace ink::test
