#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/protocol/protocol_s2c_treasure.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The last notices of a battlefield's map, for the open battlefield to show: who came and who left, who revived,
/// where the guards walk and the last fight.
struct WarFieldNotices {
    PlayerInfo joined;
    std::int64_t left{};
    std::vector<std::int64_t> recovered;
    std::vector<NpcInfo> moves;
    NpcFightNotice fight;
};
enum class WarFieldNews { Joined, Left, Recovered, Moved, Fought };

/// One of each for the treasure war's battlefield and the wrest war's.
inline auto& treasureField = roleStore<WarFieldNotices>();
inline Signal<WarFieldNews> treasureFieldChanged;
inline auto& wrestField = roleStore<WarFieldNotices>();
inline Signal<WarFieldNews> wrestFieldChanged;

/// The city war's field: a battlefield's notices, the gang of the player who joined last, and the field's own duels,
/// strikes at the forts and end.
struct CityWarFieldNotices : WarFieldNotices {
    std::int32_t joinedGang{};
    std::optional<Packet_S2C_CityWarPVPNtf> duel;
    /// The player's own duels, each with the field that asked for it. A refusal, which only the attacker hears, and a
    /// duel that he fought each answer the oldest; another's duel answers none.
    PendingRequestQueue<Asker> duelsAsked;
    /// The field that asked for the last duel when it was the player's own; nothing when no request of his waited.
    std::optional<Asker> duelAsker;
    std::optional<Packet_S2C_CityWarPKFortNtf> fortStrike;
    std::optional<Packet_S2C_CityWarEndNtf> end;
};
/// What has changed of the city war's own: `duel`, `fortStrike` or `end`.
enum class CityWarNews { Duel, FortStruck, Ended };
inline auto& cityWarField = roleStore<CityWarFieldNotices>();
inline Signal<WarFieldNews> cityWarFieldChanged;
inline Signal<CityWarNews> cityWarNews;

/// Books a notice of a battlefield's map in its war's notices, and tells the war's battlefield.
template <MessageType TYPE>
void bookWarFieldNotice(WarFieldNotices& field, const Signal<WarFieldNews>& changed,
                        const WarJoinNotice<TYPE>& notice) {
    field.joined = notice.player;
    changed.emit(WarFieldNews::Joined);
}
template <MessageType TYPE>
void bookWarFieldNotice(WarFieldNotices& field, const Signal<WarFieldNews>& changed,
                        const WarExitNotice<TYPE>& notice) {
    field.left = notice.role_id;
    changed.emit(WarFieldNews::Left);
}
template <MessageType TYPE>
void bookWarFieldNotice(WarFieldNotices& field, const Signal<WarFieldNews>& changed,
                        const WarRecoverNotice<TYPE>& notice) {
    field.recovered = notice.role_ids;
    changed.emit(WarFieldNews::Recovered);
}
template <MessageType TYPE>
void bookWarFieldNotice(WarFieldNotices& field, const Signal<WarFieldNews>& changed,
                        const WarNpcMoveNotice<TYPE>& notice) {
    field.moves = notice.npc;
    changed.emit(WarFieldNews::Moved);
}
template <MessageType TYPE>
void bookWarFieldNotice(WarFieldNotices& field, const Signal<WarFieldNews>& changed,
                        const WarFightNotice<TYPE>& notice) {
    field.fight = notice;
    changed.emit(WarFieldNews::Fought);
}

}  // namespace ink
