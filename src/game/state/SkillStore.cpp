/*
 * Keeps the learnt skills, their places in the heroes' slots and the scrolls set in their
 * sub-skill slots. Changes of a skill's slot are sent and booked locally at once, while a handover
 * of scrolls and the forgetting of a skill wait for the server. Those two are queued in
 * `skillRequests`, and each answer takes the oldest entry of its queue, so every answer has to be
 * booked, refusals too. `skillsChanged` tells the screens which kind of change was made.
 */
#include "game/state/SkillStore.h"

#include <algorithm>
#include <utility>

#include "game/formulas/skillSlots.h"
#include "game/formulas/skills.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_skill.h"
#include "game/protocol/protocol_c2s_sub_skill.h"
#include "game/state/BookHouseStore.h"
#include "game/state/ScrollStore.h"
#include "game/tables/xml_books.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_subSkill.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

bool hasSlots(const LearntSkill& skill) {
    return findSubSkillSlots(skill.hero_id, skill.model_id) != nullptr;
}

// A skill can have a slots record with no scroll in it, so finding the record is not enough.
bool carriesScrolls(int heroId, int skillId) {
    const SubSkillSlots* slots = findSubSkillSlots(heroId, skillId);
    return slots && !slots->sub_info.empty();
}

// Gives back every resource that the book's exchange price names. A skill without a teaching book
// or a price refunds nothing.
void refundBook(int skillId) {
    const std::optional<int> book = bookTeaching(skillId);
    const BookExchange* price = book ? g_books->books.find(*book) : nullptr;
    if (!price) return;
    for (const auto& [kind, amount] : price->needs) g_pBookshouseInfo.kReses[kind] += amount;
}

}  // namespace

// The pointer leads into `allSkillInfo`: learning or forgetting any skill can leave it dangling,
// so keep the ids rather than the pointer across such a call.
LearntSkill* findLearntSkill(int heroId, int skillId) {
    const auto found = std::ranges::find_if(
        allSkillInfo, [&](const LearntSkill& skill) { return skill.hero_id == heroId && skill.model_id == skillId; });
    return found == allSkillInfo.end() ? nullptr : &*found;
}

SubSkillSlots* findSubSkillSlots(int heroId, int skillId) {
    const auto found = std::ranges::find_if(
        subSkillInfo, [&](const SubSkillSlots& slots) { return slots.heroID == heroId && slots.skillID == skillId; });
    return found == subSkillInfo.end() ? nullptr : &*found;
}

bool isHaveSubskill(int skillId) {
    return g_subSkill.find(skillId) != nullptr;
}

bool isSubSkillActive(int heroId, int skillId, int index) {
    const SubSkillSlots* slots = findSubSkillSlots(heroId, skillId);
    return slots && std::ranges::find(slots->sub_info, index, &SlottedScroll::index) != slots->sub_info.end();
}

std::vector<HeroSkill> skillShowingOrder() {
    std::vector<const LearntSkill*> known, unknown;
    // A learn time of 0 means unknown, and such skills go last rather than first: times 30, 0, 10
    // come out as 10, 30, 0. The stable sort keeps skills of equal time in list order.
    for (const LearntSkill& skill : allSkillInfo) (skill.learn_time == 0 ? unknown : known).push_back(&skill);
    std::ranges::stable_sort(known, {}, &LearntSkill::learn_time);
    std::vector<HeroSkill> order;
    for (const auto* list : {&known, &unknown}) {
        for (const LearntSkill* skill : *list) order.push_back({skill->hero_id, skill->model_id});
    }
    return order;
}

// Does not look whether the hero already has the skill, so call it once for each hero gained. A
// `skill_id` of 0 is a hero without an innate skill.
void learnInnateSkill(int heroId) {
    const HeroConfig* hero = g_heroes.find(heroId);
    if (!hero || hero->skill_id == 0) return;
    LearntSkill& skill = allSkillInfo.emplace_back(LearntSkill{
        .model_id = hero->skill_id, .hero_id = heroId, .learn_time = static_cast<std::int32_t>(Clock::seconds())});
    skill.pos.add(SkillSlot::First);
}

void openSubSkillSlots(int heroId) {
    for (const LearntSkill& skill : allSkillInfo) {
        // Skipping skills that already have a record keeps their scrolls and makes a repeated call
        // harmless.
        if (skill.hero_id != heroId || !isHaveSubskill(skill.model_id) || hasSlots(skill)) continue;
        subSkillInfo.push_back({.heroID = heroId, .skillID = skill.model_id});
    }
}

void openSubSkillSlots(int heroId, int skillId) {
    if (!isHaveSubskill(skillId) || findSubSkillSlots(heroId, skillId)) return;
    subSkillInfo.push_back({.heroID = heroId, .skillID = skillId});
}

