#!/usr/bin/env python3
"""The guides lint on a made-up guide and file: the excerpts that it refuses, and those that it lets pass."""

import pathlib
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "lint"))
from check_guides import faults  # noqa: E402

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from cases import LintCases  # noqa: E402

SOURCE = """void ShopLayer::buy() {
    if (!canAfford(price(), "shop.label.noGold")) return;
    sendAndWait<Packet_S2C_Buy>(Packet_C2S_Buy{});
}

void ShopLayer::refresh() {
    list->refresh();
}
"""
FILES = {"src/game/screens/shop/ShopLayer.cpp": SOURCE}


def guide(*lines, named="src/game/screens/shop/ShopLayer.cpp"):
    return "Copy this:\n\n```cpp\n" + "\n".join([f"// {named}", *lines]) + "\n```\n"


REFUSED = [
    # The purse held against the price by hand, where the file asks the shared check.
    (guide("void ShopLayer::buy() {", "    if (g_leadHero.golds < price()) return showTip(\"shop.label.noGold\");"),
     "`if (g_leadHero.golds < price()) return showTip(\"shop.label.noGold\");` is not what"),
    # A line left out of a run.
    (guide("void ShopLayer::buy() {", "    sendAndWait<Packet_S2C_Buy>(Packet_C2S_Buy{});", "}"),
     "`sendAndWait<Packet_S2C_Buy>(Packet_C2S_Buy{});` is not what"),
    # Two functions out of their order.
    (guide("void ShopLayer::refresh() {", "    list->refresh();", "}", "", "void ShopLayer::buy() {"),
     "`void ShopLayer::buy() {` is not what"),
    (guide("void ShopLayer::buy() {", named="src/game/screens/shop/Gone.cpp"), "which is not there"),
]

PASSED = [
    guide(*SOURCE.split("\n")),
    # Runs of the file with what lies between them left out.
    guide("void ShopLayer::buy() {", "", "void ShopLayer::refresh() {", "    list->refresh();"),
    # A block that names no file is an example of its own.
    "```cpp\nvoid ArenaLayer::buy() {\n    if (g_leadHero.golds < price()) return;\n}\n```\n",
]


class Guides(LintCases):
    def test_refuses_an_excerpt_that_is_not_its_files(self):
        self.assertEachRefusedOnce(REFUSED, lambda doc: faults(doc, FILES.get), lambda fault: fault[1])

    def test_lets_the_files_own_lines_pass(self):
        self.assertEachPassed(PASSED, lambda doc: faults(doc, FILES.get))

    def test_points_at_the_line_of_the_guide_where_they_part(self):
        doc = guide("void ShopLayer::buy() {", "    buy();")
        [(line, _)] = faults(doc, FILES.get)
        self.assertEqual(doc.split("\n")[line - 1], "    buy();")


if __name__ == "__main__":
    unittest.main()
