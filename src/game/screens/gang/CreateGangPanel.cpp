#include "game/screens/gang/CreateGangPanel.h"

#include <functional>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/gangRules.h"
#include "game/screens/gang/GangDrawing.h"
#include "game/screens/gang/GangLayer.h"
#include "game/state/GangStore.h"
#include "game/state/LoginChecks.h"
#include "game/tables/xml_gang.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Utf8.h"
#include "platform/engine/EditBox.h"

namespace ink {
namespace {

constexpr Size PANEL{300, 250};
constexpr int NAME_CHARACTERS = 6, FLAG_CHARACTERS = 1, MAX_GANG_SELF_FLAG = 40;
constexpr Size ARROW{20, 20};
constexpr double MIDDLE = PANEL.width / 2;

/// The position in the skill list of the skill offered at a place of the founding list; 0 for none.
int offeredSkill(int place) {
    const int* position = g_gang->skills.kDefSkillsID.find(place);
    return position ? *position : 0;
}

}  // namespace

const UnlistedScreen<CreateGangPanel> unlisted{"opens from the gang list of a role without a gang",
                                               [] { CreateGangPanel::show(); }};

CreateGangPanel& CreateGangPanel::show() {
    return openScreen<CreateGangPanel>();
}

CreateGangPanel::CreateGangPanel() : Dialog(PANEL, "UI/ui_13_55.png") {
    setTitle(commonText("gang.label.create"));
    addOkAndCancel([this] { ensureCreateGangCallback(); });
    // A founding closes the panel with the window, which reloads.
    leadGangChanged.connect(*this, [this](GangTab, const std::optional<Asker>&) { close(); });

    // The name on top and the cost at the foot; between them the flag and the founding skill stand side by side, each
    // column from its caption down. One column of all of them would not fit a panel inside the window.

    // A choice between two arrows, with its caption above: returns the holder of what is chosen.
    const auto addChoice = [this](std::string_view caption, double x, const std::function<void(int)>& step) {
        constexpr double ARROW_DISTANCE = 40, CHOICE_Y = 140;
        // Clear of the top of the flag that it names.
        panel().add<Label>(commonText(caption), 10, TEXT_HEADING).at(x, 176).fitted(120);
        panel()
            .add<PictureButton>(buttonPair("UI/pager_previous"), ARROW, [step] { step(-1); })
            .at(x - ARROW_DISTANCE, CHOICE_Y);
        panel()
            .add<PictureButton>(buttonPair("UI/pager_next"), ARROW, [step] { step(1); })
            .at(x + ARROW_DISTANCE, CHOICE_Y);
        return Handle<Node>(panel().add().at(x, CHOICE_Y));
    };

    m_pNameText = panel().add<EditBox>(Size{150, 22}, commonText("gang.label.gangName")).at(MIDDLE, 205);
    // The boxes take whatever is typed: a limit while typing would count the blanks that the filter then removes,
    // and lose the characters typed after them.
    m_pNameText->ended.connect(
        *this, [this] { m_pNameText->setText(ink_subString(textLimited(m_pNameText->text()), 0, NAME_CHARACTERS)); });

    m_pFlagSprite = addChoice("gang.label.flagView", 60, [this](int step) { stepFlag(step); });
    panel().add<Label>(withPlainColon(commonText("gang.label.gangFlag")), 10, TEXT_HEADING).at(60, 100).fitted(90);
    m_pFlagText = panel().add<EditBox>(Size{40, 22}).at(60, 78);
    m_pFlagText->ended.connect(
        *this, [this] { m_pFlagText->setText(ink_subString(textLimited(m_pFlagText->text()), 0, FLAG_CHARACTERS)); });

    skillIcon = addChoice("gang.label.gangSecret", 210, [this](int step) { stepSkill(step); });
    skillName = panel().add<Label>("", 10, TEXT_PLAIN).at(210, 108).fitted(130);
    skillText = panel().add<Label>("", 9, TEXT_DESCRIPTION).at(210, 88).fitted(150);

    panel()
        .add<Label>(commonText("gang.label.gangCreateCost", formatWhole(g_gang->create_cost)), 10, TEXT_PLAIN)
        .at(MIDDLE, 52)
        .fitted(PANEL.width - 30);
    stepFlag(0);
    showSkill();
}

std::string CreateGangPanel::textLimited(std::string_view typed) {
    std::u32string kept;
    for (const char32_t point : toCodePoints(typed)) {
        const bool control = point < 0x20 || (point >= 0x7f && point < 0xa0);
        const bool blank = point == U' ' || point == U'\u3000' || point == U'\u00a0';
        if (!control && !blank) kept.push_back(point);
    }
    return toUtf8(kept);
}

void CreateGangPanel::stepFlag(int step) {
    if (step != 0) flagChanged = true;
    m_iCurFlag += step;
    if (m_iCurFlag < 1) m_iCurFlag = MAX_GANG_SELF_FLAG;
    if (m_iCurFlag > MAX_GANG_SELF_FLAG) m_iCurFlag = 1;
    m_pFlagSprite->removeAllChildren();
    // The preview shows the icon alone; the typed character is not drawn on it.
    m_pFlagSprite->add<GangFlag>(GANG_FLAG_FRAME, 1, m_iCurFlag, flagChanged ? " " : "");
}

void CreateGangPanel::stepSkill(int step) {
    m_iCurSkill = steppedFoundingSkill(m_iCurSkill, step);
    showSkill();
}

void CreateGangPanel::showSkill() {
    const int position = offeredSkill(m_iCurSkill);
    const GangSkillConfig* skill = g_gang->skills.kSkillsInfo.find(position);
    skillIcon->removeAllChildren();
    skillIcon->add<GangSkillIcon>(position);
    skillName->setText(skill ? skill->sName : "");
    skillText->setText(skill ? skill->sCreateText : "");
}

void CreateGangPanel::ensureCreateGangCallback() {
    m_pNameText->endEditing();
    m_pFlagText->endEditing();
    const std::string name = m_pNameText->text();
    const std::string flag = m_pFlagText->text();
    if (name.empty()) return showTip("gang.label.gangNameNull");
    if (invalidKeyword(name)) return showTip("alert.label.keyWord");
    if (flag.empty()) return showTip("gang.label.gangFlagNull");
    // The request carries fixed fields, which would cut a longer text without a word.
    if (name.size() > MAX_GANG_NAME_LENG) return showTip("gang.label.nameTooLong");
    if (flag.size() > MAX_GANG_FLAG_LENG) return showTip("gang.label.flagTooLong");

    const GangSkillConfig* skill = g_gang->skills.kSkillsInfo.find(offeredSkill(m_iCurSkill));
    // The window under the panel asks: the answer reopens it only while it stays open.
    GangLayer* window = findOpen<GangLayer>();
    const Asker askedBy = window ? Asker(*window) : Asker(*this);
    if (createGang(name, m_iCurFlag, flag, skill ? skill->iId : 0, askedBy)) {
        waitFor<Packet_S2C_Gang_Create>({.look = ProgressHUD::Look::Hidden});
    }
}

}  // namespace ink