// The emptied records stay, so the skills keep their slots. Clearing them also keeps a second call
// from giving the same scrolls back twice.
void returnSlottedScrolls(int heroId) {
    for (SubSkillSlots& slots : subSkillInfo) {
        if (slots.heroID != heroId) continue;
        for (const SlottedScroll& scroll : slots.sub_info) addScrolls({scroll.modelID, 1});
        slots.sub_info.clear();
    }
}

const LearntSkill* skillInSlot(int heroId, SkillSlot slot) {
    return skillShownIn(allSkillInfo, heroId, slot);
}

void equipSkill(int heroId, int skillId, SkillSlot slot, ScrollHandover handover) {
    LearntSkill* placed = findLearntSkill(heroId, skillId);
    if (!placed) return;
    send(Packet_C2S_SkillEquipNtf{.hero_id = heroId, .skill_id = skillId, .pos = slot});
    const LearntSkill* displaced = placeSkill(allSkillInfo, *placed, slot);
    // The skills have changed places by now, but their scrolls stay put until `bookScrollReplace`
    // gets the answer. The request is remembered by ids, as the records may move in memory before
    // then.
    if (handover == ScrollHandover::Asked && displaced && carriesScrolls(heroId, displaced->model_id)) {
        const ScrollReplace replace{heroId, skillId, displaced->model_id};
        send(Packet_c2s_SubSkillScrollReplace{.heroID = static_cast<std::uint32_t>(replace.heroId),
                                              .skillModelID = static_cast<std::uint32_t>(replace.placedSkill),
                                              .skillModelID2 = static_cast<std::uint32_t>(replace.displacedSkill)});
        skillRequests.replaces.push_back(replace);
    }
    skillsChanged.emit(SkillChange::Slots);
}

void moveEquipSkill(int heroId, SkillSlot from, SkillSlot to) {
    // Nothing is sent for a move that would change nothing or that starts from an empty slot.
    if (from == to || !skillInSlot(heroId, from)) return;
    send(Packet_C2S_SkillMovePosNtf{.hero_id = heroId, .from_pos = from, .to_pos = to});
    moveSkill(allSkillInfo, heroId, from, to);
    skillsChanged.emit(SkillChange::Slots);
}

void unequipSkill(int heroId, SkillSlot slot) {
    if (!skillInSlot(heroId, slot)) return;
    send(Packet_C2S_SkillUnEquipNtf{.hero_id = heroId, .pos = slot});
    takeOutSkill(allSkillInfo, heroId, slot);
    skillsChanged.emit(SkillChange::Slots);
}

// The lists are exchanged whole, so scrolls that the placed skill already had go to the displaced
// one. Both skills need a slots record, or nothing moves.
bool swapSubSkillScrolls(const ScrollReplace& replace) {
    SubSkillSlots* placed = findSubSkillSlots(replace.heroId, replace.placedSkill);
    SubSkillSlots* displaced = findSubSkillSlots(replace.heroId, replace.displacedSkill);
    if (!placed || !displaced) return false;
    std::swap(placed->sub_info, displaced->sub_info);
    return true;
}

void bookScrollReplace(bool succeeded) {
    if (skillRequests.replaces.empty()) return;
    const ScrollReplace replace = skillRequests.replaces.front();
    // Taken off the queue even after a refusal, or the next answer would be booked for this
    // request.
    skillRequests.replaces.pop_front();
    if (succeeded && swapSubSkillScrolls(replace)) skillsChanged.emit(SkillChange::Scrolls);
}

// The skill stays in the list until `bookSkillForget` gets a granted answer.
void forgetSkill(int heroId, int skillId) {
    send(Packet_c2s_SkillDelete{.hero_id = heroId, .skill_id = skillId});
    skillRequests.forgets.push_back({heroId, skillId});
}

void bookSkillForget(bool succeeded) {
    if (skillRequests.forgets.empty()) return;
    const HeroSkill forgotten = skillRequests.forgets.front();
    skillRequests.forgets.pop_front();
    LearntSkill* skill = succeeded ? findLearntSkill(forgotten.heroId, forgotten.skillId) : nullptr;
    // Reached on a refusal, and also when the skill has gone from the list since the request;
    // neither returns scrolls or refunds a book.
    if (!skill) return;

    // The pointer's distance from the start of the vector gives the position to erase. `skill` is
    // not valid after this, so the steps below use the ids in `forgotten`.
    allSkillInfo.erase(allSkillInfo.begin() + (skill - allSkillInfo.data()));
    if (SubSkillSlots* slots = findSubSkillSlots(forgotten.heroId, forgotten.skillId)) {
        // The scrolls go back to the held ones before the record that lists them is erased.
        for (const SlottedScroll& scroll : slots->sub_info) addScrolls({scroll.modelID, 1});
        subSkillInfo.erase(subSkillInfo.begin() + (slots - subSkillInfo.data()));
    }
    refundBook(forgotten.skillId);
    skillsChanged.emit(SkillChange::Forgotten);
}

}  // namespace ink
