#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// What the buttons of a fight's result do.
struct ResultControls {
    std::function<void()> replay, sendReport, shareReport;
    /// Ends the playback and hands back to the screen that asked for the fight.
    std::function<void()> close;
};

/// The frame that the popups after a fight share: a title, a grade, up to two wells and a row of buttons.
class ResultPopup : public ModalScreen {
public:
    enum class Frame { Small, WithItems, Loss };

    ResultPopup(Frame frame, const std::string& titlePicture);

    /// Removes the popup and then calls `onClosed`, once.
    void close() override;

protected:
    static constexpr double USUAL_SLIDE_SECONDS = 0.5;

    void slideIn(double seconds = USUAL_SLIDE_SECONDS, std::function<void()> onArrival = {});
    /// From now on a touch that no button takes closes the popup.
    void closeOnAnyTouch() { closesOnTouch = true; }
    void addCross();
    void addGrade(int estimate);
    void addMoney(int money);
    /// Nothing when none is won.
    void addAntecedent(int antecedent);

    /// Buttons spread along the bottom edge in the order of their adding.
    Button& addMainButton(std::string_view key);
    Button& addButton(std::string_view key, std::function<void()> onTap);
    /// Leaves a button's place empty.
    void skipPlace();
    /// Removes the popup without closing the playback.
    void addReplayButton(std::function<void()> replay);

    /// Puts a node in the middle of a well. Only a frame with items has the lower one.
    template <typename Content, typename... Args>
    Content& fill(Node& well, Args&&... args) {
        return well.add<Content>(std::forward<Args>(args)...).anchored(Anchor::Center).at(well.size().center());
    }

    Claim onTouchBegan(const Touch& touch) override;

    std::function<void()> onClosed;
    Handle<Node> panel, upperWell, lowerWell;

private:
    void buildFrame(Frame frame);
    Button& placeButton(Button& button);

    std::vector<Handle<Button>> buttons;
    bool closesOnTouch = false;
};

}  // namespace ink
