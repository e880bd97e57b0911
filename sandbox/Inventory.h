#pragma once

#include <optional>
#include <vector>

#include "game/protocol/ItemRecords.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

struct ItemGift {
    int modelId{};
    int count = 1;
    /// Without one, the model's own.
    std::optional<int> quality;
    /// A piece of equipment's own attributes; without them, those that its quality rolls.
    std::optional<AttrList> attributes;
};

inline constexpr int TOP_QUALITY = 5;

/// The sample world has a set of equipment for each quality: this is its piece for that slot.
constexpr int setPiece(int quality, int slot) {
    return 402000 + 10 * quality + slot;
}

/// The role's items. Nothing here tells the client: `ItemNotices.h` does. A pointer lasts until an item comes or goes.
/// The veteran wears a set, and holds equipment of every slot and quality and a stack of every other model.
struct Inventory {
    explicit Inventory(Role& owner);

    ItemInstance* find(std::int64_t id);
    /// The model's first stack in the bag.
    ItemInstance* findModel(int modelId);
    int countOf(int modelId);
    int freeCells() const;

    /// Adds to the model's stack or makes new items, which go to the temporary package when the bag is full.
    void give(const ItemGift& gift, ItemChangeList& changes);
    void give(int modelId, int count, ItemChangeList& changes) { give({modelId, count}, changes); }
    /// Moves an item from the temporary package into the bag, if there is room and its time is not over.
    [[nodiscard]] bool pickUp(std::int64_t id, ItemChangeList& changes);
    /// The items as the client is told of them: each of the temporary package with the seconds that it has left. One
    /// whose time is over has gone.
    std::vector<ItemInstance> listed();

    // Each of these does nothing and gives false if the stack is too small.

    [[nodiscard]] bool take(int modelId, int count, ItemChangeList& changes);
    [[nodiscard]] bool takeById(std::int64_t id, int count, ItemChangeList& changes);
    /// For the pieces that the client deducts by itself.
    [[nodiscard]] bool consume(std::int64_t id, int count);
    [[nodiscard]] bool consumeModel(int modelId, int count);

    /// A new item in the bag, whatever room there is.
    ItemInstance& create(int modelId, int count = 1, std::optional<int> quality = {});

    std::vector<ItemInstance> items;

private:
    void furnishVeteran();
    /// Sends an item to the temporary package, whose time runs from now.
    static void putInTempPackage(ItemInstance& item, int seconds);
    void dropExpired();

    Role& role;
    /// Beyond 32 bits, as a real server's are.
    std::int64_t nextId = 5'000'000'001;
};

/// The attributes of a piece of equipment. The same `roll` gives the same ones, another gives other extras.
AttrList rollAttributes(int modelId, int quality, int roll = 0);

}  // namespace ink::sandbox
