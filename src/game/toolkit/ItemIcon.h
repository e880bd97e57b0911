#pragma once

#include <optional>
#include <string>

#include "game/tables/xml_items.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/Button.h"

namespace ink {

/// These ids stand for currencies and scores where an item is expected. Each is its own icon's name.
enum CurrencyItem : int {
    ITEM_EXP = 1180001,
    ITEM_GANG_CONTRIBUTION = 1180002,
    ITEM_GOLD = 1180003,
    ITEM_MONEY = 1180004,
    ITEM_PRESTIGE = 1180065,
    ITEM_XIUWEI = 1180136,
    ITEM_ANTECEDENT = 1180534,
    ITEM_CHAMPION_SCORE = 1180578,
    ITEM_PROMOTION_SCORE = 1180579,
};

/// "Equipment/1180004.png": the picture of a currency, or of another icon of that folder, by its id.
std::string currencyPicture(int id);

/// The frame in the colour of a quality that all icons have. It is anchored at its centre.
class QualityFrame : public DynamicSprite {
public:
    static constexpr Size SIZE{40, 40};
    /// A bare one draws no frame of its own: it stands in a frame of the caller's. A backed one draws only the frame
    /// behind the picture, without the one over it, as the skill stones are drawn.
    enum class Framing { Framed, Backed, Bare };

    explicit QualityFrame(int quality, Framing framing = Framing::Framed);

    /// The picture asked for at 36 by 36.
    void addPicture(const std::string& path);
    /// The picture at the size it comes in, as an item's icon by its model shows it.
    void addPictureAsItComes(const std::string& path);
    /// Only qualities from 3 on glow.
    void addGlow();
    void addCardBadge();
    /// The count's bottom right corner sits at `corner`.
    void addCount(std::int64_t count, Color color, Point corner = {37, 2});

private:
    int quality;
};

/// An item by its model, as rewards and shops show it.
class ItemIcon : public QualityFrame {
public:
    enum class Count { OfStacks, Always };

    /// Without a quality it has the model's. A count of 1 is never written.
    explicit ItemIcon(int modelId, std::optional<int> quality = {}, std::int64_t count = 0,
                      Count shown = Count::OfStacks);
};

/// An item that someone owns.
class CommonItemIcon : public QualityFrame {
public:
    CommonItemIcon(int quality, const ItemConfig& item, bool hasStone = false, std::optional<int> number = {});
};

class StoneIcon : public QualityFrame {
public:
    StoneIcon(int quality, const std::string& iconName);
};

/// An item's icon with its count that can be tapped: for its description, unless a callback is given.
class ItemButton : public Button {
public:
    explicit ItemButton(int modelId, std::optional<int> quality = {}, std::int64_t count = 0, Callback onTap = {});
};

/// A shop's good: the model's picture on its quality frames, without a glow, a badge or a count, for a cell that puts
/// marks of its own on it.
class ShopItemButton : public Button {
public:
    /// Without a quality it has the model's.
    ShopItemButton(int modelId, std::optional<int> quality, Callback onTap);
};

/// The coloured strip behind an item's name. Most popups show nothing for quality 0; the few that band every
/// quality draw a white item's in grey.
class QualityStrip : public DynamicSprite {
public:
    enum class White { Plain, Banded };
    explicit QualityStrip(int quality, White white = White::Plain);
};

/// Opens the small description of a model: name, icon, text, level and price, at least `leastHeight` high. Null for
/// an unknown model.
FloatingBox* showItemInfoTip(int modelId, std::optional<int> quality = {}, double leastHeight = 0,
                             QualityStrip::White white = QualityStrip::White::Plain);

}  // namespace ink
