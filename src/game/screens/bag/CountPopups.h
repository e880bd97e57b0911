#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class CountField;
struct ItemConfig;

/// Asks for a number from 1 to a maximum. With any other, confirming only closes it.
class CountPopup : public Dialog {
public:
    using OnCount = std::function<void(int count)>;

protected:
    CountPopup(Size size, int most, int initial, OnCount onCount);

    void submit();

private:
    void setCount(int count);

    int most;
    OnCount onCount;
    Handle<CountField> field;
};

/// How many pieces of a cell to use.
class UseCountPopup : public CountPopup {
public:
    UseCountPopup(const ItemConfig& item, int pieces, int most, OnCount onCount);
};

/// How many times to exchange three pieces for the better item.
class ExchangePopup : public CountPopup {
public:
    ExchangePopup(const ItemConfig& item, int most, OnCount onCount);
};

}  // namespace ink
