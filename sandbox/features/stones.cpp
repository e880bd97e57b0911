/*
 * Runs a role's stones: buying them with score, selling them for it, merging them, and moving them
 * in and out of the heroes' skills. The handlers work on the role's StoneBag, which holds the
 * loose stones, the score and one row of filled slots per hero and skill. Those that change it
 * check the request against the tables first and touch the bag only when the checks pass. They
 * then reply with Done or Refused either way.
 */
#include "sandbox/Stones.h"

#include <algorithm>

#include "game/protocol/protocol_c2s_sub_skill.h"
#include "game/protocol/protocol_s2c_sub_skill.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_reel.h"
#include "game/tables/xml_subSkill.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr SubSkillResult DONE = SubSkillResult::Done;
constexpr SubSkillResult REFUSED = SubSkillResult::Refused;

SubSkillResult resultOf(bool done) {
    return done ? DONE : REFUSED;
}

void listStones(Session& session, const Packet_c2s_SubSkillScrollInfo&) {
    session.send(Packet_s2c_SubSkillScrollInfo{session.state<StoneBag>().stones});
}

void tellScore(Session& session, const Packet_c2s_SubSkillScrollScoreInfo&) {
    session.send(Packet_s2c_SubSkillScrollScoreInfo{session.state<StoneBag>().score});
}

// A skill known to g_subSkill but without stones is answered with Done and an empty list; Refused
// means that slotsOf found no such skill. Asking can add an empty row to the bag.
void tellSlots(Session& session, const Packet_c2s_SubSkillQuery& request) {
    const auto heroId = static_cast<std::int32_t>(request.heroID);
    const auto skillId = static_cast<std::int32_t>(request.skillModelID);
    const StoneSlots* slots = session.state<StoneBag>().slotsOf(heroId, skillId);
    session.send(Packet_s2c_SubSkillQuery{resultOf(slots != nullptr), heroId, skillId,
                                          slots ? slots->filled : std::vector<PacketSubSkillSlot>{}});
}

void exchange(Session& session, const Packet_c2s_SubSkillScrollExchange& request) {
    StoneBag& bag = session.state<StoneBag>();
    const ReelStone* stone = g_reel->items.find(request.modelID);
    // The product is made in 64 bits, since in 32 it could wrap to a small price. 50,000 stones at
    // 100,000 each cost 5,000,000,000, which would wrap to 705,032,704.
    const std::uint64_t cost = stone ? std::uint64_t{request.count} * static_cast<std::uint32_t>(stone->exchange) : 0;
    const bool done = stone && request.count > 0 && cost <= bag.score;
    if (done) {
        // The cost is no greater than the score here, so neither the cast nor the subtraction can
        // wrap.
        bag.score -= static_cast<std::uint32_t>(cost);
        bag.add(request.modelID, request.count);
    }
    session.send(Packet_s2c_SubSkillScrollExchange{resultOf(done)});
}

void merge(Session& session, const Packet_c2s_SubSkillScrollLevelup& request) {
    StoneBag& bag = session.state<StoneBag>();
    const ReelStone* stone = g_reel->items.find(request.modelID);
    // Two stones make one of the model in compsiteid, and 0 there means the stone cannot be
    // merged. A count of 3 takes six stones and adds three. The take comes last in the chain, so a
    // request that fails an earlier test costs nothing.
    const bool done =
        stone && stone->compsiteid != 0 && request.count > 0 && bag.take(request.modelID, 2U * request.count);
    if (done) bag.add(stone->compsiteid, request.count);
    session.send(Packet_s2c_SubSkillScrollLevelup{resultOf(done)});
}

// Refuses every request and leaves the bag as it is.
void raiseSubSkill(Session& session, const Packet_c2s_SubSkillLevelup&) {
    session.send(Packet_s2c_SubSkillLevelup{REFUSED});
}

void equip(Session& session, const Packet_c2s_SubSkillScrollEquip& request) {
    StoneBag& bag = session.state<StoneBag>();
    const ReelStone* stone = g_reel->items.find(request.modelID);
    StoneSlots* slots = bag.slotsOf(static_cast<int>(request.heroID), static_cast<int>(request.skillID));
    const SubSkillConfig* skill = g_subSkill.find(static_cast<int>(request.skillID));
    // A stone goes only into a skill of its own quality, and each index of a skill holds one
    // stone. An occupied index is refused and not replaced, so the old stone has to be taken out
    // first.
    const bool fits = stone && slots && skill && skill->quality == stone->quality &&
                      std::ranges::none_of(slots->filled, [&](const auto& slot) { return slot.index == stone->index; });
    // The stone leaves the bag only once it is known to fit; if none is held, take fails and the
    // slot stays empty.
    const bool done = fits && bag.take(request.modelID, 1);
    if (done) slots->filled.push_back({static_cast<std::int8_t>(stone->index), request.modelID});
    session.send(Packet_s2c_SubSkillScrollEquip{resultOf(done)});
}

