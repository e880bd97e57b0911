#pragma once

#include <string>
#include <string_view>

namespace ink {

/// Puts the account's credential into the preferences, enciphered under this installation's key. The empty text
/// clears it. The caller flushes.
void storeCredential(std::string_view credential);

/// The stored credential; empty when there is none or it cannot be deciphered.
std::string readCredential();

}  // namespace ink
