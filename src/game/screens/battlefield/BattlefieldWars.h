/*
 * Gives the two wars the same set of member names, so that `BattlefieldLayer::listenTo` can be
 * written once as a template and instantiated for either. The signal from `changed()` says which
 * part of the record from `field()` is new, and the listener then reads that part. A name that the
 * template uses must exist in both structs.
 */
#pragma once

#include "game/protocol/protocol_c2s_treasure.h"
#include "game/protocol/protocol_c2s_wrestwar.h"
#include "game/protocol/protocol_s2c_treasure.h"
#include "game/protocol/protocol_s2c_wrestwar.h"
#include "game/state/WarFieldStore.h"

namespace ink {

/// The notices by which the server changes an open battlefield, for each of its two wars.
struct TreasureFieldMessages {
    using JoinNtf = Packet_S2C_TreasureWarJoinNtf;
    using ExitNtf = Packet_S2C_TreasureWarExitNtf;
    using RecoverNtf = Packet_S2C_TreasureWarRecoverNtf;
    using NpcMoveNtf = Packet_S2C_TreasureWarNpcMoveNtf;
    using FightNtf = Packet_S2C_TreasureWarFightNtf;
    using StartNtf = Packet_S2C_TreasureWarStartNtf;
    using EndNtf = Packet_S2C_TreasureWarEndNtf;
    using QueryReward = Packet_C2S_TreasureWarQueryReward;
    // A reference to the shared record, not a copy: a listener sees what it holds at that moment.
    static WarFieldNotices& field() { return treasureField; }
    static Signal<WarFieldNews>& changed() { return treasureFieldChanged; }
};

struct WrestFieldMessages {
    using JoinNtf = Packet_S2C_WrestWarJoinNtf;
    using ExitNtf = Packet_S2C_WrestWarExitNtf;
    using RecoverNtf = Packet_S2C_WrestWarRecoverNtf;
    using NpcMoveNtf = Packet_S2C_WrestWarNpcMoveNtf;
    using FightNtf = Packet_S2C_WrestWarFightNtf;
    using StartNtf = Packet_S2C_WrestWarStartNtf;
    using EndNtf = Packet_S2C_WrestWarEndNtf;
    using QueryReward = Packet_C2S_WrestWarQueryReward;
    static WarFieldNotices& field() { return wrestField; }
    // Has to belong to the same war as `field()`, since the listener reads that record when this
    // signal fires.
    static Signal<WarFieldNews>& changed() { return wrestFieldChanged; }
};

}  // namespace ink
