#pragma once

#include <map>

#include "game/formulas/Formatting.h"
#include "game/formulas/heroSums.h"
#include "game/protocol/LeadRole.h"
#include "game/protocol/OwnedHero.h"
#include "sandbox/Inventory.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

class Session;

/// The level of the veteran's pet.
inline constexpr int VETERAN_PET_LEVEL = 12;

// What many features share about a role. Reach each with `session.state<T>()`.

/// The role's record, as the role-info notice sends it.
struct RoleRecord : LeadRole {
    explicit RoleRecord(Role& role);

    // Each takes the price if the role can pay it. Every price in gold goes through `payGold`, which counts it in the
    // tallies that follow spending.
    [[nodiscard]] bool payGold(double price);
    [[nodiscard]] bool payMoney(double price);
    [[nodiscard]] bool payStamina(int price);

    /// The gold that prices have taken since the day began, as the daily consumption event counts it.
    double goldSpentToday() const;

    /// Takes the time since the top VIP card was last counted off its seconds left, so that the card runs out as time
    /// passes. Call it before the card is read or told.
    void countDownTopVip();

private:
    /// When `top_vip_expire` was last counted; 0 before the first count.
    std::int64_t topVipCountedAt{};
    double spentToday{};
    /// The day, in days of the clock, that `spentToday` counts.
    std::int64_t spendingDay{};
};

struct Roster {
    explicit Roster(Role& role);

    OwnedHero* find(int heroId);

    std::vector<OwnedHero> heroes;
};

/// What the hero screen adds up for one of the role's heroes: its level, its inner force, what it wears, and every
/// bonus that the role's state gives.
HeroSources heroSourcesOf(Role& role, const OwnedHero& hero);
/// The combat power that the server reports for a hero, as the hero screen shows it, and for the role's formation.
int heroPotential(Role& role, const OwnedHero& hero);
int formationPotential(Role& role);
/// Tells the client the formation's combat power when it is no longer the one last told, as the server does after
/// whatever moves it: every answer that changes a bonus, an item worn, a level or the formation calls this.
void reportPotential(Session& session);

/// The cooldowns that the login asks for, and that gold can clear.
struct Cooldowns {
    /// The veteran's wing is in training: its practice cooldown runs.
    explicit Cooldowns(Role& role);

    std::map<int, Countdown> byId;
};

}  // namespace ink::sandbox
