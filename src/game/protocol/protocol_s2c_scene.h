#pragma once

#include <vector>

#include "game/protocol/BroadcastPlayerInfo.h"
#include "game/protocol/Chunks.h"
#include "game/protocol/InstanceRecords.h"
#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_SCENE_SEGMENT_END = S2C_SCENE_SEGMENT + 100;
inline constexpr MessageType S2C_SCENE_ENTER = S2C_SCENE_SEGMENT + 0;
inline constexpr MessageType S2C_SUBSCENE_ENTER = S2C_SCENE_SEGMENT + 1;
inline constexpr MessageType S2C_SCENE_LEAVE = S2C_SCENE_SEGMENT + 2;
inline constexpr MessageType S2C_SCENE_RESET = S2C_SCENE_SEGMENT + 3;
inline constexpr MessageType S2C_SCENE_PK_NPC = S2C_SCENE_SEGMENT + 4;
inline constexpr MessageType S2C_SCENE_GET_PASSREWARD = S2C_SCENE_SEGMENT + 5;
inline constexpr MessageType S2C_SCENE_HANGUP_START = S2C_SCENE_SEGMENT + 6;
inline constexpr MessageType S2C_SCENE_HANGUP_STOP = S2C_SCENE_SEGMENT + 7;
inline constexpr MessageType S2C_SCENE_HANGUP_ACC = S2C_SCENE_SEGMENT + 8;
inline constexpr MessageType S2C_SCENE_HANGUP_DATA_NTF = S2C_SCENE_SEGMENT + 9;
inline constexpr MessageType S2C_SCENE_DEC_RESOURCE = S2C_SCENE_SEGMENT + 10;
inline constexpr MessageType S2C_SCENE_OFFLINE_HANGUP = S2C_SCENE_SEGMENT + 11;
inline constexpr MessageType S2C_SCENE_OFFLINE_HANGUP_INFO = S2C_SCENE_SEGMENT + 12;
inline constexpr MessageType S2C_SCENE_BROADCAST_PLAYERINFO = S2C_SCENE_SEGMENT + 13;
static_assert(S2C_SCENE_BROADCAST_PLAYERINFO < S2C_SCENE_SEGMENT_END);

/// The scene service answers 0 for success; each reader tells apart the codes it shows.
enum class SceneResult : std::int8_t {
    RET_SCENE_OK = 0,
    RET_SCENE_GOLD_NOT_ENOUGH = 1,
    RET_SCENE_MONEY_NOT_ENOUGH = 2,
    RET_SCENE_KEY_NOT_ENOUGH = 3,
    RET_SCENE_STAMINA_NOT_ENOUGH = 4,
    RET_SCENE_LEVEL_LOW = 5,
    RET_SCENE_NPC_NOT_EXIST = 6,
    RET_SCENE_NPC_DEAD = 7,
    RET_SCENE_PLAYER_DEAD = 8,
    RET_SCENE_NO_NPC = 9,
    RET_SCENE_RATIO_ERROR = 10,
    RET_SCENE_ATTACK_CD = 11,
    RET_SCENE_PLAYER_NOT_INSIDE = 12,
    RET_SCENE_PREV_NOT_PASS = 13,
    RET_SCENE_HAS_REWARD = 14,
    RET_SCENE_NO_SUCH_SCENE = 15,
    RET_SCENE_NOT_PASS = 16,
    RET_SCENE_ERROR = 17,
};

/// The start of a hang-up answers apart: 1 is too few keys, 2 a hang-up that already runs.
enum class SceneHangUpStart : std::int8_t { Started = 0, KeysShort = 1, AlreadyRunning = 2 };

/// The shape of most of the service's replies: what happened, and in which scene.
template <MessageType Type, typename Result = SceneResult>
struct SceneAnswer {
    static constexpr MessageType MESSAGE = Type;
    Result result{};
    std::int32_t scene_id{};

    void fields(Wire& wire) { wire(result, scene_id); }
};

