/*
 * Keeps a role's items in one vector, where a worn piece, a bag stack and a thing in the temporary
 * package differ only in their fields. Giving, picking up and taking change that vector and note
 * the change in the caller's ItemChangeList, which the caller then sends; consume and consumeModel
 * leave no note. Expiry is lazy: an item whose time is over is erased when listed or pickUp runs.
 * Adding and erasing can both move the elements, so a pointer or reference into the vector must be
 * used before the next such call.
 */
#include "sandbox/Inventory.h"

#include <algorithm>
#include <cmath>

#include "game/formulas/Formatting.h"
#include "game/formulas/itemAttributes.h"
#include "game/formulas/suitStones.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_rareTreasure.h"
#include "platform/base/Clock.h"
#include "sandbox/Belongings.h"

namespace ink::sandbox {
namespace {

constexpr int TEMP_PACKAGE_SECONDS = 24 * 3600;
/// The veteran's second item in the temporary package is soon gone, so that its count can be watched to the end.
constexpr int SOON_GONE_SECONDS = 10 * 60;
constexpr int VETERAN_STACK = 20;
constexpr RecruitTokens GOD_HERO_PRICE{.id = 4, .count = 50};

// 0 stands both for an item that does not expire and for one whose time is over, so a caller that
// must tell them apart checks isPermanent as well.
int secondsLeft(const ItemInstance& item) {
    return item.isPermanent() ? 0 : Countdown{item.expire_time, item.timeStamp}.left();
}

NewItemEntry entryOf(const ItemInstance& item) {
    return {item.id, item.model_id, item.qnt_type, item.count, secondsLeft(item), item.lvl, item.attach_attr};
}

// Takes one of seven equal steps between just above min and max; as 3 and 7 share no factor, seven
// rolls in a row reach every step. With bounds 10 to 24, roll 2 gives step 7, which is 24, and
// roll 5 gives step 2, which is 14. Bounds with a max below 1 stay fractions, since rounding up
// would make each of them 1.
double valueWithin(AttributeBounds bounds, int roll) {
    constexpr int STEPS = 7;
    const double value = bounds.min + (bounds.max - bounds.min) * (roll * 3 % STEPS + 1) / STEPS;
    return bounds.max < 1 ? value : std::ceil(value);
}

}  // namespace

AttrList rollAttributes(int modelId, int quality, int roll) {
    const ItemConfig& model = g_items.at(modelId);
    AttrList attrs = getBaseAttr(model, quality);
    std::erase_if(attrs, [](const AttrEntry& attr) { return isExtraAttr(attr.type); });
    for (AttrEntry& attr : attrs) attr.val = std::ceil(attr.val);

    AttrList extras;
    for (int index = ATTR_CRIT; index < model.bounds.size(); ++index) {
        const AttributeBounds bounds = model.bounds.at(index);
        const auto type = static_cast<std::int16_t>(index);
        if (bounds.max > 0) extras.push_back({type, valueWithin(bounds, roll + type)});
    }
    const int count = std::min<int>(extraAttrLimit(quality), std::ssize(extras));
    // Takes neighbours in a circle, so no extra comes twice: with 5 extras, a limit of 3 and roll
    // 4 the indexes are 4, 0 and 1. Without extras count is 0, and the remainder by 0 is not
    // reached.
    for (int index = 0; index < count; ++index) attrs.push_back(extras[(roll + index) % extras.size()]);
    return attrs;
}

namespace {

bool isRareTreasure(int modelId) {
    for (const auto& [id, chapter] : g_rareTreasureConfig->chapter) {
        if (std::ranges::find(chapter.item, modelId, &RareTreasure::itemId) != chapter.item.end()) return true;
    }
    return false;
}

}  // namespace

Inventory::Inventory(Role& owner) : role(owner) {
    if (role.isVeteran()) furnishVeteran();
}

void Inventory::furnishVeteran() {
    constexpr int WORN_QUALITY = 3;
    constexpr int WORN_LEVEL = 10;
    constexpr int WORN_STONES = 3;
    for (int slot = 0; slot <= EARRING_EQUIP_TYPE; ++slot) {
        ItemInstance& worn = create(setPiece(WORN_QUALITY, slot));
        worn.hero_id = role.state<RoleRecord>().hero_id;
        worn.lvl = WORN_LEVEL;
        if (slot < WORN_STONES) worn.stone_id = static_cast<std::int16_t>(SuitStoneId{1, slot}.packed());
    }
    for (int quality = TOP_QUALITY; quality >= 0; --quality) {
        for (int slot = 0; slot <= EARRING_EQUIP_TYPE; ++slot) create(setPiece(quality, slot));
    }
    for (const auto& [modelId, model] : g_items) {
        // A full stack of fragments would have turned into its item.
        const int most = model.compositeID == 0 ? model.stackLimit : std::max(model.stackLimit - 1, 1);
        // The rare treasures are left to be called.
        if (!model.isEquipment() && !isRareTreasure(modelId)) create(modelId, std::min(most, VETERAN_STACK));
    }
    // Needs the stack that the loop above has just made, capped at 20, and lifts it to the full 50
    // of the price.
    findModel(GOD_HERO_PRICE.itemId())->count = GOD_HERO_PRICE.count;
    putInTempPackage(create(setPiece(2, 0)), TEMP_PACKAGE_SECONDS);
    putInTempPackage(create(setPiece(2, EARRING_EQUIP_TYPE)), SOON_GONE_SECONDS);
}

void Inventory::putInTempPackage(ItemInstance& item, int seconds) {
    item.expire_time = seconds;
    item.timeStamp = Clock::seconds();
}

void Inventory::dropExpired() {
    std::erase_if(items, [](const ItemInstance& item) { return !item.isPermanent() && secondsLeft(item) == 0; });
}

std::vector<ItemInstance> Inventory::listed() {
    dropExpired();
    // Works on a copy, as the stored expire_time must stay the whole duration that runs from
    // timeStamp: 86400 with 3600 gone is told as 82800, and storing that back would subtract the
    // 3600 again next time.
    std::vector<ItemInstance> told = items;
    for (ItemInstance& item : told) item.expire_time = secondsLeft(item);
    return told;
}

ItemInstance* Inventory::find(std::int64_t id) {
    const auto found = std::ranges::find(items, id, &ItemInstance::id);
    return found == items.end() ? nullptr : &*found;
}

ItemInstance* Inventory::findModel(int modelId) {
    const auto found = std::ranges::find_if(
        items, [modelId](const ItemInstance& item) { return item.model_id == modelId && item.isInBag(); });
    return found == items.end() ? nullptr : &*found;
}

int Inventory::countOf(int modelId) {
    const ItemInstance* stack = findModel(modelId);
    return stack ? stack->count : 0;
}

int Inventory::freeCells() const {
    int cells = role.state<RoleRecord>().bag_count;
    for (const ItemInstance& item : items) {
        if (item.isInBag()) cells -= g_items.at(item.model_id).cellsFor(item.count);
    }
    // create adds items whatever the room, so the sum can fall below zero: 100 cells with 120 used
    // count as 0 free.
    return std::max(cells, 0);
}

ItemInstance& Inventory::create(int modelId, int count, std::optional<int> quality) {
    const auto made = static_cast<std::int8_t>(quality.value_or(g_items.at(modelId).quality));
    return items.emplace_back(ItemInstance{.id = nextId++,
                                           .model_id = modelId,
                                           .count = count,
                                           .qnt_type = made,
                                           .attach_attr = rollAttributes(modelId, made)});
}

void Inventory::give(const ItemGift& gift, ItemChangeList& changes) {
    if (gift.count <= 0) return;
    const bool stacks = !g_items.at(gift.modelId).isEquipment();
    if (ItemInstance* stack = stacks ? findModel(gift.modelId) : nullptr) {
        stack->count += gift.count;
        // The client could not raise a stack that it only learns of in the same notice.
        const auto unsent = std::ranges::find(changes.new_items, stack->id, &NewItemEntry::new_item_id);
        if (unsent == changes.new_items.end()) return changes.cost_items.push_back({stack->id, gift.count});
        unsent->new_count = stack->count;
        return;
    }
    const int piecesEach = stacks ? gift.count : 1;
    for (int given = 0; given < gift.count; given += piecesEach) {
        // Asked before create, since the new item would count against its own room. With one free
        // cell and two pieces, the first goes into the bag and the second into the temporary
        // package.
        const bool hasRoom = freeCells() > 0;
        ItemInstance& item = create(gift.modelId, piecesEach, gift.quality);
        if (gift.attributes) item.attach_attr = *gift.attributes;
        if (!hasRoom) putInTempPackage(item, TEMP_PACKAGE_SECONDS);
        changes.new_items.push_back(entryOf(item));
    }
}

bool Inventory::pickUp(std::int64_t id, ItemChangeList& changes) {
    dropExpired();
    const ItemInstance* found = find(id);
    if (!found || !found->isInTempPackage() || freeCells() == 0) return false;
    // A copy, because takeById may erase the stored item and leave found dangling.
    ItemInstance item = *found;
    const ItemConfig& model = g_items.at(item.model_id);
    // At most one full stack moves at a time: of 150 with a limit of 99, 99 move and 51 wait on in
    // the package.
    item.count = std::min(item.count, model.stackLimit);
    if (!takeById(id, item.count, changes)) return false;
    if (!model.isEquipment()) {
        give({item.model_id, item.count, item.qnt_type}, changes);
        return true;
    }
    // The piece keeps its level and attributes but gets a new id, as the same change list already
    // removes the old one.
    item.id = nextId++;
    item.expire_time = 0;
    changes.new_items.push_back(entryOf(items.emplace_back(item)));
    return true;
}

bool Inventory::take(int modelId, int count, ItemChangeList& changes) {
    const ItemInstance* stack = findModel(modelId);
    return takeById(stack ? stack->id : 0, count, changes);
}

bool Inventory::takeById(std::int64_t id, int count, ItemChangeList& changes) {
    if (!consume(id, count)) return false;
    // A reported change of 0 would remove the whole stack.
    if (count > 0) changes.cost_items.push_back({id, -count});
    return true;
}

bool Inventory::consume(std::int64_t id, int count) {
    // Taking nothing succeeds even without a stack; a negative count is refused, as it would add
    // to the stack.
    if (count <= 0) return count == 0;
    ItemInstance* stack = find(id);
    if (!stack || stack->count < count) return false;
    stack->count -= count;
    std::erase_if(items, [](const ItemInstance& item) { return item.count == 0; });
    return true;
}

bool Inventory::consumeModel(int modelId, int count) {
    const ItemInstance* stack = findModel(modelId);
    return consume(stack ? stack->id : 0, count);
}

}  // namespace ink::sandbox
