#pragma once

#include "game/state/HallOfFameStore.h"
#include "game/toolkit/Window.h"

namespace ink {

class ScrollViewGenerator;

/// The elites of the week as a row of cards, four at a time, between two arrows; the title names the group of the
/// championship that the first card shown belongs to.
class CelebrityPanel : public ModalScreen {
public:
    /// Opens a new panel over the hall of fame, which asks the server again.
    static void open();

    CelebrityPanel();

    Button* backArrow() const { return back.get(); }
    Button* onArrow() const { return on.get(); }
    const Label* title() const { return masterRankingTitle.get(); }
    const ScrollViewGenerator* row() const { return masterRankingScrollView.get(); }
    int cardCount() const { return cards; }

protected:
    void onEnter() override;
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void initCelebrityViews();
    void move(int step);
    void showTitle();

    Handle<ScrollViewGenerator> masterRankingScrollView;
    Handle<Label> masterRankingTitle;
    Handle<Button> back, on;
    int cards = 0;
};

}  // namespace ink
