#!/usr/bin/env python3
"""Checks the kennel file (kennel.dat) that a played session left behind.

The record is 312 little-endian bytes: the saved settings first, then the
four dogs, 62 bytes each from byte 64 (src/dog/KennelRecord.cpp,
tests/dog/KennelBytes.h). Prints the fields it reads and exits with status 1
and one line per failed check when the file is not as expected.
"""

import argparse
import struct
import sys

RECORD_SIZE = 312
DOG_START = 64
DOG_SIZE = 62

# Settings: (name, offset) of the 16-bit fields the checks use.
SETTINGS = {"HuntArea": 36, "MouseSensitivity": 50, "InvertY": 52, "GunChoice": 54,
            "DogChoice": 56, "WindDir": 58}
# Dog record: 16-bit fields at these offsets, then the two 32-bit counters.
# Speed here is the kennel's skill; the hunt changes only its own copy.
DOG_SHORTS = {"Speed": 36, "State": 40, "MiddleSkill": 42, "Reach": 44, "Range": 50,
              "Experience": 52}
DOG_LONGS = {"CoveysFound": 54, "Hunts": 58}
# The skills a new kennel gives dogs 1..4: Reach, MiddleSkill, Speed, Range
# (src/dog/Kennel.cpp, SetDefaultKennel).
DEFAULT_SKILLS = [(3, 3, 5, 4), (3, 4, 6, 4), (3, 3, 3, 3), (3, 2, 4, 2)]
# A skill grows once Experience reaches this (src/dog/InitDog.cpp).
EXPERIENCE_FOR_GROWTH = 50


def short_at(data, offset):
    return struct.unpack_from("<h", data, offset)[0]


def long_at(data, offset):
    return struct.unpack_from("<i", data, offset)[0]


def read_dog(data, number):
    start = DOG_START + DOG_SIZE * (number - 1)
    dog = {name: short_at(data, start + offset) for name, offset in DOG_SHORTS.items()}
    dog.update({name: long_at(data, start + offset) for name, offset in DOG_LONGS.items()})
    return dog


def check(path, expected):
    with open(path, "rb") as file:
        data = file.read()
    if len(data) != RECORD_SIZE:
        return [f"{path} holds {len(data)} bytes, not {RECORD_SIZE}"]
    settings = {name: short_at(data, offset) for name, offset in SETTINGS.items()}
    dogs = {number: read_dog(data, number) for number in range(1, 5)}
    print("  settings: " + ", ".join(f"{name} {value}" for name, value in settings.items()))
    for number, dog in dogs.items():
        print(f"  dog {number}: " + ", ".join(f"{name} {value}" for name, value in dog.items()))

    failures = []

    def want(what, actual, wanted):
        if actual != wanted:
            failures.append(f"{what} is {actual}, expected {wanted}")

    for name, value in expected.items():
        if value is not None and name in SETTINGS:
            want(name, settings[name], value)
    if not 0 <= settings["WindDir"] <= 7:
        failures.append(f"WindDir is {settings['WindDir']}, expected 0..7")
    chosen = expected["DogChoice"]
    for number, dog in dogs.items():
        hunts = expected["hunts"] if number == chosen else 0
        want(f"dog {number}'s Hunts", dog["Hunts"], hunts)
        if number != chosen:
            want(f"dog {number}'s CoveysFound", dog["CoveysFound"], 0)
        # Every hunt is worth 1 experience and every find 2; short of the
        # growth threshold none has been spent, and the skills are still
        # the new kennel's.
        earned = dog["Hunts"] + 2 * dog["CoveysFound"]
        if earned < EXPERIENCE_FOR_GROWTH:
            want(f"dog {number}'s Experience", dog["Experience"], earned)
            want(f"dog {number}'s skills (Reach, MiddleSkill, Speed, Range)",
                 (dog["Reach"], dog["MiddleSkill"], dog["Speed"], dog["Range"]),
                 DEFAULT_SKILLS[number - 1])
    if expected["min_coveys_found"] is not None:
        found = dogs[chosen]["CoveysFound"]
        if found < expected["min_coveys_found"]:
            failures.append(f"dog {chosen}'s CoveysFound is {found}, expected at least "
                            f"{expected['min_coveys_found']} (the dog was seen pointing)")
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("path")
    parser.add_argument("--dog", type=int, required=True, help="the chosen dog")
    parser.add_argument("--gun", type=int, required=True, help="the chosen gun")
    parser.add_argument("--hunts", type=int, required=True,
                        help="the chosen dog's Hunts (the others' must be 0)")
    parser.add_argument("--invert-y", type=int, help="the InvertY setting (1 or -1)")
    parser.add_argument("--sensitivity", type=int, help="the mouse sensitivity")
    parser.add_argument("--area", type=int, help="the last hunting area")
    parser.add_argument("--min-coveys-found", type=int,
                        help="the least CoveysFound the chosen dog may have")
    args = parser.parse_args()
    expected = {"DogChoice": args.dog, "GunChoice": args.gun, "InvertY": args.invert_y,
                "MouseSensitivity": args.sensitivity, "HuntArea": args.area,
                "hunts": args.hunts, "min_coveys_found": args.min_coveys_found}
    failures = check(args.path, expected)
    for failure in failures:
        print(f"FAIL: kennel.dat: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
