/*
 * Lays out the pet's level, skill and halo with their three experience bars and answers taps on
 * them with tips. The constructor builds everything empty and hidden; refresh() then fills it from
 * the used pet, its table entry and the summed attributes. The stage and the skill are costlier to
 * draw and are redrawn only when their level changes, while the numbers and bars are set on every
 * refresh. The tips read the pet again at the tap, and each one returns quietly if there is none.
 */
#include "game/screens/pets/PetPanel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/pets.h"
#include "game/formulas/skills.h"
#include "game/state/PetAttributes.h"
#include "game/state/PetStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_combatPet.h"
#include "game/tables/xml_skillconfig.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

constexpr Size PANEL{196, 238};
constexpr Size BAR{150, 9};
constexpr Color CYAN{0, 255, 255};
constexpr double FLAME_PITCH = 12;
constexpr double ICON_SCALE = 1.28;
/// Between a caption and the value that follows it.
constexpr double CAPTION_GAP = 4;
/// Before this stage the evolution tip names the next one.
constexpr int LAST_STAGE = 5;
const std::string BAR_TRACK = "UI/ui_4_276_1.png", BAR_FILL = "UI/ui_4_276_2.png";

// Null both without a used pet and for a pet that the table does not know, so callers need only
// one test.
const CombatPetConfig* petConfig() {
    const PetInfo* pet = usedPet();
    return pet ? g_combatPet->petList.find(pet->pet_id) : nullptr;
}

// Looks up a table list without failing: a missing position gives `otherwise`, which by default is
// 0 for numbers and an empty text for strings.
template <typename Value>
Value entry(const List<Value>& list, int position, Value otherwise = {}) {
    const Value* value = list.find(position);
    return value ? *value : otherwise;
}

// The experience needed at this level, or 0 where the list has no entry, such as past its end.
// refresh() takes 0 as "leave the bar alone".
double need(const List<int>& needs, int level) {
    return entry(needs, level);
}

std::string spaced(double value) {
    return " " + formatNumber(value);
}

}  // namespace

// The colours are shared by all pets, whereas the names come from the used pet's own entry. A
// colour that cannot be read becomes white.
Color petStageColor(int stage) {
    return colorToccc3Type(entry(g_combatPet->name_color, stage)).value_or(Color::WHITE);
}

// Takes the name from the used pet, so the result changes with it and is empty when there is none.
std::string petStageName(int stage) {
    const CombatPetConfig* config = petConfig();
    return config ? entry(config->names, stage) : std::string();
}

