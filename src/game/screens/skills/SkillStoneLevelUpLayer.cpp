/*
 * Asks how many merges to make of one stone and sends the request. The constructor takes the limit
 * from the store once, shows the stone beside the one it becomes, and offers a count up to that
 * limit. upLevel looks the stone up again and sends the count with this popup as the asker. The
 * popup then stays open until scrollsMerged reports a merge of its own, and removes itself.
 */
#include "game/screens/skills/SkillStoneLevelUpLayer.h"

#include <fmt/format.h>

#include "game/screens/skills/SkillStoneInfoLayer.h"
#include "game/screens/skills/StoneCell.h"
#include "game/screens/skills/TouchPoint.h"
#include "game/state/ScrollStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_reel.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr Size PANEL{260, 190};
constexpr Point TIP_ANCHOR{1, 0.2};
constexpr double STONES_Y = 118, COUNT_Y = 64, BUTTON_Y = 26;
constexpr Color TIP_COLOR{255, 255, 10};

}  // namespace

void SkillStoneLevelUpLayer::show(int modelId) {
    openScreen<SkillStoneLevelUpLayer>(modelId);
}

// Whole division drops an odd stone: with two stones to a merge, 5 held allow 2 merges and 1 held
// allows none.
SkillStoneLevelUpLayer::SkillStoneLevelUpLayer(int stoneId)
    : Dialog(PANEL), modelId(stoneId), most(heldScrollCount(stoneId) / STONES_PER_MERGE) {
    touches = add<TouchPoint>();
    Node& board = panel();
    board.add<Label>(commonText("skill.stone.compositDes"), 10, TEXT_DESCRIPTION)
        .at(PANEL.width / 2, PANEL.height - 30)
        .boxed({PANEL.width - 30, 30});

    addStoneItem(board, modelId, {70, STONES_Y});
    board.add<DynamicSprite>("UI/ui_4_100.png").at(PANEL.width / 2, STONES_Y);
    board.add<DynamicSprite>("UI/ui_4_21.png").sized(44, 44).at(190, STONES_Y);
    const ReelStone* stone = g_reel->items.find(modelId);
    // A compsiteid of 0 means that the stone has no higher one, so the place on the right says so
    // instead.
    if (stone && stone->compsiteid != 0) {
        addStoneItem(board, stone->compsiteid, {190, STONES_Y});
    } else {
        board.add<Label>(commonText("skill.stone.max"), 9, Color::YELLOW).at(190, STONES_Y).boxed({42, 40});
    }

    board.add<Label>(commonText("shake.label.num"), 11, TEXT_PLAIN).anchored(Anchor::Right).at(86, COUNT_Y).fitted(60);
    countBox = board.add<CountField>(Size{56, 22}, 5).at(120, COUNT_Y).between(0, most).aligned(Align::Center);
    // One merge is the usual start, but with too few stones held it is 0, since 1 would lie
    // outside the range of 0 to most.
    countBox->setCount(most > 0 ? 1 : 0);
    board.add<Label>(fmt::format("/{}", most), 11).anchored(Anchor::Left).at(150, COUNT_Y);
    board
        .add<TextButton>(
            commonText("common.label.max"), [this] { countBox->setCount(most); }, Size{44, 22})
        .at(214, COUNT_Y);
    board
        .add<TextButton>(
            commonText("estate.level.up"), [this] { upLevel(modelId, countBox->count()); }, Size{80, 26})
        .at(PANEL.width / 2, BUTTON_Y);

    // The signal is shared, so a merge counts here only when its asker is this popup.
    scrollsMerged.connect(*this, [this](const ScrollMerge& merged) {
        if (merged.asker.stillOn(*this)) removeFromParent();
    });
}

void SkillStoneLevelUpLayer::addStoneItem(Node& parent, int stoneId, Point place) {
    if (!g_reel->items.find(stoneId)) return;
    auto& item = parent.add<Button>(
        QualityFrame::SIZE, [this, stoneId] { SkillStoneInfoLayer::show(TIP_ANCHOR, touches->last(), stoneId); });
    item.at(place).add<StonePicture>(stoneId).at(QualityFrame::SIZE.center());
}

void SkillStoneLevelUpLayer::upLevel(int stoneId, int count) {
    const ReelStone* stone = g_reel->items.find(stoneId);
    // A count of 0, a stone without a row and a stone of the top level all end in the same tip,
    // and nothing is sent.
    if (count == 0 || !stone || stone->compsiteid == 0)
        return showTipText(commonText("skill.stone.canntup"), TIP_COLOR);
    requestScrollMerge(stoneId, count, stone->compsiteid, Asker(*this));
}

const UnlistedScreen<SkillStoneLevelUpLayer> unlisted{"needs a held stone chosen on the sub-skill screen"};

}  // namespace ink
