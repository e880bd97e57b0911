#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_FRIENDS_INFOS = C2S_FRIENDS_SEGMENT + 0;
inline constexpr MessageType C2S_FRIENDS_ADD_FRIEND = C2S_FRIENDS_SEGMENT + 1;
inline constexpr MessageType C2S_FRIENDS_DEL_FRIEND = C2S_FRIENDS_SEGMENT + 2;
inline constexpr MessageType C2S_FRIENDS_SEARCH_FRIEND = C2S_FRIENDS_SEGMENT + 3;
inline constexpr MessageType C2S_FRIENDS_AGREE = C2S_FRIENDS_SEGMENT + 4;
inline constexpr MessageType C2S_FRIENDS_DISAGREE = C2S_FRIENDS_SEGMENT + 5;
inline constexpr MessageType C2S_FRIENDS_AGREE_ALL = C2S_FRIENDS_SEGMENT + 6;
inline constexpr MessageType C2S_FRIENDS_DISAGREE_ALL = C2S_FRIENDS_SEGMENT + 7;

enum class FriendListKind : std::int8_t { Friends = 0, Enemies = 1, Blacklist = 2, Applicants = 3 };

/// A friend is made by an `Application`, to which the other player must agree.
enum class Relation : std::int8_t { Friend = 0, Enemy = 1, Blacklist = 2, Application = 4 };

/// The friends screen's tabs by their values.
inline constexpr int RELATION_FRIEND = 5;
inline constexpr int RELATION_ENEMY = 2;
inline constexpr int RELATION_BLACKLIST = 3;

/// The list that a tab shows and deletes from: outside the friends tab, the tab's value less one.
constexpr Relation relationOfTab(int tab) {
    return tab == RELATION_FRIEND ? Relation::Friend : static_cast<Relation>(tab - 1);
}

struct Packet_c2s_Friend_Qurry {
    static constexpr MessageType MESSAGE = C2S_FRIENDS_INFOS;
    FriendListKind qurry_type{};

    void fields(Wire& wire) { wire(qurry_type); }
};

/// No screen sends it: relations are added by name.
struct Packet_C2S_Friends_Add_Friend {
    static constexpr MessageType MESSAGE = C2S_FRIENDS_ADD_FRIEND;
    std::int64_t charac_id{};
    Relation relation{};

    void fields(Wire& wire) { wire(charac_id, relation); }
};

struct Packet_C2S_Friends_Del_Friend {
    static constexpr MessageType MESSAGE = C2S_FRIENDS_DEL_FRIEND;
    std::int64_t charac_id{};
    Relation relation{};

    void fields(Wire& wire) { wire(charac_id, relation); }
};

/// Answered by `Packet_S2C_Friends_Add_Friend`.
struct Packet_C2S_Friends_Search_Friend {
    static constexpr MessageType MESSAGE = C2S_FRIENDS_SEARCH_FRIEND;
    Relation relation{};
    std::string name;

    void fields(Wire& wire) {
        wire(relation);
        wire.paddedText(name, MAX_ACCOUNT_NAME_LEN);
    }
};

struct Packet_C2S_Friend_Agree {
    static constexpr MessageType MESSAGE = C2S_FRIENDS_AGREE;
    std::int64_t charac_id{};

    void fields(Wire& wire) { wire(charac_id); }
};

struct Packet_C2S_Friend_Disagree {
    static constexpr MessageType MESSAGE = C2S_FRIENDS_DISAGREE;
    std::int64_t charac_id{};

    void fields(Wire& wire) { wire(charac_id); }
};

struct Packet_C2S_Friend_Agree_ALL {
    static constexpr MessageType MESSAGE = C2S_FRIENDS_AGREE_ALL;
};

struct Packet_C2S_Friend_Disagree_ALL {
    static constexpr MessageType MESSAGE = C2S_FRIENDS_DISAGREE_ALL;
};

}  // namespace ink
