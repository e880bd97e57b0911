#include "game/state/NearbyPlayers.h"

#include <algorithm>

namespace ink {

void NearbyPlayers::updateUsersList(int serverPage, const std::vector<NearbyPlayer>& users) {
    // A page that was not full is asked for again, and then takes its own place.
    if (serverPage != lastServerPage) lastPageStart = held.size();
    lastServerPage = serverPage;
    held.resize(std::max(held.size(), lastPageStart + users.size()));
    std::ranges::copy(users, held.begin() + static_cast<std::ptrdiff_t>(lastPageStart));
    shownPage = std::min(shownPage, (heldCount() + SHOWN_PER_PAGE - 1) / SHOWN_PER_PAGE);
}

std::optional<int> NearbyPlayers::turnForward() {
    ++shownPage;
    if (heldCount() >= shownPage * SHOWN_PER_PAGE) return std::nullopt;
    return heldCount() / SERVER_PAGE_SIZE + 1;
}

bool NearbyPlayers::turnBack() {
    if (shownPage <= 1) return false;
    --shownPage;
    return true;
}

std::span<const NearbyPlayer> NearbyPlayers::shown() const {
    const int first = std::clamp((shownPage - 1) * SHOWN_PER_PAGE, 0, heldCount());
    const int end = std::clamp(shownPage * SHOWN_PER_PAGE, first, heldCount());
    return {held.begin() + first, held.begin() + end};
}

}  // namespace ink
