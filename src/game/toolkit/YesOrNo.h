#pragma once

#include "game/toolkit/Messages.h"

namespace ink {

/// For a confirmation that is answered with "yes" and "no".
inline Answers yesOrNo(std::function<void()> onNo = {}) {
    return {commonText("common.label.yes"), commonText("common.label.no"), std::move(onNo)};
}

}  // namespace ink
