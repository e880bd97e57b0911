#include "game/screens/bag/CountPopups.h"

#include <algorithm>

#include "game/formulas/WordSpacing.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr int Z_COUNT_POPUP = 5;
constexpr int MAX_DIGITS = 8;
constexpr double WIDTH = 220;
constexpr double MIDDLE = WIDTH / 2;
constexpr double FIELD_Y = 58;
constexpr double BUTTONS_Y = 24;
/// A stack of it stands for the player's choice when a check opens the popups alone.
constexpr int SOME_MATERIAL = 402100;

const ItemConfig& someMaterial() {
    return g_items.at(SOME_MATERIAL);
}

}  // namespace

CountPopup::CountPopup(Size size, int most, int initial, int ceiling, OnCount onCount)
    : Dialog(size, USUAL_PANEL, Z_COUNT_POPUP), ceiling(ceiling), onCount(std::move(onCount)) {
    panel()
        .add<Label>(withPlainColon(commonText("hunt.label.num")), 11, TEXT_PLAIN)
        .anchored(Anchor::Right)
        .at(70, FIELD_Y)
        .fitted(58);
    field = panel().add<CountField>(Size{70, 20}, MAX_DIGITS).at(MIDDLE, FIELD_Y).between(1, most).blankAtZero();
    panel()
        .add<TextButton>(
            commonText("common.label.max"), [this, most] { setCount(most); }, Size{50, 22})
        .at(177, FIELD_Y);
    setCount(initial);
}

void CountPopup::setCount(int count) {
    field->setCount(count);
}

void CountPopup::submit() {
    const int count = std::min(field->count(), ceiling);
    close();
    if (count >= 1) onCount(count);
}

UseCountPopup::UseCountPopup(const ItemConfig& item, int pieces, int most, OnCount onCount)
    : CountPopup({WIDTH, 136}, most, most, pieces, std::move(onCount)) {
    setTitle(commonText("hunt.label.tip"), 13, {255, 255, 153});
    // The count follows a wide star in Chinese and the alphabet's in Vietnamese, as every other count there does.
    panel()
        .add<Label>(joinWords({item.itemName, writesWordsApart() ? "*" : "＊", pieces}), 12, Color::GREEN)
        .at(MIDDLE, 90)
        .fitted(WIDTH - 20);
    panel().add<TextButton>(commonText("common.text.use"), [this] { submit(); }).at(MIDDLE - 44, BUTTONS_Y);
    panel().add<TextButton>(commonText("common.label.cancel"), [this] { close(); }).at(MIDDLE + 44, BUTTONS_Y);
}

// The count typed is asked for as it stands, also the 1 that an emptied field shows when fewer than three pieces are
// held: the server says whether the exchange can be made.
ExchangePopup::ExchangePopup(const ItemConfig& item, int most, OnCount onCount)
    : CountPopup({WIDTH, 190}, most, std::min(most, 1), std::max(most, 1), std::move(onCount)) {
    constexpr double ICONS_Y = 132;
    setTitle(commonText("common.label.composit"));
    panel().add<CommonItemIcon>(item.quality, item).at(MIDDLE - 48, ICONS_Y);
    panel().add<DynamicSprite>("UI/bag_arrow.png").at(MIDDLE, ICONS_Y);
    if (const ItemConfig* product = g_items.find(item.exchangeItemID))
        panel().add<QualityFrame>(item.quality).at(MIDDLE + 48, ICONS_Y).addPicture(product->iconPath());
    panel().add<Label>(commonText("PROMPT_USE_ITEM6"), 10, TEXT_DESCRIPTION).at(MIDDLE, 90).boxed({WIDTH - 24, 28});
    panel().add<TextButton>(commonText("common.label.composit"), [this] { submit(); }).at(MIDDLE, BUTTONS_Y);
}

const UnlistedScreen<ExchangePopup> unlistedExchangePopup{
    "counts the item that the bag has chosen", [] { openScreen<ExchangePopup>(someMaterial(), 20, [](int) {}); }};
const UnlistedScreen<UseCountPopup> unlistedUseCountPopup{
    "counts the item that the bag has chosen", [] { openScreen<UseCountPopup>(someMaterial(), 5, 20, [](int) {}); }};

}  // namespace ink
