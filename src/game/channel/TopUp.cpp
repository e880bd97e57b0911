#include "game/channel/TopUp.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/channel/ChannelRecord.h"
#include "game/channel/ServiceCall.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"
#include "platform/shell/Settings.h"

namespace ink {

TopUpAnswer readTopUpAnswer(std::string_view body) {
    const auto answer = nlohmann::json::parse(body, nullptr, false);
    if (!answer.is_object()) return {};
    const auto code = answer.find("code");
    if (code == answer.end() || !code->is_number_integer()) return {};
    if (code->get<std::int64_t>() == 0) return {.outcome = TopUpAnswer::Outcome::Accepted};

    const auto desc = answer.find("desc");
    if (desc == answer.end() || !desc->is_string()) return {};
    return {.outcome = TopUpAnswer::Outcome::Refused, .desc = desc->get<std::string>()};
}

void sendScratchCard(Owner& owner, const ScratchCard& card, std::function<void(const TopUpAnswer&)> done) {
    const std::string query = urlQuery({{"cardSerial", card.serial},
                                        {"pinCard", card.pin},
                                        {"target", preferences().getString(pref::LOGIN_ID)},
                                        {"contentProvider", preferences().getString(pref::USER_CHANNEL)},
                                        {"operation", card.operation},
                                        {"comment", g_platform.flag}});
    // The service stands on the host of the chosen game server, which credits the gold to its own roles. The card's
    // serial and PIN are as good as money, so the deployment names the scheme: https where the service offers it.
    const std::string address = fmt::format("{}://{}/addpay/index.php?{}", settings().text("topUpScheme"),
                                            preferences().getString(pref::SER_HOST), query);
    sendToService(owner, serviceGet(address),
                  [done = std::move(done)](const HttpResponse& response) { done(readTopUpAnswer(response.body)); });
}

}  // namespace ink
