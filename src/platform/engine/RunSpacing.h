#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Label.h"

namespace ink {

/// How the language in force joins the runs of a label: it may want a space where two words meet, or none before a
/// stop. Runs meet as they stand while none is set.
void setRunSpacing(std::function<void(std::vector<TextRun>&)> spacing);

}  // namespace ink
