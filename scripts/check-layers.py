#!/usr/bin/env python3
"""Checks the floors of the game's code from its #include lines.

  src/platform/   the only code over SDL; includes nothing of the game
  src/state/      the ground floor: the game state and its helpers
  subsystems      each includes the ground floor, the platform, itself and
                  the subsystems below it in this order, never one above:
                  birds, field, dog, hunter, shooting, bag, menus
  src/core/       the top floor: start-up, the hunt loop, event dispatch

The game reaches the platform only through its contract, platform/Platform.h
(and the value header platform/Geometry.h); the hooks of
platform/PlatformTesting.h are for the program's scripted-run options alone.

SDL's headers appear only in src/platform/ and the content generator
(tools/), and in the tests of those two. Prints each breach and exits with
status 1 when there is one.

usage: scripts/check-layers.py [REPOSITORY]
"""

import pathlib
import re
import sys

SUBSYSTEMS = ["birds", "field", "dog", "hunter", "shooting", "bag", "menus"]
GAME_INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/[^"]+"')
PLATFORM_INCLUDE = re.compile(r'^\s*#\s*include\s+"platform/([^"]+)"')
PLATFORM_CONTRACT = {"Platform.h", "Geometry.h"}
PLATFORM_TESTING = "PlatformTesting.h"
SCRIPTED_RUN_OPTIONS = "src/core/Program.cpp"
SDL_INCLUDE = re.compile(r'^\s*#\s*include\s+[<"](SDL[^>"]*)[>"]')
SDL_ALLOWED = ("src/platform/", "tools/", "tests/platform/", "tests/tools/")


def allowed_floors(folder):
    """The top-level source folders that code in `folder` may include."""
    if folder == "platform":
        return {"platform"}
    if folder == "state":
        return {"state", "platform"}
    if folder in SUBSYSTEMS:
        below = SUBSYSTEMS[: SUBSYSTEMS.index(folder) + 1]
        return {"state", "platform", *below}
    return None  # core: the top floor may include every floor


def platform_breach(relative, folder, line):
    """Why a game file's include of a platform header breaks the contract, or None."""
    included = PLATFORM_INCLUDE.match(line)
    if folder == "platform" or not included:
        return None
    header = included.group(1)
    if header in PLATFORM_CONTRACT:
        return None
    if header == PLATFORM_TESTING and relative == SCRIPTED_RUN_OPTIONS:
        return None
    return "the game reaches the platform only through platform/Platform.h"


def source_files(root, folder):
    return sorted(p for p in (root / folder).rglob("*") if p.suffix in (".h", ".cpp"))


def check(root):
    breaches = []
    for path in source_files(root, "src"):
        relative = path.relative_to(root).as_posix()
        parts = path.relative_to(root / "src").parts
        folder = parts[0] if len(parts) > 1 else None
        floors = allowed_floors(folder) if folder else None
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            included = GAME_INCLUDE.match(line)
            if included and floors is not None and included.group(1) not in floors:
                breaches.append(f"{relative}:{number}: {folder}/ may not include "
                                f"{included.group(1)}/ ({line.strip()})")
            reason = platform_breach(relative, folder, line)
            if reason:
                breaches.append(f"{relative}:{number}: {reason} ({line.strip()})")
    for top in ("src", "tests", "bench", "fuzz"):
        if not (root / top).is_dir():
            continue
        for path in source_files(root, top):
            relative = path.relative_to(root).as_posix()
            if relative.startswith(SDL_ALLOWED):
                continue
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                if SDL_INCLUDE.match(line):
                    breaches.append(f"{relative}:{number}: SDL outside the platform layer "
                                    f"({line.strip()})")
    return breaches


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    if not (root / "src").is_dir():
        print(f"check-layers: no src/ folder in {root}", file=sys.stderr)
        return 2
    breaches = check(root)
    for breach in breaches:
        print(breach, file=sys.stderr)
    if breaches:
        print(f"check-layers: {len(breaches)} breach(es) of the floors", file=sys.stderr)
        return 1
    print("check-layers: every include keeps to its floor")
    return 0


if __name__ == "__main__":
    sys.exit(main())