// Builds each widget once and keeps handles to those that refresh() will change. Labels start
// empty, since there may be no pet yet.
PetPanel::PetPanel(std::function<void()> openSuits) {
    setSize(PANEL);
    add<DynamicSprite>("UI/ui_13_237.png").sized(PANEL).at(PANEL.center());

    // The level: head, name and level, the suits, the bar, the flames and the speed.
    head = add<Button>(Size{40, 40}, [this] { showLevelTip(); }).at(28, 212);
    headPicture = head->add<DynamicSprite>().sized(40, 40).at(20, 20);
    name = add<Label>("", 11).at(54, 220).anchored(Anchor::Left).fitted(80);
    level = add<Label>("", 10, Color::GREEN).at(134, 220).anchored(Anchor::Left).fitted(50);
    add<TextButton>(commonText("pet.label.showAllPet"), std::move(openSuits), Size{60, 20}).at(158, 200);
    petBar = add<PictureBar>(BAR_TRACK, BAR_FILL, BAR).at(PANEL.width / 2, 186);
    // An empty button of the same size and place lies over the bar to take its taps; the skill and
    // halo bars do the same.
    add<Button>(BAR, [this] { showExpTip(PET_BAR); }).at(PANEL.width / 2, 186);
    // Wide enough for ten flames at their pitch: 10 * 12 = 120.
    flameRow = add<Button>(Size{FLAME_PITCH * 10, 14}, [this] { showEvolutionTip(); }).at(80, 172);
    add<Label>(commonText("ATTR_5"), 9, CYAN).at(10, 158).anchored(Anchor::Left);
    speed = add<PictureNumber>(NumberPictures{.prefix = "UI/083_", .digitWidth = 8}).at(44, 158);

    // The skill.
    auto& skillButton = add<Button>(Size{36, 36}, [this] { showSkillTip(); }).at(26, 128);
    skillIcon = skillButton.add<DynamicSprite>().sized(36, 36).at(18, 18);
    // The skill's name and the halo's level follow their captions, in either edition.
    const auto afterCaption = [this](const char* caption, double y) -> Label& {
        const Label& shown = add<Label>(commonText(caption), 10).at(50, y).anchored(Anchor::Left);
        // The value starts where the caption ends, whatever its language. A caption 30 wide gives
        // x = 50 + 30 + 4 = 84 and leaves 196 - 4 - 84 = 108 for the value before it must shrink.
        const double x = 50 + shown.size().width + CAPTION_GAP;
        return add<Label>("", 10).at(x, y).anchored(Anchor::Left).fitted(PANEL.width - 4 - x);
    };
    skillName = afterCaption("pet.label.skill", 140);
    skillName->setColor(Color::YELLOW);
    skillText = add<Label>("", 8, Color::GREEN).at(50, 120).anchored(Anchor::Left).wrapped(140);
    skillBar = add<PictureBar>(BAR_TRACK, BAR_FILL, BAR).at(PANEL.width / 2, 100);
    add<Button>(BAR, [this] { showExpTip(SKILL_BAR); }).at(PANEL.width / 2, 100);

    // The halo, with the attack, defence and life that it gives.
    auto& haloButton = add<Button>(Size{36, 36}, [this] { showHaloTip(); }).at(26, 66);
    haloIcon = haloButton.add<DynamicSprite>().sized(36, 36).at(18, 18);
    haloLevel = afterCaption("pet.label.teamPro", 80);
    haloLevel->setColor(Color::GREEN);
    // Adds a caption that never changes and hands back only the value label beside it.
    const auto attribute = [this](const char* caption, double y) -> Label& {
        add<Label>(withPlainColon(commonText(caption)), 9).at(50, y).anchored(Anchor::Left).fitted(80);
        return add<Label>("", 9, CYAN).at(132, y).anchored(Anchor::Left).fitted(60);
    };
    attackValue = attribute("item.atk.grow", 64);
    defenceValue = attribute("item.def.grow", 52);
    lifeValue = attribute("item.life.value", 40);
    haloBar = add<PictureBar>(BAR_TRACK, BAR_FILL, BAR).at(PANEL.width / 2, 20);
    add<Button>(BAR, [this] { showExpTip(HALO_BAR); }).at(PANEL.width / 2, 20);
    // Experience past its need, as a server may report it, runs on beyond the bar's end.
    for (PictureBar* bar : {petBar.get(), skillBar.get(), haloBar.get()}) bar->letOverfill();

    // The first refresh() that finds a known pet shows the panel.
    setVisible(false);
}

// Returns without touching anything if there is no pet or no table entry, so a panel already shown
// keeps its last state.
void PetPanel::refresh() {
    const PetInfo* pet = usedPet();
    const CombatPetConfig* config = petConfig();
    if (!pet || !config) return;
    // The first successful refresh also sets the halo's icon, which later ones leave alone.
    if (!isVisible()) {
        setVisible(true);
        haloIcon->show("SkillIcon/" + config->assissIcon + ".png");
        haloIcon->setScale(ICON_SCALE);
    }
    if (shownPetLevel != pet->pet_lvl) drawStage(pet->pet_lvl);
    // Summed once per refresh and used for the suits' skill levels, the speed and the three
    // attributes alike.
    const PetBattleAttributes sums = petPanelSums();
    if (shownSkillLevel != pet->skill_lvl) drawSkill(pet->skill_lvl, sums.lvl);

    // The picture digits show whole numbers, rounded down: 83.9 shows as 83.
    speed->setNumber(static_cast<std::int64_t>(std::floor(sums.speed)));
    haloLevel->setText(" LV." + std::to_string(pet->halo_lvl));
    attackValue->setText(spaced(attrValue(sums.attributes, ATTR_ATK)));
    defenceValue->setText(spaced(attrValue(sums.attributes, ATTR_DEF)));
    lifeValue->setText(spaced(attrValue(sums.attributes, ATTR_LIFE)));

    // A bar whose need is missing keeps what it showed.
    const auto fill = [](PictureBar& bar, double exp, double needed) {
        if (needed > 0) bar.update(exp, needed);
    };
    // Each need is looked up by the current level in its own list; 30 experience against a need of
    // 120 fills a quarter of the bar.
    fill(*petBar, pet->pet_exp, need(config->lvl_exp, pet->pet_lvl));
    fill(*skillBar, pet->skill_exp, need(config->skill_lvl, pet->skill_lvl));
    fill(*haloBar, pet->halo_exp, need(config->assist_lvl, pet->halo_lvl));
}

