#pragma once

#include "platform/engine/Label.h"

namespace ink {

/// The two lines of the recharge screens: the VIP level, the gold that the next one still needs and that level; and
/// the sum paid so far. They follow each recharge by themselves.
class VipProgressLines : public Node {
public:
    /// `withEventNote` adds the payment event's note to the second line.
    VipProgressLines(double width, bool withEventNote);

    /// Rewrites both lines from the role.
    void updateIAPInfo();

private:
    Handle<Label> levelLine, paidLine;
    std::vector<TextRun> levelPieces;
    TextRun paidPiece;
    std::optional<TextRun> eventNote;
};

}  // namespace ink
