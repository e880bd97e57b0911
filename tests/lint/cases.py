"""What every lint test asks of its made-up cases: each refused one is refused once, for its reason; each passed one
is let through."""

import unittest


class LintCases(unittest.TestCase):
    def assertEachRefusedOnce(self, cases, find, reason_of):
        """`cases` holds (code, what the refusal says); `find` lists the refusals of one code."""
        for code, what in cases:
            with self.subTest(code=code):
                found = list(find(code))
                self.assertEqual(len(found), 1, found)
                self.assertIn(what, reason_of(found[0]))

    def assertEachPassed(self, cases, find):
        for code in cases:
            with self.subTest(code=code):
                self.assertEqual(list(find(code)), [])