// Draws the head, name, level and flames of a stage. petConfig() must not be null here, which
// refresh() has checked before calling.
void PetPanel::drawStage(int petLevel) {
    shownPetLevel = petLevel;
    const CombatPetConfig& config = *petConfig();
    const int stage = petStage(petLevel);
    // Stage 0, of a pet at level 0, has no head of its own.
    if (const std::string* picture = config.heads.find(stage)) headPicture->show("HeroHeads/" + *picture + ".png");
    name->setText(entry(config.names, stage));
    name->setColor(petStageColor(stage));
    // The level shown counts within the stage, not over the pet's whole life, and the number of
    // flames follows it.
    const int within = petLevelInStage(petLevel);
    level->setText(" LV." + std::to_string(within));
    // Placed only after the name is set, because its width decides the spot: a name at 54 that is
    // 40 wide puts the level at 54 + 40 + 2 = 96.
    level->setPosition({name->position().x + name->size().width + 2, level->position().y});

    // The old flames go first, or the new ones would pile up on them.
    flameRow->removeAllChildren();
    for (int flame = 0; flame < within; ++flame) {
        // The first flame's centre is half a pitch in, so three flames stand at 6, 18 and 30.
        flameRow->add<DynamicActionSprite>("Effect/1320071_2", 0.1).sized(12, 14).at(6 + FLAME_PITCH * flame, 7);
    }
    shownFlames = within;
}

// Draws the skill's icon, name and description. The level is noted before the lookup, so a skill
// missing from the table keeps the earlier drawing and is not looked up again until the level
// changes.
void PetPanel::drawSkill(int skillLevel, int suitLevels) {
    shownSkillLevel = skillLevel;
    const SkillConfig* skill = g_skillconfig.find(petSkillId(skillLevel));
    if (!skill) return;
    skillIcon->show(skill->iconPath());
    skillIcon->setScale(ICON_SCALE);
    // The pet's own level picks the skill, but the name and description count the suits' levels
    // too: level 12 with 3 from suits reads LV.15.
    const int total = skillLevel + suitLevels;
    skillName->setText(skill->name + "  LV." + std::to_string(total));
    skillText->setText(petSkillDescription(*skill, total));
}

PictureBar& PetPanel::bar(Bar which) const {
    switch (which) {
        case PET_BAR: return *petBar;
        case SKILL_BAR: return *skillBar;
        // Leaves the switch for the return below, so that every path gives back a bar.
        case HALO_BAR: break;
    }
    return *haloBar;
}

// Lists the pet's own speed and the speed from its suits on separate rows; the second row is left
// out when the suits add none.
void PetPanel::showLevelTip() const {
    const PetInfo* pet = usedPet();
    if (!pet) return;
    const int stage = petStage(pet->pet_lvl);
    const double suitSpeed = petSuitsBonus(ownPetSuitLevels()).speed;
    std::vector<TipLayer::Line> rows{
        {{petStageName(stage), petStageColor(stage)},
         {" LV." + std::to_string(petLevelInStage(pet->pet_lvl)), Color::GREEN}},
        {{joinWords({commonText("pet.label.fixSpeed"), " ", formatNumber(petSpeed(pet->pet_lvl))}), Color::WHITE}}};
    if (suitSpeed > 0)
        rows.push_back({{joinWords({commonText("pet.label.fixSpeedUp"), " ", formatNumber(suitSpeed)}), Color::WHITE}});
    rows.push_back({{commonText("pet.label.speedDesc"), Color::WHITE}});
    TipLayer::showTipHVEX(rows).placeNear(*head);
}

