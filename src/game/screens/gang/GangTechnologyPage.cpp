/*
 * Draws the gang's level, the grid of skills and the details of the skill chosen, and sends the
 * requests to raise a skill, reset them all or fetch the donation records. showTechnology builds
 * the nodes and then fills them; after that a gangChanged event redraws just the parts it
 * concerns, except a skill reset, which empties the page and builds it anew. The parts share
 * m_iCurSkill: the grid marks it, the details describe it and the upgrade button raises it.
 * Whatever changes it must therefore refresh both the mark and the details.
 */
#include "game/screens/gang/GangTechnologyPage.h"

#include <fmt/format.h>

#include "game/entry/Navigation.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/gangRules.h"
#include "game/formulas/gangTechnology.h"
#include "game/screens/gang/GangDonationPanels.h"
#include "game/screens/gang/GangDrawing.h"
#include "game/screens/gang/GangLayer.h"
#include "game/state/GangTechnology.h"
#include "game/state/Vip.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_gang.h"
#include "game/tables/xml_goldconfig.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/ScrollHints.h"
#include "game/toolkit/ScrollViewGenerator.h"
#include "platform/base/Clock.h"

namespace ink {
namespace {

const Entrance toTechnology{Destination::GangTechnology, GangLayer::showTechnology};

const GangPageOf<GangTechnologyPage> page{GangTab::TAG_KEJI};
const ListedScreen<GangTechnologyPage> listed{[] { GangLayer::showTechnology(); }};

/// The two parts of a line of the skill's details: Chinese sets them two blanks apart, and Vietnamese, which writes its
/// words apart anyway, one.
std::string setApart(const std::string& first, const std::string& second) {
    return first + (writesWordsApart() ? " " : "  ") + second;
}

constexpr int GRID_COLUMNS = 4, GRID_ROWS_SHOWN = 2;
constexpr double GRID_SPACING = 8;
constexpr Size CELL = GangSkillIcon::SIZE;
constexpr Size BAR{150, 10};
constexpr double TOP_Y = 236;
constexpr double DETAIL_X = 262, DETAIL_WIDTH = 196;
constexpr Color SHORT{255, 0, 0};
constexpr Color ENOUGH{0, 255, 0};
/// "：", the colon that joins a caption to its value in both editions.
constexpr const char* COLON = "\xef\xbc\x9a";

/// The skills run from id 1 to the count that the rules give.
int skillCount() {
    return g_gang->skills.iSkillsCount;
}

}  // namespace

GangTechnologyPage::GangTechnologyPage() {
    showTechnology();
    gangChanged.connect(*this, [this](const GangChange& change) {
        switch (change.kind) {
            case GangChange::Kind::Level: return updateGangLvlBar();
            // A skill state that comes in while the tab is shown, such as the one after a won treasure war, is drawn
            // at once rather than at the next opening of the tab.
            case GangChange::Kind::Skills: showSkillGrid(); return updateSkillDetail();
            // The page is emptied first, since showTechnology adds its nodes without looking for
            // old ones. The rebuild also puts the choice back on skill 1.
            case GangChange::Kind::SkillReset: removeAllChildren(); return showTechnology();
            case GangChange::Kind::Contributions:
                if (recordsAskedUntil) {
                    const bool inTime = Clock::now() < *recordsAskedUntil;
                    // The first records to arrive use the request up, even when they are late, so
                    // records that come later for another reason do not open the panel.
                    recordsAskedUntil.reset();
                    if (inTime) ContributionRecordsPanel::show();
                }
                return;
            default: return;
        }
    });
}

// Expects an empty page. The nodes kept in handles start blank, and the three calls at the end
// fill them, so those calls must come after every node has been added.
void GangTechnologyPage::showTechnology() {
    add<DynamicSprite>(GANG_FLAG_FRAME).sized(CELL.width + 4, CELL.height + 4).at(WELL.x + 30, TOP_Y);
    m_pGangFlag = add<Node>().at(WELL.x + 30, TOP_Y);
    m_pLvlLabel = add<Label>("", 11, TEXT_HEADING).anchored(Anchor::Left).at(WELL.x + 64, TOP_Y + 16).fitted(BAR.width);
    m_pLvlBar = add<PictureBar>("UI/ui_4_13.png", "UI/ui_4_14.png", BAR).anchored(Anchor::Left).at(WELL.x + 64, TOP_Y);
    m_pLvlNumLabel = add<Label>("", 9, Color::WHITE).at(WELL.x + 64 + BAR.width / 2, TOP_Y);
    add<Label>(commonText("gang.label.gangLvlRemind"), 9, TEXT_PLAIN)
        .anchored(Anchor::Left)
        .at(WELL.x + 64, TOP_Y - 16)
        .fitted(BAR.width + 20);

    add<TextButton>(
        commonText("gang.label.contriInfo"), [this] { contrisInfoCallback(); }, Size{72, 24})
        .at(WELL.right() - 196, TOP_Y);
    add<TextButton>(
        commonText("GANG_57_1"), [] { MoneyContriPannel::show(); }, Size{72, 24})
        .at(WELL.right() - 118, TOP_Y);
    // The privilege is looked at only while the page is being built; if it is gained with the tab
    // open, the button appears at the next build.
    if (vipPrivilege(VipPrivilege::GangTributeWithGold) != 0) {
        add<TextButton>(
            commonText("gang.label.tribute"), [] { GoldContriPannel::show(); }, Size{72, 24})
            .at(WELL.right() - 40, TOP_Y);
    }

    add<DynamicScale9Sprite>("UI/ui_13_72.png", Size{246, 168}).anchored(Anchor::BottomLeft).at(WELL.x, 38);
    add<DynamicScale9Sprite>("UI/ui_13_72.png", Size{204, 168}).anchored(Anchor::BottomLeft).at(DETAIL_X - 8, 38);
    add<Label>(commonText("gang.label.techList"), 11, TEXT_HEADING).at(WELL.x + 123, 194).fitted(230);
    add<Label>(commonText("gang.label.details"), 11, TEXT_HEADING).at(DETAIL_X + 94, 194).fitted(190);
    grid = add<Node>();
    m_pSkillIcon = add<Node>().at(DETAIL_X + 24, 158);
    m_pSkillNameLvlLabel = add<Label>("", 10, TEXT_HEADING).anchored(Anchor::Left).at(DETAIL_X + 54, 166).fitted(140);
    m_pSkillCharacterLabel = add<Label>("", 10, TEXT_PLAIN).anchored(Anchor::Left).at(DETAIL_X + 54, 148).fitted(140);
    m_pSkillNextLvlLabel =
        add<Label>("", 10, TEXT_PLAIN).anchored(Anchor::Left).at(DETAIL_X, 118).fitted(DETAIL_WIDTH - 8);
    m_pCostContriLabel =
        add<Label>("", 10, TEXT_PLAIN).anchored(Anchor::Left).at(DETAIL_X, 98).fitted(DETAIL_WIDTH - 8);
    m_pCurContriLabel = add<Label>("", 10, ENOUGH).anchored(Anchor::Left).at(DETAIL_X, 78).fitted(DETAIL_WIDTH - 8);

    m_pUpSkillBtn =
        add<TextButton>(commonText("gang.label.updateTech"), [this] { upSkillCallback(); }).at(DETAIL_X + 46, 22);
    m_pResetSkillBtn = add<TextButton>(commonText("GANG_99"), [this] { resetSkillsCallback(); }).at(DETAIL_X + 142, 22);

    // A skill that the server does not list is not open yet.
    if (GangRecord* own = ownGang()) {
        // try_emplace leaves the known levels alone and enters just the missing ones, as 0. This
        // writes to the shared gang record, not to a copy. At level 0 a tap on the icon shows the
        // skill's texts instead of choosing it.
        for (int id = 1; id <= skillCount(); ++id) own->kSkillsLevel.try_emplace(id, 0);
    }
    m_iCurSkill = 1;
    showSkillGrid();
    updateGangLvlBar();
    updateSkillDetail();
}

void GangTechnologyPage::showSkillGrid() {
    // A skill's new level, or a donation, redraws the grid where it was scrolled to.
    const std::optional<Point> scrolled =
        skillCells ? std::optional(skillCells->offset() - skillCells->minOffset()) : std::nullopt;
    // The scroll position had to be read before this, which removes the old list. The icons are
    // dropped along with it because they refer to its cells.
    grid->removeAllChildren();
    icons.clear();
    const GridLayout layout{.totalNumber = skillCount(),
                            .cellsNumber = GRID_COLUMNS,
                            .cellsNumberExtendible = GRID_ROWS_SHOWN,
                            .cellSize = CELL,
                            .spacing = GRID_SPACING};
    // Four cells and the three gaps of 8 between them. Half of this is taken from the middle of
    // the 246 wide frame, at 123, to centre the grid there.
    const double width = GRID_COLUMNS * CELL.width + (GRID_COLUMNS - 1) * GRID_SPACING;
    auto& cells = grid->add<ScrollViewGenerator>(layout).at(WELL.x + 123 - width / 2, 178);
    skillCells = Handle<ScrollView>(cells);
    // The cell's number serves directly as the skill's id, since both run from 1.
    cells.passData([this](Node& cell, int skillId) {
        const int level = gangSkillLevel(skillId);
        // A closed skill's icon is given its tap too, because the tap is what explains the skill
        // to the player.
        auto& icon = cell.add<Button>(std::make_unique<GangSkillIcon>(skillId, level, level == 0),
                                      [this, skillId] { skillIconCallback(skillId); });
        icon.at(CELL.width / 2, CELL.height / 2);
        icons[skillId] = &cell;
        return true;
    });
    addScrollHints(cells, CELL.height);
    // The position was kept as a distance from the lowest offset, so a list that stood 20 above
    // its lowest offset comes back 20 above the new one.
    if (scrolled) cells.setOffset(cells.minOffset() + *scrolled);
    // The old mark went with its cell, so the chosen skill is marked anew. A skill that has no
    // cell simply gets no mark.
    if (const auto chosen = icons.find(m_iCurSkill); chosen != icons.end()) {
        selection =
            chosen->second->add<DynamicSprite>("UI/ui_4_19.png").sized(CELL).at(CELL.width / 2, CELL.height / 2);
    }
}

// The level is not stored here but worked out at each call from the gang's total contributions,
// together with the part gathered towards the next level and the span it is measured against.
// Without a gang the total counts as 0 and the flag stays empty.
void GangTechnologyPage::updateGangLvlBar() {
    const GangRecord* own = ownGang();
    const int total = own ? own->iContris : 0;
    const GangLevelProgress progress = gangLevelOf(total);
    m_pLvlNumLabel->setText(fmt::format("{}/{}", progress.gathered, progress.span));
    m_pLvlBar->update(progress.gathered, progress.span);
    m_pLvlLabel->setText(joinWords({commonText("gang.label.gangLevel"), COLON, progress.level}));
    m_pGangFlag->removeAllChildren();
    if (own) m_pGangFlag->addChild(GangFlag::of(*own)).setScale(0.75);
}

void GangTechnologyPage::updateSkillDetail() {
    const GangRecord* own = ownGang();
    const GangSkillConfig* skill = g_gang->skills.kSkillsInfo.find(m_iCurSkill);
    m_pSkillIcon->removeAllChildren();
    if (!own || !skill) return;
    const int level = gangSkillLevel(m_iCurSkill);
    m_pSkillIcon->add<DynamicSprite>(fmt::format("SkillIcon/{}.png", skill->sIcon)).sized(36 * 1.35, 36 * 1.35);
    m_pSkillNameLvlLabel->setText(setApart(skill->sName, commonText("common.label.grade", level)));
    m_pSkillCharacterLabel->setText(
        setApart(skill->sDesc, gangSkillBonusText(m_iCurSkill, gangSkillEffect(m_iCurSkill, level))));

    // The top level is not fixed by the skill alone: it also depends on the gang's iDefSkillID.
    const bool atTop = level >= gangSkillTopLevel(*skill, own->iDefSkillID);
    m_pCostContriLabel->setVisible(!atTop);
    m_pCurContriLabel->setVisible(!atTop);
    // Set before the return below, so that the reset button is also brought up to date while a
    // skill at its top level is chosen.
    m_pResetSkillBtn->setEnabled(canResetGangSkills(own->kSkillsLevel, own->iDefSkillID));
    if (atTop) {
        m_pSkillNextLvlLabel->setText(commonText("gang.label.highest"));
        m_pUpSkillBtn->setEnabled(false);
        // Leaving here means that no price and no effect are looked up for a level beyond the top.
        return;
    }
    // Shows the effect one level up: with the skill at 3, the line above gives the effect of 3 and
    // this one that of 4.
    m_pSkillNextLvlLabel->setText(
        joinWords({commonText("gang.label.nextLevel"), COLON, skill->sDesc, " ",
                   gangSkillBonusText(m_iCurSkill, gangSkillEffect(m_iCurSkill, level + 1))}));
    // The price is looked up by the present level, not by the next; if there is none, 0 is shown.
    m_pCostContriLabel->setText(
        joinWords({commonText("gang.label.costContri"), COLON, gangSkillPrice(level).value_or(0)}));
    updateCurContris();
}

void GangTechnologyPage::updateCurContris() {
    const GangRecord* own = ownGang();
    if (!own) return;
    // These are iCurContris, not the iContris from which the gang's level is worked out.
    m_pCurContriLabel->setText(joinWords({commonText("gang.label.curContri"), COLON, own->iCurContris}));
    const GangSkillConfig* skill = g_gang->skills.kSkillsInfo.find(m_iCurSkill);
    const int level = gangSkillLevel(m_iCurSkill);
    // The top level is checked here as well, so the button goes off whichever way this method is
    // reached.
    if (!skill || level >= gangSkillTopLevel(*skill, own->iDefSkillID)) return m_pUpSkillBtn->setEnabled(false);
    // upSkillCallback makes the same check, so the colour, the button and the tap follow one rule.
    const bool affordable = canUpgradeGangSkill(m_iCurSkill);
    m_pCurContriLabel->setColor(affordable ? ENOUGH : SHORT);
    m_pUpSkillBtn->setEnabled(affordable);
}

void GangTechnologyPage::skillIconCallback(int skillId) {
    const GangSkillConfig* skill = g_gang->skills.kSkillsInfo.find(skillId);
    if (!skill) return;
    // A closed skill shows its name and its description as tips and leaves the choice where it
    // was.
    if (gangSkillLevel(skillId) == 0) {
        showTipText(skill->sName);
        return showTipText(skill->infotext);
    }
    m_iCurSkill = skillId;
    // The grid is not redrawn here, so the old mark has to be taken off by hand. The handle may be
    // empty when no cell was marked.
    if (selection) selection->removeFromParent();
    // The tap came from a cell that showSkillGrid entered in icons, so the id is found there.
    selection = icons.at(skillId)->add<DynamicSprite>("UI/ui_4_19.png").sized(CELL).at(CELL.width / 2, CELL.height / 2);
    updateSkillDetail();
}

void GangTechnologyPage::upSkillCallback() {
    // Checked again at the tap, because the points or the level may have changed since the button
    // was last drawn.
    if (!canUpgradeGangSkill(m_iCurSkill)) return;
    if (upgradeGangSkill(m_iCurSkill)) waitFor<Packet_s2c_GangSkillUpdate>();
}

void GangTechnologyPage::resetSkillsCallback() {
    // The price is read only to be shown in the question; the reset request is made without it.
    const double price = g_goldconfig.at(GANG_SKILL_RESET_PRICE);
    confirm(commonText("GANG_98", formatWhole(price)), [] {
        if (resetGangSkills()) waitFor<Packet_Gang_Reset_Skill>();
    });
}

void GangTechnologyPage::contrisInfoCallback() {
    // The deadline is as long as the wait of the request below, so records can open the panel for
    // about as long as the player is kept waiting.
    recordsAskedUntil = Clock::now() + REPLY_TIMEOUT;
    sendAndWait<Packet_S2C_Gang_Records>(Packet_c2s_GetGangContriInfos{}, {.timeout = REPLY_TIMEOUT});
}

}  // namespace ink
