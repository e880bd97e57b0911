/*
 * Defines the numeric tags of the screens and a lookup from a tag's name to its number.
 * `INK_SCREEN_TAGS` takes the name of another macro and applies it to each pair of name and value,
 * so a tag added to the list reaches both the enum and the lookup. Entries have no separator
 * between them, so the macro passed in has to supply its own comma. Each line of the list but the
 * last ends in a backslash; a line comment put inside would swallow the entries after it.
 */
#pragma once

#include <optional>
#include <string_view>

// One list serves the constants and their lookup by name.
#define INK_SCREEN_TAGS(TAG)               \
    TAG(BASE_LAYER_TAG, 1000)              \
    TAG(GENERALLIST_LAYER_TAG, 1001)       \
    TAG(GENERALINFO_LAYER_TAG, 1002)       \
    TAG(KUNFU_LAYER_TAG, 1003)             \
    TAG(FORMATIONINFO_LAYER_TAG, 1004)     \
    TAG(EQUIPSTRENGTHEN_LAYER_TAG, 1005)   \
    TAG(STORY_INSTANCE_LAYER_TAG, 1006)    \
    TAG(WORLDMAP_LAYER_TAG, 1007)          \
    TAG(HANGUP_LAYER_TAG, 1008)            \
    TAG(OPEN_INSTANCE_LAYER_TAG, 1009)     \
    TAG(HERO_INFO_LAYER_TAG, 1010)         \
    TAG(ARENA_LAYER_TAG, 1011)             \
    TAG(RECRUITE_LAYER_TAG, 1012)          \
    TAG(OPENINSTANCE_LIST_LAYER_TAG, 1013) \
    TAG(FIGHT_RESULT_LAYER_TAG, 1014)      \
    TAG(CHAT_MSG_LAYER_TAG, 1015)          \
    TAG(ESTATE_HALL_LAYER_TAG, 1016)       \
    TAG(CHAT_MSG_MAP_LAYER_TAG, 1017)      \
    TAG(EXPAND_MENU_LAYER_TAG, 1018)       \
    TAG(SYSTEM_NTF_LAY_TAG, 1020)          \
    TAG(INVITE_LIST_LAYER_TAG, 1021)       \
    TAG(GANG_LAYER_TAG, 1022)              \
    TAG(BOOKHOUSE_LAYER_TAG, 1028)         \
    TAG(BOOKHOUSE_AUTO_LAYER_TAG, 1029)    \
    TAG(BOOKHOUSE_DIVE_LAYER_TAG, 1030)    \
    TAG(ESTATE_LAYER_TAG, 1031)            \
    TAG(MAIL_LAYER_TAG, 1032)              \
    TAG(FRIEND_LAYER_TAG, 1033)            \
    TAG(RANK_LAYER_TAG, 1034)              \
    TAG(MERCHANT_LAYER_TAG, 1035)          \
    TAG(SINGLE_BATTLE_LAYER_TAG, 1036)     \
    TAG(NEW_TIP_LAYER_TAG, 1037)           \
    TAG(VIP_LAYER_TAG, 1038)               \
    TAG(LOGIN_REWARD_LAYER_TAG, 1039)      \
    TAG(PET_LAYER_TAG, 1040)               \
    TAG(FISHING_LAYER_TAG, 1041)           \
    TAG(PETSUIT_LAYER_TAG, 1042)           \
    TAG(ACTIVITY_MENU_LAYER, 1043)         \
    TAG(SIGNIN_LAYER_TAG, 1044)            \
    TAG(TOWER_LAYER_TAG, 1046)             \
    TAG(ROULETTE_LAYER_TAG, 1047)          \
    TAG(FESTIVAL_LAYER_TAG, 1048)          \
    TAG(FIRST_RECHARGE_LAYER_TAG, 1049)    \
    TAG(MORE_PLAYER_LAYER_TAG, 1050)       \
    TAG(IAP_LAYER_TAG, 1051)               \
    TAG(UPGRADE_HERO_LAYER_TAG, 1052)      \
    TAG(SUIT_STONE_LAYER_TAG, 1053)        \
    TAG(ESTATE_INFO_PANNEL_TAG, 1054)      \
    TAG(DAILY_LAYER_TAG, 1055)             \
    TAG(WORKSHOP_LAYER_TAG, 1056)          \
    TAG(EQUIP_REPLACE_LAYER_TAG, 1057)     \
    TAG(CITY_WAR_INFO_LAYER_TAG, 1058)     \
    TAG(ONLINE_ACTIVITY_LAYER_TAG, 1059)   \
    TAG(SHAKE_LAYER_TAG, 1060)             \
    TAG(ITEMS_INFO_LAYER_TAG, 1061)        \
    TAG(MERIDIAN_LAYER_TAG, 1062)          \
    TAG(EQUIPDETAIL_LAYER_TAG, 1063)       \
    TAG(TRAVEL_LAYER_TAG, 1064)            \
    TAG(TRAVEL_TREASURE_LAYER_TAG, 1065)   \
    TAG(ESTATE_EVENT_LAYER_TAG, 1066)      \
    TAG(SELLER_LAYER_TAG, 1067)            \
    TAG(MINE_BATTLE_LAYER_TAG, 1068)       \
    TAG(ESTATE_WING_LAYER_TAG, 1069)       \
    TAG(HEROPUB_LAYER_TAG, 1070)           \
    TAG(GODHERO_LAYER_TAG, 1071)           \
    TAG(COMMON_TIP_LAY_TAG, 1072)          \
    TAG(NPC_TASK_TALK_TAG, 1100)           \
    TAG(SCENE_LAYER_TAG, 3001)             \
    TAG(TASKTIP_LAYER_TAG, 3003)           \
    TAG(INNERFORCE_LAYER_TAG, 3004)        \
    TAG(XINFA_LAYER_TAG, 3005)             \
    TAG(DRIFTWAR_LAY_TAG, 3006)            \
    TAG(BOSS_LAY_TAG, 3007)                \
    TAG(GRANDMOTHER_LAYER_TAG, 3008)       \
    TAG(DAILY_TASK_LAY_TAG, 3009)          \
    TAG(ESCAPE_LAYER_TAG, 3010)            \
    TAG(AUTO_OPEN_BOX_LAYER_TAG, 3011)     \
    TAG(CITY_TASK_Layer_TAG, 3012)         \
    TAG(WRESTWAR_LAYER_TAG, 3013)          \
    TAG(CALL_BOSS_LAYER_TAG, 3014)         \
    TAG(TREASURE_WAR_LAYER_TAG, 3015)      \
    TAG(DRIFT_FIGHT_LAYER_TAG, 3016)       \
    TAG(TREASUREWAR_LAYER_TAG, 3017)       \
    TAG(INTRUDER_LAYER_TAG, 3018)          \
    TAG(CITYWAR_LAYER_TAG, 3019)           \
    TAG(ALLIANCE_LAYER_TAG, 3020)          \
    TAG(ALLIANCE_TASK_LAYER_TAG, 3021)     \
    TAG(REWARD_LAYER_TAG, 3022)            \
    TAG(CHALLENGE_COPY_LAYER_TAG, 3023)    \
    TAG(DISCOUNT_LAYER_TAG, 3024)          \
    TAG(INVITE_FRIEND_LAYER_TAG, 3025)     \
    TAG(FRIEND_NOTICE_LAYER_TAG, 3026)     \
    TAG(ACTIVITY_LAYER_TAG, 3027)          \
    TAG(TEAM_BATTLE_LAYER_TAG, 3028)       \
    TAG(FRIEND_MENUITEM_LAYER_TAG, 3029)   \
    TAG(SNS_LAYER_TAG, 3030)               \
    TAG(INHERIT__LAYER_TAG, 3031)          \
    TAG(SECTS_LAYER_TAG, 3032)             \
    TAG(SUBSCENE_LAYER_TAG, 3033)          \
    TAG(SECTS_HANG_LAYER_TAG, 3034)        \
    TAG(HUNT_LAYER_TAG, 3035)              \
    TAG(OPENSERVERREWARD_LAYER_TAG, 3036)  \
    TAG(MALL_LAYER_TAG, 3037)              \
    TAG(HELLIONVALUE_LAYER_TAG, 3038)      \
    TAG(AUTOFIGHTNPC_LAYER_TAG, 3039)      \
    TAG(CHAMPIONSHIP_LAYER_TAG, 3040)      \
    TAG(CALLSUIT_LAYER_TAG, 3041)          \
    TAG(NOTICE_LAYER_TAG, 3042)            \
    TAG(TITLE_LAYER_TAG, 3043)             \
    TAG(HUNTBIRD_LAYER_TAG, 3044)          \
    TAG(MAGICARMS_LAYER_TAG, 3045)         \
    TAG(MAGICARMSGRAVE_LAYER_TAG, 3046)    \
    TAG(FIGHTRANK_LAYER_TAG, 3047)         \
    TAG(WONDERFULACTIVITY_LAYER_TAG, 3049) \
    TAG(HALLOFFAME_LAYER_TAG, 3050)

