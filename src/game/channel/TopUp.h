#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/Owner.h"

/// The scratch-card top-up service, which checks a prepaid card and credits its gold to the account.
namespace ink {

struct ScratchCard {
    std::string serial, pin;
    /// The kind of card, as the service names it: "ViettelCard" and the like.
    std::string operation;
};

struct TopUpAnswer {
    enum class Outcome {
        Accepted,
        /// The service's `desc` tells the player why.
        Refused,
        /// No answer, or one that is not the service's.
        Failed,
    };
    Outcome outcome = Outcome::Failed;
    std::string desc;
};

/// A body that is no JSON object with an integer "code" is a failure, never an acceptance.
TopUpAnswer readTopUpAnswer(std::string_view body);

/// Sends the card for the account that is logged in, to the host of the chosen game server, by the scheme of the
/// "topUpScheme" setting. Nothing of it is logged.
void sendScratchCard(Owner& owner, const ScratchCard& card, std::function<void(const TopUpAnswer&)> done);

}  // namespace ink
