#pragma once

#include "game/protocol/protocol_s2c_estate_shops.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

/// The role's estate, as its record is sent.
struct EstateRecord : Packet_S2C_GetEstateInfoResult {
    explicit EstateRecord(Role& role) {
        estateName = "听雨山庄";
        hallLvl = workshop_lvl = 1;
        servantLvl = role.isVeteran() ? 12 : 1;
        blacksmithShop_lvl = role.isVeteran() ? 49 : 1;
        foundryShop_lvl = role.isVeteran() ? 5 : 1;
    }
};

}  // namespace ink::sandbox
