/*
 * Keeps the role's scrolls, score and skill slots in step with the server. The request functions
 * record what they ask for and send it, changing nothing that is held; the book functions take
 * that record back when the answer comes and apply it. The answers are booked from little more
 * than a success flag, so the record alone tells which scroll, count and slot are meant. Raising a
 * slotted scroll is a chain of four such requests that carry one serial.
 */
#include "game/state/ScrollStore.h"

#include <algorithm>
#include <utility>

#include "game/formulas/skillStones.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_sub_skill.h"
#include "game/state/Notices.h"
#include "game/state/SkillStore.h"
#include "game/tables/xml_reel.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

// Clamped before narrowing, so a negative count becomes 0 instead of wrapping to a large unsigned
// one. The trades record this same value, so booking moves as many scrolls as were asked for.
std::uint16_t sentCount(int count) {
    return static_cast<std::uint16_t>(std::clamp(count, 0, STONE_COUNT_LIMIT));
}

std::uint16_t sentModel(int modelId) {
    return static_cast<std::uint16_t>(std::clamp(modelId, 0, STONE_COUNT_LIMIT));
}

// Null when the hero has no record for that skill. The pointer leads into `subSkillInfo` itself,
// so writing through it changes the stored slots.
SubSkillSlots* slotsOf(int heroId, int skillId) {
    const auto found = std::ranges::find_if(
        subSkillInfo, [&](const SubSkillSlots& slots) { return slots.heroID == heroId && slots.skillID == skillId; });
    return found == subSkillInfo.end() ? nullptr : &*found;
}

// A stone missing from the table costs 0, so booking its exchange leaves the score unchanged.
int priceOf(int modelId) {
    const ReelStone* stone = g_reel->items.find(modelId);
    return stone ? stone->exchange : 0;
}

/// Whether a step sent for raising a slotted scroll belongs to the raise still on record; one sent by an earlier raise,
/// given up at its time-out, does not, even for the same slot.
template <typename Step>
bool isUpgradeStep(const Step& sent) {
    // If raise 4 timed out and raise 5 is on record, a late step of raise 4 carries serial 4 and
    // does not match.
    const auto& upgrade = scrollRequests.upgrade;
    return sent.isUpgradeStep && upgrade && upgrade->serial == sent.upgrade;
}

/// A refusal ends the upgrade; the steps that were done stay booked, as the server keeps them.
void endUpgrade(bool done) {
    if (!scrollRequests.upgrade) return;
    // Cleared before the signal, so a listener that asks finds no raise running.
    scrollRequests.upgrade.reset();
    scrollUpgradeEnded.emit(done);
}

}  // namespace

// Keeps one stack for each model: a model already held grows, and a new one is appended.
void addScrolls(const ScrollStack& gained) {
    const auto held = std::ranges::find(g_scrollInfo, gained.modelID, &ScrollStack::modelID);
    if (held == g_scrollInfo.end()) return g_scrollInfo.push_back(gained);
    held->count = saturatingAdd(held->count, gained.count);
}

// A model that is not held is passed over. Emptying a stack erases it, so iterators into
// `g_scrollInfo` must not be kept across this call.
void takeScrolls(int modelId, int count) {
    const auto held = std::ranges::find(g_scrollInfo, modelId, &ScrollStack::modelID);
    if (held == g_scrollInfo.end()) return;
    held->count = saturatingAdd(held->count, -std::int64_t{count});
    // A record that the server's answer takes below nothing, when fewer were held than it took, goes as an emptied
    // one does: a stone held a negative number of times would stand in the grid.
    if (held->count <= 0) g_scrollInfo.erase(held);
}

int heldScrollCount(int modelId) {
    const auto held = std::ranges::find(g_scrollInfo, modelId, &ScrollStack::modelID);
    return held == g_scrollInfo.end() ? 0 : held->count;
}

// Without a score, neither the score nor its tip is touched. Unlike the book functions, this emits
// no `scrollsChanged`.
void gainScrollsAndScore(const std::vector<ScrollStack>& scrolls, std::optional<int> score) {
    if (score) {
        g_scrollScore = saturatingAdd64(g_scrollScore, *score);
        raiseGainTip(commonText("stone.kufu.score"), *score);
    }
    // Every stone is kept; the tips stop at the first that the table does not know.
    bool tips = true;
    for (const ScrollStack& gained : scrolls) {
        addScrolls(gained);
        const ReelStone* scroll = g_reel->items.find(gained.modelID);
        tips = tips && scroll;
        if (tips) raiseGainTip(scroll->name, gained.count);
    }
}

