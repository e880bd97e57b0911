#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"
#include "platform/net/ProtocolPacket.h"

namespace ink {

struct ServantLevelConfig;

/// The servant's requests, each answer booked against the one it answers: an answer that none asked for changes
/// nothing. A request sent again after the busy indicator's time-out is answered too, each answer on its own.
struct ServantRequests {
    /// A tease: whose servant, and the servant screen that asked.
    struct Tease {
        std::int64_t target{};
        Asker screen;
    };
    /// A raise: the scene of the own estate, where alone its effect shows, and the servant screen that asked.
    struct Raise {
        Asker estate;
        Asker screen;
    };

    PendingRequestQueue<Tease> tease;
    /// The servant screens that asked for a massage or a dance: the star of its answer plays there alone.
    PendingRequestQueue<Asker> massage, dance;
    /// A raise in money or in gold.
    PendingRequestQueue<Raise> moneyRaise, goldRaise;
};

inline auto& servantRequests = roleStore<ServantRequests>();

/// The servant has risen to a new level, as asked from that scene; the day's services start again.
inline Signal<const Asker&> servantRaised;
/// A massage or a dance has been given, as asked from that servant screen.
inline Signal<const Asker&> servantServed;
/// A tease has been granted: its fight, and the owner of the estate whose servant was teased.
inline Signal<ReportID, std::int64_t> servantTeased;

/// The row of the servant's level; null for a level that the table lacks.
const ServantLevelConfig* servantRow(int level);
/// The gold that raising the servant to that level costs.
double servantGoldPrice(int level);

/// The services left today, which the level of the player's own servant allows.
struct ServantServices {
    int massages{}, dances{}, teases{};
};
ServantServices servicesLeft();

/// Whether the player can pay for the next level in money or in gold, below the top level.
bool canRaiseServant();

/// A servant's text of the estate table as it stands, with its markup; empty for a key that the table lacks.
const std::string& servantPattern(std::string_view key);
/// The same filled with plain values, as words without markup, for a tip.
std::string servantText(std::string_view key, std::initializer_list<std::string> values = {});

/// Money in ten-thousands, or hundred-millions once it reaches one.
std::string servantMoneyText(double money);
/// "-10%" for a ratio of 0.9.
std::string reductionText(double ratio);

}  // namespace ink
