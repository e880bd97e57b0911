/*
 * Runs the sub-skill screen as a chain of reloads: the hero decides the skills, the skill decides
 * the stones, and the board is drawn last. loadHeroList(), loadSkillList(), loadSubList() and
 * loadStoneList() call one another in that order, and on the way heroId, skillId and selectedStone
 * are settled, each before the step that reads it. Bag and board share one gesture reader and
 * report taps back here, where select() makes both frame the same stone. A change in the scrolls
 * arrives as a signal and repeats the chain from loadSubList() down.
 */
#include "game/screens/skills/SubSkillLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/formulas/skills.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/heroes/HeroStrip.h"
#include "game/screens/skills/SkillStoneExchangeLayer.h"
#include "game/screens/skills/StoneBagPanel.h"
#include "game/screens/skills/SubSkillBoard.h"
#include "game/screens/skills/TouchPoint.h"
#include "game/state/HeroStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScrollStore.h"
#include "game/state/SkillStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_skillconfig.h"
#include "game/toolkit/Gestures.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/ScrollView.h"

namespace ink {

/// The heroes that have skills with sub-skills.
class SubSkillHeroes : public HeroStrip {
public:
    explicit SubSkillHeroes(std::function<void(HeroHead&)> tapped) : onTap(std::move(tapped)) {}

    using HeroStrip::markSelected;
    using HeroStrip::showHeads;

private:
    void onHeadTapped(HeroHead& head) override { onTap(head); }

