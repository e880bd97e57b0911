#pragma once

#include "game/protocol/protocol_s2c_estate_shops.h"
#include "game/tables/xml_heroes.h"
#include "sandbox/Language.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

class Session;

/// The three players whose estates the veteran visits, from the other players: a friend with a booth of the
/// veteran's, a friend whose estate holds an ended booth of the veteran's, and a gang member.
inline constexpr std::size_t ESTATE_HOSTS[] = {6, 0, 5};

/// The role's estate, as its record is sent. The veteran's is part-way: the middle hall level, booths of others in
/// it, and booths of its own in two other estates.
struct EstateRecord : Packet_S2C_GetEstateInfoResult {
    static Worded ownEstateName() { return {"听雨", "Thính Vũ"}; }

    explicit EstateRecord(Role& role) {
        // The hall adds the word for an estate after its name, as the visited estates carry it.
        estateName = ownEstateName().in(role.edition);
        hallLvl = workshop_lvl = 1;
        servantLvl = role.isVeteran() ? 12 : 1;
        blacksmithShop_lvl = role.isVeteran() ? 49 : 1;
        foundryShop_lvl = role.isVeteran() ? 5 : 1;
        if (!role.isVeteran()) return;

        hallLvl = 3;
        workshop_lvl = 10;
        filch_times = 2;
        const std::vector<FriendInfo> others = otherPlayers(role.edition);
        const FriendInfo& first = others[ESTATE_HOSTS[0]];
        const FriendInfo& second = others[ESTATE_HOSTS[1]];
        ownnerBooths = {
            {.boothID = 1,
             .itemType = 2,
             .targetID = first.charac_id,
             .name = first.charac_name,
             .cdTime = 3000,
             .heroID = FIRST_ROLE_HERO_ID},
            {.boothID = 1,
             .itemType = 1,
             .targetID = second.charac_id,
             .name = second.charac_name,
             .status = BoothStatus::Ended,
             .heroID = FIRST_ROLE_HERO_ID},
        };
        const FriendInfo& seller = others[9];
        const FriendInfo& gone = others[10];
        targetBooths = {
            {.boothID = 1,
             .itemType = 3,
             .targetID = seller.charac_id,
             .name = seller.charac_name,
             .cdTime = 5400,
             .heroID = 100002},
            {.boothID = 3,
             .itemType = 1,
             .targetID = gone.charac_id,
             .name = gone.charac_name,
             .status = BoothStatus::Ended,
             .heroID = 100003},
        };
    }
};

/// Counts the standing booths of the role's record down before it is told of them: a booth's time starts running the
/// first time it is, and runs out with the booth's end, which the role is told of.
void keepBoothTimes(Session& session);
/// Counts the record's cooldowns of thefts and of driving booths out down to what is left of them, before it is told.
void keepEstateCooldowns(Session& session);
/// Whether the role has had the servant's fight in that player's estate, which a visit there tells.
bool hasTeasedAt(Session& session, std::int64_t owner);

}  // namespace ink::sandbox