struct Packet_S2C_Scene_Enter : SceneAnswer<S2C_SCENE_ENTER> {};
struct Packet_S2C_Subscene_Enter : SceneAnswer<S2C_SUBSCENE_ENTER> {};
struct Packet_S2C_Scene_Leave : SceneAnswer<S2C_SCENE_LEAVE> {};
struct Packet_S2C_Scene_Reset : SceneAnswer<S2C_SCENE_RESET> {};
struct Packet_S2C_Scene_Get_PassReward : SceneAnswer<S2C_SCENE_GET_PASSREWARD> {};
struct Packet_S2C_Scene_Hangup_Start : SceneAnswer<S2C_SCENE_HANGUP_START, SceneHangUpStart> {};
struct Packet_S2C_Scene_Hangup_Stop : SceneAnswer<S2C_SCENE_HANGUP_STOP> {};
struct Packet_S2C_Scene_Hangup_Acc : SceneAnswer<S2C_SCENE_HANGUP_ACC> {};

/// A fight with a guardian: its report, played back by the floor.
struct Packet_S2C_Scene_PK_Npc {
    static constexpr MessageType MESSAGE = S2C_SCENE_PK_NPC;
    SceneResult result{};
    /// The report tells how the fight went; this is not read.
    std::int8_t pk_result{};
    std::int32_t scene_id{};
    ReportID report_id{};

    void fields(Wire& wire) { wire(result, pk_result, scene_id, report_id); }
};

/// What one sweep of a hang-up has won. Of more items than the cap, the first are kept and the rest are read past,
/// so that the next sweep starts where it was written rather than inside this one's items.
struct SceneHangupReward {
    std::int32_t index{}, money{}, exp{};
    std::vector<HangUpItem> items;

    void fields(Wire& wire) {
        wire(index, money, exp);
        wire.list<std::int16_t>(items, MAX_HANG_ITEM_COUNT);
    }
};

/// The sweeps of a hang-up as they are played. Every chunk repeats the scene after its header, and a sweep may be
/// cut between two chunks.
struct Packet_S2C_Scene_Hangup_DataNtf {
    static constexpr MessageType MESSAGE = S2C_SCENE_HANGUP_DATA_NTF;
    static constexpr Chunking CHUNKING = Chunking::JoinedAfterPrefix;
    static constexpr std::size_t CHUNK_PREFIX = sizeof(std::int32_t);
    std::int32_t scene_id{};
    std::vector<SceneHangupReward> data;

    void fields(Wire& wire) {
        wire(scene_id);
        wire.restList(data);
    }
};

/// What a scene has taken from the role: `num` of the store that `costType` names.
struct Packet_S2C_Scene_Dec_Resource {
    static constexpr MessageType MESSAGE = S2C_SCENE_DEC_RESOURCE;
    /// Why it was taken; not read.
    std::int16_t consumeType{};
    std::int8_t costType{};
    /// The item model or crystal type, where the store holds several.
    std::int32_t modelID{};
    std::int32_t num{};

    void fields(Wire& wire) { wire(consumeType, costType, modelID, num); }
};

/// A hang-up ran while the role was away; the details follow in the offline hang-up info.
struct Packet_S2C_Scene_Offline_Hangup {
    static constexpr MessageType MESSAGE = S2C_SCENE_OFFLINE_HANGUP;
    std::int32_t scene_id{};

    void fields(Wire& wire) { wire(scene_id); }
};

/// A hang-up that ran while the role was away: the sect, its difficulty, the sweeps ordered and those still to run.
struct Packet_S2C_Scene_Offline_Hangup_Info {
    static constexpr MessageType MESSAGE = S2C_SCENE_OFFLINE_HANGUP_INFO;
    std::int32_t scene_id{}, subscene_id{};
    std::int8_t difficulty{};
    std::int32_t total_count{}, left_count{};

    void fields(Wire& wire) { wire(scene_id, subscene_id, difficulty, total_count, left_count); }
};

/// What has changed of one player, the own role included: for it, the combat power that the server now counts.
struct Packet_S2C_Scene_BroadcastPlayerInfo {
    static constexpr MessageType MESSAGE = S2C_SCENE_BROADCAST_PLAYERINFO;
    BroadcastPlayerInfo player;

    void fields(Wire& wire) { wire(player); }
};

}  // namespace ink
