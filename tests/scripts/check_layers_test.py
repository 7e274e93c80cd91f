#!/usr/bin/python3
"""scripts/check-layers against small trees: a clean one passes, and each kind of broken include planted
into it fails with the file, the line and the rule."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-layers")

# A tree whose includes keep every rule, with one of each kind that is allowed.
CLEAN = {
    "platform/core/Math.h": [],
    "platform/time/Time.h": ["platform/core/Math.h"],
    "platform/scene/GameObject.h": ["platform/core/Math.h", "platform/time/Time.h"],
    "platform/physics/PhysicsWorld.cpp": ["platform/scene/GameObject.h"],
    "platform/backends/SdlBackend.cpp": ["platform/physics/PhysicsWorld.cpp"],
    "city/core/Wallet.h": ["platform/core/Math.h"],
    "services/Ads.h": ["city/core/Wallet.h", "platform/scene/GameObject.h"],
    "city/WalletView.cpp": ["city/core/Wallet.h", "services/Ads.h"],
    "shooter/Gun.cpp": ["city/core/Wallet.h", "services/Ads.h"],
    "hospital/core/pools/Pool.h": ["platform/scene/GameObject.h"],
    "hospital/core/zones/Zone.cpp": ["hospital/core/pools/Pool.h", "services/Ads.h", "city/core/Wallet.h"],
    "hospital/actors/animals/AnimalBehaviour.cpp": ["hospital/core/zones/Zone.cpp"],
    "hospital/start/LevelController.cpp": ["hospital/actors/animals/AnimalBehaviour.cpp"],
    "hospital/autoplay/AutoplayBot.cpp": ["hospital/start/LevelController.cpp"],
    "content/HospitalScenes.cpp": ["hospital/start/LevelController.cpp", "city/WalletView.cpp"],
    "app/Run.cpp": ["content/HospitalScenes.cpp", "platform/backends/SdlBackend.cpp"],
    "tests/hospital/LevelTest.cpp": ["app/Run.cpp", "platform/backends/SdlBackend.cpp"],
    "tests/platform/MathTest.cpp": ["platform/core/Math.h", "platform/backends/SdlBackend.cpp"],
    "bench/hospital/HospitalBench.cpp": ["content/HospitalScenes.cpp", "hospital/autoplay/AutoplayBot.cpp"],
}

# (file that gains the include, what it includes, words of the rule it must be reported with)
BROKEN = [
    ("platform/physics/PhysicsWorld.cpp", "hospital/core/pools/Pool.h", "the engine (platform/) never includes game code"),
    ("platform/scene/GameObject.h", "content/HospitalScenes.cpp", "never includes game code"),
    ("platform/physics/PhysicsWorld.cpp", "platform/backends/SdlBackend.cpp", "only app, tests and benchmarks include"),
    ("platform/core/Math.h", "platform/time/Time.h", "core <- time <- scene <- the rest"),
    ("platform/time/Time.h", "platform/scene/GameObject.h", "core <- time <- scene <- the rest"),
    ("platform/scene/GameObject.h", "platform/physics/PhysicsWorld.cpp", "core <- time <- scene <- the rest"),
    ("hospital/core/zones/Zone.cpp", "city/WalletView.cpp", "never include each other"),
    ("city/WalletView.cpp", "hospital/core/pools/Pool.h", "never include each other"),
    ("shooter/Gun.cpp", "city/WalletView.cpp", "never include each other"),
    ("services/Ads.h", "hospital/core/pools/Pool.h", "services include only"),
    ("services/Ads.h", "city/WalletView.cpp", "services include only"),
    ("city/core/Wallet.h", "services/Ads.h", "city/core includes only"),
    ("city/core/Wallet.h", "city/WalletView.cpp", "city/core includes only"),
    ("hospital/core/zones/Zone.cpp", "platform/backends/SdlBackend.cpp", "only app, tests and benchmarks"),
    ("content/HospitalScenes.cpp", "platform/backends/SdlBackend.cpp", "only app, tests and benchmarks"),
    ("content/HospitalScenes.cpp", "app/Run.cpp", "not app"),
    ("hospital/core/pools/Pool.h", "hospital/core/zones/Zone.cpp", "hospital/core/pools stands below what it includes"),
    ("hospital/core/zones/Zone.cpp", "hospital/actors/animals/AnimalBehaviour.cpp",
     "hospital/core/zones stands below what it includes"),
    ("hospital/actors/animals/AnimalBehaviour.cpp", "hospital/start/LevelController.cpp",
     "hospital/actors/animals stands below what it includes"),
    ("hospital/start/LevelController.cpp", "hospital/autoplay/AutoplayBot.cpp", "hospital/start stands below"),
    ("hospital/core/Stray.cpp", "hospital/core/pools/Pool.h", "lies in a room of the hospital's room order"),
    ("tests/platform/MathTest.cpp", "hospital/core/pools/Pool.h", "the engine's tests include only the engine"),
    ("hospital/core/zones/Zone.cpp", "Pool.h", "root-relative"),
    ("app/Run.cpp", "hospital/core/Pool.h", "root-relative"),
]


def write_tree(root, files):
    for path, includes in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write("#pragma once\n#include <vector>\n")
            for target in includes:
                f.write(f'#include "{target}"\n')
            f.write("\nint placeholder();\n")


def run_check(root):
    return subprocess.run([sys.executable, CHECK, "--root", root], capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def test_a_clean_tree_passes(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, CLEAN)
            result = run_check(root)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            self.assertEqual(result.stdout, "")

    def test_each_kind_of_broken_include_fails_with_file_line_and_rule(self):
        for path, target, rule in BROKEN:
            with self.subTest(file=path, include=target), tempfile.TemporaryDirectory() as root:
                files = dict(CLEAN)
                files[path] = files.get(path, []) + [target]
                write_tree(root, files)
                # The planted include is the file's last line of includes: two header lines, then one
                # line per include.
                line = 2 + len(files[path])
                result = run_check(root)
                self.assertEqual(result.returncode, 1, result.stdout)
                lines = result.stdout.splitlines()
                self.assertEqual(len(lines), 1, result.stdout)
                self.assertTrue(lines[0].startswith(f'{path}:{line}: includes "{target}": '), lines[0])
                self.assertIn(rule, lines[0])

    def test_includes_in_angle_brackets_and_comments_are_not_read(self):
        with tempfile.TemporaryDirectory() as root:
            files = dict(CLEAN)
            write_tree(root, files)
            with open(os.path.join(root, "platform/core/Math.h"), "a") as f:
                f.write('#include <hospital/core/pools/Pool.h>\n// #include "hospital/core/pools/Pool.h"\n')
            result = run_check(root)
            self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    unittest.main()
