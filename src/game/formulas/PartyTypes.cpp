#include "game/formulas/PartyTypes.h"

#include <bit>

#include "game/tables/xml_partytypeName.h"

namespace ink {

std::vector<int> getPartyrestrictArray(int mask) {
    if (mask == ALL_PARTY_TYPES) return {ALL_PARTY_TYPES};
    std::vector<int> bits;
    for (int rest = mask; rest > 0; rest &= rest - 1) bits.push_back(rest & -rest);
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
