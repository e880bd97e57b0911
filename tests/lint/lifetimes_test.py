#!/usr/bin/env python3
"""The lifetime lint on made-up code: a screen that fills or empties a store as it opens or goes, by itself, in the
builder of its scene or through a function of state/."""

import pathlib
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "lint"))
from check_lifetimes import opening_writes, store_writes, writers  # noqa: E402

STATE = """
void leaveLobby() {
    send(Packet_C2S_Leave{});
    lobbyList.reset();
}

void leaveAll() {
    leaveLobby();
}

void askForLobby() {
    send(Packet_C2S_Lobby{});
}
"""

REFUSED = [
    ("void LobbyLayer::onExit() {\n    leaveLobby();\n}", "lobbyList", "leaveLobby"),
    ("LobbyLayer::~LobbyLayer() {\n    leaveAll();\n}", "lobbyList", "leaveAll"),
    ("void LobbyLayer::show() {\n    runAppScene([](Scene& scene) {\n        visit.emplace();\n"
     "        scene.add<LobbyLayer>();\n    });\n}", "visit", None),
    ("LobbyLayer::LobbyLayer() {\n    visit->floor = 3;\n}", "visit", None),
    ("LobbyLayer::LobbyLayer() : Dialog({320, 220}) {\n    leaveAll();\n}", "lobbyList", "leaveAll"),
]

PASSED = [
    # A request asks; the handler of its answer books it.
    "void LobbyLayer::onEnter() {\n    askForLobby();\n}",
    # What a callback writes later is another rule's.
    "LobbyLayer::LobbyLayer() {\n    onTap = [] { leaveLobby(); };\n}",
    "void LobbyLayer::leave() {\n    leaveLobby();\n}",
    "void LobbyLayer::show() {\n    runAppScene([](Scene& scene) { scene.add<LobbyLayer>(); });\n}",
    # A builder and a hook that only send, the store written by the tap that opened them.
    "void LobbyLayer::show() {\n    leaveLobby();\n    runAppScene([](Scene& scene) {\n"
    "        scene.add<LobbyLayer>();\n        askForLobby();\n    });\n}",
    "void LobbyLayer::onExit() {\n    send(Packet_C2S_Leave{});\n}",
]


class Lifetimes(unittest.TestCase):
    def setUp(self):
        self.write = store_writes({"lobbyList", "visit"})
        self.written = writers([("src/game/state/LobbyStore.cpp", STATE)], self.write)

    def test_finds_the_functions_of_state_that_write_a_store(self):
        self.assertEqual(self.written, {"leaveLobby": "lobbyList", "leaveAll": "lobbyList"})

    def test_refuses_a_store_written_as_a_screen_opens_or_goes(self):
        for code, store, through in REFUSED:
            with self.subTest(code=code):
                found = [(store, how) for _, store, how in opening_writes(code, self.write, self.written)]
                self.assertEqual(found, [(store, through)])

    def test_lets_a_request_and_a_later_callback_pass(self):
        for code in PASSED:
            with self.subTest(code=code):
                self.assertEqual(list(opening_writes(code, self.write, self.written)), [])


if __name__ == "__main__":
    unittest.main()
