/*
 * Describes the reply with the player's whole estate, and the replies to building an item and to
 * raising a building for gold. The estate's record has no result and is read from end to end,
 * while the build reply stops after a failed result and the raise sends its fields in any case.
 * The two result enums count in opposite directions, so a raw 0 or 1 means nothing without its
 * type.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/EstateRecords.h"
#include "game/protocol/protocol_c2s_estate_shops.h"

namespace ink {

// The estate's record, and the replies of its blacksmith and its foundry.

inline constexpr MessageType S2C_GET_ESTATE_INFO_RESULT = S2C_ESTATE_SEGMENT + 0;
inline constexpr MessageType S2C_BUILD_ITEM_RESULT = S2C_ESTATE_SEGMENT + 7;
inline constexpr MessageType S2C_ESTATE_BUILDING_LEVELUP_BY_GOLD = S2C_ESTATE_SEGMENT + 71;

struct Packet_S2C_GetEstateInfoResult {
    static constexpr MessageType MESSAGE = S2C_GET_ESTATE_INFO_RESULT;
    std::string estateName;
    std::int32_t workshop_lvl{}, workshop_exp{};
    std::int32_t blacksmithShop_lvl{}, blacksmithShop_exp{};
    std::int32_t foundryShop_lvl{}, foundryShop_exp{};
    std::int32_t filch_times{}, filch_cd_time{}, raid_times{}, raid_cd_time{};
    std::int8_t openStatus{};
    std::int32_t hallLvl{};
    std::int8_t boothTimes{}, boothCleanTimes{}, forceRemoveTimes{};
    std::int32_t forceRemoveCDTime{};
    /// The player's booths in other estates, and those of others in this one.
    std::vector<EstateBoothInfo> ownnerBooths, targetBooths;
    // Unsigned 8-bit values, read only after both booth lists.
    std::uint8_t servantLvl{}, massageTimes{}, danceTimes{}, molestTimes{};
    std::string lastMolestName;
    std::uint8_t isLastMolestSuc{};

    void fields(Wire& wire) {
        wire.text(estateName);
        wire(workshop_lvl, workshop_exp, blacksmithShop_lvl, blacksmithShop_exp, foundryShop_lvl, foundryShop_exp);
        wire(filch_times, filch_cd_time, raid_times, raid_cd_time, openStatus, hallLvl);
        wire(boothTimes, boothCleanTimes, forceRemoveTimes, forceRemoveCDTime);
        // No cap is given, unlike in the visit's reply, where the booths come last. Here the
        // servant's fields follow the lists, and rows left unread would be taken for them.
        wire.list<std::int16_t>(ownnerBooths);
        wire.list<std::int16_t>(targetBooths);
        wire(servantLvl, massageTimes, danceTimes, molestTimes);
        wire.text<std::uint16_t>(lastMolestName);
        wire(isLastMolestSuc);
    }
};

// 0 is success, so a packet that is only value-initialized already looks like a finished build;
// trust the result after reading only.
enum class BuildResult : std::int8_t { ESTATE_RESULT_OK = 0, ESTATE_RESULT_FAILED = 1 };

struct Packet_S2C_BuildItemResult {
    static constexpr MessageType MESSAGE = S2C_BUILD_ITEM_RESULT;
    BuildResult result{};
    std::int8_t item_type{};
    std::int64_t new_item_id{};
    std::int32_t new_model_id{}, timing{};
    std::int64_t first_item_id{}, second_item_id{};

    void fields(Wire& wire) {
        wire(result);
        // A refusal carries the result alone: with result 1 the reading ends here and the ids stay
        // 0 in a fresh packet. Reading on would run past the end of the message.
        if (result != BuildResult::ESTATE_RESULT_OK) return;
        wire(item_type, new_item_id, new_model_id, timing, first_item_id, second_item_id);
    }
};

// The reverse of BuildResult: 0 is the failure here, and also the value of a fresh packet.
enum class BuildingLevelupResult : std::uint8_t { ESTATE_ERR = 0, ESTATE_OK = 1 };

struct Packet_s2c_EstateBuildingLevelupByGold {
    static constexpr MessageType MESSAGE = S2C_ESTATE_BUILDING_LEVELUP_BY_GOLD;
    BuildingLevelupResult result{};
    EstateBuilding buildingType{};
    std::int32_t curGold{};

    // The building and the gold are read even after ESTATE_ERR, so there is no early return as in
    // the build reply.
    void fields(Wire& wire) { wire(result, buildingType, curGold); }
};

}  // namespace ink
