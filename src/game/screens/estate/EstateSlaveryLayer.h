#pragma once

#include <map>
#include <optional>

#include "game/protocol/protocol_s2c_estate_visits.h"
#include "game/state/Asker.h"
#include "game/state/EstateServant.h"
#include "game/toolkit/PopupPanel.h"

namespace ink {

/// The servant of the own estate, with her level, massage and dance, or of the visited estate whose record is given,
/// who can be teased. What each allows a day follows from the level of the player's own servant.
class EstateSlaveryLayer : public PopupPanel {
public:
    enum class Kind { Level = 1, Massage = 2, Dance = 3, Tease = 4 };
    /// The guide's steps on the own servant: a massage, then a dance.
    static constexpr int GUIDE_MASSAGE = 903, GUIDE_DANCE = 904;

    static void show(const std::optional<Packet_S2C_VisitResult>& visit = std::nullopt);
    /// The scene of the own estate shown now, which a raise of the own servant is asked from: its granting shows there
    /// only. Nobody elsewhere. With it the servant screen open now.
    static ServantRequests::Raise raiseAsker();

    explicit EstateSlaveryLayer(std::optional<Packet_S2C_VisitResult> shown);

    /// Points the guide's massage or dance step at its button, when one of them is the current step.
    void pointAtService();

protected:
    void onEnter() override;

private:
    void addActionButton(Kind kind, double y);
    void showStarAction();

    std::optional<Packet_S2C_VisitResult> visit;
    std::map<Kind, Handle<Button>> actionButtons;
};

}  // namespace ink