void unequip(Session& session, const Packet_c2s_SubSkillScrollUnequip& request) {
    StoneBag& bag = session.state<StoneBag>();
    StoneSlots* slots = bag.slotsOf(static_cast<int>(request.heroID), static_cast<int>(request.skillID));
    // Without a row there is nothing to search, and the empty iterator merely fills the other
    // branch. The test of slots in the next statement comes first, so that iterator is never
    // compared or read.
    const auto filled =
        slots
            ? std::ranges::find_if(slots->filled, [&](const auto& slot) { return slot.index == request.subSkillIndex; })
            : std::vector<PacketSubSkillSlot>::iterator{};
    const bool done = slots && filled != slots->filled.end();
    if (done) {
        // The stone goes back before the erase, because erasing ends the life of the iterator that
        // names its model.
        bag.add(filled->modelID, 1);
        slots->filled.erase(filled);
    }
    session.send(Packet_s2c_SubSkillScrollUnequip{resultOf(done)});
}

void sell(Session& session, const Packet_c2s_SubSkillScrollSell& request) {
    StoneBag& bag = session.state<StoneBag>();
    const ReelStone* stone = g_reel->items.find(request.modelID);
    // Selling uses the same exchange value as buying, so a stone bought and sold again gives back
    // its full price, short of the score's upper limit.
    const bool done = stone && request.count > 0 && bag.take(request.modelID, request.count);
    // The score is as wide as the reply's field: a sale past its top fills it.
    if (done) {
        // The 64-bit count widens the whole sum, so the cap below sees the true total: 1,000 added
        // to a score of 4,294,967,000 is stored as 4,294,967,295.
        const std::uint64_t total =
            bag.score + std::uint64_t{request.count} * static_cast<std::uint32_t>(stone->exchange);
        bag.score = static_cast<std::uint32_t>(std::min<std::uint64_t>(total, UINT32_MAX));
    }
    session.send(Packet_s2c_SubSkillScrollSell{resultOf(done), bag.score});
}

/// The placed skill takes the displaced one's stones, and gives it its own.
void replace(Session& session, const Packet_c2s_SubSkillScrollReplace& request) {
    StoneBag& bag = session.state<StoneBag>();
    const auto heroId = static_cast<int>(request.heroID);
    StoneSlots* placed = bag.slotsOf(heroId, static_cast<int>(request.skillModelID));
    StoneSlots* displaced = bag.slotsOf(heroId, static_cast<int>(request.skillModelID2));
    if (placed && displaced) std::swap(placed->filled, displaced->filled);
    session.send(Packet_s2c_SubSkillScrollReplace{resultOf(placed && displaced)});
}

// The equip and unequip here share their names with the handlers for skills, but both pairs live
// in unnamed namespaces and take different packets, so they do not clash.
const Feature stones([](Sandbox& sandbox) {
    sandbox.on(listStones);
    sandbox.on(tellScore);
    sandbox.on(tellSlots);
    sandbox.on(exchange);
    sandbox.on(merge);
    sandbox.on(raiseSubSkill);
    sandbox.on(equip);
    sandbox.on(unequip);
    sandbox.on(sell);
    sandbox.on(replace);
});

}  // namespace

StoneBag::StoneBag(Role& role) {
    if (!role.isVeteran()) return;
    // The lead hero's green skill has the first two sub-skills on; his purple one has none.
    slots = {{FIRST_ROLE_HERO_ID, 600291, {{1, 605}, {2, 703}}}, {FIRST_ROLE_HERO_ID, 600867, {}}};
    // Each pair is a model and how many of it are held, so the veteran starts with three of 601.
    stones = {{601, 3}, {602, 5}, {702, 2}, {801, 1}, {1, 4}, {2, 7}, {101, 2}, {301, 1}};
    score = 5000;
}

// A model without a row counts as none held.
std::uint32_t StoneBag::held(int modelId) const {
    const auto found = std::ranges::find(stones, modelId, &PacketScrollInfo::modelID);
    return found == stones.end() ? 0 : found->count;
}

// Keeps one row per model: a model already held grows in place, and only a new one gets a row. The
// searches in held and take stop at the first match and rely on this.
void StoneBag::add(int modelId, std::uint32_t count) {
    const auto found = std::ranges::find(stones, modelId, &PacketScrollInfo::modelID);
    if (found == stones.end()) return stones.push_back({static_cast<std::uint16_t>(modelId), count});
    found->count += count;
}

// Takes the full count or nothing. With 5 held, asking for 6 returns false and leaves all 5, while
// asking for 5 removes the row, so the list sent to the client shows no stone with a count of
// zero.
bool StoneBag::take(int modelId, std::uint32_t count) {
    const auto found = std::ranges::find(stones, modelId, &PacketScrollInfo::modelID);
    if (found == stones.end() || found->count < count) return false;
    found->count -= count;
    if (found->count == 0) stones.erase(found);
    return true;
}

// Finds the row for a hero's skill and makes an empty one when there is none yet, so a lookup can
// change the bag. The result is null only for a skill that has neither a row nor an entry in
// g_subSkill, and callers have to test for that.
StoneSlots* StoneBag::slotsOf(int heroId, int skillId) {
    const auto found = std::ranges::find_if(
        slots, [&](const StoneSlots& row) { return row.heroId == heroId && row.skillId == skillId; });
    if (found != slots.end()) return &*found;
    if (!g_subSkill.find(skillId)) return nullptr;
    return &slots.emplace_back(StoneSlots{heroId, skillId, {}});
}

}  // namespace ink::sandbox
