#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "game/protocol/protocol_s2c_skill.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// A dismissed hero keeps his rows.
inline auto& allSkillInfo = roleStore<std::vector<LearntSkill>>();

struct SlottedScroll {
    std::int32_t index{}, modelID{};
};

/// The scrolls in one hero's skill.
struct SubSkillSlots {
    std::int32_t heroID{}, skillID{};
    std::vector<SlottedScroll> sub_info;
};

inline auto& subSkillInfo = roleStore<std::vector<SubSkillSlots>>();

/// A skill of one hero.
struct HeroSkill {
    std::int32_t heroId{}, skillId{};

    bool operator==(const HeroSkill&) const = default;
};

/// A skill placed over another that carries scrolls: the two swap scrolls once the server agrees.
struct ScrollReplace {
    std::int32_t heroId{}, placedSkill{}, displacedSkill{};
};

/// Requests whose replies name no skill, oldest first: each reply answers the front one.
struct SkillRequests {
    std::deque<HeroSkill> forgets;
    std::deque<ScrollReplace> replaces;
    /// Raises of a skill, step by step or at once, each with the skill panel that asked: the replies name the skill and
    /// are booked by it, but only that panel celebrates, not one of a tab opened since. They go without a busy
    /// indicator, and the server answers each, a refusal too.
    PendingRequestQueue<Asker> levelUps, fastLevelUps;
};

inline auto& skillRequests = roleStore<SkillRequests>();

enum class SkillChange {
    /// The server has told the skills learnt.
    Learnt,
    /// A skill was forgotten.
    Forgotten,
    Levels,
    Slots,
    /// Which stones fill the sub-skill slots.
    Scrolls,
};

inline Signal<SkillChange> skillsChanged;
/// A hero's skill has risen by its own request (false) or by the quick one (true): hero, skill, quick, and the panel
/// that asked.
inline Signal<int, int, bool, const Asker&> skillLevelRaised;

/// Null when the hero has not learnt the skill.
LearntSkill* findLearntSkill(int heroId, int skillId);
/// Null when the skill has no sub-skills, or the hero no slots for it.
SubSkillSlots* findSubSkillSlots(int heroId, int skillId);
bool isHaveSubskill(int skillId);
/// Whether a stone fills the slot of the sub-skill `index` (1 to 3) of a hero's skill.
bool isSubSkillActive(int heroId, int skillId, int index);

/// Every learnt skill of all heroes, in the order in which they were learnt; those of no known time come last.
std::vector<HeroSkill> skillShowingOrder();

/// Gives a hero who has just joined its own skill, in the first slot.
void learnInnateSkill(int heroId);
/// Adds empty slots for each of the hero's skills that has sub-skills and no slots yet. A skill that holds slots keeps
/// them, scrolls and all, and gets no second set: that would only stand behind the first, which every lookup takes.
void openSubSkillSlots(int heroId);
/// Adds empty slots for one skill of the hero when it has sub-skills and no slots yet: a skill just learnt.
void openSubSkillSlots(int heroId, int skillId);
/// Empties the hero's slots into the scroll store.
void returnSlottedScrolls(int heroId);

// The skill slots. Each change is sent as a notice, which has no reply, and booked at once.

/// The skill that a hero's slot shows: of his skills that fill it, the last in the store.
const LearntSkill* skillInSlot(int heroId, SkillSlot slot);
enum class ScrollHandover { Asked, NotAsked };

/// Puts the hero's skill into a slot, out of which the skill shown there goes; the placed skill keeps its other
/// slots. When the skill that goes out carries scrolls, asks that they pass to the placed one, unless told not to.
void equipSkill(int heroId, int skillId, SkillSlot slot, ScrollHandover handover = ScrollHandover::Asked);
/// Moves the skill shown in `from` to `to`; a skill shown there takes its place.
void moveEquipSkill(int heroId, SkillSlot from, SkillSlot to);
/// Takes the skill shown in the slot out of it.
void unequipSkill(int heroId, SkillSlot slot);

/// Swaps the filled scroll slots of a hero's two skills. Only when both skills have slot rows; gives whether it did.
bool swapSubSkillScrolls(const ScrollReplace& replace);
/// Books the reply to the oldest scroll replace: on success its two skills swap their scrolls.
void bookScrollReplace(bool succeeded);

/// Asks to forget a hero's skill.
void forgetSkill(int heroId, int skillId);
/// Books the reply to the oldest forget: on success the skill goes, its scrolls return to the held ones and its
/// book's price returns to the book house. It is the skill that was asked for, not whatever the tab has selected by
/// the time the reply comes: that one was never asked to go, and taking it would lose it and refund a book unpaid.
void bookSkillForget(bool succeeded);

}  // namespace ink