    std::function<void(HeroHead&)> onTap;
};

namespace {

constexpr Size SKILL_VIEW{46, 204};
constexpr double SKILL_PITCH = 46, SKILL_X = 87;

// Keeps the table's order, whose first entry is the skill chosen by default. An empty result means
// that the hero is left out of the strip.
std::vector<int> skillsWithSlots(int heroId) {
    std::vector<int> shown;
    for (const SubSkillSlots& slots : subSkillInfo) {
        if (slots.heroID == heroId) shown.push_back(slots.skillID);
    }
    return shown;
}

bool isSkillInSlot(int heroId, int skillId) {
    const LearntSkill* skill = findLearntSkill(heroId, skillId);
    // A position counts as set when it differs from the default value of its type, so a skill that
    // is learnt but not placed gets no mark.
    return skill && skill->pos != decltype(skill->pos){};
}

}  // namespace

void SubSkillLayer::show(int heroId, int skillId) {
    openScreen<SubSkillLayer>(heroId, skillId);
}

SubSkillLayer::SubSkillLayer(int shownHero, int shownSkill) : BaseDialog("UI/389.png"), heroId(shownHero) {
    Node& board0 = panel();
    // Made before the board and the bag, since both are handed this reader.
    taps = add<GestureReader>(GestureReader::Rules{.holdSeconds = 0});
    // A finger that strays calls off the tap before it wherever it came down, also off the stones: as a list is
    // dragged, the stone tapped just before tells nothing.
    touches = board0.add<TouchPoint>([this](const Touch& touch) { taps->moved(touch); });
    // No skill is asked for here, so a tapped hero opens on the first of the list.
    heroes = board0.add<SubSkillHeroes>([this](HeroHead& head) {
        loadSkillList(head.heroId(), std::nullopt);
        head.showInfoTip();
    });

    board0.add<DynamicSprite>("UI/stone_column.png").sized(50, 240).anchored(Anchor::BottomLeft).at(62, 29);
    board0.add<Label>(commonText("kunfu.label.list"), 10, TEXT_HEADING).at(SKILL_X, 254).boxed({46, 26});
    skills = board0.add<ScrollView>(SKILL_VIEW).anchored(Anchor::BottomLeft).at(SKILL_X - SKILL_VIEW.width / 2, 31);

    board = board0.add<SubSkillBoard>(
        *taps, SubSkillBoard::Calls{.onSubSkill = [this](int id) { describeSubSkill(id); },
                                    .onTouch = [this](int, int stone) { select(stone); },
                                    .onSingle = [this](int) { describeSelectedStone(); },
                                    .onDouble = [this](int slot, int stone) { unequipSubSkillStone(slot, stone); },
                                    .onUpgrade = [this](int slot) { askUpgrade(slot); }});
    board->anchored(Anchor::BottomLeft).at(116, 140);
    bag = board0.add<StoneBagPanel>(*taps,
                                    StoneBagPanel::Calls{.onTouch = [this](int stone) { select(stone); },
                                                         .onSingle = [this](int) { describeSelectedStone(); },
                                                         .onDouble = [this](int stone) { equipSubSkillStone(stone); },
                                                         .onSell = [this] { sellSubScroll(); },
                                                         .onExchange =
                                                             [this] {
                                                                 // The callback holds a copy of the board's handle
                                                                 // and tests it, rather than reaching through this
                                                                 // screen, as the exchange may call it after the
                                                                 // board is gone.
                                                                 SkillStoneExchangeLayer::show([board = board] {
                                                                     if (board) board->refreshUpgrades();
                                                                 });
                                                             },
                                                         .onFilter = [this] { shield(); },
                                                         .onMerge = [this] { openLevelUp(); }});
    bag->anchored(Anchor::BottomLeft).at(116, 8);

    scrollsChanged.connect(*this, [this] { refresh(); });
    // A stone put in from a screen closed since lights up on none opened after it, which only redraws; nor does one
    // whose answer came after the wait gave up light up here.
    scrollSlotted.connect(*this, [this](const ScrollEquip& equip) {
        if (equip.waitedFor && equip.asker.stillOn(*this)) showEffectOver(equip.heroId, equip.skillId, equip.slot);
    });
    // Comes last: the load fills the strip, the skill list, the bag and the board, so all four
    // handles must be set by now.
    loadHeroList(shownHero, shownSkill);
}

void SubSkillLayer::close() {
    // The removal may end this object, so nothing of it is used afterwards.
    removeFromParent();
    BaseLayer::show(Page::Kungfu);
}

void SubSkillLayer::loadHeroList(int shownHero, int shownSkill) {
    std::vector<HeroSummary> listed;
    // Two passes put the fighting heroes first and keep the roster's order within each group: with
    // only the second of three fighting, the strip shows second, first, third.
    for (const bool fights : {true, false}) {
        for (const OwnedHero& hero : allHeros) {
            if (!hero.recruited || skillsWithSlots(hero.id).empty()) continue;
            HeroSummary summary = summarizeHero(hero.id);
            if (summary.fights == fights) listed.push_back(std::move(summary));
        }
    }
    // The column keeps room for a full roster, however few of the heroes have skills with sub-skills.
    heroes->showHeads(listed, MAX_COUNT_RECRUITE_HEROES);
    const bool isListed = std::ranges::any_of(listed, [&](const HeroSummary& hero) { return hero.id == shownHero; });
    // A hero who isn't listed leaves the screen without a skill, even if the strip shows others;
    // the stones of the bag are still loaded.
    if (!isListed) return loadSubList(std::nullopt);
    loadSkillList(shownHero, shownSkill);
}

void SubSkillLayer::loadSkillList(int hero, std::optional<int> shownSkill) {
    heroId = hero;
    heroes->markSelected(hero);
    const std::vector<int> listed = skillsWithSlots(hero);
    // Rows are placed down from the top of the content, so it must be at least as high as the
    // view. Three skills need 138 and get 204, with the first at 181 and the next at 135; five get
    // 230 and can scroll.
    const double height = std::max(SKILL_PITCH * static_cast<double>(listed.size()), SKILL_VIEW.height);
    skills->content().removeAllChildren();
    skills->setContentSize({SKILL_VIEW.width, height});
    // These handles point at the buttons just removed, and loadSubList() walks them, so they are
    // dropped together.
    skillButtons.clear();
    for (std::size_t row = 0; row < listed.size(); ++row) {
        const int skill = listed[row];
        auto& button = skills->content()
                           .add<Button>(QualityFrame::SIZE, [this, skill] { loadSubList(skill); })
                           .at(SKILL_VIEW.width / 2, height - SKILL_PITCH / 2 - static_cast<double>(row) * SKILL_PITCH);
        // loadSubList() finds the button to light up by this tag.
        button.tagged(skill);
        button.addFace<Node>(Face::Selected, QualityFrame::SIZE)
            .add<DynamicSprite>("UI/ui_4_19.png")
            .sized(48, 48)
            .at(QualityFrame::SIZE.center());
        // A skill stands in the frame of its quality alone, as its stones do.
        auto& icon = button.add<QualityFrame>(skillQuality(skill), QualityFrame::Framing::Backed)
                         .at(QualityFrame::SIZE.center());
        if (const SkillConfig* rules = g_skillconfig.find(skill))
            icon.addPicture(fmt::format("SkillIcon/{}.png", rules->icon));
        if (isSkillInSlot(hero, skill)) icon.add<DynamicSprite>("UI/ui_4_242.png").anchored(Anchor::TopLeft).at(1, 39);
        skillButtons.emplace_back(button);
    }
    skills->scrollToStart();
    // With skills 5 and 9 listed, asking for 9 shows 9, while asking for 7 or for none shows 5. An
    // empty list gives no skill.
    const bool isShown = shownSkill && std::ranges::find(listed, *shownSkill) != listed.end();
    loadSubList(isShown ? shownSkill : listed.empty() ? std::nullopt : std::optional(listed.front()));
}

void SubSkillLayer::loadSubList(std::optional<int> skill) {
    skillId = skill;
    for (const auto& button : skillButtons) button->setSelected(skill && button->tag() == *skill);
    // The stones come before the board, because this call sets the selectedStone that the board
    // then frames.
    loadStoneList();
    board->show(heroId, skill, selectedStone);
}

void SubSkillLayer::loadStoneList() {
    // The filter takes its quality from the skill, so without one the bag shows its stones
    // unfiltered.
    const bool filters = stoneQualityFilter && skillId;
    // The bag answers with the stone it has chosen, so a reload replaces the earlier selection
    // rather than keeping it.
    selectedStone = bag->showStones(filters ? std::optional(skillQuality(*skillId)) : std::nullopt, std::nullopt);
    bag->select(selectedStone);
    bag->showScore();
}

void SubSkillLayer::refresh() {
    loadSubList(skillId);
}

// The stone may have been touched in the bag or on the board; telling both takes the old frame off
// wherever it was.
void SubSkillLayer::select(int modelId) {
    selectedStone = modelId;
    bag->select(modelId);
    board->select(modelId);
}

void SubSkillLayer::shield() {
    stoneQualityFilter = !stoneQualityFilter;
    // Only the grid depends on the filter, so the board isn't rebuilt.
    loadStoneList();
    // The grid's first stone is the chosen one now: a slotted stone chosen before loses its frame.
    board->select(selectedStone);
}

/// Alone, it opens for the first recruited hero who has skills with sub-skills, on the first of them; as it closes, it
/// brings back the skill tab, whoever opened it.
const ListedScreen<SubSkillLayer> listed{[] {
    for (const OwnedHero& hero : allHeros) {
        const std::vector<int> skills = skillsWithSlots(hero.id);
        if (hero.recruited && !skills.empty()) return SubSkillLayer::show(hero.id, skills.front());
    }
    // Reached when no recruited hero has such skills: the strip is then empty, loadHeroList()
    // doesn't find the lead hero in it, and the 0 is never looked up as a skill.
    SubSkillLayer::show(g_leadHero.hero_id, 0);
}};

}  // namespace ink
