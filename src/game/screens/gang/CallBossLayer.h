#pragma once

#include <map>
#include <optional>

#include "game/state/GangBoss.h"
#include "game/toolkit/Window.h"

namespace ink {

class Button;
class Label;
class ScrollView;

/// The panel on which a gang calls a boss. It opens when the reply to the boss info request arrives.
struct GangBossLayer {
    /// Asks for the bosses' scores and shows the busy indicator until the reply opens the panel.
    static void awaitInfo();
};

/// On the gang station, members raise the score of a boss by contributing money or gold, and a senior member calls
/// a boss whose score is full.
class CallBossLayer : public ModalScreen {
public:
    /// The head of a boss, by its id; 0 for a boss without one.
    static int bossHead(int bossId);

    CallBossLayer();
    ~CallBossLayer() override;

    /// The boss chosen, from 1 in the order of the bosses; nothing while none is shown.
    std::optional<int> currentIndex() const { return chosen; }
    void selectBossItem(int index);

private:
    struct BossRow {
        Handle<Node> row, background;
        Handle<Label> score;
        Handle<Node> fullEffect;
    };

    void addRow(int index, const GangBossScore& boss, const CallableBoss& rules, double y);
    void refresh();
    void refreshRow(int index);
    const CallableBoss* rulesOf(int index) const;
    void callBoss();
    void contributeGold();

    std::vector<CallableBoss> bosses;
    std::optional<int> chosen;
    std::map<int, BossRow> rows;
    Handle<ScrollView> list;
    Handle<Node> portrait;
    Handle<Label> costText, timesText;
    Handle<Button> callButton, moneyButton, goldButton;
};

}  // namespace ink
