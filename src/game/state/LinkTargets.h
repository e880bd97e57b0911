#pragma once

#include <optional>
#include <string>

#include "game/state/ChatMarkup.h"
#include "game/state/ReportRequest.h"

/// Reads the targets that `ChatMarkup.h` writes. They come from other players: every reader gives nothing for a target
/// that lacks a field or holds nonsense.
namespace ink {

enum class LinkType {
    Item = 3,
    Merchant = 4,
    Report = 5,
    GangApplication = 6,
    DriftTeam = 11,
    InstanceTeam = 16,
    Address = 18,
    Name = 101,
};

struct LinkedName {
    std::string name;
    int quality{};
};

/// The target of a link in a chat line.
struct ChatLink {
    static std::optional<ChatLink> parse(std::string_view href);

    /// What follows `marker`, up to the next comma: `field("teamId||")`.
    std::optional<std::string_view> field(std::string_view marker) const;
    /// The digits that follow `marker`.
    std::optional<int> number(std::string_view marker) const;
    /// One of the numbers, counted from 0, that lie between commas after the type and its separator.
    std::optional<int> listedNumber(std::size_t index) const;

    std::optional<LinkedItem> item() const;
    std::optional<LinkedName> name() const;
    std::optional<ReportID> report() const;
    /// An http or https address.
    std::optional<std::string> address() const;

    LinkType type{};
    /// All that follows the type.
    std::string payload;
};

/// The fight that a link in a mail replays.
std::optional<ReportRequest> reportOfMailLink(std::string_view href);

}  // namespace ink
