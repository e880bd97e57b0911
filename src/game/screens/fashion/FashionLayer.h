#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "game/formulas/Formatting.h"
#include "game/toolkit/Window.h"

namespace ink {

class CountdownLabel;
enum class FashionWear : std::int32_t;

/// The lead hero's costumes: each with its attributes, where it is obtained and how long it is owned, worn or taken
/// off by one button.
class FashionLayer : public Dialog {
public:
    static constexpr Size SIZE{400, 260};
    static constexpr int ENTRIES = 3;

    /// `onClosed` runs when the popup closes.
    static void show(const std::function<void()>& onClosed);

    explicit FashionLayer(std::function<void()> onClosed);

    /// The costume of an entry from 1, or none for the last.
    static std::optional<int> fashionOf(int entry);

    void close() override;

private:
    void select(int entry);
    Countdown selectedTimeLeft() const;
    void act();
    void showAction(FashionWear state);
    void showWornMarks();

    std::function<void()> onClosed;
    std::optional<int> selected;
    std::array<Handle<Node>, ENTRIES> wornMarks;
    Handle<Label> name, source;
    Handle<CountdownLabel> timeLeft;
    std::array<Handle<Label>, 3> attributes;
    Handle<Button> action;
};

}  // namespace ink
