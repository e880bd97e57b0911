#pragma once

#include "game/state/ConfirmChoice.h"
#include "game/toolkit/Messages.h"

namespace ink {

/// For a confirmation that is answered with "yes" and "no".
inline Answers yesOrNo(std::function<void()> onNo = {}) {
    return {commonText("common.label.yes"), commonText("common.label.no"), std::move(onNo)};
}

/// The same for a question whose "don't ask again" counts only together with a yes.
inline Answers yesOrAskAgain(ConfirmChoice& choice) {
    return yesOrNo([&choice] { choice.setAsks(true); });
}

}  // namespace ink
