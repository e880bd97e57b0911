#pragma once

#include <cstdint>

#include "game/protocol/protocol_base.h"
#include "platform/net/Wire.h"

namespace ink {

// Entering and leaving the estate scene, visits to other estates, and the lists of players whose estates are visited.

inline constexpr MessageType C2S_VISIT_ESTATE = C2S_ESTATE_SEGMENT + 1;
inline constexpr MessageType C2S_FILCH_RESOURCE = C2S_ESTATE_SEGMENT + 8;
inline constexpr MessageType C2S_ESTATE_GANG_MEMBER = C2S_ESTATE_SEGMENT + 23;
inline constexpr MessageType C2S_ESTATE_FRIEND_MEMBER = C2S_ESTATE_SEGMENT + 31;
inline constexpr MessageType C2S_ESTATE_ENTER_NTF = C2S_ESTATE_SEGMENT + 32;
inline constexpr MessageType C2S_ESTATE_EXIT_NTF = C2S_ESTATE_SEGMENT + 33;
inline constexpr MessageType C2S_VISIT_WORKSHOP_FINISHED = C2S_ESTATE_SEGMENT + 34;
inline constexpr MessageType C2S_ESTATE_ENEMY_MEMBER = C2S_ESTATE_SEGMENT + 38;

struct Packet_C2S_VisitEstate {
    static constexpr MessageType MESSAGE = C2S_VISIT_ESTATE;
    /// Whose estate.
    std::int64_t visitor_id{};

    void fields(Wire& wire) { wire(visitor_id); }
};

struct Packet_C2S_FilchResource {
    static constexpr MessageType MESSAGE = C2S_FILCH_RESOURCE;
    /// The owner of the visited estate.
    std::int64_t object_characid{};

    void fields(Wire& wire) { wire(object_characid); }
};

struct Packet_C2S_EnterEstateNtf {
    static constexpr MessageType MESSAGE = C2S_ESTATE_ENTER_NTF;
};

struct Packet_C2S_ExitEstateNtf {
    static constexpr MessageType MESSAGE = C2S_ESTATE_EXIT_NTF;
};

struct Packet_C2S_VisitWorkshopFinished {
    static constexpr MessageType MESSAGE = C2S_VISIT_WORKSHOP_FINISHED;
    /// The owner of the visited estate.
    std::int64_t visitor_id{};

    void fields(Wire& wire) { wire(visitor_id); }
};

/// A page of one of the three lists, from 1.
struct EstateMemberQuery {
    std::int16_t page_num{};
    std::int16_t page_count{};

    void fields(Wire& wire) { wire(page_num, page_count); }

    bool operator==(const EstateMemberQuery&) const = default;
};

struct Packet_C2S_EstateFriendMember : EstateMemberQuery {
    static constexpr MessageType MESSAGE = C2S_ESTATE_FRIEND_MEMBER;
};

struct Packet_C2S_EstateGangMember : EstateMemberQuery {
    static constexpr MessageType MESSAGE = C2S_ESTATE_GANG_MEMBER;
};

struct Packet_C2S_EstateEnemyMember : EstateMemberQuery {
    static constexpr MessageType MESSAGE = C2S_ESTATE_ENEMY_MEMBER;
};

}  // namespace ink
