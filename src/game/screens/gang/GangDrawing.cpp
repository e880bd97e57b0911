/*
 * Draws the pieces the gang tabs share: a flag, a panel of details, the header that joins both,
 * and a skill icon. Each piece lays out its children in its constructor; GangHeader::show() then
 * swaps the flag and refills the labels for another gang, or empties both when it is given null.
 * Levels are worked out from the record's iContris at each drawing, so the flag and the details
 * agree. Heights count upwards from the lower edge.
 */
#include "game/screens/gang/GangDrawing.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/tables/Texts.h"
#include "game/tables/xml_gang.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/RatioRow.h"
#include "game/toolkit/Style.h"

namespace ink {
namespace {

// 3 less than the flag's 57 both ways, which leaves 1.5 of the frame on each side.
constexpr Size INNER{54, 54};
constexpr Size DETAIL_ROW{109, 18};
constexpr double ROW_GAP = 4;
constexpr Color GREYED{54, 54, 54};

}  // namespace

int gangLevelPlate(int gangLevel) {
    // Level 19 gives 19 / 20 + 1 = 1 and level 20 gives 2; level 100 would give 6 and is held at
    // 5.
    return std::clamp(gangLevel / 20 + 1, 1, 5);
}

GangFlag::GangFlag(const std::string& frame, int levelPlate, int icon, std::string_view word) {
    setSize(SIZE);
    setAnchor(Anchor::Center);
    const Point middle = SIZE.center();
    add<DynamicSprite>(frame).sized(SIZE).at(middle);
    // The plate's number is padded to two digits, as 03, the icon's is not. Both are clamped, so
    // icon 0 draws 1 and 41 draws 40.
    add<DynamicSprite>(fmt::format("Gang/GANG_ICON_LEVEL_{:02}.png", std::clamp(levelPlate, 1, 5)))
        .sized(INNER)
        .at(middle);
    add<DynamicSprite>(fmt::format("Gang/GANG_ICON_BACK_{}.png", std::clamp(icon, 1, 40))).sized(INNER).at(middle);
    add<Label>(word, 40, Color::YELLOW).at(middle).fitted(INNER.width);
}

std::unique_ptr<GangFlag> GangFlag::of(const GangRecord& gang) {
    return std::make_unique<GangFlag>(GANG_FLAG_FRAME, gangLevelPlate(calulateGangLevel(gang.iContris)),
                                      gang.iIconId.value_or(1), gang.sFlag);
}

GangDetails::GangDetails(const std::string& declarationBackground, Size declarationRow, double captionRatio,
                         double valueRatio) {
    setSize(SIZE);
    setAnchor(Anchor::Center);
    add<DynamicScale9Sprite>("UI/ui_13_34.png", SIZE).at(SIZE.center());

    // Kept in the order of the Row enum, by which show() finds the values.
    constexpr const char* CAPTIONS[] = {
        "gang.label.gangName",    "gang.label.gangOwner",    "gang.label.gangLevel",      "gang.label.gangRank",
        "gang.label.memberCount", "gang.label.gangAlliance", "gang.label.gangDeclaration"};
    // Three rows of 109 and two gaps of 4 take 335 of the 340.5, so 2.75 stays free at each side.
    const double left = (SIZE.width - 3 * DETAIL_ROW.width - 2 * ROW_GAP) / 2;
    // The three lines of rows leave 21.5 of the height, split into four gaps of 5.375. A line is a
    // row and one gap, 23.375.
    const double lineHeight = (SIZE.height - 3 * DETAIL_ROW.height) / 4 + DETAIL_ROW.height;
    const auto lineMiddle = [&](int line) {
        return SIZE.height - (SIZE.height - 3 * lineHeight) / 2 - (line + 0.5) * lineHeight;
    };

    for (int row = 0; row < 7; ++row) {
        const bool isDeclaration = row == 6;
        const Size size = isDeclaration ? declarationRow : DETAIL_ROW;
        const std::vector<RatioRow::Column> columns{
            {commonText(CAPTIONS[row]), isDeclaration ? captionRatio : 3, TEXT_HEADING},
            {"", isDeclaration ? valueRatio : 4, TEXT_PLAIN}};
        const double x =
            isDeclaration ? left + size.width / 2 : left + (row % 3) * (DETAIL_ROW.width + ROW_GAP) + size.width / 2;
        const Point middle{x, lineMiddle(row / 3)};
        RatioRow& line =
            add<RatioRow>(isDeclaration ? declarationBackground : "UI/ui_13_36.png", size, columns).at(middle);
        // Column 2 holds the value. The array counts from 0 and the Row enum from 1, which value()
        // evens out.
        values.at(row) = line.label(2);
        if (isDeclaration) {
            // The offset runs from the row's middle: a value centred at 0.6 of a row 264 wide lies
            // 26.4 to the right of it.
            declarationCenter = middle + Point{size.width * (RatioRow::middleOf(columns, 2) - 0.5), 0};
        }
    }
}

void GangDetails::show(const GangRecord& gang) {
    value(TEXTURE_LABEL_GANGNAME).setText(gang.sGangName);
    value(TEXTURE_LABEL_OWNER).setText(gang.sOwnerName);
    value(TEXTURE_LABEL_GANGLEVEL).setText(std::to_string(calulateGangLevel(gang.iContris)));
    // Rank and members come with the details, which are asked for as the gang is shown: until then they stand empty
    // rather than as a zero the gang does not have.
    value(TEXTURE_LABEL_GANGRANK).setText(gang.detailed ? std::to_string(gang.iRank) : "");
    value(TEXTURE_LABEL_MEMBERNUM).setText(gang.detailed ? fmt::format("{}/{}", gang.iMemCount, gang.iTotalCount) : "");
    value(TEXTURE_LABEL_ALLIANCE).setText(allianceName(gang.alliID));
    value(TEXTURE_LABEL_DECLARE).setText(gang.sGangDeclare);
}

void GangDetails::clear() {
    for (const Handle<Label>& label : values) label->setText("");
}

GangHeader::GangHeader(const std::string& declarationBackground, double valueRatio) {
    constexpr Point FLAG{52, 224}, DETAILS{290, 224};
    add<DynamicSprite>(GANG_FLAG_FRAME).sized(GangFlag::SIZE.width + 8, GangFlag::SIZE.height + 8).at(FLAG);
    // An empty node, so that show() can drop the old flag and leave the frame around it alone.
    flagHolder = add().at(FLAG);
    panel = add<GangDetails>(declarationBackground, Size{264, 18}, 2, valueRatio).at(DETAILS);
}

void GangHeader::show(const GangRecord* gang) {
    flagHolder->removeAllChildren();
    if (!gang) return panel->clear();
    flagHolder->addChild(GangFlag::of(*gang));
    panel->show(*gang);
}

Point GangHeader::declarationValueCenter() const {
    // The panel is anchored at its centre, so half its size is taken off to reach the corner the
    // declaration is measured from: 290 - 170.25 = 119.75 across. The result fits the page as long
    // as the header stands at the page's origin.
    return panel->position() - Point{GangDetails::SIZE.width / 2, GangDetails::SIZE.height / 2} +
           panel->declarationValueCenter();
}

std::string allianceName(int allianceId) {
    return allianceId >= 1 && allianceId <= 3 ? numberedText("gang.label.allianceName", allianceId) : "";
}

GangSkillIcon::GangSkillIcon(int skillPosition, std::optional<int> level, bool grey) {
    setSize(SIZE);
    setAnchor(Anchor::Center);
    const Point middle = SIZE.center();
    // A position without a skill leaves the frame without a picture; a level that was given is
    // still drawn.
    const GangSkillConfig* skill = g_gang->skills.kSkillsInfo.find(skillPosition);
    Node& frame = add<DynamicSprite>("UI/ui_4_34.png").sized(SIZE).at(middle);
    if (skill) add<DynamicSprite>(fmt::format("SkillIcon/{}.png", skill->sIcon)).sized(30 * 1.35, 30 * 1.35).at(middle);
    if (level) {
        Node& plate =
            add<DynamicSprite>("UI/ui_4_39.png").sized(20, 14).anchored(Anchor::BottomRight).at(SIZE.width - 1, 1);
        add<Label>(std::to_string(*level), 9, Color::YELLOW).at(SIZE.width - 11, 8).fitted(18);
        if (grey) plate.setColor(GREYED);
    }
    if (!grey) return;
    frame.setColor(GREYED);
    // Runs after all the adds, so that the picture, the badge and its number are tinted too.
    for (Node* child : children()) child->setColor(GREYED);
}

}  // namespace ink
