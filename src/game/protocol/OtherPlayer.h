/*
 * Describes another player's heroes and worn items as they travel. One `OtherPlayerHeroes` holds
 * the player-wide values and the heroes; the items come as separate rows, which point back to a
 * hero by `hero_id`. Each `fields` serves both reading and writing, so the order of its calls is
 * the layout on the wire.
 */
#pragma once

#include "game/protocol/ItemRecords.h"
#include "game/protocol/LeadRole.h"
#include "game/protocol/OwnedHero.h"

namespace ink {

inline constexpr int MAX_OTHER_PET_SUIT_COUNT = 50;
inline constexpr int MAX_OTHER_GANG_SKILL_COUNT = 200;
inline constexpr int MAX_OTHER_HERO_COUNT = 10;
// Four times `EQUIP_MAX_ATTR_COUNT`, so the two bounds are not interchangeable.
inline constexpr int MAX_OTHER_ITEM_ATTR_COUNT = 40;

struct OtherPlayerPetSuit {
    std::int16_t pet_suit{}, pet_level{};

    void fields(Wire& wire) { wire(pet_suit, pet_level); }
};

struct OtherPlayerGangSkill {
    std::int32_t skill_id{}, skill_lvl{};

    void fields(Wire& wire) { wire(skill_id, skill_lvl); }
};

struct OtherPlayerHero {
    std::int32_t hero_id{}, lvl{}, exp{};
    // 16 bits here, while `OwnedHero::pos` travels in 8; the two records cannot share a layout.
    std::int16_t pos{};
    std::int32_t xinfa_id{};
    std::int16_t xinfa_lvl{};
    std::int32_t potential{};
    /// The bonuses of meridians, hero groups, training and god weapons.
    std::vector<HeroEffect> effects, hg_effects, hc_effects, gw_effects;

    void fields(Wire& wire) {
        wire(hero_id, lvl, exp, pos, xinfa_id, xinfa_lvl, potential);
        // Only this first list has a bound; the three after it are passed without one.
        wire.list<std::int16_t>(effects, MAX_HERO_EFFECT_COUNT);
        wire.list<std::int16_t>(hg_effects);
        wire.list<std::int16_t>(hc_effects);
        wire.list<std::int16_t>(gw_effects);
    }
};

/// Another player's heroes, with all that their attribute sums need.
struct OtherPlayerHeroes {
    std::string server_name;
    std::int16_t innerforce_lvl{};
    std::int32_t alliID{}, arena_rank{}, pet_id{};
    std::int16_t pet_halo_lvl{};
    std::vector<OtherPlayerPetSuit> pet_suit;
    std::string gang_name, charac_name;
    std::vector<OtherPlayerGangSkill> gang_skills;
    std::vector<OtherPlayerHero> heroes;
    std::int32_t innerForceRound{};
    std::int8_t fashion_id{};
    std::vector<ItemUseLimit> Xisui, Zhuguo;
    std::optional<BeautyRecord> beauty;

    void fields(Wire& wire) {
        wire.text(server_name);
        wire(innerforce_lvl, alliID, arena_rank, pet_id, pet_halo_lvl);
        wire.list<std::int16_t>(pet_suit, MAX_OTHER_PET_SUIT_COUNT);
        // The bounds count bytes, not characters: 18 for the gang's name, 30 for the player's.
        wire.text(gang_name, MAX_GANG_NAME_LENG);
        wire.text(charac_name, MAX_ACCOUNT_NAME_LEN);
        wire.list<std::int16_t>(gang_skills, MAX_OTHER_GANG_SKILL_COUNT);
        wire.list<std::int16_t>(heroes, MAX_OTHER_HERO_COUNT);
        wire(innerForceRound, fashion_id);
        wire.list<std::int16_t>(Xisui);
        wire.list<std::int16_t>(Zhuguo);
        // A flag byte comes first, and the record follows only when that byte is 1; otherwise
        // `beauty` has no value to send.
        flaggedField(wire, beauty);
    }
};

/// An item that one of those heroes wears.
struct OtherPlayerItem {
    std::int32_t model_id{}, lvl{}, hero_id{};
    std::int8_t quality{};
    AttrList attach_attr;
    // Starts as `NO_STONE`, because 0 is a valid packed id: model 0 at level 0.
    std::int16_t stone_id = NO_STONE;

    void fields(Wire& wire) {
        wire(model_id, lvl, hero_id, quality);
        EquipAttr(wire, attach_attr, MAX_OTHER_ITEM_ATTR_COUNT);
        wire(stone_id);
    }
};

using OtherPlayerItems = std::vector<OtherPlayerItem>;

}  // namespace ink
