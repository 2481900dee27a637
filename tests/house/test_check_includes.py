#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The include check finds each kind of offence in a small tree of its own."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_includes  # noqa: E402

README = """# src

| folder | library | what it holds | may include |
|---|---|---|---|
| `app/` | `velmar_app` | the program | every folder below |
| `views/` | `velmar_views` | windows | `model` |
| `model/` | `velmar_model` | data | Qt Core only |
"""


class CheckIncludesTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.src = pathlib.Path(self.folder.name) / "src"
        self.write("README.md", README)

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, text):
        path = self.src / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")

    def offences(self):
        return list(check_includes.offences(self.src))

    def test_allowed_arrows_pass(self):
        self.write("model/store.h", "#pragma once\n")
        self.write("model/store.cpp", '#include "store.h"\n#include <QString>\n')
        self.write("views/list.h", '#pragma once\n#include "store.h"\n')
        self.write("views/CMakeLists.txt", "velmar_library(velmar_views LIBS velmar_model)\n")
        self.write("app/main.cpp", '#include "list.h"\n#include "model/store.h"\n')
        self.write("app/CMakeLists.txt", "target_link_libraries(app velmar_views velmar_model)\n")
        self.assertEqual(self.offences(), [])

    def test_include_against_the_arrows_names_file_and_include(self):
        self.write("views/list.h", "#pragma once\n")
        self.write("model/store.h", '#pragma once\n\n#include "list.h"\n')
        self.write("views/dialog.cpp", '#include "main.h"\n')
        self.write("app/main.h", "#pragma once\n")
        self.assertEqual(self.offences(), [
            'src/model/store.h:3: includes "list.h" of views/, which model/ may not include '
            "(src/README.md)",
            'src/views/dialog.cpp:1: includes "main.h" of app/, which views/ may not include '
            "(src/README.md)",
        ])

    def test_link_against_the_arrows(self):
        self.write("model/CMakeLists.txt", "velmar_warnings(velmar_model)\n"
                   "target_link_libraries(velmar_model PRIVATE velmar_views)\n")
        self.assertEqual(self.offences(), [
            "src/model/CMakeLists.txt:2: links velmar_views, which model/ may not include "
            "(src/README.md)",
        ])

    def test_header_name_in_two_folders_is_ambiguous(self):
        self.write("model/common.h", "#pragma once\n")
        self.write("views/common.h", "#pragma once\n")
        self.write("app/main.cpp", '#include "common.h"\n')
        self.assertEqual(self.offences(), [
            'src/app/main.cpp:1: includes "common.h", a name that model, views all hold; '
            "say which",
        ])

    def test_folder_without_a_row(self):
        self.write("extra/thing.h", "#pragma once\n")
        self.assertEqual(self.offences(), ["src/extra/ has no row in the table of src/README.md"])

    def test_unreadable_table_is_an_error(self):
        self.write("README.md", README.replace("`model`", "`modle`"))
        with self.assertRaises(check_includes.TableError):
            self.offences()
        self.write("README.md", "# src\n\nNo table here.\n")
        with self.assertRaises(check_includes.TableError):
            self.offences()


if __name__ == "__main__":
    unittest.main()
