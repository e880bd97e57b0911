#pragma once

#include <map>

#include "game/formulas/Formatting.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/LeadRole.h"
#include "game/protocol/OwnedHero.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

// What many features share about a role. Reach each with `session.state<T>()`.

/// The role's record, as the role-info notice sends it.
struct RoleRecord : LeadRole {
    explicit RoleRecord(Role& role);

    // Each takes the price if the role can pay it.
    [[nodiscard]] bool payGold(double price);
    [[nodiscard]] bool payMoney(double price);
    [[nodiscard]] bool payStamina(int price);
};

struct Roster {
    explicit Roster(Role& role);

    OwnedHero* find(int heroId);

    std::vector<OwnedHero> heroes;
};

/// The veteran wears a set of equipment and holds a stack of every other item of the table.
struct Inventory {
    explicit Inventory(Role& role);

    ItemInstance* find(std::int64_t id);
    ItemInstance* findModel(int modelId);

    /// Adds to the model's stack or makes a new item, and notes that in `changes` for the reply.
    void give(int modelId, int count, ItemChangeList& changes);
    /// Takes from the model's stack if it holds enough, and notes that in `changes`.
    [[nodiscard]] bool take(int modelId, int count, ItemChangeList& changes);
    /// A new item of the model's own quality; equipment gets its highest attributes.
    ItemInstance& create(int modelId, int count);

    std::vector<ItemInstance> items;

private:
    /// Beyond 32 bits, as a real server's are.
    std::int64_t nextId = 5'000'000'001;
};

/// The cooldowns that the login asks for, and that gold can clear.
struct Cooldowns {
    std::map<int, Countdown> byId;
};

}  // namespace ink::sandbox
