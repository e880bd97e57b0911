#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

struct NearbyPlayer {
    int model_id{};
    std::string role_name;
};

/// Gathers the server's pages of sixteen players, and shows them ten at a time. Both kinds of page count from 1.
class NearbyPlayers {
public:
    static constexpr int SHOWN_PER_PAGE = 10;
    static constexpr int SERVER_PAGE_SIZE = 16;

    void updateUsersList(int serverPage, const std::vector<NearbyPlayer>& users);

    /// Gives the server page to ask for when the players held do not fill the next page.
    std::optional<int> turnForward();
    /// False on the first page.
    bool turnBack();

    int page() const { return shownPage; }
    std::span<const NearbyPlayer> shown() const;

private:
    int heldCount() const { return static_cast<int>(held.size()); }

    std::vector<NearbyPlayer> held;
    int shownPage = 1;
    std::optional<int> lastServerPage;
    /// Where the players of that page begin.
    std::size_t lastPageStart = 0;
};

/// The page of the players on the lead role's map that the server sent last.
struct NearbyPlayersPage {
    int serverPage{};
    std::vector<NearbyPlayer> users;
};
inline auto& nearbyPlayersPage = roleStore<NearbyPlayersPage>();
inline Signal<> nearbyPlayersArrived;

}  // namespace ink
