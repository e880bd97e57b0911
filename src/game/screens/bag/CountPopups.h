#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class CountField;
struct ItemConfig;

/// Asks for a number from 1 to a maximum, which typing cannot pass. Confirming gives the number, up to `ceiling`,
/// which may lie above the maximum: a field that was left empty shows 1 then. With 0, confirming only closes it.
class CountPopup : public Dialog {
public:
    using OnCount = std::function<void(int count)>;

protected:
    CountPopup(Size size, int most, int initial, int ceiling, OnCount onCount);

    void submit();

private:
    void setCount(int count);

    int ceiling;
    OnCount onCount;
    Handle<CountField> field;
};

/// How many pieces of a cell to use. The most is what is of use; the player may still use one of the cell when that
/// is none, as a cell of one is used.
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
