/*
 * Lists the player's finished championship fights in a scrolling dialog, a row for a fight. The
 * constructor fills the list from the store and then listens to championChanged, so that stored
 * fights and later ones take the same path through addGrade. That method alone counts the rows,
 * grows the content and places the new row. A tap on a row's result leads to playFight, and a tap
 * on the opponent's name asks for that player's heroes.
 */
#include "game/screens/championship/EliminationRecord.h"

#include "game/screens/bag/TargetHeroInfoLayer.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/championship/ChampionshipLayer.h"
#include "game/toolkit/RatioRow.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr Size WINDOW{340, 240};
constexpr Size LIST{300, 132};
constexpr double ROW = 22;
constexpr double LIST_BOTTOM = 50;
/// The columns: the fight's number, the opponent, the score and the result.
const std::vector<RatioRow::Column> COLUMNS{{"", 2}, {"", 3}, {"", 2}, {"", 2}};

}  // namespace

// The constructor reads the store's fights without a check of its own, so this condition has to
// hold before the screen is made.
void EliminationRecord::show() {
    if (championState.eliminationFights) openScreen<EliminationRecord>();
}

// A report without an address is still passed on, with an empty one. Both callbacks are the same,
// so the music comes back whether the fight was won or lost.
void EliminationRecord::playFight(ReportID report) {
    SingleBattleLayer::playReport({.id = report,
                                   .reportURL = championReportAddress(report).value_or(""),
                                   .isChampion = true,
                                   .winCallback = ChampionshipLayer::resumeBackgroundMusic,
                                   .failedCallback = ChampionshipLayer::resumeBackgroundMusic});
}

EliminationRecord::EliminationRecord() : Dialog(WINDOW, "UI/ui_13_58.png") {
    setTitle(commonText("CHAMPIONSHIP_3"));
    // The headings copy the rows' columns and add only text and colour, so a changed ratio moves
    // heads and rows together.
    std::vector<RatioRow::Column> heads = COLUMNS;
    const char* keys[]{"champion.label.round", "champion.label.enemy", "champion.label.score", "champion.label.grade"};
    for (std::size_t column = 0; column < heads.size(); ++column) {
        heads[column].text = commonText(keys[column]);
        heads[column].color = TEXT_HEADING;
    }
    panel().add<RatioRow>("", Size{LIST.width, 18}, heads).at(WINDOW.width / 2, 194);
    list = panel().add<ScrollView>(LIST).anchored(Anchor::BottomLeft).at((WINDOW.width - LIST.width) / 2, LIST_BOTTOM);
    list->setContentSize(LIST);
    for (const ChampionEleminationReport& fight : *championState.eliminationFights) addGrade(fight);
    list->scrollToStart();
    panel()
        .add<TextButton>(buttonPair("UI/ui_7_65"), commonText("common.label.close"), [this] { close(); })
        .at(WINDOW.width / 2, 26);

    // A fight that ends while the list is open joins it at the foot. Each open list takes it, not only the newest, so
    // that a list left under a newer one does not lack it once the newer one is closed.
    championChanged.connect(*this, [this](const ChampionEvent& event) {
        if (event.change != ChampionChange::EliminationFight || !event.fight) return;
        addGrade(*event.fight);
        list->scrollToEnd();
    });
}

void EliminationRecord::addGrade(const ChampionEleminationReport& fight) {
    ++rows;
    // The content is never lower than the list, so a few rows still start at the top. Six rows
    // fill it exactly (6 * 22 = 132); the seventh makes it 154, a growth of 22.
    const double height = std::max(LIST.height, ROW * rows);
    // The rows stand from the top down, so growing the content moves the earlier ones up with it.
    const double growth = height - list->content().height();
    for (Node* row : list->content().children()) row->at(row->position() + Point{0, growth});
    list->setContentSize({LIST.width, height});

    // The row hangs from its top edge, measured from the content's foot. The first stands at 132 -
    // 0 = 132; the seventh at 154 - 22 * 6 = 22, which is one row above the foot.
    auto& row =
        list->content()
            .add<RatioRow>(rows % 2 ? "UI/ui_13_297_1.png" : "UI/ui_13_297_2.png", Size{LIST.width, ROW - 2}, COLUMNS)
            .anchored(Anchor::TopLeft)
            .at(0, height - ROW * (rows - 1));
    // Columns count from 1. The second and fourth stay empty as labels, because the word buttons
    // below stand in their middles.
    row.label(1).setText(commonText("champion.label.pkIndexTitle", "", rows));
    row.label(3).setText(fight.won() ? "1:0" : "0:1");

    // The taps come long after this call, so they keep copies of the name and the report's ID
    // instead of the reference to the fight.
    const Handle<const ScrollView> view(*list);
    const std::string opponent = fight.tarName;
    const ReportID report = fight.reportID;
    row.add<WordButton>(opponent, 10, TEXT_PLAIN,
                        [view, opponent] {
                            // A tap while the list still moves is ignored, as is one on a fight
                            // without an opponent's name.
                            if (!view || view->isMoving() || opponent.empty()) return;
                            TargetHeroInfoLayer::lookAt(opponent);
                        })
        .at(RatioRow::middleOf(COLUMNS, 2) * LIST.width, (ROW - 2) / 2);
    row.add<WordButton>(commonText(fight.won() ? "CHAMPIONSHIP_21" : "CHAMPIONSHIP_22"), 10,
                        fight.won() ? Color::GREEN : Color::RED,
                        [view, report] {
                            if (view && !view->isMoving()) playFight(report);
                        })
        .at(RatioRow::middleOf(COLUMNS, 4) * LIST.width, (ROW - 2) / 2);
    // Dragging starts with the seventh row, since 6 * 22 = 132 does not exceed the list's height.
    list->setDraggable(ROW * rows > LIST.height);
}

const UnlistedScreen<EliminationRecord> unlisted{"opened by the answer that lists the player's fights"};

}  // namespace ink
