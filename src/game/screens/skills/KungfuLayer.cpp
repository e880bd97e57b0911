/*
 * Turns touches on the skill tab into changes of the hero's three slots. A touch selects a skill,
 * straying from its start lifts a copy of the icon, and the release decides from where it began
 * and ended whether the skill is equipped, moved or taken out. The functions of the same names in
 * namespace ink carry the change out, and the signals connected in followStores() bring the board
 * and the detail panel up to date. Until the hero list has picked a hero, touches and store
 * changes have no effect here.
 */
#include "game/screens/skills/KungfuLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_skill.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/screens/heroes/GeneralListLayer.h"
#include "game/screens/skills/SkillBoard.h"
#include "game/screens/skills/SkillDetailPanel.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_NewGuidScript.h"
#include "game/toolkit/Gestures.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Sound.h"

namespace ink {
namespace {

const PageOf<KungfuLayer> page{Page::Kungfu};
const ListedPage<KungfuLayer> listed{Page::Kungfu};
const GuidedScreen<KungfuLayer> guided{"KungfuLayer"};

constexpr double DRAG_SLACK = 5;
constexpr double DRAGGED_SCALE = 1.3;
constexpr int GUIDE_PLACES_SKILL = 552;
constexpr int GUIDE_SKILL = 600017, AFTER_GUIDE_SKILL = 600106;
/// The guide's skill comes down from over the grid onto the first slot.
constexpr Point GUIDE_FLIGHT{-60, -186};
constexpr double GUIDE_FLIGHT_SECONDS = 1;
constexpr double GUIDE_WAIT = 10;

// Each axis is measured by itself: a move of (5, 5) is still a tap, one of (6, 0) is a drag.
bool hasStrayed(const Touch& touch) {
    const Point moved = touch.location - touch.start;
    return std::abs(moved.x) > DRAG_SLACK || std::abs(moved.y) > DRAG_SLACK;
}

}  // namespace

// Fixed for the tab's lifetime and handed to the board, so the locks drawn there agree with the
// checks in equipSkill() and moveEquipSkill().
KungfuLayer::KungfuLayer() : isUnlock(g_leadHero.level >= UNLOCK_LEVEL) {
    setTag(KUNFU_LAYER_TAG);
    setTouchedBeforeChildren(true);
    skillBoard = add<SkillBoard>(isUnlock).anchored(Anchor::BottomLeft).at(62, 4);
    detail = add<SkillDetailPanel>().anchored(Anchor::BottomLeft).at(230, 4);
    followStores();
}

void KungfuLayer::onEnter() {
    // Sorted before the hero list is added, because the list's pick leads to loadHeroSkills(),
    // which walks this order.
    order = skillShowingOrder();
    add<GeneralListLayer>(HeroListOptions{.onPicked =
                                              [this](int heroId) {
                                                  loadHeroSkills(heroId);
                                                  // Comes after the load, so that the board already
                                                  // shows the lead hero when the guide's skill flies
                                                  // to his slot.
                                                  if (heroId == g_leadHero.hero_id) guidForEquipSkillCallBack();
                                              },
                                          .showsBeauty = true});
    // The level-up steps are placed beside their button; any other step is shown the general way.
    if (!showGuideStep()) NewGuideLayer::showCurrentStep(*this);
}

bool KungfuLayer::showGuideStep() {
    return detail->showLevelUpStep(*this);
}

void KungfuLayer::followStores() {
    skillsChanged.connect(*this, [this](SkillChange change) {
        if (!picked) return;
        // The order is sorted on entering and after a forget; a skill told while the tab is open takes its place in
        // the grid at the next sort.
        if (change == SkillChange::Forgotten) order = skillShowingOrder();
        // A change of slots leaves the grid and its page as they are. Level changes are left to
        // skillLevelRaised below, and the rest load the hero anew, which goes back to the first
        // page.
        if (change == SkillChange::Slots) return loadSkillConfig();
        if (change != SkillChange::Levels) loadHeroSkills(*picked);
    });
    skillLevelRaised.connect(*this, [this](int heroId, int skillId, bool quick, const Asker& asker) {
        // Once another hero or skill has been picked while the request was out, or the tab has been opened again, the
        // store holds the new level and the panel shows what the player chose; the money spent still changes what that
        // one can afford.
        if (heroId != picked || skillId != detail->skill() || !asker.stillOn(*detail)) {
            if (picked && detail->skill()) detail->loadSkillDetail(*picked, *detail->skill());
            return;
        }
        // Loading empties the icon node that celebrate() plays its effect on, so the effect has to
        // come second.
        detail->loadSkillDetail(heroId, skillId);
        detail->celebrate();
        if (!quick) playEffectSound("skilllevelup");
    });
}

void KungfuLayer::loadHeroSkills(int heroId) {
    picked = heroId;
    endDrag();
    std::vector<int> skills;
    for (const HeroSkill& each : order) {
        // The order can be older than the store, so an entry counts only while the hero still has
        // that skill.
        if (each.heroId == heroId && findLearntSkill(heroId, each.skillId)) skills.push_back(each.skillId);
    }
    const bool isKunfuNotConfigured = std::ranges::none_of(
        allSkillInfo, [&](const LearntSkill& skill) { return skill.hero_id == heroId && !skill.pos.isEmpty(); });
    const auto learnt = std::ranges::count(allSkillInfo, heroId, &LearntSkill::hero_id);
    skillBoard->showSkills(heroId, skills, static_cast<int>(learnt));
    if (skills.empty()) detail->clear();
    // With no slot filled, loadSkillConfig() finds nothing to put on the panel, so the first skill
    // of the grid is chosen here. Otherwise the first slotted skill takes the panel.
    if (isKunfuNotConfigured && !skills.empty()) select(skills.front());
    loadSkillConfig();
}

// Needs a picked hero. When his slots are all empty, the panel keeps what it shows.
void KungfuLayer::loadSkillConfig() {
    if (const std::optional<int> first = skillBoard->showSlots(*picked)) detail->loadSkillDetail(*picked, *first);
}

// Marks the skill in the grid and clears the slots' highlight, even if the skill was touched in a
// slot. Needs a picked hero.
void KungfuLayer::select(int skillId) {
    skillBoard->highlight(skillId, false);
    detail->loadSkillDetail(*picked, skillId);
}

Claim KungfuLayer::onTouchBegan(const Touch& touch) {
    endDrag();
    drag = {};
    if (!picked) return Claim::Share;
    if (skillBoard->isInGrid(touch.location)) {
        // A touch between the icons clears the highlight too, while the panel keeps its skill.
        skillBoard->highlight(std::nullopt, true);
        drag.skillId = skillBoard->skillAt(touch.location);
        if (drag.skillId) select(*drag.skillId);
    }
    if (skillBoard->isInSlotRow(touch.location)) {
        const std::optional<SkillSlot> slot = skillBoard->slotAt(touch.location);
        // Noted for an empty slot as well, which does no harm: fromPos is read only after a drag
        // that began on a slotted skill.
        if (slot) fromPos = *slot;
        skillBoard->unhighlightSlots();
        if (const std::optional<int> slotted = slot ? skillBoard->config()[static_cast<int>(*slot)] : std::nullopt) {
            drag = {.skillId = slotted, .fromSlot = true};
            select(*slotted);
        }
    }
    return Claim::Share;
}

void KungfuLayer::onTouchMoved(const Touch& touch) {
    // The first move beyond the slack lifts the icon at the touch's start, and later ones carry it
    // along. Back within the slack the icon stays where it was last put.
    if (!hasStrayed(touch)) return;
    if (drag.icon) return drag.icon->follow(touch.location);
    if (drag.skillId) drag.icon = liftIcon(*drag.skillId, touch.start);
}

void KungfuLayer::onTouchEnded(const Touch& touch) {
    const std::optional<SkillSlot> slot = skillBoard->slotAt(touch.location);
    // Read before endDrag(), which empties the handle.
    const bool wasDragging = static_cast<bool>(drag.icon);
    endDrag();
    // The drag is over before any slot change is asked for, so a reload that follows finds nothing
    // left of it.
    const Drag ended = std::exchange(drag, {});
    if (!wasDragging || !picked) return;
    // An icon is lifted only for a known skill, so skillId is set here. From the grid, a release
    // outside the slots changes nothing; from a slot, it takes the skill out.
    if (!ended.fromSlot) {
        if (slot) equipSkill(*ended.skillId, *slot);
    } else if (slot) {
        moveEquipSkill(*slot);
    } else {
        unequipSkill();
    }
}

void KungfuLayer::onTouchCancelled(const Touch&) {
    endDrag();
    drag = {};
}

DragIcon& KungfuLayer::liftIcon(int skillId, Point onScreen) {
    DragIcon& icon = DragIcon::lift(*this, onScreen, DRAGGED_SCALE);
    // Centred on its point, unlike the bag's copy, which stands on it: the guide's skill lands on the first slot.
    auto& frame = icon.add<DynamicSprite>("UI/ui_4_33.png").sized(44, 44);
    frame.add<SkillBadge>(skillId).at(22, 22);
    return icon;
}

// Leaves skillId and fromSlot alone, since onTouchEnded() still reads them; the other touch
// handlers reset the drag themselves.
void KungfuLayer::endDrag() {
    if (drag.icon) drag.icon->removeFromParent();
    drag.icon = {};
}

// The board's slotAt() also reports locked slots, so the lock is enforced here.
void KungfuLayer::equipSkill(int skillId, SkillSlot slot) {
    if (slot != SkillSlot::First && !isUnlock) return;
    ink::equipSkill(*picked, skillId, slot);
}

void KungfuLayer::moveEquipSkill(SkillSlot slot) {
    if (slot == fromPos || (slot != SkillSlot::First && !isUnlock)) return;
    ink::moveEquipSkill(*picked, fromPos, slot);
}

void KungfuLayer::unequipSkill() {
    ink::unequipSkill(*picked, fromPos);
}

// One skill belongs to a step of the guide, the other to the time when the guide is off. Later
// visits do nothing once the skill is slotted.
void KungfuLayer::guidForEquipSkillCallBack() {
    if (NewGuideLayer::isAt({GUIDE_PLACES_SKILL})) return guideEquipSkill(GUIDE_SKILL);
    if (g_leadHero.guid_step == GUIDE_OFF) guideEquipSkill(AFTER_GUIDE_SKILL);
}

void KungfuLayer::guideEquipSkill(int skillId) {
    // The lead hero's own entry, whatever other heroes have learnt the skill: it is the lead's slot that is filled, and
    // another hero's entry says nothing of whether the lead's skill is slotted already.
    const int lead = g_leadHero.hero_id;
    const LearntSkill* skill = findLearntSkill(lead, skillId);
    if (!skill || !skill->pos.isEmpty()) return;

    const Point slot = skillBoard->slotOnScreen(SkillSlot::First);
    // The busy state begins here, when the closure is made, and so covers the whole flight. It
    // ends when the skill is placed, with GUIDE_WAIT as its timeout.
    const auto place = [lead, skillId, flight = busyUntilReleased({.timeout = GUIDE_WAIT})] {
        ink::equipSkill(lead, skillId, SkillSlot::First, ScrollHandover::NotAsked);
        flight.release();
        // With the guide off there is no step to complete.
        if (g_leadHero.guid_step != GUIDE_OFF) NewGuideLayer::newGuideComplete_c2s();
    };
    // The icon starts at the slot's place plus (60, 186) and moves by (-60, -186), which ends
    // exactly on the slot.
    liftIcon(skillId, slot - GUIDE_FLIGHT)
        .run(sequence(moveBy(GUIDE_FLIGHT_SECONDS, GUIDE_FLIGHT), call(place), removeSelf()));
}

}  // namespace ink
