/*
 * Builds the purse and the crystal panel of the digging scene and redraws them when told to.
 * Neither listens for changes itself: the owning screen calls the update methods after a change.
 * The purse then looks up the hero's amounts and item counts, while the crystal panel shows what
 * it is handed and reports taps through the callbacks given at construction.
 */
#include "game/screens/digging/DigPanels.h"

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_dig.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Numbers.h"

namespace ink {

namespace {

constexpr Size PURSE{118, 104};
constexpr double ROW_PITCH = 19;
constexpr Size ICON{16, 16};
constexpr std::array<const char*, DigPurse::IDENTIFY_TYPES> IDENTIFY_ICONS{"UI/ui_4_89.png", "UI/ui_4_89_1.png",
                                                                           "UI/ui_4_89_2.png"};
constexpr double DETAIL_FONT = 12;

constexpr Size CRYSTAL_PANEL{150, 236};
constexpr Size BUTTON{64, 24};

const ItemConfig* identifyItem(int identifyType) {
    const DigGrowth* growth = g_dig->kIdentify.find(identifyType);
    return growth ? g_items.find(growth->itemID) : nullptr;
}

}  // namespace

// Goes from the type to its growth row and from there to the item's count; a type without a row
// counts as 0.
int identifyItemCount(int identifyType) {
    const DigGrowth* growth = g_dig->kIdentify.find(identifyType);
    return growth ? getCurrentItemCount(growth->itemID) : 0;
}

DigPurse::DigPurse() : Button(PURSE, {}) {
    setOnTap([this] { detailInfo(); });
    add<DynamicSprite>("UI/ui_13_137.png").sized(PURSE).at(PURSE.center());
    const auto row = [this](int index, const std::string& icon) -> Label& {
        // Rows run downwards from the top: index 0 lies at 104 - 14 = 90, index 1 at 71 and the
        // last, index 4, at 14.
        const double y = PURSE.height - 14 - ROW_PITCH * index;
        add<DynamicSprite>(icon).sized(ICON).at(16, y);
        return add<Label>("", 10, Color::YELLOW).at(30, y).anchored(Anchor::Left).fitted(PURSE.width - 36);
    };
    money = row(0, "UI/ui_4_17.png");
    gold = row(1, "UI/ui_4_88.png");
    // Types 0 to 2 take rows 2 to 4, below money and gold.
    for (int type = 0; type < IDENTIFY_TYPES; ++type) items[type] = row(type + 2, IDENTIFY_ICONS[type]);
    showAll();
}

void DigPurse::showAll() {
    money->setText(displayNum(g_leadHero.money));
    gold->setText(displayNum(g_leadHero.golds));
    for (int type = 0; type < IDENTIFY_TYPES; ++type) items[type]->setText(displayNum(identifyItemCount(type)));
}

void DigPurse::blinkInto(Label& label, std::function<std::string()> amount) {
    // Ends a blink still running, so that two quick updates do not both act on the label.
    label.stopAllActions();
    // The label is captured by reference, which holds because the action runs on that same label.
    // The amount is asked for only when the callback runs.
    label.run(createRefreshBenifitAction([&label, amount = std::move(amount)] {
        label.setColor(Color::YELLOW);
        label.setText(amount());
    }));
}

void DigPurse::updateMoney() {
    // Read inside the callback, so a change of money during the blink is still shown.
    blinkInto(*money, [] { return displayNum(g_leadHero.money); });
}

void DigPurse::updateGold() {
    blinkInto(*gold, [] { return displayNum(g_leadHero.golds); });
}

void DigPurse::updateIdentifyItem(int identifyType) {
    // Any other type has no row here and would index outside the array.
    if (identifyType < 0 || identifyType >= IDENTIFY_TYPES) return;
    // The count is read when the redraw starts.
    std::string count = displayNum(identifyItemCount(identifyType));
    // Unlike money and gold, this figure is fixed before the blink starts.
    blinkInto(*items[identifyType], [count = std::move(count)] { return count; });
}

void DigPurse::detailInfo() {
    std::vector<TextRun> lines{
        {joinWords({commonText("common.label.money"), " ", formatWhole(g_leadHero.money)}), Color::WHITE},
        {joinWords({commonText("common.label.gold"), " ", formatWhole(g_leadHero.golds)}), Color::WHITE}};
    for (int type = 0; type < IDENTIFY_TYPES; ++type) {
        const ItemConfig* item = identifyItem(type);
        // Types without a known item are left out, so the tip has between two and five lines.
        if (!item) continue;
        lines.push_back({item->itemName + " " + std::to_string(identifyItemCount(type)), Color::WHITE});
    }
    TipLayer::showMsgListTip(lines, {.fontSize = DETAIL_FONT}).at(screenBounds().x, screenBounds().y - 4);
}

DigCrystalPanel::DigCrystalPanel(Actions actions) : Node(CRYSTAL_PANEL) {
    const Point middle = CRYSTAL_PANEL.center();
    add<DynamicSprite>("UI/ui_13_139.png").sized(CRYSTAL_PANEL).at(middle);
    add<DynamicSprite>("UI/ui_13_140.png").sized(CRYSTAL_PANEL.width - 16, CRYSTAL_PANEL.height - 40).at(middle.x, 110);
    add<DynamicSprite>("UI/084.png").at(middle.x, CRYSTAL_PANEL.height - 14);
    add<DynamicSprite>("UI/ui_13_141.png").sized(QualityFrame::SIZE).at(middle.x, 184);
    picture = add<DynamicSprite>().sized(36, 36).at(middle.x, 184);
    name = add<Label>("", 10, CRYSTAL_NAME).at(middle.x, 146).wrapped(CRYSTAL_PANEL.width - 20, Align::Center);

    itemIdentify = add<PictureButton>(buttonTrio("UI/ui_7_53"), BUTTON, std::move(actions.identifyWithItem))
                       .at(middle.x - 14, 110);
    identifyType = add<DynamicSprite>().at(middle.x + 42, 110);
    goldIdentify = add<PictureButton>(buttonTrio("UI/ui_7_54"), BUTTON, std::move(actions.identifyWithGold))
                       .at(middle.x - 14, 80)
                       .withPicture("UI/086.png");
    pickup = add<PictureButton>(buttonTrio("UI/ui_7_10"), BUTTON, std::move(actions.pickUp))
                 .at(middle.x, 46)
                 .withPicture("UI/087.png");
    restTimes = add<Label>("", 9, Color::GREEN).at(middle.x, 22).fitted(CRYSTAL_PANEL.width - 16);
    // Starts with an empty slot and all three buttons off, until a crystal is shown.
    setNoItem();
}

void DigCrystalPanel::showCrystal(int modelId, int identifyTypeShown) {
    const ItemConfig* model = g_items.find(modelId);
    // An unknown model clears both picture and name, so nothing of the previous crystal stays on
    // show.
    picture->show(model ? model->iconPath() : std::string());
    name->setText(model ? joinWords({model->itemName, "\n", commonText("dig.label.quality"),
                                     model->qualityUpgradeValue.value_or(0)})
                        : std::string());
    name->setVisible(true);
    // The type is part of the file name: type 1 shows UI/085_1.png.
    identifyType->show("UI/085_" + std::to_string(identifyTypeShown) + ".png");
    // Turns on the pick-up too, which undoes an earlier setPickupEnabled(false).
    setButtonsEnabled(true);
}

void DigCrystalPanel::setNoItem() {
    picture->show({});
    name->setVisible(false);
    setButtonsEnabled(false);
}

void DigCrystalPanel::setButtonsEnabled(bool enabled) {
    itemIdentify->setEnabled(enabled);
    goldIdentify->setEnabled(enabled);
    pickup->setEnabled(enabled);
}

void DigCrystalPanel::setPickupEnabled(bool enabled) {
    // Leaves the identify buttons as they are, so the pick-up alone can be held back during an
    // identification.
    pickup->setEnabled(enabled);
}

void DigCrystalPanel::showRestTimes(int rest) {
    restTimes->setText(joinWords({commonText("dig.label.restTimes"), std::to_string(rest)}));
}

}  // namespace ink
