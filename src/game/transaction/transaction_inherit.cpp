#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_inherit.h"
#include "game/state/Inheritance.h"
#include "game/toolkit/Messages.h"

namespace ink {
namespace {

void transaction_InheritInfo(const Packet_s2c_InheritInfo& preview) {
    const std::optional<InheritPair> asked = inheritance.previewsAsked.take();
    if (!asked) return;
    inheritance.previewed = asked;
    inheritance.preview = preview;
    inheritPreviewed.emit();
}

// An inheritance goes without a busy indicator, so no wait gives up on it: its success is told whenever it comes.
void transaction_InheritStart(const Packet_s2c_InheritStart& reply) {
    const std::optional<InheritOrder> sent = inheritance.order.take();
    if (!sent || reply.result != InheritResult::Done) return;

    bookInheritance(*sent, reply.use_gold);
    showTip("inherit.tip.success");
}

const Handlers handlers{transaction_InheritInfo, transaction_InheritStart};

// Nothing acts on the status, so it has no handler; it stands in the list of messages all the same, so that its
// layout is checked with the others.
[[maybe_unused]] const MessageKind& statusAnswer = kindOf<Packet_s2c_InheritStatus>();

}  // namespace
}  // namespace ink
