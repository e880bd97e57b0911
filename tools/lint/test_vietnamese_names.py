"""The Vietnamese names lint on made-up texts: what it refuses, and what it lets through."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_vietnamese_names as lint  # noqa: E402

TERMS = lint.read_terms(
    """
# a comment
攻击 => Công
  not: công kích, tấn công
  except: 不能攻击, pet.label.attack
内功攻击 => Nội công
生命 => Sinh lực
  not: máu
"""
)
NAMES = {"青锋剑": ("item", "Thanh Phong Kiếm"), "柳含烟": ("hero", "Liễu Hàm Yên")}


def faults(chinese, vietnamese, key="made.up.key"):
    return list(lint.naming_problems([("made-up.txt:1", key, chinese, vietnamese)], NAMES, TERMS))


class Terms(unittest.TestCase):
    def test_a_text_is_held_to_the_terms(self):
        cases = [
            # (Chinese, Vietnamese, what the fault says, or None)
            ("攻击+10", "Công +10", None),
            ("攻击+10", "công +10", None),
            ("攻击+10", "Tấn công +10", 'says "tấn công" for 攻击'),
            ("攻击+10", "Công kích +10", 'says "công kích" for 攻击'),
            ("攻击+10", "Sức mạnh +10", '攻击 is "Công"'),
            ("攻击+10", "Côngx +10", '攻击 is "Công"'),
            ("生命上限", "Máu tối đa", 'says "máu" for 生命'),
            # The longer term takes its part of the text: 攻击 in 内功攻击 is the internal attack's.
            ("内功攻击+5", "Nội công +5", None),
            ("内功攻击+5，攻击+3", "Nội công +5, Công +3", None),
            ("内功攻击+5，攻击+3", "Nội công +5, +3", '攻击 is "Công"'),
            # A phrase in which the word is a verb, and a text that goes without it, are spared.
            ("不能攻击此玩家", "Không thể đánh người chơi này", None),
            ("不能攻击此玩家，攻击+3", "Không thể đánh người này, +3", '攻击 is "Công"'),
            ("攻击", "Đánh", None, "pet.label.attack"),
            # No-break spaces count as spaces.
            ("生命+10", "Sinh\u00a0lực +10", None),
            # Names: items and heroes say their own name.
            ("获得青锋剑", "Nhận được Thanh Phong Kiếm", None),
            ("获得青锋剑", "Nhận được kiếm", 'the item 青锋剑 is "Thanh Phong Kiếm"'),
            ("柳含烟", "Yên", 'the hero 柳含烟 is "Liễu Hàm Yên"'),
        ]
        for chinese, vietnamese, expected, *key in cases:
            with self.subTest(chinese=chinese, vietnamese=vietnamese):
                found = faults(chinese, vietnamese, *key)
                if expected is None:
                    self.assertEqual(found, [])
                else:
                    self.assertTrue(any(expected in fault for fault in found), found)

    def test_a_list_line_that_is_no_term_is_refused(self):
        for text in ("  not: máu", "攻击 => Công\n  later: tấn công", "攻击 => Công\n  not:"):
            with self.subTest(text=text), self.assertRaises(ValueError):
                lint.read_terms(text)

    def test_the_game_lists_its_terms(self):
        terms = lint.read_terms(lint.TERMS.read_text(encoding="utf-8"))
        by_chinese = {term.chinese: term for term in terms}
        self.assertEqual(len(by_chinese), len(terms), "a term is listed twice")
        self.assertEqual(by_chinese["攻击"].vietnamese, "Công")
        self.assertIn("tấn công", by_chinese["攻击"].others)


class Players(unittest.TestCase):
    def test_the_scripted_players_names(self):
        cases = [
            ('{"燕归人", "Yến Quy"}', None),
            ('{"燕归人", "YếnQuy"}', "runs its syllables together"),
            ('{9002, "柳含烟", "Yên", 66}', 'the hero 柳含烟 is "Liễu Hàm Yên"'),
            ('{"白小蝶", "Bạch Tiểu Điệp"}, {"白小蝶", "Tiểu Điệp"}', "here and"),
            ('{"叶小舟", "Chu"}, {"江小舟", "Chu"}', 'are both "Chu"'),
            # The halves and one-letter flags that gang names are built from are no players, nor are JSON keys.
            ('{"听雨", "Vũ"}, {"听雨", "Thính Vũ"}, {"青", "Á"}', None),
            ('{"title": "欢迎来到江湖", "content": "…"}, {"title": "新手指引", "content": "…"}', None),
        ]
        for source, expected in cases:
            with self.subTest(source=source):
                found = list(lint.player_problems([("sandbox/MadeUp.cpp", source)], NAMES))
                if expected is None:
                    self.assertEqual(found, [])
                else:
                    self.assertTrue(any(expected in fault for fault in found), found)

    def test_the_sandbox_words_a_text_as_the_tables_do(self):
        tables = {"同心协力，共闯江湖。": "Đồng tâm hiệp lực, cùng xông pha giang hồ.", "听雨": "Thính Vũ"}.get
        cases = [
            ("同心协力，共闯江湖。", "Đồng tâm hiệp lực, cùng xông pha giang hồ.", None),
            ("同心协力，共闯江湖。", "Đồng lòng chung sức, cùng vào giang hồ.", "the tables word"),
            ("听雨", "Vũ", None),
            ("无人知晓的话", "Lời không ai biết", None),
        ]
        for chinese, vietnamese, expected in cases:
            with self.subTest(chinese=chinese, vietnamese=vietnamese):
                found = list(lint.wording_problems([("sandbox/MadeUp.cpp:1", None, chinese, vietnamese)], tables))
                if expected is None:
                    self.assertEqual(found, [])
                else:
                    self.assertTrue(any(expected in fault for fault in found), found)


if __name__ == "__main__":
    unittest.main()