void PetPanel::showSkillTip() const {
    const PetInfo* pet = usedPet();
    if (!pet) return;
    const int suitLevels = petSuitsBonus(ownPetSuitLevels()).skillLevels;
    // The first row repeats the panel's label, which includes the suits' levels, and the next rows
    // take it apart: LV.15 is followed by 12 and then by 3 from suits.
    std::vector<TipLayer::Line> rows{
        {{commonText("pet.label.skill"), Color::WHITE}, {skillName->text(), Color::YELLOW}},
        {{joinWords({commonText("pet.label.skillLvl"), " ", pet->skill_lvl}), Color::WHITE}}};
    if (suitLevels > 0)
        rows.push_back({{joinWords({commonText("pet.label.fixSkillUp"), " ", suitLevels}), Color::WHITE}});
    rows.push_back({{commonText("pet.label.skillLvlDesc"), Color::WHITE}});
    TipLayer::showTipHVEX(rows).placeNear(*skillIcon);
}

// Shows the halo's own attributes first, all three even at zero, then those the suits add.
void PetPanel::showHaloTip() const {
    const PetInfo* pet = usedPet();
    if (!pet) return;
    const AttrMap base = petHaloGains(pet->halo_lvl);
    const AttrMap suits = petSuitsBonus(ownPetSuitLevels()).attributes;
    const std::array<std::pair<int, const char*>, 3> captions{
        {{ATTR_ATK, "item.atk.grow"}, {ATTR_DEF, "item.def.grow"}, {ATTR_LIFE, "item.life.grow"}}};
    std::vector<TipLayer::Line> rows{
        {{commonText("pet.label.teamPro"), Color::WHITE}, {haloLevel->text(), Color::GREEN}}};
    for (const auto& [attribute, caption] : captions)
        rows.push_back(
            {{joinWords({commonText(caption), ": "}), Color::WHITE}, {formatNumber(attrValue(base, attribute)), CYAN}});
    // The heading for the suits' part appears only if at least one of the three is raised, so it
    // never stands without a row under it.
    const bool raised = std::ranges::any_of(captions, [&](const auto& row) { return attrValue(suits, row.first) > 0; });
    if (raised) {
        rows.push_back({{commonText("pet.label.totslAttrUp"), Color::WHITE}});
        for (const auto& [attribute, caption] : captions) {
            if (attrValue(suits, attribute) > 0)
                rows.push_back({{joinWords({commonText(caption), ": "}), Color::WHITE},
                                {formatNumber(attrValue(suits, attribute)), CYAN}});
        }
    }
    TipLayer::showTipHVEX(rows).placeNear(*haloIcon);
}

// Gives the tapped bar's exact numbers, such as 30/120. Where the need is missing the text ends in
// 0, although the bar itself keeps its earlier filling.
void PetPanel::showExpTip(Bar which) const {
    const PetInfo* pet = usedPet();
    const CombatPetConfig* config = petConfig();
    if (!pet || !config) return;
    const auto ratio = [](int exp, double needed) { return std::to_string(exp) + "/" + formatNumber(needed); };
    std::string text;
    switch (which) {
        case PET_BAR: text = ratio(pet->pet_exp, need(config->lvl_exp, pet->pet_lvl)); break;
        case SKILL_BAR: text = ratio(pet->skill_exp, need(config->skill_lvl, pet->skill_lvl)); break;
        case HALO_BAR: text = ratio(pet->halo_exp, need(config->assist_lvl, pet->halo_lvl)); break;
    }
    TipLayer::show(text).placeNear(bar(which));
}

// Names the stage that comes next, in that stage's colour, or the limit text once the last stage
// is reached.
void PetPanel::showEvolutionTip() const {
    const PetInfo* pet = usedPet();
    if (!pet) return;
    const int stage = petStage(pet->pet_lvl);
    // The cast to void drops what placeNear() returns, so that the call can stand in the return of
    // a void function.
    if (stage >= LAST_STAGE) return void(TipLayer::show(g_combatPet->evolutionLimit).placeNear(*flameRow));
    // A pet at stage 2 is told of stage 3. The check above keeps stage + 1 from going past 5.
    TipLayer::showTipEX({{fillPlaceholders(g_combatPet->evolutionTip, {TextValue("10"), TextValue("")}), Color::WHITE},
                         {petStageName(stage + 1), petStageColor(stage + 1)}})
        .placeNear(*flameRow);
}

}  // namespace ink
