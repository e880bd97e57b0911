#pragma once

#include <optional>
#include <string>

#include "game/protocol/OtherPlayer.h"
#include "game/protocol/OwnedHero.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "game/tables/xml_heroes.h"
#include "platform/base/Signal.h"

namespace ink {

inline constexpr int MAX_COUNT_RECRUITE_HEROES = 10;
/// The first hero that the story hands the player, on whom the guide shows the hero screens.
inline constexpr int GUIDE_HERO_ID = 100027;

/// Every hero that the player has ever recruited, in the server's order.
inline auto& allHeros = roleStore<std::vector<OwnedHero>>();
/// Whoever edits the roster emits this afterwards.
inline Signal<> heroesChanged;
/// An invitation has brought this hero; it was used from that screen.
inline Signal<int, const Asker&> heroInvited;

/// The player whose heroes were asked for last, and what they wear.
inline auto& g_otherHeroInfo = roleStore<std::optional<OtherPlayerHeroes>>();
inline auto& g_otherHeroItemsInfo = roleStore<OtherPlayerItems>();

/// A look at another player's heroes, asked for by name from a screen.
struct HeroLook {
    std::string name;
    Asker asker;
    /// When the busy indicator gives up on the answer: one that comes later opens nothing, even over the screen that
    /// asked, where the player has been free to go on since.
    double until{};
};
/// The looks sent and not answered yet, oldest first. An answer is the look at the player that it names: the server
/// may leave a name it does not know unanswered.
inline auto& heroLooks = roleStore<PendingRequestQueue<HeroLook>>();
/// The last of another player's heroes has come. The look that asked for them, if one did: an answer that names no
/// player looked at is booked, and opens nothing.
inline Signal<const std::optional<HeroLook>&> otherHeroesArrived;

/// Null when the roster does not hold the hero.
OwnedHero* findOwnedHero(int heroId);
int recruitedHeroCount();
bool isHeroFight(int heroId);

constexpr bool isHeroBeauty(int heroId) {
    return heroId == BEAUTY_HERO_ID;
}

/// The recruited heroes' ids: the formation, then the others, each from the highest level down. With `placeBeauty`, a
/// companion that the role has comes second.
std::vector<int> sortRecuritedHeroes(bool placeBeauty = false);
/// The same order for the viewed player, with the companion.
std::vector<int> sortTargetHero();
/// The hero that is the player: the role types have the lowest ids. 0 for a record without heroes.
int ownCharacterOf(const OtherPlayerHeroes& player);

}  // namespace ink
