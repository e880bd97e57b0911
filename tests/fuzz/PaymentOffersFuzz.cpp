#include "game/state/RechargeStore.h"
#include "tests/fuzz/FuzzTarget.h"

// The server's text of the payment event's offers: whatever it holds, reading it throws nothing, and each offer is
// filed under its own package's gold.
INK_FUZZ_TARGET(PaymentOffers) {
    using namespace ink;
    const auto offers = parsePaymentActivity(input);
    if (!offers) return;
    for (const auto& [gold, offer] : offers->rewards) INK_FUZZ_EXPECT(offer.charge_golden == gold);
}