namespace ink {

/// Names a screen where data has to, as the steps of the guide do. Code finds an open screen by its type instead.
enum ScreenTag : int {
// Each value is written out, so entries can be moved or removed without renumbering the others,
// and the numbers may have gaps: 1018 is followed by 1020, and 1100 by 3001. The compiler rejects
// a name used twice but accepts a number used twice, which would make two screens
// indistinguishable by tag; check the list before adding one. The enum is unscoped, so its
// constants stand directly in the namespace and convert to int without a cast.
#define INK_DEFINE_TAG(name, value) name = (value),
    INK_SCREEN_TAGS(INK_DEFINE_TAG)
#undef INK_DEFINE_TAG
};

// The name must match the constant letter for letter, as in "TOWER_LAYER_TAG", which gives 1046.
// Case and underscores count: `CITY_TASK_Layer_TAG` and `INHERIT__LAYER_TAG` are found only as
// spelled here, and `TREASURE_WAR_LAYER_TAG` and `TREASUREWAR_LAYER_TAG` are two different tags.
// Renaming an entry therefore also changes the text that the lookup accepts, which the compiler
// cannot notice in data. An unknown name gives nullopt, so the caller has to test the result
// before using it.
std::optional<ScreenTag> findScreenTag(std::string_view name);

}  // namespace ink
