#!/usr/bin/env python3
"""The join lint on made-up code: what it refuses, and what it lets pass."""

import pathlib
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "lint"))
from check_joins import faults, joins  # noqa: E402

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from cases import LintCases  # noqa: E402

REFUSED = [
    ('showTipText(commonText("a") + skill->name);', "onto what follows it"),
    ('showTipText(skill->name + commonText("a"));', "onto what stands before it"),
    ('tip += commonText("a", 3);', "onto what stands before it"),
    ('label(commonText("hunt.label.num") + ":");', "onto what follows it"),
    ('Markup line = ChatNameLink(name, 2) + markupText("b");', "glues markupText"),
    ('auto x = (cond ? a : b) +\n    numberedText("c.", 2);', "glues numberedText"),
    ('showTipText(fmt::format("{}+{}", commonText("tower.atk.add"), 3));', "fmt::format"),
    ('row(fmt::format("[{}]", joinWords({commonText("a")})));', "fmt::format"),
]

PASSED = [
    'showTipText(joinWords({commonText("a"), skill->name}));',
    'commonText(std::string(stem) + std::to_string(number));',
    'commonText(fmt::format("champion.number.turn{}", index + 1));',
    'add<TextButton>(commonText("a"), onTap).at(37 + place * 67, 20);',
    'const std::string s = "commonText(\\"a\\") + x";  // commonText("b") + y',
    '/* fmt::format("{}", commonText("a")) */ int n = i++;',
    'label(R"(commonText("a") + ":")");',
]


class Joins(LintCases):
    def test_refuses_a_looked_up_text_glued_or_formatted(self):
        self.assertEachRefusedOnce(REFUSED, joins, lambda fault: fault[1])

    def test_lets_keys_arithmetic_literals_and_comments_pass(self):
        self.assertEachPassed(PASSED, joins)

    def test_names_the_file_and_line_and_spares_the_rule_itself(self):
        code = 'int a;\nshowTipText(commonText("a") + "!");\n'
        self.assertEqual([fault.split(": ")[0] for fault in faults([("src/game/x/Y.cpp", code)])],
                         ["src/game/x/Y.cpp:2"])
        self.assertEqual(list(faults([("src/game/formulas/WordSpacing.cpp", code)])), [])


if __name__ == "__main__":
    unittest.main()
