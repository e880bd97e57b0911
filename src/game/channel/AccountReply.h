#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ink {

class Owner;

/// Who keeps the player's account.
enum class AccountType { Maker, Publisher };

/// It decides which service the lists come from.
AccountType storedAccountType();
/// Flushed at once: a run that ends before the next write would otherwise begin the next one asking the other
/// service for its lists.
void storeAccountType(AccountType type);

/// Takes a service's reply, on a later frame and only while the request's owner lives. It gets nothing after a network
/// failure, and a body that cannot be understood is one.
template <typename Reply>
using OnReply = std::function<void(const std::optional<Reply>&)>;

/// A service's verdict on a request.
struct AccountReply {
    bool accepted{};
    /// The service's own code; the two services count differently.
    int status{};
    /// For the player.
    std::string info;
};

/// What to tell the player when a request did not go through; nothing when it did.
std::optional<std::string> failureText(const std::optional<AccountReply>& reply);
/// The words that a service gave for a refusal, or the usual ones when it gave none.
std::string refusalText(const std::string& info);

}  // namespace ink
