#pragma once

#include <optional>

#include "game/protocol/protocol_s2c_estate_visits.h"
#include "game/screens/estate/EstateSlaveryLayer.h"
#include "game/toolkit/PopupPanel.h"

namespace ink {

struct ServantLevelConfig;

/// What one of the servant's buttons offers: her levels, a massage, a dance, or the tease of a visited estate's.
class ServantActionPopup : public PopupPanel {
public:
    using Kind = EstateSlaveryLayer::Kind;

    ServantActionPopup(Kind kind, std::optional<Packet_S2C_VisitResult> shown);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void showLevels();
    /// The lines of one service, over its button.
    void showService(std::string_view textKey, std::initializer_list<std::string> values, std::string_view captionKey,
                     std::function<void()> onTap);
    void massage();
    void dance();
    void tease();
    Button& addButton(std::string_view captionKey, std::function<void()> onTap);

    Kind kind;
    std::optional<Packet_S2C_VisitResult> visit;
    Handle<Button> serviceButton;
};

/// The choice between raising the servant for money and for gold. Only its close button or its choice closes it.
class ServantLevelChoice : public PopupPanel {
public:
    ServantLevelChoice();

protected:
    Claim onTouchBegan(const Touch& touch) override;

private:
    void choose(bool money);
    void raise();

    bool byMoney = true;
    Handle<Node> highlight;
};

/// The servant has risen: an effect, then her new level's picture and words, whose OK opens her screen again.
class ServantRaisedLayer : public ModalScreen {
public:
    ServantRaisedLayer();

private:
    void showResult();
};

/// A table text of the servant's as one line of coloured pieces.
std::unique_ptr<Label> servantLine(std::string_view key, std::initializer_list<std::string> values, double fontSize,
                                   Color plain = Color::WHITE);

}  // namespace ink
