#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

struct OwnedTitle {
    std::int16_t title_id{}, type_id{};

    void fields(Wire& wire) { wire(title_id, type_id); }
};

/// A role on a walkable map. It travels in two orders, which differ in their first fields.
struct MapRoleInfo {
    std::int64_t charac_id{};
    std::int32_t hero_id{};
    /// In percent.
    std::int32_t role_hp{};
    std::int32_t evil_val{};
    /// The seconds until its life is restored, and until it revives.
    std::int32_t hr_cd{}, fh_cd{};
    std::int16_t neigong_lvl{};
    std::int32_t alliID{};
    /// The gang's flag text; empty with no gang.
    std::string totems;
    std::string name;
    /// The pet itself travels only when it wears no suit.
    std::int32_t pet_suit_id{}, pet_id{};
    std::int16_t pet_lvl{};
    std::int32_t potential{};
    std::int16_t suit_effect = -1;
    std::int32_t innerForceRound{};
    std::vector<OwnedTitle> titles;
    std::int8_t fashion_id{};

    /// What both orders end with.
    void looks(Wire& wire) {
        wire(neigong_lvl, alliID);
        wire.text<std::int8_t>(totems);
        wire.text(name);
        wire(pet_suit_id);
        if (pet_suit_id == 0) wire(pet_id, pet_lvl);
        wire(potential, suit_effect, innerForceRound);
        wire.list<std::int8_t>(titles);
        wire(fashion_id);
    }
};

/// A role that was on the map before the player came.
struct MapRolePosition {
    MapRoleInfo role;
    std::int16_t src_x{}, src_y{}, dst_x{}, dst_y{};
    std::int32_t move_time{};

    bool isWalking() const { return dst_x != 0; }

    void fields(Wire& wire) {
        wire(role.charac_id, src_x, src_y, dst_x, dst_y, move_time);
        wire(role.hero_id, role.evil_val, role.role_hp, role.hr_cd, role.fh_cd);
        role.looks(wire);
    }
};

}  // namespace ink
