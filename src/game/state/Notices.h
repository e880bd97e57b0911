#pragma once

#include <string>

#include "game/tables/Texts.h"
#include "platform/base/Color.h"
#include "platform/base/Signal.h"

namespace ink {

/// A floating tip that a rule wants shown. The toolkit listens.
inline Signal<const std::string&, Color> tipRaised;

inline void raiseTipText(const std::string& text, Color color = Color::YELLOW) {
    tipRaised.emit(text, color);
}

template <typename... Values>
void raiseTip(std::string_view key, const Values&... values) {
    raiseTipText(commonText(key, values...));
}

/// "Gold * 20"
inline void raiseGainTip(const std::string& name, double amount) {
    raiseTipText(name + " * " + formatWhole(amount));
}

}  // namespace ink
