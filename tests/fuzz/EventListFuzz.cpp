#include "game/state/PaidEventStore.h"
#include "game/state/StatusEventContent.h"
#include "tests/fuzz/FuzzTarget.h"

// Whatever the server's JSON holds, the event list and the events' contents are read without throwing, and what is
// read is whole: every event that the list keeps has its steps by number, and a list is only ever given whole.
INK_FUZZ_TARGET(EventList) {
    using namespace ink;
    const std::optional<ActivityList> list = parseActivityList(input);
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
