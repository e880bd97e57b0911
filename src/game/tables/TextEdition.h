#pragma once

#include "game/tables/Edition.h"

namespace ink {

/// The edition whose text table is in force: Chinese until one is loaded.
Edition textEdition();

}  // namespace ink
