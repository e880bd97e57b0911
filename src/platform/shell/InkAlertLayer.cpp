#include "platform/shell/InkAlertLayer.h"

#include <algorithm>

#include "platform/base/Utf8.h"
#include "platform/engine/Button.h"
#include "platform/engine/Director.h"
#include "platform/engine/Palette.h"
#include "platform/shell/InkTipLayer.h"

namespace ink {
namespace {

constexpr Color SHADE{0, 0, 0, 120};
constexpr Size SMALLEST_CONTENT{230, 45};
constexpr double HIGHEST_TEXT = 190;
/// What an alert's text may hold: a server's or a service's text could be of any length, and laying out the whole
/// of a long one would freeze the picture.
constexpr std::size_t MOST_CHARACTERS = 600;
constexpr std::size_t MOST_LINES = 16;
constexpr double MARGIN = 8;
constexpr Size BUTTON_SIZE{88, 26};
constexpr double BUTTON_ROW_HEIGHT = BUTTON_SIZE.height + 2 * MARGIN;
constexpr double CHECK_ROW_HEIGHT = 20;
constexpr double CHECK_BOX_SIDE = 13;
constexpr double CHECK_FONT_SIZE = 11;
constexpr BoxStyle FRAME{Palette::PARCHMENT, Palette::OLD_PARCHMENT, Palette::INK, 2, 7};
constexpr BoxStyle HELD{Palette::FADED_INK, Palette::OLD_PARCHMENT, Palette::INK, 1};

struct DefaultLabels {
    std::string first = "确定";
    std::string second = "取消";
};

DefaultLabels& defaultLabels() {
    static DefaultLabels labels;
    return labels;
}

/// The box and its text are one target.
void addCheckBox(Node& panel, const AlertOptions& options) {
    auto& toggle = panel.add<Toggle>(options.onCheck);
    Label& label = toggle.add<Label>(options.checkBoxText, CHECK_FONT_SIZE, Palette::INK)
                       .at(CHECK_ROW_HEIGHT, CHECK_ROW_HEIGHT / 2)
                       .anchored(Anchor::Left)
                       .fitted(SMALLEST_CONTENT.width - CHECK_ROW_HEIGHT);
    toggle.sized(label.bounds().right(), CHECK_ROW_HEIGHT).at(panel.width() / 2, BUTTON_ROW_HEIGHT + MARGIN);

    for (const Face state : {Face::Normal, Face::Selected}) {
        Node& box = toggle.addFace<Node>(state).add<RoundedBox>(Size{CHECK_BOX_SIDE, CHECK_BOX_SIDE}, Palette::FIELD);
        box.at(0, CHECK_ROW_HEIGHT / 2).anchored(Anchor::Left);
        if (state == Face::Selected)
            box.add<Label>("✓", CHECK_BOX_SIDE, Palette::DARK_CINNABAR).at(box.size().center());
    }
}

}  // namespace

InkAlertLayer& InkAlertLayer::showAlert(std::string_view text, Callback onButton, const AlertOptions& options) {
    auto label =
        std::make_unique<Label>(boundedText(text, MOST_CHARACTERS, MOST_LINES), DEFAULT_FONT_SIZE, Palette::PARCHMENT);
    label->wrapped(SMALLEST_CONTENT.width, Align::Center);
    if (label->height() > HIGHEST_TEXT) label->boxed({SCREEN.width - 10 * MARGIN, HIGHEST_TEXT}, Align::Left);
    return showAlert(std::move(label), std::move(onButton), options);
}

InkAlertLayer& InkAlertLayer::showAlert(std::unique_ptr<Node> content, Callback onButton, const AlertOptions& options) {
    return runningScene().add<InkAlertLayer>(std::move(content), std::move(onButton), options);
}

void InkAlertLayer::setDefaultLabels(std::string first, std::string second) {
    defaultLabels() = {std::move(first), std::move(second)};
}

InkAlertLayer::InkAlertLayer(std::unique_ptr<Node> content, Callback callback, const AlertOptions& options)
    : onButton(std::move(callback)) {
    setZOrder(Z_ORDER);
    setModal(true);
    setTouchPriority(ALERT_TOUCH_PRIORITY);
    add<ColorLayer>(SHADE);

    const bool hasCheckBox = !options.checkBoxText.empty();
    const double footer = BUTTON_ROW_HEIGHT + (hasCheckBox ? CHECK_ROW_HEIGHT : 0);
    const Size well{std::max(content->bounds().width, SMALLEST_CONTENT.width) + 2 * MARGIN,
                    std::max(content->bounds().height, SMALLEST_CONTENT.height) + 2 * MARGIN};
    Node& panel =
        add<RoundedBox>(Size{well.width + 2 * MARGIN, footer + well.height + MARGIN}, FRAME).at(SCREEN_CENTER);
    box = panel;
    Node& wash = panel.add<RoundedBox>(well, Palette::INK_WASH).at(MARGIN, footer).anchored(Anchor::BottomLeft);
    wash.addChild(std::move(content)).at(well.center()).anchored(Anchor::Center);
    if (hasCheckBox) addCheckBox(panel, options);

    const auto orDefault = [](const std::string& label, const std::string& usual) {
        return label.empty() ? usual : label;
    };
    const double spread = options.singleButton ? 0 : BUTTON_SIZE.width / 2 + 2 * MARGIN;
    addButton(panel, AlertButton::First, orDefault(options.firstLabel, defaultLabels().first), -spread);
    if (options.singleButton) return;
    addButton(panel, AlertButton::Second, orDefault(options.secondLabel, defaultLabels().second), spread);
}

void InkAlertLayer::addButton(Node& panel, AlertButton which, std::string_view label, double fromMiddle) {
    auto& button = panel.add<Button>([this, which] {
        removeFromParent();
        if (onButton) onButton(which);
    });
    const bool isFirst = which == AlertButton::First;
    button.addFace<RoundedBox>(Face::Normal, BUTTON_SIZE, isFirst ? Palette::SEAL : Palette::PAPER);
    button.addFace<RoundedBox>(Face::Selected, BUTTON_SIZE, HELD);
    button.at(panel.width() / 2 + fromMiddle, BUTTON_ROW_HEIGHT / 2).tagged(static_cast<int>(which));
    button.captioned(label, DEFAULT_FONT_SIZE, isFirst ? Palette::PARCHMENT : Palette::INK);
}

void InkAlertLayer::onEnter() {
    // Keys must not go on reaching a field that the box covers.
    director().clearTextFocus();
    // Tips that come while the question is open, such as the gains of shakes that go on while it asks whether to stop
    // them, stand above the box and leave its question and its buttons to be read. A box that fills the screen leaves
    // them nowhere else to go.
    constexpr double ROOM_FOR_A_TIP = 30;
    if (box && box->screenBounds().top() + ROOM_FOR_A_TIP <= SCREEN.height) {
        InkTipLayer::sharedTip().keepClearOf(*box, InkTipLayer::Side::Above);
    }
}

}  // namespace ink
