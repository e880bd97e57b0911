#pragma once

#include <utility>
#include <vector>

#include "game/protocol/protocol_c2s_scene.h"
#include "game/protocol/protocol_s2c_scene.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The scene service's requests that wait for their replies. A reply is booked by what its request sent. A sect's
/// entry, fight, reset or reward claim sent again after a time-out is answered twice, and neither answer is lost: the
/// first may be a refusal and the second what the server did, or name another floor. So is a leave, the start of a
/// hang-up and its finish at once: the service answers every request, with its result.
struct SceneRequests {
    PendingRequestQueue<Packet_C2S_Subscene_Enter> enter;
    PendingRequestQueue<Packet_C2S_Scene_Leave> leave;
    PendingRequestQueue<Packet_C2S_Scene_Reset> reset;
    PendingRequestQueue<Packet_C2S_Scene_PK_Npc> fight;
    PendingRequestQueue<Packet_C2S_Scene_Get_PassReward> passReward;
    /// With the hang-up screen that asked: only that one follows the answer.
    PendingRequestQueue<std::pair<Packet_C2S_Scene_Hangup_Start, Asker>> hangUpStart;
    PendingRequestQueue<std::pair<Packet_C2S_Scene_Hangup_Acc, Asker>> hangUpAcc;
};
inline auto& sceneRequests = roleStore<SceneRequests>();

// Each sends its request unless an earlier one of its kind still waits; false, and nothing sent, then.
bool enterSubscene(const Packet_C2S_Subscene_Enter& request);
bool leaveScene(const Packet_C2S_Scene_Leave& request);
bool resetSubscene(const Packet_C2S_Scene_Reset& request);
bool fightSceneNpc(const Packet_C2S_Scene_PK_Npc& request);
bool claimScenePassReward(const Packet_C2S_Scene_Get_PassReward& request);
bool startSceneHangUp(const Packet_C2S_Scene_Hangup_Start& request, const Asker& asker = {});
/// Its answer is waited for `timeout` seconds, as long as the screen that asks shows that it waits.
bool finishSceneHangUpAtOnce(std::int32_t sceneId, const Asker& asker = {}, double timeout = REPLY_TIMEOUT);
/// Stopping waits for nothing: its reply changes nothing.
void stopSceneHangUp(std::int32_t sceneId);

/// An enter request has been answered, whatever the result: the reply, what was sent, and whether the player still
/// waited for it. The mine battle and the sect floors each take those of their scene.
inline Signal<const Packet_S2C_Subscene_Enter&, const Packet_C2S_Subscene_Enter&, bool> subsceneEntered;
/// The role has left the scene of that id, as it asked.
inline Signal<std::int32_t> sceneLeft;

/// A guardian fight has been answered, whatever the result: the reply and the guardian's id.
inline Signal<const Packet_S2C_Scene_PK_Npc&, std::int32_t> sectFightAnswered;
/// The pass reward of a sect has been taken, as asked; `waitedFor` while the player still waited for it.
inline Signal<bool> sectPassRewardTaken;
/// The server has answered a hang-up's start asked from that screen.
inline Signal<SceneHangUpStart, const Asker&> sectHangUpStarted;
/// The server has answered a hang-up's finishing at once asked from that screen; `waitedFor` while the player still
/// waited for it.
inline Signal<SceneResult, const Asker&, bool> sectHangUpFinished;
/// The sweeps of a complete data notice.
inline Signal<const std::vector<SceneHangupReward>&> sectHangUpSwept;

/// What a scene takes from the role: `num` of the store that `costType` names.
enum class SceneCost : std::int8_t {
    Gold = 1,
    Money = 2,
    Prestige = 3,
    Stamina = 4,
    GangContribution = 6,
    Cultivation = 7,
    Items = 8,
    Crystals = 9,
    Foob = 15,
};

/// Lowers the store; money not below 0. A cost type it does not know, a gang or a crystal type the role lacks,
/// changes nothing.
void bookSceneCost(const Packet_S2C_Scene_Dec_Resource& notice);

}  // namespace ink
