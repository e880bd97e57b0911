#include "game/toolkit/Window.h"

#include <utility>

#include "game/toolkit/TabRow.h"
#include "platform/base/Memory.h"
#include "platform/shell/InkTipLayer.h"

namespace ink {

void Screen::confirm(const std::string& question, std::function<void()> onYes, Answers answers) {
    ink::confirm(*this, question, std::move(onYes), std::move(answers));
}

void Screen::confirm(ConfirmChoice& choice, const std::string& question, std::function<void()> onYes, Answers answers) {
    ink::confirm(*this, choice, question, std::move(onYes), std::move(answers));
}

void Screen::confirm(std::unique_ptr<Node> question, std::function<void()> onYes, Answers answers) {
    ink::confirm(*this, std::move(question), std::move(onYes), std::move(answers));
}

void Screen::confirm(ConfirmChoice& choice, std::unique_ptr<Node> question, std::function<void()> onYes,
                     Answers answers) {
    ink::confirm(*this, choice, std::move(question), std::move(onYes), std::move(answers));
}

ModalScreen::ModalScreen(int z) {
    setZOrder(z);
    setTouchPriority(TOUCH_WINDOW);
    setModal(true);
}

ModalScreen::~ModalScreen() {
    giveBackFreedPagesSoon();
}

void ModalScreen::dimBackground(int opacity) {
    add<ColorLayer>(Color::BLACK.withAlpha(opacity)).z(-1);
}

Dialog::Dialog(Size size, const std::string& picture, int z) : Dialog(size, picture, Backdrop::Dimmed, z) {}

Dialog::Dialog(Size size, const std::string& picture, Backdrop backdrop, int z) : ModalScreen(z) {
    if (backdrop == Backdrop::Dimmed) dimBackground();
    background = add<DynamicScale9Sprite>(picture, size).at(SCREEN_CENTER);
    const bool isLarge = size.width >= BaseDialog::FRAME.width;
    setCloseButtonArt(isLarge ? CloseButton::WINDOW : CloseButton::PANEL);
}

void Dialog::setCloseButtonArt(std::string_view stem) {
    if (closer) closer->removeFromParent();
    // The close button's top-right corner on the frame's right edge, 2 units below its top.
    closer = panel()
                 .add<CloseButton>([this] { close(); }, stem)
                 .anchored(Anchor::TopRight)
                 .at(panel().width(), panel().height() - 2)
                 .z(1);
}

Label& Dialog::setTitle(std::string_view text, double fontSize, Color color) {
    const Size size = panel().size();
    // Centred 10 units below the frame's top edge.
    Label& title =
        panel().add<Label>(text, fontSize, color).at(size.width / 2, size.height - 10).fitted(size.width - 64);
    // A tip raised while the dialog is open stands above its title, clear of the title and of what lies under it.
    InkTipLayer::sharedTip().keepClearOf(title, InkTipLayer::Side::Above);
    return title;
}

void Dialog::setTitlePicture(const std::string& path) {
    panel().add<DynamicSprite>(path).anchored(Anchor::Top).at(panel().width() / 2, panel().height() - 3);
}

void Dialog::addOkAndCancel(std::function<void()> onOk) {
    // The buttons keep their picture's size and stand 3 units above the bottom edge.
    constexpr Size BUTTON{70, 26};
    constexpr double BOTTOM_GAP = 3;
    const ButtonArt art{"UI/ui_7_9_1.png", "UI/ui_7_9_2.png", "UI/ui_7_9_2.png"};
    const auto leave = [this] { close(); };
    const double quarter = panel().width() / 4;
    const double y = BOTTOM_GAP + BUTTON.height / 2;
    if (!onOk) onOk = leave;
    panel().add<TextButton>(art, commonText("common.label.ok"), std::move(onOk), BUTTON).at(quarter, y);
    panel().add<TextButton>(art, commonText("common.label.cancel"), leave, BUTTON).at(3 * quarter, y);
}

BaseDialog::BaseDialog(const std::string& titlePicture, const std::vector<std::string>& tabNames,
                       const std::function<void(int)>& onTab, std::optional<TabLook> look)
    : Dialog(FRAME, "UI/ui_13_14.png", Backdrop::AsItIs), look(look) {
    if (!titlePicture.empty()) setTitlePicture(titlePicture);
    // The large frame's close button hangs from its very corner. It closes its own dialog: a dialog takes every touch,
    // so only the topmost one's button can be tapped, and that is the dialog opened last.
    closeButton().at(FRAME.width, FRAME.height - 3);
    // Lower than the tab picture, so that the row keeps clear of the title above it.
    constexpr Size TAB{TabButton::USUAL_SIZE.width, 21};
    constexpr double TAB_FONT = 12;
    constexpr double ROW_BOTTOM = FRAME.height - 45;
    const double pitch = look ? look->pitch : TAB.width;
    tabs = panel().add<TabRow>(TAB, pitch).at(20 + TAB.width / 2, ROW_BOTTOM + TAB.height / 2);
    if (tabNames.empty()) return;

    int position = 0;
    for (const std::string& name : tabNames) {
        ++position;
        Button& tab = tabs->addTab(name, [this, onTab, position] {
            colourTabs(position);
            onTab(position);
        });
        tab.tagged(position);
        tab.caption().setFontSize(TAB_FONT);
        // A disabled tab looks chosen, so a window may stand its shown tab disabled.
        tab.addFace<DynamicScale9Sprite>(Face::Disabled, "UI/ui_7_11_2.png", TAB);
    }
    colourTabs(0);
    panel().add<DynamicSprite>("UI/ui_13_15.png").anchored(Anchor::TopLeft).at(1.5, ROW_BOTTOM);
}

void BaseDialog::selectTab(int position) {
    for (const Button* tab : tabs->items()) {
        if (tab->tag() == position) tabs->singleSelectItem(*tab);
    }
    colourTabs(position);
}

void BaseDialog::colourTabs(int chosen) {
    if (!look) return;
    for (Button* tab : tabs->items()) tab->caption().setColor(tab->tag() == chosen ? look->chosenName : look->name);
}

}  // namespace ink
