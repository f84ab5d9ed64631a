#!/usr/bin/env python3
"""The manifest check against near misses of the program's own manifest: each
is ignored by the Windows loader without a word, so the check must name it."""
import re
import unittest
from pathlib import Path

import check_manifest

MANIFEST = (Path(__file__).resolve().parents[2] / "src/forms/Vantrel.manifest").read_text(encoding="utf-8")
LONG_PATHS = '<longPathAware xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">true</longPathAware>'
DEPENDENCY = re.search(r"\s*<dependency>.*?</dependency>", MANIFEST, re.DOTALL).group(0)


def replaced(text, replacement):
    return lambda manifest: manifest.replace(text, replacement, 1)


# (what, how the manifest is changed, part of the problem reported)
NEAR_MISSES = [
    ("the old controls", replaced('version="6.0.0.0"', 'version="5.82.0.0"'), "Common Controls 6"),
    ("another signer", replaced("6595b64144ccf1df", "6595b64144ccf1de"), "Common Controls 6"),
    ("one processor only", replaced('processorArchitecture="*" publicKeyToken',
                                    'processorArchitecture="x86" publicKeyToken'), "Common Controls 6"),
    ("no dependency", replaced(DEPENDENCY, ""), "Common Controls 6"),
    ("the identity outside its dependency",
     lambda manifest: manifest.replace("<dependentAssembly>", "").replace("</dependentAssembly>", ""),
     "Common Controls 6"),
    ("long paths off", replaced(">true</longPathAware>", ">false</longPathAware>"),
     "longPathAware is ['false']"),
    ("long paths in the 2005 namespace",
     replaced('SMI/2016/WindowsSettings">true</longPathAware>', 'SMI/2005/WindowsSettings">true</longPathAware>'),
     "longPathAware is []"),
    ("long paths outside the application's settings",
     lambda manifest: manifest.replace(LONG_PATHS, "").replace("</assembly>", f"{LONG_PATHS}</assembly>"),
     "longPathAware is []"),
]


class CheckManifestTest(unittest.TestCase):
    def test_the_programs_manifest_passes(self):
        self.assertEqual(check_manifest.problems(MANIFEST.encode("utf-8")), [])

    def test_each_near_miss_is_named(self):
        for what, change, problem in NEAR_MISSES:
            with self.subTest(what):
                manifest = change(MANIFEST)
                self.assertNotEqual(manifest, MANIFEST)
                found = check_manifest.problems(manifest.encode("utf-8"))
                self.assertTrue(any(problem in line for line in found), f"{what}: {found}")


if __name__ == "__main__":
    unittest.main()
