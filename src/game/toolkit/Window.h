#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/Stacking.h"
#include "game/toolkit/Style.h"
#include "platform/engine/Label.h"

/// The frames that screens are built on. This header also brings what nearly every screen uses.
namespace ink {

class InkSingleMenu;
class TabRow;

/// A screen or a page of one. Its questions end with it.
class Screen : public Layer {
protected:
    void confirm(const std::string& question, std::function<void()> onYes, Answers answers = {});
    void confirm(ConfirmChoice& choice, const std::string& question, std::function<void()> onYes, Answers answers = {});
    void confirm(std::unique_ptr<Node> question, std::function<void()> onYes, Answers answers = {});
    void confirm(ConfirmChoice& choice, std::unique_ptr<Node> question, std::function<void()> onYes,
                 Answers answers = {});
};

/// A screen that keeps every touch from what lies under it.
class ModalScreen : public Screen {
public:
    explicit ModalScreen(int z = Z_WINDOW);
    /// What it held goes back to the system with the frame.
    ~ModalScreen() override;
    ModalScreen(const ModalScreen&) = delete;
    ModalScreen& operator=(const ModalScreen&) = delete;

    /// What its close button does.
    virtual void close() { removeFromParent(); }

protected:
    /// Darkens what lies behind it.
    void dimBackground(int opacity = 110);
};

/// A modal panel in the middle of the screen, with a close button at its top right. Content goes on `panel()`.
class Dialog : public ModalScreen {
public:
    static constexpr const char* USUAL_PANEL = "UI/ui_13_237.png";

    explicit Dialog(Size size, const std::string& picture = USUAL_PANEL, int z = Z_WINDOW);

    Node& panel() const { return *background; }
    Button& closeButton() const { return *closer; }

protected:
    /// Whether what lies behind the dialog is darkened.
    enum class Backdrop { Dimmed, AsItIs };
    Dialog(Size size, const std::string& picture, Backdrop backdrop, int z = Z_WINDOW);

    Label& setTitle(std::string_view text, double fontSize = 13, Color color = TEXT_HEADING);
    void setTitlePicture(const std::string& path);
    /// Draws the close button with other faces: the stem that `CloseButton` takes.
    void setCloseButtonArt(std::string_view stem);
    /// "OK" and "Cancel" along the bottom edge. `onOk` does not close the dialog; without one, "OK" does.
    void addOkAndCancel(std::function<void()> onOk = {});

private:
    Handle<Node> background;
    Handle<Button> closer;
};

/// The large frame, with a drawn title and, if it is given names, a row of tabs over a separator. It leaves what lies
/// behind it as it is.
class BaseDialog : public Dialog {
public:
    static constexpr Size FRAME{474, 317.5};
    static constexpr double SEPARATOR_HEIGHT = 3;

    /// The spacing of a row of tabs and the colours of their names, for a window that gives its own.
    struct TabLook {
        /// From the middle of one tab to that of the next.
        double pitch{};
        Color name, chosenName;
    };

    /// `onTab` gets the position of the tapped tab, from 1. An empty title is none.
    explicit BaseDialog(const std::string& titlePicture, const std::vector<std::string>& tabNames = {},
                        const std::function<void(int)>& onTab = {}, std::optional<TabLook> look = {});

    /// Marks a tab as the current one, without calling `onTab`.
    void selectTab(int position);
    /// The height on the panel below which content belongs: under the tab row and its separator.
    static constexpr double contentTop() { return FRAME.height - 46 - SEPARATOR_HEIGHT; }

private:
    void colourTabs(int chosen);

    Handle<TabRow> tabs;
    std::optional<TabLook> look;
};

}  // namespace ink