// Gives three places, for slots 1 to 3, with 0 for an empty one: model 7 alone in slot 2 gives 0,
// 7, 0. A scroll with an index outside that range is left out.
List<int> slottedScrolls(int heroId, int skillId) {
    std::vector<int> stones(3, 0);
    if (const SubSkillSlots* slots = slotsOf(heroId, skillId)) {
        for (const SlottedScroll& scroll : slots->sub_info) {
            if (scroll.index >= 1 && scroll.index <= 3)
                stones[static_cast<std::size_t>(scroll.index - 1)] = scroll.modelID;
        }
    }
    return List<int>(std::move(stones));
}

bool requestScrollEquip(const ScrollEquip& equip) {
    if (!scrollRequests.equip.begin(equip, SCROLL_SLOT_TIMEOUT)) return false;
    send(Packet_c2s_SubSkillScrollEquip{.modelID = sentModel(equip.modelId),
                                        .heroID = static_cast<std::uint32_t>(equip.heroId),
                                        .skillID = static_cast<std::uint32_t>(equip.skillId)});
    return true;
}

bool requestScrollUnequip(const ScrollUnequip& unequip) {
    if (!scrollRequests.unequip.begin(unequip, SCROLL_SLOT_TIMEOUT)) return false;
    send(Packet_c2s_SubSkillScrollUnequip{.heroID = static_cast<std::uint32_t>(unequip.heroId),
                                          .skillID = static_cast<std::uint32_t>(unequip.skillId),
                                          .subSkillIndex = static_cast<std::uint16_t>(unequip.slot)});
    return true;
}

bool requestScrollExchange(int modelId, int count, Asker asker) {
    const ScrollTrade purchase{.modelId = modelId, .count = sentCount(count), .asker = std::move(asker)};
    if (!scrollRequests.exchange.begin(purchase, SCROLL_EXCHANGE_TIMEOUT)) return false;
    send(Packet_c2s_SubSkillScrollExchange{.modelID = sentModel(modelId), .count = sentCount(count)});
    return true;
}

// Sales are not held back by an earlier one still waiting. Answers are paired with them by order
// alone, so every packet needs exactly one record pushed.
void requestScrollSale(int modelId, int count, Asker asker) {
    scrollRequests.sales.push_back(
        ScrollTrade{.modelId = modelId, .count = sentCount(count), .asker = std::move(asker)});
    send(Packet_c2s_SubSkillScrollSell{.modelID = sentModel(modelId), .count = sentCount(count)});
}

// The count is of scrolls to be made, not of those used up; `nextId` is kept because the answer is
// booked without it.
void requestScrollMerge(int modelId, int count, int nextId, Asker asker) {
    scrollRequests.merges.push_back({modelId, sentCount(count), nextId, asker});
    send(Packet_c2s_SubSkillScrollLevelup{.modelID = sentModel(modelId), .count = sentCount(count)});
}

// Sends all four steps at once, without waiting for an answer in between. Refuses when the slot is
// empty, a raise is still running or one of the three guarded requests waits.
bool requestScrollUpgrade(int heroId, int skillId, int slot, Asker asker) {
    const SubSkillSlots* slots = slotsOf(heroId, skillId);
    if (!slots || isUpgradingScroll()) return false;
    const auto filled = std::ranges::find(slots->sub_info, slot, &SlottedScroll::index);
    if (filled == slots->sub_info.end()) return false;
    auto& requests = scrollRequests;
    // The results of `begin` are ignored below, so these three must be free first; otherwise a
    // step could go out with no record of its own.
    if (requests.equip.isWaiting() || requests.unequip.isWaiting() || requests.exchange.isWaiting()) return false;

    const int oldModel = filled->modelID;
    // The next level of a scroll is the next model id: 12 is raised to 13.
    const int newModel = oldModel + 1;
    // Booking the unequip erases the entry, so its position is remembered for the new scroll.
    const auto place = static_cast<std::size_t>(filled - slots->sub_info.begin());
    const int serial = ++requests.upgradesSent;
    requests.upgrade =
        ScrollUpgrade{heroId, skillId, slot, oldModel, newModel, Clock::now() + SCROLL_SLOT_TIMEOUT, serial};

    // The order matters: the old scroll leaves its slot, is sold, the new one is bought with the
    // score, and only then is it held and can be slotted.
    static_cast<void>(requests.unequip.begin({heroId, skillId, slot, oldModel, true, serial}, SCROLL_SLOT_TIMEOUT));
    send(Packet_c2s_SubSkillScrollUnequip{.heroID = static_cast<std::uint32_t>(heroId),
                                          .skillID = static_cast<std::uint32_t>(skillId),
                                          .subSkillIndex = static_cast<std::uint16_t>(slot)});
    requests.sales.push_back({oldModel, 1, true, serial});
    send(Packet_c2s_SubSkillScrollSell{.modelID = sentModel(oldModel), .count = 1});
    static_cast<void>(requests.exchange.begin({newModel, 1, true, serial}, SCROLL_SLOT_TIMEOUT));
    send(Packet_c2s_SubSkillScrollExchange{.modelID = sentModel(newModel), .count = 1});
    static_cast<void>(requests.equip.begin({heroId, skillId, newModel, slot, true, std::move(asker), serial, place},
                                           SCROLL_SLOT_TIMEOUT));
    send(Packet_c2s_SubSkillScrollEquip{.modelID = sentModel(newModel),
                                        .heroID = static_cast<std::uint32_t>(heroId),
                                        .skillID = static_cast<std::uint32_t>(skillId)});
    return true;
}

