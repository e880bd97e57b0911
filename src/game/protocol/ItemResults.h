#pragma once

#include <cstdint>

namespace ink {

/// What most item replies report. The client tells only success from failure.
enum class ItemResult : std::int8_t { RESULT_OK = 0, RESULT_FAILED = 1 };

/// What wearing, taking off, swapping and refining report.
enum class EquipResult : std::int8_t {
    RET_EQUIP_ERR = 0,
    RET_EQUIP_OK = 1,
    RET_EQUIP_NO_SWAPER = 2,
    RET_EQUIP_NO_SWAPED = 3,
    RET_EQUIP_HAVE_STONE = 4,
    RET_EQUIP_STONE_BAG_FULL = 5,
    RET_EQUIP_REFRESH_VIP_LIMIT = 6,
    RET_EQUIP_MONEY_NOT_ENOUGH = 7,
    RET_EQUIP_GOLD_NOT_ENOUGH = 8,
    RET_EQUIP_REFRESH_COUNT_VIP_LIMIT = 9,
    RET_EQUIP_REFRESH_START_LVL_LIMIT = 10,
    RET_EQUIP_SWAP_ID_SAME = 11,
    RET_EQUIP_LVL_LIMIT = 12,
    RET_EQUIP_TYPE_ERROR = 13,
    RET_EQUIP_ALREADY_EQUIPED = 14,
    RET_EQUIP_ON_OTHER_HERO = 15,
    RET_EQUIP_NO_SUCH_HERO = 16,
};

}  // namespace ink
