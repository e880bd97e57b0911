#include "game/formulas/PartyTypes.h"

#include <bit>

#include "game/tables/xml_partytypeName.h"

namespace ink {

std::vector<int> getPartyrestrictArray(int mask) {
    if (mask == ALL_PARTY_TYPES) return {ALL_PARTY_TYPES};
    // Unsigned, so that a mask with its top bit set still gives every bit it holds, that one last.
    std::vector<int> bits;
    for (auto rest = static_cast<unsigned>(mask); rest != 0; rest &= rest - 1)
        bits.push_back(static_cast<int>(rest & (~rest + 1)));
    return bits;
}

std::string getPartyNameString(const std::vector<int>& bits) {
    std::string names;
    for (const int bit : bits) {
        const int type = bit == ALL_PARTY_TYPES ? ALL_PARTY_TYPES : std::countr_zero(static_cast<unsigned>(bit));
        if (const std::string* name = g_kPartyTypeName.find(type)) names += " " + *name;
        if (bit == ALL_PARTY_TYPES) break;
    }
    return names;
}

}  // namespace ink
