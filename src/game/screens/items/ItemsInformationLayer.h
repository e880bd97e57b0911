#pragma once

#include <functional>
#include <optional>

#include "game/protocol/ItemRecords.h"
#include "game/toolkit/ItemIcon.h"

namespace ink {

/// The tooltip of an item model, which rewards and shops open. It can be dragged, and a touch outside closes it.
class ItemsInformationLayer : public FloatingBox {
public:
    struct Options {
        /// The attributes to show.
        std::optional<AttrList> kAttr;
        /// Without `kAttr`: shows the least that equipment of this quality rolls.
        bool isShowAttr = false;
        /// Runs when a touch has closed the tooltip.
        std::function<void()> callFunc;
    };

    /// Without a quality it has the model's. An unknown model opens nothing.
    static void show(int iItemId, std::optional<int> quality = {});
    static void show(int iItemId, std::optional<int> quality, Options options);

    ItemsInformationLayer(int iItemId, int quality, Options options);

protected:
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    std::function<void()> onClosed;
};

/// An item's icon with its count, which opens the tooltip.
class TooltipItemButton : public ItemButton {
public:
    explicit TooltipItemButton(int modelId, std::optional<int> quality = {}, std::int64_t count = 0);
};

}  // namespace ink
