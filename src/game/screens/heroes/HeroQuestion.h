#pragma once

#include "game/toolkit/Messages.h"

namespace ink {

/// "Yes" and "No" for a question whose "don't ask again" counts only together with a yes.
inline Answers yesOrAskAgain(ConfirmChoice& choice) {
    return {commonText("common.label.yes"), commonText("common.label.no"), [&choice] { choice.setAsks(true); }};
}

}  // namespace ink
