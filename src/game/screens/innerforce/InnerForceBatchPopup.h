#pragma once

#include "game/protocol/protocol_c2s_innerforce.h"
#include "game/toolkit/Window.h"

namespace ink {

class CountField;
class InkSingleMenu;

/// Many practices at once, with pills or with gold. It stays open after a practice, until its close button.
class InnerForceBatchPopup : public Dialog {
public:
    /// Opens it over the running scene; at its guide step, the guide goes on there.
    static void show();

    InnerForceBatchPopup();

    void close() override;

private:
    void choose(PracticeKind kind);
    /// The most of the chosen kind that can be practised now.
    int most() const;
    /// An empty box becomes 1, or 0 when nothing can be practised.
    void normalise();
    void showCost();
    void afterPractice();
    void takeMost();
    void practise();

    PracticeKind practiceType = PracticeKind::Pills;
    Handle<CountField> countBox;
    Handle<Label> cost;
};

}  // namespace ink
