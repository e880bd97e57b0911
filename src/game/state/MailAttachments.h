#pragma once

#include <string_view>
#include <vector>

namespace ink {

inline constexpr std::size_t MAX_SHOWN_ATTACHMENTS = 7;

struct MailAttachment {
    /// An item's model, or the icon of a currency.
    int modelId{};
    int quality{};
    int count{};
    /// The text key of a currency's name; empty for an item.
    std::string_view currencyKey;

    bool operator==(const MailAttachment&) const = default;
};

/// What the mailbox shows of a mail's `reward`: the currencies, then the items. Whatever is malformed is left out.
std::vector<MailAttachment> parseMailReward(std::string_view reward);

}  // namespace ink
