#!/usr/bin/env python3
"""Tests scripts/check-layers.py on small trees made for each case, then runs
it on the repository itself. Exits with status 1 when a case fails."""

import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
REPOSITORY = HERE.parent.parent
CHECKER = REPOSITORY / "scripts" / "check-layers.py"

# (name, {file: text}, whether the checker must pass)
CASES = [
    ("downward includes pass",
     {"src/hunter/Walk.cpp": '#include "dog/Dog.h"\n#include "state/GameState.h"\n',
      "src/core/Loop.cpp": '#include "menus/Menu.h"\n',
      "src/platform/Window.cpp": "#include <SDL.h>\n",
      "tests/platform/WindowTest.cpp": "#include <SDL.h>\n"}, True),
    ("the game through the platform's contract, the program with its test hooks",
     {"src/field/View.cpp": '#include "platform/Platform.h"\n',
      "src/state/Layout.h": '#include "platform/Geometry.h"\n',
      "src/core/Program.cpp": '#include "platform/PlatformTesting.h"\n',
      "src/platform/Window.cpp": '#include "platform/WindowInternal.h"\n',
      "tests/field/ViewTest.cpp": '#include "platform/PlatformTesting.h"\n'}, True),
    ("the game including a header internal to the platform",
     {"src/hunter/Walk.h": '#include "platform/PointerArt.h"\n'}, False),
    ("the game including the test hooks outside the program's options",
     {"src/core/HuntLoop.cpp": '#include "platform/PlatformTesting.h"\n'}, False),
    ("a subsystem including one above it",
     {"src/dog/Dog.cpp": '#include "hunter/Walk.h"\n'}, False),
    ("a subsystem including the top floor",
     {"src/menus/Menu.cpp": '#include "core/HuntLoop.h"\n'}, False),
    ("the ground floor including a subsystem",
     {"src/state/GameState.h": '#include "field/Map.h"\n'}, False),
    ("the platform including the game",
     {"src/platform/Sound.cpp": '#include "state/GameState.h"\n'}, False),
    ("SDL in a subsystem",
     {"src/field/View.cpp": "#include <SDL.h>\n"}, False),
    ("SDL in a test of a subsystem",
     {"tests/field/ViewTest.cpp": '#include "SDL_mixer.h"\n'}, False),
]


def run_checker(root):
    return subprocess.run([sys.executable, str(CHECKER), str(root)], capture_output=True,
                          text=True).returncode


def main():
    failures = 0
    for name, files, passes in CASES:
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            (root / "src").mkdir()
            for relative, text in files.items():
                (root / relative).parent.mkdir(parents=True, exist_ok=True)
                (root / relative).write_text(text)
            status = run_checker(root)
        if (status == 0) != passes:
            print(f"FAIL: {name}: the checker exited with {status}", file=sys.stderr)
            failures += 1
    if run_checker(REPOSITORY) != 0:
        print("FAIL: the repository breaks its floors (run scripts/check-layers.py)",
              file=sys.stderr)
        failures += 1
    print(f"{len(CASES) + 1 - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