// A raise past its deadline may still be on record but no longer counts, so a new one can replace
// it.
bool isUpgradingScroll() {
    return scrollRequests.upgrade && Clock::now() < scrollRequests.upgrade->deadline;
}

void bookScrollEquip(bool done) {
    // Read while the record is still in place; `scrollSlotted` passes it on to its listeners.
    const bool waitedFor = scrollRequests.equip.isWaiting();
    std::optional<ScrollEquip> sent = scrollRequests.equip.take();
    if (!sent) return;
    sent->waitedFor = waitedFor;
    const bool isStep = isUpgradeStep(*sent);
    SubSkillSlots* slots = done ? slotsOf(sent->heroId, sent->skillId) : nullptr;
    if (!slots) {
        if (isStep) endUpgrade(false);
        return;
    }

    takeScrolls(sent->modelId, 1);
    auto& filled = slots->sub_info;
    const SlottedScroll scroll{sent->slot, sent->modelId};
    if (const auto taken = std::ranges::find(filled, sent->slot, &SlottedScroll::index); taken != filled.end()) {
        // A slot holds one scroll.
        *taken = scroll;
    } else if (sent->isUpgradeStep) {
        // Puts the raised scroll back where the old one stood: with place 1 and two others left,
        // it goes between them. The minimum keeps the position valid if the list has shrunk.
        filled.insert(filled.begin() + static_cast<std::ptrdiff_t>(std::min(sent->place, filled.size())), scroll);
    } else {
        filled.push_back(scroll);
    }
    scrollsChanged.emit();
    // Emitted after the slot and the stacks are both up to date; the end of the raise is told
    // last.
    scrollSlotted.emit(*sent);
    if (isStep) endUpgrade(true);
}

void bookScrollUnequip(bool done) {
    const std::optional<ScrollUnequip> sent = scrollRequests.unequip.take();
    if (!sent) return;
    const bool isStep = isUpgradeStep(*sent);
    SubSkillSlots* slots = done ? slotsOf(sent->heroId, sent->skillId) : nullptr;
    // The default iterator is only a filler: the test below checks `slots` first and never
    // compares it.
    const auto taken = slots ? std::ranges::find(slots->sub_info, sent->slot, &SlottedScroll::index)
                             : std::vector<SlottedScroll>::iterator{};
    if (!slots || taken == slots->sub_info.end()) {
        if (isStep) endUpgrade(false);
        return;
    }

    // Returns the model found in the slot, not the one in the request. It must come before the
    // erase, which invalidates `taken`.
    addScrolls({taken->modelID, 1});
    slots->sub_info.erase(taken);
    scrollsChanged.emit();
}

void bookScrollExchange(bool done) {
    const std::optional<ScrollTrade> sent = scrollRequests.exchange.take();
    if (!sent) return;
    if (!done) {
        if (sent->isUpgradeStep) endUpgrade(false);
        return;
    }
    addScrolls({sent->modelId, sent->count});
    // Widened before multiplying, so the price is worked out in 64 bits: 3 scrolls at 20 each
    // lower the score by 60.
    g_scrollScore = saturatingAdd64(g_scrollScore, -std::int64_t{sent->count} * priceOf(sent->modelId));
    scrollsChanged.emit();
}

// A success with no sale on record takes no scrolls but still sets the score.
void bookScrollSale(bool done, std::int64_t total) {
    std::optional<ScrollTrade> sent;
    if (!scrollRequests.sales.empty()) {
        sent = scrollRequests.sales.front();
        scrollRequests.sales.pop_front();
    }
    if (!done) {
        if (sent && sent->isUpgradeStep) endUpgrade(false);
        return;
    }
    // The total is the server's, whichever sale it follows.
    if (sent) takeScrolls(sent->modelId, sent->count);
    g_scrollScore = total;
    scrollsChanged.emit();
}

void bookScrollMerge(bool done) {
    if (scrollRequests.merges.empty()) return;
    const ScrollMerge sent = scrollRequests.merges.front();
    scrollRequests.merges.pop_front();
    if (!done) return;
    // If a merge used three stones, a count of 2 would take 6 of the old model and add 2 of the
    // next.
    takeScrolls(sent.modelId, STONES_PER_MERGE * sent.count);
    addScrolls({sent.nextId, sent.count});
    scrollsChanged.emit();
    scrollsMerged.emit(sent);
}

}  // namespace ink
