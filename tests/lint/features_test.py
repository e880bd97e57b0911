#!/usr/bin/env python3
"""The features lint on made-up folders: the rings of includes that it refuses, and the one-way includes it lets pass."""

import pathlib
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "lint"))
from check_features import feature_includes, ring_problems  # noqa: E402


def screens(*includes):
    """Made-up files, one for each "folder/File -> folder" include."""
    files = []
    for include in includes:
        source, used = include.split(" -> ")
        files.append((f"src/game/screens/{source}.cpp", f'#include "game/screens/{used}/Layer.h"\n'))
    return files


def faults(*includes):
    return list(ring_problems(feature_includes(screens(*includes))))


class Features(unittest.TestCase):
    def test_refuses_a_ring_of_three_and_names_the_way_round(self):
        found = faults("login/First -> alliance", "alliance/Task -> city", "city/Main -> login")
        self.assertEqual(len(found), 1, found)
        self.assertIn("the features alliance city login include each other round a ring", found[0])
        self.assertIn("src/game/screens/alliance/Task.cpp -> city, src/game/screens/city/Main.cpp -> login, "
                      "src/game/screens/login/First.cpp -> alliance", found[0])

    def test_refuses_a_pair_and_each_ring_once(self):
        found = faults("bag/A -> chat", "chat/B -> bag", "arena/C -> battle", "battle/D -> boss", "boss/E -> arena",
                       "arena/F -> boss", "city/G -> arena")
        self.assertEqual(len(found), 2, found)
        self.assertIn("the features arena battle boss include each other round a ring", found[0])
        self.assertEqual(found[1], "src/game/screens/bag/A.cpp and src/game/screens/chat/B.cpp: "
                                   "the features bag and chat include each other")

    def test_lets_includes_that_lead_one_way_pass(self):
        self.assertEqual(faults("city/A -> chat", "city/B -> battle", "battle/C -> chat", "tower/D -> battle",
                                "city/E -> tower", "tower/F -> tower"), [])


if __name__ == "__main__":
    unittest.main()
