#pragma once

#include "game/tables/Table.h"

namespace ink {

/// The names of the hero kinds: key k names the bit 2^k of a kind mask, and -1 all kinds at once.
extern const IdTable<std::string> g_kPartyTypeName;

}  // namespace ink
