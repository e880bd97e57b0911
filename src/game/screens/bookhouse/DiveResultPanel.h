#pragma once

#include <map>

#include "game/protocol/BookHouseRecords.h"
#include "game/toolkit/Window.h"

namespace ink {

class PictureNumber;

/// What a dive gathered, over the dive when it ends. If it gathered anything, lots can set a multiplier on it; the
/// close button and OK settle the resources and close the dive.
class DiveResultPanel : public Dialog {
public:
    static constexpr Size SIZE{300, 190};

    static void show(int houseId);

    explicit DiveResultPanel(int houseId);

    const int houseId;

    /// Removes the panel, settles the gains and closes the dive.
    void close() override;

    double multiplier() const;
    bool offersLots() const { return static_cast<bool>(lots); }
    Node& lotButton(BookHouseLotKind kind) const;
    const Node& menu() const { return *lots; }
    const Node& okButton() const { return *ok; }
    /// The count shown for a kind, empty for a kind not shown.
    std::string shownCount(int kind) const;

private:
    void lotpotCallback(BookHouseLotKind kind);
    void lotAction(BookHouseLotKind kind);
    void showLotResult(std::optional<double> drawn, int drawType);
    void showMenu(bool shown);
    void updateMultiAndResLabel();

    /// Gathered counts by kind, in the order shown.
    std::map<int, int> gains;
    std::map<int, Handle<Label>> countLabels;
    Handle<Node> lots, multiplierRow, ok;
    Handle<PictureNumber> multiplierDigits;
};

}  // namespace ink
