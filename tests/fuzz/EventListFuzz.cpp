#include <nlohmann/json.hpp>

#include "game/state/PaidEventStore.h"
#include "game/state/StatusEventContent.h"
#include "tests/fuzz/FuzzTarget.h"

// Whatever the server's JSON holds, the event list and the events' contents are read without throwing, and what is
// read is whole: every event that the list keeps has its steps by number, and a list is only ever given whole. A list
// is read exactly when the text is a JSON object, and the same however its chunks cut it.
INK_FUZZ_TARGET(EventList) {
    using namespace ink;
    const std::optional<ActivityList> list = parseActivityList(input);
    // The JSON library takes a zero byte for the end of its text, and would judge only what goes before it; a JSON text
    // has no place for one, outside a string or in it.
    const bool isObject = input.find('\0') == std::string_view::npos && nlohmann::json::accept(input) &&
                          nlohmann::json::parse(input).is_object();
    // The only object the list refuses is one that a byte-order mark begins.
    INK_FUZZ_EXPECT(list.has_value() == (isObject && !input.starts_with("\xEF\xBB\xBF")));
    ActivityListReading reading;
    constexpr std::size_t PIECE = 3;
    for (std::size_t offset = 0; offset == 0 || offset < input.size(); offset += PIECE) {
        const std::string_view piece = input.substr(offset, PIECE);
        reading.take({.is_end = offset + piece.size() == input.size(), .offset = static_cast<std::int32_t>(offset)},
                     piece);
    }
    const std::optional<ActivityList> cut = reading.finish();
    INK_FUZZ_EXPECT(cut.has_value() == list.has_value());
    INK_FUZZ_EXPECT(!cut || cut->size() == list->size());
    if (list) {
        for (const auto& [key, event] : *list) {
            INK_FUZZ_EXPECT(!event.content.empty() || !event.hasClaimableStep());
            for (const auto& [step, content] : event.content) INK_FUZZ_EXPECT(content.items.size() < input.size() + 1);
        }
    }
    if (const std::optional<EventContent> content = parseEventContent(DAY_CONSUMPTION_ACTIVITY, input)) {
        INK_FUZZ_EXPECT(content->json == input);
        for (const ConsumeTier& tier : consumeTiers(*content)) INK_FUZZ_EXPECT(tier.items.size() < input.size() + 1);
        accumulatedRows(*content);
        exchangeOffers(*content);
    }
}
