#!/usr/bin/env python3
"""Writes the level texts Level3/1..999 and the gem table Level3/crystal.

Deterministic: the same run always writes the same files. Difficulty rises with the level: more
shapes, open shapes without rims, finer and harder turns, and with them more gems.

Usage: generate.py OUTPUT_DIR   (the game's folder is assets/ballvornel/Level3)
"""

import os
import sys

LEVELS = 999

# Template name -> gems it carries; must match the shape catalogue (checked by the content test).
GEMS = {
    "Disc": 1, "DiscOpen": 1, "Square": 2, "SquareOpen": 2, "Ring": 2, "Bowl": 1, "Cross": 2,
    "Star": 3, "Hexagon": 2, "Maze": 2, "Bridge": 1, "Spiral": 3, "Petals": 3, "Dome": 2,
}

# Rimmed and forgiving, then walled or shaped, then open edges and narrow paths.
TIERS = [
    ["Disc", "Square", "Bowl", "Cross"],
    ["Ring", "Hexagon", "Maze", "Petals", "Dome"],
    ["DiscOpen", "SquareOpen", "Star", "Bridge", "Spiral"],
]


class Rng:
    """xorshift32, so the output does not depend on the interpreter's generator."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x

    def below(self, n):
        return self.next() % n

    def chance(self, percent):
        return self.below(100) < percent


def shape_count(level):
    return min(10, 3 + level // 70)


def pick_tier(level, rng):
    if level <= 10:
        return 0
    if level <= 60:
        return 1 if rng.chance(40) else 0
    hard = min(60, 10 + level // 20)
    roll = rng.below(100)
    if roll < hard:
        return 2
    return 1 if roll < hard + 35 else 0


def turn(level, rng):
    step = 90 if level <= 20 else 45 if level <= 100 else 15
    return step * rng.below(360 // step)


def level_lines(level):
    rng = Rng(level * 2654435761)
    lines = []
    previous = None
    for _ in range(shape_count(level)):
        tier = TIERS[pick_tier(level, rng)]
        name = tier[rng.below(len(tier))]
        if name == previous:
            name = tier[(tier.index(name) + 1) % len(tier)]
        previous = name
        lines.append((name, turn(level, rng), GEMS[name]))
    return lines


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    table = []
    for level in range(1, LEVELS + 1):
        lines = level_lines(level)
        with open(os.path.join(out, "%d.txt" % level), "w", newline="\n") as f:
            f.write("level %d shapes %d\n" % (level, len(lines)))
            for name, rotation, gems in lines:
                f.write("%s %d %d\n" % (name, rotation, gems))
        table.append("%d %d" % (level, sum(g for _, _, g in lines)))
    with open(os.path.join(out, "crystal.txt"), "w", newline="\n") as f:
        f.write("\n".join(table) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
