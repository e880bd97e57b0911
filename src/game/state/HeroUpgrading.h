#pragma once

#include <optional>
#include <string>

#include "game/protocol/protocol_s2c_hero.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "game/tables/xml_heroes.h"

namespace ink {

/// A hero's next form, and how its price stands against what the player holds now.
struct UpgradeOffer {
    int heroId{};
    HeroUpgrade upgrade;
    std::string card_name;
    int card_count{};
    /// Of the cards that are missing.
    double goldCost{};

    bool hasAllCards() const { return card_count >= upgrade.count; }
};

/// Nothing for a hero in its last form.
std::optional<UpgradeOffer> upgradeOffer(int heroId);

/// Whether gold can stand in for this hero's cards, at the player's VIP level.
bool offersGoldUpgrade(int heroId);

struct AskedUpgrade {
    int from{}, to{};
};

/// The upgrades sent and not answered yet. No busy indicator holds the player while one is out, and a further press
/// sends a further request, so several may be out at once.
inline auto& upgradesAsked = roleStore<PendingRequestQueue<AskedUpgrade>>();

/// Sends the request, or tips what the player lacks.
void requestUpgrade(const UpgradeOffer& offer, HeroUpgradePayment payment);
/// Whether the reply answers an upgrade that the player asked for; it is then no longer out.
bool takeAskedUpgrade(const Packet_S2C_UpgradeHeroResult& reply);
/// Hands all that the old form had to the new one, and takes the price.
void bookHeroUpgrade(const Packet_S2C_UpgradeHeroResult& reply);

/// The latest story instance that drops the card, among those that the player has cleared and may enter.
std::optional<int> instanceDropping(int cardId);

}  // namespace ink
