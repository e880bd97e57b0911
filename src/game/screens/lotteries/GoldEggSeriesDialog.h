#pragma once

#include <functional>

#include "game/toolkit/Window.h"

namespace ink {

class CountField;
class IconLabel;

/// How many eggs a series breaks: up to 99, paid in gold.
class GoldEggSeriesDialog : public Dialog {
public:
    static constexpr int MOST_EGGS = 99;

    /// `onStart` gets a count that the gold pays for; the dialog has closed by then.
    GoldEggSeriesDialog(int price, std::function<void(int count)> onStart);

    int count() const;

private:
    void showCost();
    void start();

    int price;
    std::function<void(int)> onStart;
    Handle<CountField> countBox;
    Handle<IconLabel> cost;
};

}  // namespace ink
