#include "game/protocol/protocol_c2s_chat.h"
#include "game/protocol/protocol_s2c_chat.h"
#include "platform/base/Clock.h"
#include "sandbox/Belongings.h"
#include "sandbox/Language.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Townsfolk.h"

namespace ink::sandbox {
namespace {

/// The codes by which the server refuses a private line to a player who is not online, and a line that follows the
/// role's last one too soon.
constexpr std::int8_t RECEIVER_OFFLINE = 1;
constexpr std::int8_t TOO_FREQUENT = 2;
/// How long a role waits between two lines that it types into the world channel.
constexpr double WORLD_LINE_GAP_SECONDS = 5;

struct WorldTalk {
    std::optional<double> lastTyped;
};

/// A line reaches everyone, the role too, with the sender's VIP level once he has one; one in private comes back
/// refused when its receiver is offline, or is nobody of the world, and one typed into the world channel when the
/// role's last one there is less than five seconds old.
void echoLine(Session& session, const Packet_C2S_ChatMsg& said) {
    if (said.channel_id == ChatChannel::World && !said.is_html) {
        auto& lastTyped = session.state<WorldTalk>().lastTyped;
        if (lastTyped && Clock::now() - *lastTyped < WORLD_LINE_GAP_SECONDS) {
            return session.send(Packet_S2C_ChatMsg{{.channel_id = said.channel_id, .ret_type = TOO_FREQUENT}});
        }
        lastTyped = Clock::now();
    }
    if (said.channel_id == ChatChannel::Private) {
        const ScriptedPlayer* receiver = scriptedNamed(said.receiveUser);
        if (!receiver || !receiver->online) {
            return session.send(Packet_S2C_ChatMsg{{.channel_id = said.channel_id, .ret_type = RECEIVER_OFFLINE}});
        }
    }
    const RoleRecord& role = session.state<RoleRecord>();
    session.send(Packet_S2C_ChatMsg{{
        .channel_id = said.channel_id,
        .is_html = said.is_html,
        .sender_type = ChatSender::Player,
        .sender_name = said.channel_id == ChatChannel::Private ? said.receiveUser : role.rolename,
        .if_lvl = role.inner_force_lvl,
        .innerForceRound = role.inner_force_round,
        .vip = role.vip_level > 0 ? std::optional<std::int16_t>(role.vip_level) : std::nullopt,
        .message = said.message,
    }});
}

/// One of the townsfolk answers whatever is said to them in private.
void answerWhisper(Session& session, const Packet_C2S_ChatMsg& said) {
    for (const MapRoleInfo& player : Townsfolk::cast(session.edition)) {
        if (said.channel_id != ChatChannel::Private || said.receiveUser != player.name) continue;
        const ChatMessage answer{.channel_id = ChatChannel::Private,
                                 .sender_type = ChatSender::Whisperer,
                                 .sender_name = player.name,
                                 .if_lvl = player.neigong_lvl,
                                 .innerForceRound = player.innerForceRound,
                                 .message = inLanguageOf(session.edition, "幸会幸会，改日一起切磋！/smile:01",
                                                         "Hân hạnh được gặp, hôm nào cùng luận võ nhé!/smile:01")};
        session.after(2, [answer](Session& later) { later.send(Packet_S2C_ChatMsg{answer}); });
    }
}

const Feature chat([](Sandbox& sandbox) {
    sandbox.on(echoLine);
    sandbox.alsoOn(answerWhisper);
});

}  // namespace

}  // namespace ink::sandbox
