#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

// These lie in no segment.
inline constexpr MessageType C2S_DISCOUNT_QUERY = 4314;
inline constexpr MessageType C2S_ANNOUNCEMENT_CHECK_STATUS = 6664;
inline constexpr MessageType C2S_QUERY_ANNOUNCEMENTS = 6665;
inline constexpr MessageType C2S_HERO_CULTURE_QUERY = 6764;
inline constexpr MessageType C2S_TITLE_QUERY = 6864;
inline constexpr MessageType C2S_ACTIVITY_REWARD_CHECK_STATUS = 6964;
inline constexpr MessageType C2S_ACTIVITY_REWARD_QUERY_INFOS = 6965;
inline constexpr MessageType C2S_FASHION_QUERY = 7364;
inline constexpr MessageType C2S_QUERY_GOD_WEAPON = 7464;
inline constexpr MessageType C2S_QUERY_FIGHT_RANK = 7564;

struct Packet_C2S_DiscountQuery {
    static constexpr MessageType MESSAGE = C2S_DISCOUNT_QUERY;
};

struct Packet_c2s_announcement_check_status {
    static constexpr MessageType MESSAGE = C2S_ANNOUNCEMENT_CHECK_STATUS;
};

struct Packet_C2S_QueryAnnouncements {
    static constexpr MessageType MESSAGE = C2S_QUERY_ANNOUNCEMENTS;
};

struct Packet_C2S_HeroCultureQuery {
    static constexpr MessageType MESSAGE = C2S_HERO_CULTURE_QUERY;
};

struct Packet_c2s_Title_Query {
    static constexpr MessageType MESSAGE = C2S_TITLE_QUERY;
};

struct Packet_C2S_ActivityRewardCheckStatus {
    static constexpr MessageType MESSAGE = C2S_ACTIVITY_REWARD_CHECK_STATUS;
};

struct Packet_C2S_ActivityRewardQueryInfos {
    static constexpr MessageType MESSAGE = C2S_ACTIVITY_REWARD_QUERY_INFOS;
};

struct Packet_C2S_FashionQuery {
    static constexpr MessageType MESSAGE = C2S_FASHION_QUERY;
};

struct c2S_QueryGodWeapon {
    static constexpr MessageType MESSAGE = C2S_QUERY_GOD_WEAPON;
};

struct c2S_QueryFightRan {
    static constexpr MessageType MESSAGE = C2S_QUERY_FIGHT_RANK;
};

}  // namespace ink
