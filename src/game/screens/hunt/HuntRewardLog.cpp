#include "game/screens/hunt/HuntRewardLog.h"

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/hunt/HuntLayer.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/state/FossickStore.h"
#include "game/tables/xml_fossickItem.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Messages.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"

namespace ink {

namespace {

constexpr Size LOG{186, 136};
/// Nine lines 15 apart. They stand 7 lower than the log's own slots, whose top one lies on the top edge of a log
/// this tall: there the newest line would stand half outside its frame.
constexpr double LINE_PITCH = 15, FIRST_LINE_Y = 128, LINE_X = 5;
constexpr Size ROW{180, 80};
constexpr Size PREVIEW{186, 86}, ALL_LEVELS{186, 224};
constexpr double ICON_SCALE = 0.65;
/// The first reward icon of a row, just clear of the level's frame; four of them leave the corner free for the button
/// that opens or closes the list of every level.
constexpr double FIRST_ICON_X = 67.25;
/// The first line of rewards stands 20 above the middle of the level's frame, the second 15 below it.
constexpr double FIRST_ICON_Y = 2 + 76 / 2.0 + 20;
constexpr Size CORNER_BUTTON{20, 20};

std::vector<TextRun> lineRuns(const FossickLogLine& line) {
    const int* boxColor = g_fossickItem->xmlBoxColor.find(line.level);
    const ItemConfig* item = g_items.find(line.itemId);
    // A box level's colour is that of an item quality.
    const Color levelColor = qualityColor(boxColor ? *boxColor : 0);
    // Vietnamese goes on after the box with a comma: "Đập mở rương cấp 1, nhận được: …".
    return {{commonText("hunt.label.hit"), Color::WHITE},
            {commonText("hunt.label.level", line.level), levelColor},
            {writesWordsApart() ? "," : "", Color::WHITE},
            // A colon and a blank before the reward, in both editions.
            {joinWords({uncapitalized(commonText("common.label.getReward")), ": "}), Color::WHITE},
            {fmt::format("{} * {}", item ? item->itemName : std::string(), line.count),
             qualityColor(item ? item->quality : 0)}};
}

}  // namespace

HuntRewardLog::HuntRewardLog() : Node(LOG) {
    add<DynamicScale9Sprite>("UI/ui_13_161.png", LOG).at(LOG.center());
    slots = &add<Node>(LOG);
    refresh();
}

void HuntRewardLog::refresh() {
    slots->removeAllChildren();
    double y = FIRST_LINE_Y;
    for (const FossickLogLine& line : fossickState.rewardLog) {
        slots->add<Label>(lineRuns(line), 8).at(LINE_X, y).anchored(Anchor::Left).fitted(LOG.width - 2 * LINE_X);
        y -= LINE_PITCH;
    }
}

std::vector<std::string> HuntRewardLog::lines() const {
    std::vector<std::string> shown;
    for (Node* child : slots->children()) {
        if (auto* label = dynamic_cast<Label*>(child)) shown.push_back(label->shownText());
    }
    return shown;
}

std::unique_ptr<Node> getBoxRewardNode(int level) {
    auto row = std::make_unique<Node>(ROW);
    auto& frame = row->add<DynamicSprite>("UI/ui_13_157.png").sized(52.5, 76).anchored(Anchor::BottomLeft).at(0, 2);
    frame.add<DynamicSprite>(huntBoxPicture(level)).sized(40, 40).at(26, 48).setScale(ICON_SCALE);
    // The level stands as the caption of its box, though its text is written to go on inside the log's sentences.
    frame.add<Label>(capitalized(commonText("hunt.label.level", level)), 8).at(26, 14).fitted(50);
    const auto* models = g_fossickItem->rewardItem.find(level);
    if (!models) return row;
    for (std::size_t k = 0; k < models->size(); ++k) {
        const int model = (*models)[k];
        const std::size_t column = k % 4, line = k / 4;
        // The model's picture on its two quality frames, without the glow or badge of other reward lists; a tap
        // describes it at its own quality.
        const ItemConfig* item = g_items.find(model);
        const int quality = item ? item->quality : 0;
        auto& icon =
            row->add<ShopItemButton>(model, quality, [model, quality] { ItemsInformationLayer::show(model, quality); })
                .at(FIRST_ICON_X + 27.0 * static_cast<double>(column), FIRST_ICON_Y - 35.0 * static_cast<double>(line));
        icon.setScale(ICON_SCALE);
    }
    return row;
}

HuntRewardPreview::HuntRewardPreview() : Node(PREVIEW) {
    firstLevel = &add<Node>(PREVIEW);
    firstLevel->add<DynamicScale9Sprite>("UI/ui_13_159.png", PREVIEW).at(PREVIEW.center());
    firstLevel->addChild(getBoxRewardNode(1)).setPosition({4, 2});

    allLevels = &add<Node>(ALL_LEVELS).anchored(Anchor::TopLeft).at(0, PREVIEW.height + 4);
    allLevels->setZOrder(10);
    allLevels->add<DynamicScale9Sprite>("UI/ui_13_159.png", ALL_LEVELS).at(ALL_LEVELS.center());
    auto& list = allLevels->add<ScrollView>(Size{ALL_LEVELS.width, ALL_LEVELS.height - 8}).at(0, 4);
    const double height = (ROW.height + 4) * FOSSICK_TOP_LEVEL;
    list.setContentSize({ROW.width, height});
    for (int level = 1; level <= FOSSICK_TOP_LEVEL; ++level) {
        const double y = height - (ROW.height + 4) * level;
        list.content().addChild(getBoxRewardNode(level)).setPosition({4, y});
        if (level < FOSSICK_TOP_LEVEL) {
            list.content().add<DynamicSprite>("UI/ui_13_166.png").sized(ROW.width - 10, 2).at(ROW.width / 2, y);
        }
    }
    list.scrollToStart();
    allLevels->add<PictureButton>(buttonPair("UI/ui_7_61"), CORNER_BUTTON, [this] { showAll(false); })
        .at(ALL_LEVELS.width - CORNER_BUTTON.width / 2 - 0.5, ALL_LEVELS.height - CORNER_BUTTON.height / 2 - 0.5);
    openItem = &add<PictureButton>(buttonPair("UI/ui_7_60"), CORNER_BUTTON, [this] {
                    showAll(true);
                }).at(PREVIEW.width - CORNER_BUTTON.width / 2 - 0.5, PREVIEW.height - CORNER_BUTTON.height / 2 - 0.5);
    showAll(false);
}

bool HuntRewardPreview::showsAllLevels() const {
    return allLevels->isVisible();
}

void HuntRewardPreview::showAll(bool all) {
    firstLevel->setVisible(!all);
    openItem->setVisible(!all);
    allLevels->setVisible(all);
}

}  // namespace ink
