#pragma once

#include <optional>
#include <vector>

#include "game/protocol/CultivationRecords.h"
#include "game/protocol/MapRoleInfo.h"
#include "game/protocol/protocol_c2s_title.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

inline auto& g_titleInfo = roleStore<std::vector<RoleTitle>>();

/// How long a title's wear or take-off waits for its reply.
inline constexpr double TITLE_TIMEOUT = 15;

/// A title asked to be worn or taken off, with the tab that asked: a refusal is told only there.
struct TitleAsked {
    TitleChoice title;
    /// None for a request sent another way.
    std::optional<Asker> asker;
};

/// Sent again after a time-out, each wear or take-off is answered and changes the title that its own request named.
struct TitleRequests {
    PendingRequestQueue<TitleAsked> wear, takeoff;
};
inline auto& titleRequests = roleStore<TitleRequests>();

/// The titles have changed: a new list, or one worn or taken off.
inline Signal<> titlesChanged;

inline std::vector<OwnedTitle> wornTitles() {
    std::vector<OwnedTitle> worn;
    for (const RoleTitle& title : g_titleInfo) {
        if (title.state == TitleWear::Worn) worn.push_back({title.title_id, title.type_id});
    }
    return worn;
}

/// Null when the player does not hold it.
const RoleTitle* getTitleinfo(int type_id, int title_id);

// Each sends its request unless one of its kind waits for a reply. False when nothing was sent.
bool wearTitle(TitleChoice title, std::optional<Asker> asker = std::nullopt);
bool takeOffTitle(TitleChoice title, std::optional<Asker> asker = std::nullopt);

}  // namespace ink
