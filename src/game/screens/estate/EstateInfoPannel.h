#pragma once

#include <optional>

#include "game/state/EstateStore.h"
#include "game/toolkit/Window.h"

namespace ink {

/// The box that hangs from the top left of the estate's scene, folded to a strip or unfolded: the estate's name and
/// level and the player's own thefts; in the own estate also the level-up, the free draws and the running booth,
/// whose line leads to the estate where it stands.
class EstateInfoPannel : public Screen {
public:
    /// Nothing for the own estate.
    explicit EstateInfoPannel(std::optional<VisitedEstate> shown);

    void reshow(std::optional<VisitedEstate> shown);

protected:
    Claim onTouchBegan(const Touch& touch) override;

private:
    void updateUI();
    void updateFoldUI();
    void updateUnFoldUI();
    void addOwnBooths(Node& parent, double y);
    void addFilchLines(Node& parent, double y);
    void fold(bool unfolded);

    std::optional<VisitedEstate> visit;
    Handle<Node> box;
};

}  // namespace ink
