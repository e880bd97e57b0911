#pragma once

#include "game/tables/Edition.h"

namespace ink {

/// The edition whose text table is in force: Chinese until one is loaded.
Edition textEdition();

/// What a server of the edition in force words itself, such as a player's name, for a screen's made-up way in: each
/// edition's servers speak its language alone.
inline const char* asServedInTextEdition(const char* chinese, const char* vietnamese) {
    return textEdition() == Edition::Vietnamese ? vietnamese : chinese;
}

}  // namespace ink
