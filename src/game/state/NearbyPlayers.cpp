#include "game/state/NearbyPlayers.h"

#include <algorithm>

namespace ink {

void NearbyPlayers::updateUsersList(int serverPage, const std::vector<NearbyPlayer>& users) {
    // A page that was not full is asked for again, and then takes its own place: where it began last time, which is
    // where a server that fills its pages puts it too, and never past the players held.
    if (serverPage != lastServerPage) lastPageStart = held.size();
    lastServerPage = serverPage;
    held.resize(std::max(held.size(), lastPageStart + users.size()));
    std::ranges::copy(users, held.begin() + static_cast<std::ptrdiff_t>(lastPageStart));
    // An empty page does not step the shown page back: the clamp alone keeps it on a page that holds players. A step
    // back would leave the players past a last full server page out for good (with 32 held, page 4 would turn back
    // to page 3 at every swipe), while an empty map still ends on page 0 by the clamp.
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
