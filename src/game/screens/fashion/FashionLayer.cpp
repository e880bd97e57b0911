#include "game/screens/fashion/FashionLayer.h"

#include <fmt/format.h>

#include "game/formulas/Attributes.h"
#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/state/FashionStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_fashion.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/ScreenList.h"
#include "platform/shell/Menus.h"

namespace ink {
namespace {

/// The item that names each costume entry, and the colour of the name.
struct Entry {
    int itemModel{};
    int quality{};
};
constexpr std::array<Entry, 2> COSTUMES{{{401007, 4}, {401031, 3}}};
constexpr std::array<int, 3> SHOWN_ATTRIBUTES{ATTR_ATK_PER, ATTR_DEF_PER, ATTR_ADD_LIFE};
constexpr int Z_ORDER = 2;
constexpr double FRAME_SECONDS = 0.1;
constexpr double DETAIL = 150;

const char* actionTextOf(FashionWear state) {
    switch (state) {
        case FashionWear::Owned: return "common.text.use";
        case FashionWear::Worn: return "common.label.cancel";
        case FashionWear::NotOwned: break;
    }
    return "FASHION_5";
}

/// The lead hero's figure in costume: its model with the first three digits set to 104.
std::string previewOf() {
    const HeroConfig* hero = g_heroes.find(g_leadHero.hero_id);
    std::string model = std::to_string(hero ? hero->model : 0);
    if (model.size() >= 3) model.replace(0, 3, "104");
    return fmt::format("MainRole/{}_0{}_dj", model, 1);
}

}  // namespace

void FashionLayer::show(const std::function<void()>& onClosed) {
    runningScene().add<FashionLayer>(onClosed).z(Z_ORDER);
}

std::optional<int> FashionLayer::fashionOf(int entry) {
    if (entry < 1 || entry > static_cast<int>(COSTUMES.size())) return std::nullopt;
    const ItemConfig* item = g_items.find(COSTUMES.at(entry - 1).itemModel);
    return item ? item->fashionId : std::nullopt;
}

FashionLayer::FashionLayer(std::function<void()> onClosed) : Dialog(SIZE), onClosed(std::move(onClosed)) {
    setTitlePicture("UI/587.png");
    Node& box = panel();
    auto& menu = box.add<InkSingleMenu>();
    for (int entry = 1; entry <= ENTRIES; ++entry) {
        const double y = SIZE.height - 60 - (entry - 1) * 66;
        Button& button = menu.add<Button>(Size{52, 52}, [this, entry] { select(entry); }).at(44, y);
        if (entry <= static_cast<int>(COSTUMES.size())) {
            button.add<ItemIcon>(COSTUMES.at(entry - 1).itemModel).at(button.size().center());
        } else {
            button.add<DynamicSprite>("UI/ui_4_280.png").at(button.size().center());
        }
        wornMarks.at(entry - 1) = box.add<DynamicSprite>("UI/ui_4_281.png").at(78, y + 18);
        if (entry == 1) menu.singleSelectItem(button);
    }

    box.add<DynamicSprite>("UI/ui_4_283_1.png").at(DETAIL, SIZE.height - 70);
    name = box.add<Label>("", 10).at(DETAIL, SIZE.height - 112).fitted(100);
    for (std::size_t row = 0; row < attributes.size(); ++row)
        attributes.at(row) = box.add<Label>("", 9)
                                 .at(DETAIL - 45, 120 - 18.0 * static_cast<double>(row))
                                 .anchored(Anchor::Left)
                                 .fitted(100);
    box.add<DynamicActionSprite>(previewOf(), FRAME_SECONDS).at(300, 168);
    timeLeft = box.add<CountdownLabel>(Countdown{}, 9, TEXT_PLAIN).at(115, 52).anchored(Anchor::Left);
    timeLeft->fitted(270);
    source = box.add<Label>("", 9, Color::GREEN).at(115, 34).anchored(Anchor::Left).fitted(270);
    action = box.add<TextButton>("", [this] { act(); }).at(300, 88);

    // The marks and the button follow every change of the costumes, the server's new list too and not only from the
    // next selection on: a costume that ran out while the popup stood open is no longer offered to be worn.
    fashionsChanged.connect(*this, [this] {
        showWornMarks();
        if (selected) showAction(fashionState(*selected));
    });
    // A costume not owned has no time. The time shows as soon as a costume is chosen, not a second later, so that the
    // line never shows for a second the time of the costume chosen before, or nothing.
    timeLeft->worded([this](int left) {
        if (!selected || fashionState(*selected) == FashionWear::NotOwned) return std::string();
        return joinWords({commonText("FASHION_2"), left / 86400, commonText("APP_TIAN"), left / 3600 % 24,
                          commonText("APP_H"), left / 60 % 60, commonText("APP_F"), left % 60, commonText("APP_S")});
    });
    timeLeft->following(fashionsChanged, [this] { return selectedTimeLeft(); });
    showWornMarks();
    select(1);
}

void FashionLayer::select(int entry) {
    const std::optional<int> fashion = fashionOf(entry);
    if (!fashion) return action->setVisible(false);

    const CostumeConfig* costume = g_fashion.find(*fashion);
    const ItemConfig& item = g_items.at(COSTUMES.at(entry - 1).itemModel);
    name->setText(item.itemName);
    name->setColor(qualityColor(COSTUMES.at(entry - 1).quality));
    for (std::size_t row = 0; row < attributes.size(); ++row) {
        const int type = SHOWN_ATTRIBUTES.at(row);
        const double* value = costume ? costume->attries.find(type) : nullptr;
        attributes.at(row)->setText(attrName(type) + fmt::format(" {}%", nearestPercent(value ? *value : 0)));
    }
    source->setText(costume ? costume->info : "");

    const FashionWear state = fashionState(*fashion);
    selected = fashion;
    timeLeft->restart(selectedTimeLeft());
    action->setVisible(true);
    showAction(state);
}

/// A costume not owned, never or no longer, cannot be worn: its button says so and is disabled.
void FashionLayer::showAction(FashionWear state) {
    action->caption().setText(commonText(actionTextOf(state)));
    action->setEnabled(state != FashionWear::NotOwned);
}

Countdown FashionLayer::selectedTimeLeft() const {
    const FashionState* fashion = selected ? findFashion(*selected) : nullptr;
    return Countdown::startingNow(fashion ? fashionTimeLeft(*fashion) : 0);
}

void FashionLayer::act() {
    if (!selected) return;
    const FashionWear state = fashionState(*selected);
    if (state == FashionWear::Owned) wearFashion(*selected, Asker(*this));
    if (state == FashionWear::Worn) takeOffFashion(*selected);
}

void FashionLayer::showWornMarks() {
    for (int entry = 1; entry <= ENTRIES; ++entry) {
        const std::optional<int> fashion = fashionOf(entry);
        wornMarks.at(entry - 1)->setVisible(fashion && fashionState(*fashion) == FashionWear::Worn);
    }
}

void FashionLayer::close() {
    if (onClosed) onClosed();
    Dialog::close();
}

const ListedScreen<FashionLayer> listed{[] { FashionLayer::show({}); }};

}  // namespace ink
