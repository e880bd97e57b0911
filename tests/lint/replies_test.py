#!/usr/bin/env python3
"""The replies lint on made-up code: the listeners that it refuses, and those that it lets pass."""

import pathlib
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "lint"))
from check_replies import faults, indicator_faults  # noqa: E402

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from cases import LintCases  # noqa: E402

REFUSED = [
    # A notice's fields that repaint a figure, with no store behind them.
    ("const ReplyListener<Packet_S2C_Pet> pet{[](const Packet_S2C_Pet& notice) {\n"
     "    InkHero::resetPetSuit(notice.role_id, notice.pet_id);\n}};", "reads `notice.role_id` with no result code"),
    # Handed to a function of the file that reads the notice.
    ("void follow(const Packet_S2C_Round& news) { InkHero::setRound(news.name); }\n"
     "const ReplyListener<Packet_S2C_Round> round{follow};", "reads `news.name`"),
    ("const ReplyListener<Packet_S2C_Round> round{transaction_Round};", "which this file does not define"),
    ("const ReplyListener<Packet_S2C_Round> round{[](const Packet_S2C_Round& news) { keep(news); }};",
     "hands `news` on whole"),
    # A screen's own listener reads the result code alone.
    ("s2c_dispatch_all.listen<Packet_S2C_Buy>(*this, [this](const Packet_S2C_Buy& reply) { show(reply.count); });",
     "reads `reply.count`"),
]

PASSED = [
    # Opens a screen once the result says so, with what the screen needs.
    "const ReplyListener<Packet_S2C_Join> joined{[](const Packet_S2C_Join& reply) {\n"
    "    if (reply.result == 0 && reply.snapshot) CityWarLayer::show(*reply.snapshot);\n}};",
    # The last page of a paged reply.
    "const ReplyListener<Packet_S2C_Roles> listed{[](const Packet_S2C_Roles& page) {\n"
    "    if (page.header.isLast()) MultiRoleLayer::show();\n}};",
    # Reads nothing of the reply.
    "const ReplyListener<Packet_S2C_Shake> opens{[](const Packet_S2C_Shake&) { ShakeLayer::show(); }};",
    # Handed to a function of the file, and a template of one, that test the result.
    "void FCMAuthLayer::showAuthResult(const Packet_S2C_Auth& reply) {\n    if (reply.result != 0) return;\n}\n"
    "const ReplyListener<Packet_S2C_Auth> authenticated{FCMAuthLayer::showAuthResult};",
    "template <typename Reply>\nvoid endPopup(const Reply& reply) {\n    if (reply.result == 1) close();\n}\n"
    "const ReplyListener<Packet_S2C_War> claimed{endPopup<Packet_S2C_War>};",
    "s2c_dispatch_all.listen<Packet_S2C_Buy>(*this, [this](const Packet_S2C_Buy& reply) { if (reply.result) close(); });",
    # A comment counts for nothing.
    "// const ReplyListener<Packet_S2C_Pet> pet{[](const Packet_S2C_Pet& notice) { show(notice.pet_id); }};",
]


BUSY_REFUSED = [
    ("src/game/transaction/transaction_a.cpp", "    if (done) ProgressHUD::close();", "`ProgressHUD::close`"),
    ("src/game/transaction/transaction_a.cpp", "    sendAndWait<Packet_S2C_Info>(Packet_C2S_Query{});", "`sendAndWait`"),
    ("src/game/screens/a/ALayer.cpp", "    if (requestEquip(equip)) ProgressHUD::show(SLOT_TIMEOUT);", "by hand"),
    ("src/game/screens/a/ALayer.cpp", "    void arrive() {\n        ProgressHUD::closeQuietly();", "by hand"),
    # A tip put off until the screen that it waits for is up.
    ("src/game/transaction/transaction_a.cpp", "    runFunctionAfeterDelay([] { showTip(\"a.gone\"); }, 0.2);",
     "puts something off (`runFunctionAfeterDelay`)"),
    ("src/game/transaction/transaction_a.cpp", "    scheduler().after(Owner::forever(), 1, [] { showTip(\"a\"); });",
     "puts something off (`after`)"),
    # A screen's own timer for a reply that may never come.
    ("src/game/screens/a/ALayer.cpp", "    demotionTimeout = after(REPLY_TIMEOUT, [this] { allow(); });",
     "a reply timer of its own"),
    ("src/game/screens/a/ALayer.cpp", "    wait = scheduler().after(*this, REPLY_TIMEOUT, [this] { allow(); });",
     "a reply timer of its own"),
]

BUSY_PASSED = [
    ("src/game/transaction/transaction_a.cpp", "    send(Packet_C2S_Query{});  // ProgressHUD::close();"),
    ("src/game/screens/a/ALayer.cpp", "    if (requestEquip(equip)) waitFor<Packet_S2C_Equip>({.timeout = SLOT_TIMEOUT});"),
    ("src/game/screens/a/ALayer.cpp", "    if (ProgressHUD::isOpen()) return;"),
    ("src/game/screens/a/ALayer.cpp", "    const ProgressHUD::Hold walk = busyUntilReleased({.timeout = WALK_WAIT});"),
    ("src/game/screens/start/RecommendingStart.cpp", "    ProgressHUD::closeQuietly();"),
    ("src/game/screens/a/ALayer.cpp", "    if (askEquip(id)) awaitReply<Packet_S2C_Equip>(*this, [this] { allow(); });"),
    ("src/game/screens/a/ALayer.cpp", "    if (!pending.begin(id, REPLY_TIMEOUT)) return;"),
    # A reply's own time stamp is no delay.
    ("src/game/transaction/transaction_a.cpp", "    arena.info.next_after = reply.after_seconds;"),
]


class Replies(LintCases):
    def test_keeps_the_busy_indicator_where_its_request_was_sent(self):
        # A case is a file and its code.
        self.assertEachRefusedOnce([((path, code), what) for path, code, what in BUSY_REFUSED],
                                   lambda case: indicator_faults(*case), lambda fault: fault[1])
        self.assertEachPassed(BUSY_PASSED, lambda case: indicator_faults(*case))

    def test_refuses_a_listener_that_reads_more_than_its_result(self):
        self.assertEachRefusedOnce(REFUSED, faults, lambda fault: fault[2])

    def test_lets_a_listener_of_the_result_pass(self):
        self.assertEachPassed(PASSED, faults)


if __name__ == "__main__":
    unittest.main()
