#pragma once

#include <string>

#include "game/protocol/InstanceRecords.h"
#include "game/screens/instances/InstanceWidgets.h"
#include "platform/engine/ScrollView.h"

namespace ink {

/// The finished runs of a hang-up, numbered from 1, each with what it has won.
class HangUpRunList : public ScrollView {
public:
    static constexpr Size SIZE{273, 226};

    /// Without `showsExp`, a row tells only the money and the items. `rowPlate` is the picture under each row.
    explicit HangUpRunList(bool showsExp = true, std::string rowPlate = USUAL_ROW_PLATE);

    void append(const std::vector<HangUpRewardRound>& runs);
    void clear();

private:
    void fitContent();

    /// Hangs from the content's top, so that the rows keep their places as it grows.
    Handle<Node> rows;
    int count = 0;
    bool showsExp;
    std::string rowPlate;
};

}  // namespace ink
