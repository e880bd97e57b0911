#pragma once

#include <optional>

#include "game/toolkit/Window.h"

namespace ink {

class InheritPanel;

/// Lets one hero pass experience to another, whom the player chooses from a drop-down.
class InheritLayer : public Dialog {
public:
    static void show(int giverId);

    explicit InheritLayer(int giverId);

    int giverId() const { return fromHeroId; }

private:
    void addGoldOption();
    void showRules(const Node& button);
    void toggleCandidates();
    void chooseReceiver(int heroId);
    void inheritInfoRequest();
    void inheritRequest();

    const int fromHeroId;
    std::optional<int> targetheroid;
    bool isGoldSelected = false;
    Handle<Button> chooser;
    Handle<Node> dropDown;
    Handle<InheritPanel> receiverPanel;
};

}  // namespace ink
