#pragma once

#include "game/protocol/protocol_base.h"

/// What a role holds of titles, costumes, training and god weapons.
namespace ink {

/// `Unusable`: held, but it may not be worn.
enum class TitleWear : std::int16_t { Unusable = 0, Owned = 1, Worn = 2 };

struct RoleTitle {
    std::int16_t title_id{}, type_id{};
    TitleWear state = TitleWear::Owned;

    void fields(Wire& wire) { wire(title_id, state, type_id); }
};

/// `NotOwned` is as good as no entry.
enum class FashionWear : std::int32_t { NotOwned = 0, Owned = 1, Worn = 2 };

struct FashionState {
    int fashion_id{};
    FashionWear state = FashionWear::Owned;
    /// The seconds that were left at `time_stamp`.
    std::int32_t expire_time{};
    /// The clock at receipt; it does not travel.
    std::int64_t time_stamp{};

    void fields(Wire& wire) {
        wire.as<std::int8_t>(fashion_id);
        wire(state, expire_time);
    }
};

inline constexpr int CULTURE_COUNT = 3;

struct HeroCultureSlot {
    /// 1 to 3.
    std::int32_t pos{};
    /// 0 while the slot is empty.
    std::int32_t hero_id{};
    /// All that the slot has gathered, from level 0 on.
    std::int32_t exp{};
    /// The level of the last breakthrough.
    std::int32_t break_level{};

    void fields(Wire& wire) { wire(pos, hero_id, exp, break_level); }
};

struct OwnedGodWeapon {
    std::int32_t god_weapon_id{}, gold_weapon_level{}, exp{}, suppress_count{};

    void fields(Wire& wire) { wire(god_weapon_id, gold_weapon_level, exp, suppress_count); }
};

struct GodWeaponState {
    /// The weapon that follows the role, or 0.
    std::int32_t followGodWeaponId{};
    std::vector<OwnedGodWeapon> godWeapons;

    void fields(Wire& wire) {
        wire(followGodWeaponId);
        wire.list<std::int16_t>(godWeapons);
    }
};

}  // namespace ink
