#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/toolkit/Window.h"

namespace ink {

/// A small card that slides in from the right edge and leaves the rest of the screen in use.
class ItemCard : public Node {
public:
    static constexpr Size SIZE{105, 136};

    /// The button runs `action` and then removes the card.
    ItemCard(std::string_view title, std::string_view buttonText, std::function<void()> action);

protected:
    void slideOut();
};

struct ItemTipInfo {
    std::string title;
    std::optional<int> model_id;
    std::string content, clickName;
    std::function<void()> callback;
};

/// The card that offers something to do about an item. It stays until one of its buttons is pressed.
class CommonTipLayer : public ItemCard {
public:
    /// Does nothing while one is shown.
    static void show(const ItemTipInfo& info);

    explicit CommonTipLayer(const ItemTipInfo& info);
};

}  // namespace ink
