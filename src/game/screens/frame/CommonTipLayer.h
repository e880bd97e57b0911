#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/screens/frame/ItemCard.h"

namespace ink {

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
