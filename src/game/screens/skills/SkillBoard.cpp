/*
 * Draws one hero's skills as a paged grid above a row of three slots, and tells which skill or
 * slot lies under a point of the screen. Picking is left to the owner, which asks what was touched
 * and then says what to highlight. The grid and the slot icons hang on separate nodes, so turning
 * a page leaves the slots alone and a slot change leaves the grid alone. showSlots() fills the
 * slot icons and the array behind config() together, which keeps the two in step.
 */
#include "game/screens/skills/SkillBoard.h"

#include <algorithm>
#include <cmath>

#include "game/state/SkillStore.h"
#include "game/toolkit/TipLayer.h"
#include "game/toolkit/Window.h"

namespace ink {
namespace {

constexpr int COLUMNS = 3, PER_PAGE = 9;
constexpr double ROW_PITCH = 50;
constexpr Point FIRST_CELL{34, 222};
constexpr double SLOT_REACH = 45.0 / 2;
constexpr Rect GRID_AREA{{4, 66}, {156, 184}};
constexpr Rect SLOT_AREA{{4, 4}, {156, 60}};

// `index` counts over all pages. Index 13 is the fifth cell of the second page, column 1 and row
// 1, at (34 + 48, 222 - 50) = (82, 172).
Point cellPlace(int index) {
    const int onPage = index % PER_PAGE;
    const int column = onPage % COLUMNS, row = onPage / COLUMNS;
    return FIRST_CELL + Point{SkillBoard::SLOT_PITCH * column, -ROW_PITCH * row};
}

Point slotPlace(SkillSlot slot) {
    return SkillBoard::FIRST_SLOT + Point{SkillBoard::SLOT_PITCH * static_cast<int>(slot), 0};
}

// No badge equals an empty skillId, so passing none clears every highlight under the parent.
void highlightAll(Node& parent, std::optional<int> skillId) {
    for (Node* child : parent.children()) {
        if (auto* badge = dynamic_cast<SkillBadge*>(child)) badge->setHighlighted(skillId == badge->skillId());
    }
}

}  // namespace

SkillBoard::SkillBoard(bool isUnlock) : Node(SIZE), isUnlock(isUnlock) {
    add<DynamicSprite>("UI/ui_13_649.png").sized(GRID_AREA.size()).at(GRID_AREA.center());
    add<Label>(commonText("kunfu.label.list"), 11, TEXT_HEADING).at(SIZE.width / 2, 258).fitted(150);
    grid = add<Node>();
    previous = add<PictureButton>(buttonPair("UI/kungfu_previous"), Size{24, 24}, [this] { turn(-1); }).at(58, 80);
    next = add<PictureButton>(buttonPair("UI/kungfu_next"), Size{24, 24}, [this] { turn(1); }).at(106, 80);
    // Shown only beside a hero's more than nine skills.
    previous->setVisible(false);
    next->setVisible(false);
    addSlotRow();
}

void SkillBoard::addSlotRow() {
    add<DynamicSprite>("UI/ui_13_649.png").sized(SLOT_AREA.size()).at(SLOT_AREA.center());
    add<Label>(commonText("Kunfu.label.config"), 10, TEXT_HEADING).at(SIZE.width / 2, 58).fitted(150);
    for (const SkillSlot slot : ALL_SKILL_SLOTS) {
        add<DynamicSprite>("UI/ui_4_33.png").sized(44, 44).at(slotPlace(slot));
    }
    // A node of its own above the frames, so that showSlots() can empty it and leave the frames
    // standing. It must exist before the return below, since unlocked boards need it too.
    slotIcons = add<Node>();
    if (isUnlock) return;
    for (const SkillSlot slot : {SkillSlot::Second, SkillSlot::Third}) {
        // Raised above the slot icons, whatever is laid there later.
        auto& lock = add<Button>(Size{44, 44}, nullptr).z(1).at(slotPlace(slot));
        lock.add<DynamicSprite>("UI/ui_4_85.png").sized(22, 26).at(22, 22);
        lock.setOnTap([&lock] {
            TipLayer::showMsgListTip({{commonText("skill.unlock.pos"), Color::WHITE}})
                .anchored(Anchor::BottomLeft)
                .at(lock.toScreen({lock.width(), lock.height()}));
        });
    }
}

void SkillBoard::showSkills(int hero, const std::vector<int>& heroSkills, int learnt) {
    heroId = hero;
    skills = heroSkills;
    page = 0;
    // 9 learnt skills give last page 0 and 10 give 1; none at all also gives 0.
    lastPage = std::max(0, (learnt - 1) / PER_PAGE);
    previous->setVisible(lastPage > 0);
    next->setVisible(lastPage > 0);
    showPage();
}

// Expects `page` within 0 to lastPage. Fresh badges carry no highlight, so a turned page shows
// none until the next highlight() call. As the pages are counted from the learnt skills, the last
// one can be empty: 10 learnt with only 9 in the order leave nothing for page 1.
void SkillBoard::showPage() {
    grid->removeAllChildren();
    const int first = page * PER_PAGE;
    for (int index = first; index < std::min<int>(first + PER_PAGE, skills.size()); ++index) {
        grid->add<SkillBadge>(skills[index]).at(cellPlace(index)).addActiveMarks(heroId);
    }
}

void SkillBoard::turn(int step) {
    const int wanted = std::clamp(page + step, 0, lastPage);
    // At either end the page is not rebuilt, which would lose its highlight.
    if (wanted == page) return;
    page = wanted;
    showPage();
}

std::optional<int> SkillBoard::showSlots(int hero) {
    slotIcons->removeAllChildren();
    // Slots that no skill fills must read as empty in config().
    shown = {};
    std::optional<int> first;
    // The store's order decides which skill comes first, not the slot number: an earlier entry in
    // the third slot wins over a later one in the first. A skill set in two slots gets an icon in
    // both.
    for (const LearntSkill& skill : allSkillInfo) {
        if (skill.hero_id != hero || skill.pos.isEmpty()) continue;
        for (const SkillSlot slot : ALL_SKILL_SLOTS) {
            if (!skill.pos.has(slot)) continue;
            SkillBadge& badge = slotIcons->add<SkillBadge>(skill.model_id).at(slotPlace(slot));
            shown[static_cast<int>(slot)] = skill.model_id;
            // Only the first icon laid is marked, not the same skill's icon in a later slot; and only the slot shows
            // it: the grid keeps the highlight of whatever was picked there.
            if (first) continue;
            badge.setHighlighted(true);
            first = skill.model_id;
        }
    }
    return first;
}

// The area takes in the gaps between the icons and the page buttons, so a point inside it need not
// have a skill under it.
bool SkillBoard::isInGrid(Point onScreen) const {
    return GRID_AREA.contains(toLocal(onScreen));
}

bool SkillBoard::isInSlotRow(Point onScreen) const {
    return SLOT_AREA.contains(toLocal(onScreen));
}

// The grid node holds only the page being shown, so skills on other pages are not found.
std::optional<int> SkillBoard::skillAt(Point onScreen) const {
    for (const Node* child : grid->children()) {
        const auto* badge = dynamic_cast<const SkillBadge*>(child);
        if (badge && badge->hitTest(onScreen)) return badge->skillId();
    }
    return std::nullopt;
}

// Squares 45 wide at a pitch of 48 leave gaps of 3, so at most one slot matches: x = 58 is 24 from
// both the first slot and the second and hits neither. Locked slots are reported like open ones,
// and the caller has to check.
std::optional<SkillSlot> SkillBoard::slotAt(Point onScreen) const {
    const Point point = toLocal(onScreen);
    for (const SkillSlot slot : ALL_SKILL_SLOTS) {
        const Point away = point - slotPlace(slot);
        if (std::abs(away.x) <= SLOT_REACH && std::abs(away.y) <= SLOT_REACH) return slot;
    }
    return std::nullopt;
}

Point SkillBoard::slotOnScreen(SkillSlot slot) const {
    return toScreen(slotPlace(slot));
}

void SkillBoard::highlight(std::optional<int> skillId, bool inSlots) {
    highlightAll(*grid, skillId);
    highlightAll(*slotIcons, inSlots ? skillId : std::nullopt);
}

void SkillBoard::unhighlightSlots() {
    highlightAll(*slotIcons, std::nullopt);
}

}  // namespace ink
