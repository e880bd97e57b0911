#!/usr/bin/env python3
"""The lint of the messages that the client handles and the sandbox never sends, on made-up code."""

import pathlib
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "lint"))
from check_sandbox_replies import faults  # noqa: E402

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from cases import LintCases  # noqa: E402

HEADERS = [
    ("src/game/protocol/protocol_base.h",
     "inline constexpr MessageType S_2_C_BASE = 2112;\n"
     "inline constexpr MessageType C_2_S_BASE = 64;\n"),
    ("src/game/protocol/protocol_s2c_shop.h",
     "inline constexpr MessageType S2C_BUY = S_2_C_BASE + 100;\n"
     "inline constexpr MessageType S2C_SOLD = S2C_BUY + 1;\n"
     "inline constexpr MessageType S2C_NEWS = S2C_BUY + 2;\n"
     "struct Packet_S2C_Buy {\n    static constexpr MessageType MESSAGE = S2C_BUY;\n    std::int8_t result{};\n};\n"
     "template <MessageType Type>\nstruct Verdict {\n    static constexpr MessageType MESSAGE = Type;\n};\n"
     "struct Packet_S2C_Sold : Verdict<S2C_SOLD> {};\n"
     "struct Packet_S2C_News {\n    static constexpr MessageType MESSAGE = S2C_NEWS;\n};\n"
     "struct Packet_S2C_ChatMsgData {\n    static constexpr MessageType MESSAGE = 8002;\n};\n"
     "template <typename Broadcast>\n"
     "Packet_S2C_ChatMsgData wrapBroadcast(ChatChannel channel, const Broadcast& broadcast) {\n    return {};\n}\n"),
    # A request of the same type as a reply.
    ("src/game/protocol/protocol_c2s_shop.h",
     "inline constexpr MessageType C2S_LOOK = C_2_S_BASE + 2148;\n"
     "struct Packet_C2S_Look {\n    static constexpr MessageType MESSAGE = C2S_LOOK;\n};\n"),
]

BUY = "void transaction_Buy(const Packet_S2C_Buy& reply) {\n    bookBuy(reply);\n}\n"
NEWS = "void transaction_News(const Packet_S2C_News& news) {\n    post(news);\n}\n"
NEWS_WRAPPED = "void newsBroadcast(const Packet_S2C_News& news, ChatChannel) {\n    transaction_News(news);\n}\n"


def found(client, sandbox, unsent=None):
    return list(faults(HEADERS, [("src/game/transaction/transaction_shop.cpp", client)],
                       [("sandbox/features/shops.cpp", sandbox)], unsent or {}))


# (client, sandbox, what is listed as unsent), and what the refusal says.
REFUSED = [
    ((BUY + "const Handlers handlers{transaction_Buy};", "", None), "message 2212 (Packet_S2C_Buy)"),
    # Named only in a comment, or as the request of the same type.
    ((BUY + "const Handlers handlers{transaction_Buy};", "// session.send(Packet_S2C_Buy{});", None), "message 2212"),
    ((BUY + "const Handlers handlers{transaction_Buy};", "void look(const Packet_C2S_Look&) {}", None),
     "message 2212"),
    # Followed or waited for by a screen, with no handler.
    (("const ReplyListener<Packet_S2C_Buy> bought{[](const auto& reply) { close(); }};", "", None), "message 2212"),
    (("void buy() { sendAndWait<Packet_S2C_Sold>(Packet_C2S_Sell{}); }", "", None), "message 2213 (Packet_S2C_Sold)"),
    (("using Sale = Packet_S2C_Sold;\nvoid buy() { waitFor<Sale>(); }", "", None), "message 2213"),
    # A broadcast that the sandbox sends on its own only, and a notice handled both ways that it only wraps.
    ((NEWS_WRAPPED + "const BroadcastHandlers broadcasts{newsBroadcast};", "session.send(Packet_S2C_News{});", None),
     "broadcast 2214"),
    ((NEWS + NEWS_WRAPPED + "const Handlers handlers{transaction_News};\n"
      "const BroadcastHandlers broadcasts{newsBroadcast};",
      "const Packet_S2C_News news;\nsession.send(wrapBroadcast(ChatChannel::Gang, news));", None), "message 2214"),
    # What stands in the list must be unsent, and handled.
    ((BUY + "const Handlers handlers{transaction_Buy};", "session.send(Packet_S2C_Buy{});", {2212: "never"}),
     "but the sandbox sends it"),
    (("", "", {2212: "never"}), "but the client does not handle it"),
]

PASSED = [
    (BUY + "const Handlers handlers{transaction_Buy};", "session.send(Packet_S2C_Buy{.result = 1});", None),
    (BUY + "const Handlers handlers{transaction_Buy};", "Packet_S2C_Buy reply;\nsession.send(reply);", None),
    (BUY + "const Handlers handlers{transaction_Buy};", "ProtocolPacket none(S2C_BUY);", None),
    ("using Sale = Packet_S2C_Sold;\nvoid buy() { waitFor<Sale>(); }", "session.send(Sale{});", None),
    # Read and let go.
    ("void transaction_Buy(const Packet_S2C_Buy&) {}\nconst Handlers handlers{transaction_Buy};", "", None),
    ("template <typename Reply>\nvoid transaction_Ignored(const Reply&) {}\n"
     "const Handlers handlers{transaction_Ignored<Packet_S2C_Sold>};", "", None),
    (BUY + "const Handlers handlers{transaction_Buy};", "", {2212: "answers a request that the client never sends"}),
    (NEWS + NEWS_WRAPPED + "const Handlers handlers{transaction_News};\n"
     "const BroadcastHandlers broadcasts{newsBroadcast};",
     "session.send(Packet_S2C_News{});\nsession.send(wrapBroadcast(ChatChannel::Gang, Packet_S2C_News{}));", None),
    (NEWS_WRAPPED + "const BroadcastHandlers broadcasts{newsBroadcast};",
     "session.send(wrapBroadcast(ChatChannel::Gang, Packet_S2C_News{}));", None),
]


class SandboxRepliesLint(LintCases):
    def test_refuses_a_handled_message_that_the_sandbox_never_sends(self):
        self.assertEachRefusedOnce(REFUSED, lambda case: found(*case), lambda fault: fault)

    def test_passes_a_message_that_the_sandbox_sends_or_that_needs_no_sender(self):
        self.assertEachPassed(PASSED, lambda case: found(*case))


if __name__ == "__main__":
    unittest.main()
