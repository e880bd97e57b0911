#pragma once

#include <string>
#include <vector>

namespace ink {

/// The restriction that admits every party type.
inline constexpr int ALL_PARTY_TYPES = -1;

/// The set bits of a restriction, ascending, each as its value; `ALL_PARTY_TYPES` stands alone.
std::vector<int> getPartyrestrictArray(int mask);

/// The names of those bits, each after a blank.
std::string getPartyNameString(const std::vector<int>& bits);

}  // namespace ink
