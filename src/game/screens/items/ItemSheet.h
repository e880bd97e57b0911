#pragma once

#include <optional>

#include "game/screens/items/AttrLines.h"
#include "game/state/SuitStones.h"
#include "game/toolkit/ItemIcon.h"

namespace ink {

struct SuitStoneBonus;
struct SuitStoneConfig;

/// The item that a sheet describes.
struct ShownItem {
    const ItemConfig& model;
    int quality{};
    int level{};
    int stoneId = NO_STONE;

    bool hasStone() const { return stoneId != NO_STONE; }
    bool isBook() const { return model.itemType == ItemType::SkillBook; }
    double saleValue() const;
};

ShownItem shownItemOf(const ItemInstance& owned, const ItemConfig& model);

/// The set that an owned item's stone belongs to: that of its wearer, or in the bag the stone alone.
StoneSet stoneSetOf(const ItemInstance& owned);
StoneSet loneStone(int stoneId);

/// The lines of which every item popup is made. They flow downwards from its origin, below a head with the name and
/// the icon; the popup says which ones, and in what order.
class ItemSheet : public Node {
public:
    static constexpr double MARGIN = 7;
    static constexpr double LINE_HEIGHT = 12;
    static constexpr double FONT_SIZE = 9;
    static constexpr double NAME_FONT_SIZE = 11;

    struct StoneSetStyle {
        bool showsCount = false;
        Color activeName = Color::YELLOW;
    };

    ItemSheet(const ShownItem& shown, double width);

    /// The picture behind a sheet, for the whole area of `holder`.
    static Node& addBackground(Node& holder);

    /// Where the lines start from the left edge, and the width to which paragraphs wrap; by default `MARGIN` and
    /// the width between the two margins. Set it before adding lines.
    void setInset(double left, double textWidth);

    // The head

    void addStrip(double height = STRIP_HEIGHT, QualityStrip::White white = QualityStrip::White::Plain);
    static constexpr double STRIP_HEIGHT = 26;
    /// The strip of a head from `addNameOnOneLine`, which keeps clear of the subtitle.
    static constexpr double LOW_STRIP_HEIGHT = 20;
    template <typename Icon, typename... Args>
    QualityFrame& addIcon(const Args&... args) {
        return add<Icon>(args...).anchored(Anchor::TopRight).at(width() - 5, -5).z(1);
    }
    /// `withLevel` adds the strengthening level, unless it is 0. By default the name wraps short of the icon.
    void addName(bool withLevel, std::optional<double> wrapWidth = std::nullopt);
    /// The head of the large panels: the name on one line short of the icon, so that a subtitle fits under it and
    /// the main attribute beside the icon. Add the attributes with `addAttributesAfterCaptions`.
    void addNameOnOneLine(bool withLevel);
    void addSubtitle(const std::string& text, Color color);

    // The flowing lines

    void addLine(const std::string& text, Color color, double fontSize = FONT_SIZE);
    void addSeparator();
    /// Values stand at the right edge.
    void addAttributes(const std::vector<AttrLine>& lines, Color captions, Color values);
    /// The main lines in yellow and the extra ones in cyan, as the large panels have them.
    void addAttributes(const AttrLines& lines);
    /// The same as a panel of an owned item lays them out, under a head from `addNameOnOneLine`: each value right
    /// after its caption, and the main attribute and its growth on two rows of their own beside and under the icon,
    /// kept even when the item lacks them, so that the extra lines always start at `FIRST_EXTRA_LINE`.
    void addAttributesAfterCaptions(const AttrLines& lines);
    /// The middle of the first extra attribute of a large panel, from its top.
    static constexpr double FIRST_EXTRA_LINE = 62;
    /// What a large panel leaves between its description and the need line under it: with the separator, the need
    /// line stands 18 under the row that one more extra line would take, plus the description's height.
    static constexpr double GAP_OVER_NEED_LINE = 13;
    /// The party types that may learn a book.
    void addSchools(const std::string& caption, Color captionColor, Color nameColor);
    void addDescription();
    /// An inlaid stone's set takes the place of the description.
    void addStoneSetOrDescription(StoneSet set, StoneSetStyle style);
    void addRequirement(Color color = Color::WHITE, double fontSize = FONT_SIZE);
    void addPrice();
    /// Both on one line; either may be left out.
    void addRequirementAndPrice(const std::optional<TextRun>& requirement, bool withPrice);
    /// With a separator over it.
    void addPotential(double potential);
    /// The foot of a sheet whose parent has a fixed height: a separator with its middle `separatorUp` over the
    /// parent's bottom edge and, if given, the potential with its middle `potentialUp` over that edge. Lines that
    /// reach lower push the foot down with them.
    void addFooter(double separatorUp, std::optional<double> potential = std::nullopt, double potentialUp = 0);

    /// Leaves a gap, so that what follows starts no higher than this far from the top.
    void skipTo(double distance) { depth = std::max(depth, distance); }
    /// Leaves a gap of this height.
    void skip(double height) { depth += height; }

    // The last step

    /// Gives the parent the size of the sheet, and a background.
    void wrapParent();
    static constexpr double SEPARATOR_HEIGHT = 5;
    /// Shrinks the sheet if the parent, whose size is fixed, is too low for it.
    void fitIntoParent();

protected:
    /// Values end at `valueRight`, and captions get at most `captionRoom`.
    void addAttribute(const AttrLine& line, Color caption, Color value, double captionRoom, double valueRight);
    /// Values start at `valueLeft`, in a column, and end no further right than `valueRight`.
    void addColumnAttribute(const AttrLine& line, Color caption, Color value, double valueLeft, double valueRight);
    double innerWidth() const { return width() - 2 * margin; }
    double bonusLeft() const;

    const ShownItem item;
    /// From the top to the next line.
    double depth;
    double margin = MARGIN;
    double paragraphWidth;
    /// What the sheet leaves under its last line.
    double bottomMargin;
    bool endsWithPotential = false;
    /// The middle of a subtitle, from the top.
    double subtitleMiddle;

private:
    /// The height of the middle of a new line.
    double nextLine();
    void addPotentialLine(double potential);
    Label& addText(const std::string& text, Color color, Point left, double room, double fontSize = FONT_SIZE);
    void addParagraph(const std::string& text, Color color);
    void addCoins(const std::string& picture, Point left);
    /// Where a set bonus's value and state begin, from the left of its name.
    struct BonusColumns {
        double value, status;
    };
    BonusColumns bonusColumns(const SuitStoneConfig& stone, StoneSet set) const;
    void addSetBonus(const SuitStoneBonus& bonus, int stones, StoneSet set, Color activeName, double y,
                     BonusColumns columns);
};

}  // namespace ink
