#pragma once

#include "game/screens/items/ItemSheet.h"

namespace ink {

/// How the popups of the bag, of another player's hero and of a link begin: the head, with the main attribute beside
/// the icon, then the extra attributes and a separator. It is as wide as its captions need.
class CompactSheet : public ItemSheet {
public:
    /// The first attribute, when it is a main one, includes what `bonusLevel` adds.
    CompactSheet(const ShownItem& shown, const AttrList& attrs, int bonusLevel);

    QualityFrame& icon() const { return *itemIcon; }
    /// The middle of the free space under the icon.
    Point underIcon() const;

    /// Nothing unless the item is a book.
    void addBookLines();
    /// Red for a user below the item's level.
    void addRequirementFor(int userLevel);
    /// The requirement and the price, each only when it is above 0.
    void addTermsFor(int userLevel);

    /// Gives the parent the height of the family's popups: 12 for each flowing line, the height of the description
    /// or of the stone set, and a fixed `POTENTIAL_TAIL` when the potential ends the sheet, else `PLAIN_TAIL`.
    void wrapParent();
    static constexpr double POTENTIAL_TAIL = 105;
    static constexpr double PLAIN_TAIL = 95;

private:
    /// `baseRows` holds, for each main line, its row beside the icon.
    CompactSheet(const ShownItem& shown, const AttrLines& lines, const std::vector<int>& baseRows);

    Handle<QualityFrame> itemIcon;
};

/// Where the popups of the bag and of a link have their top left corner.
inline constexpr Point COMPACT_POPUP_CORNER{8, SCREEN.height - 8};

}  // namespace ink
