#!/usr/bin/env python3
"""Writes the level texts Level3/1..999 and the gem table Level3/crystal.

Deterministic: the same run always writes the same files.

The curve a player meets:
- Shapes per level rise in steps: 3 (levels 1-9), 4 (10-29), 5 (30-59), 6 (60-119), 7 (120-219),
  8 (220-379), 9 (380-599), 10 (600-999).
- Kinds arrive through the game (ARRIVALS): three rimmed plates at level 1, the first open plate at
  level 7, so a ball can be lost and the continue offer seen from the first tens of levels, then
  walls, rings and spirals, and from level 86 on open versions of the walled kinds, narrow paths
  and islands, the last at level 430. A kind is shown in the first level it arrives in and in most
  of the ten after it.
- Each kind has a difficulty from 1 to 5; the difficulty a level aims at rises from 1 at level 1 to
  5 at level 600 and stays there; shapes are drawn near it, rimmed or open.
- The share of open shapes (no rim: the ball can roll off) rises from 0 before level 7 to 15% at
  level 7 and by 1% every 12 levels after, up to 65%.
- Levels ending in 5 or 0 (the boss cells of the level map) aim one difficulty higher and draw 15%
  more open shapes.
- Turns (the yaw of each shape) come in steps of 90 degrees up to level 19, 45 up to 99, 30 up to
  299 and 15 from level 300 on.
- No kind follows itself.
- Level 1 is set by hand (LEVEL_ONE): the three easiest shapes, their holes ahead and to the sides.

Usage: generate.py OUTPUT_DIR   (the game's folder is assets/ballvornel/Level3)
"""

import os
import sys

LEVELS = 999

# Template name -> (gems it carries, level it arrives at, difficulty 1-5, open). The names and gem
# counts must match the shape catalogue (checked by the content test).
KINDS = {
    "Disc": (1, 1, 1, False),
    "Square": (2, 1, 1, False),
    "Cross": (2, 1, 1, False),
    "Bowl": (1, 4, 1, False),
    "DiscOpen": (1, 7, 2, True),
    "Hexagon": (2, 11, 2, False),
    "Ring": (2, 15, 3, False),
    "Petals": (3, 19, 2, False),
    "SquareOpen": (2, 24, 2, True),
    "Maze": (2, 29, 3, False),
    "Dome": (2, 35, 3, False),
    "Star": (3, 42, 3, True),
    "Bridge": (1, 50, 3, True),
    "Spiral": (3, 60, 4, False),
    "Gate": (2, 72, 3, False),
    "CrossOpen": (2, 86, 3, True),
    "HexagonOpen": (2, 102, 4, True),
    "PetalsOpen": (3, 120, 3, True),
    "Zigzag": (2, 145, 4, True),
    "MazeOpen": (2, 175, 4, True),
    "RingOpen": (2, 210, 5, True),
    "GateOpen": (2, 250, 4, True),
    "Islands": (1, 300, 5, True),
    "SpiralOpen": (3, 360, 5, True),
    "DomeOpen": (2, 430, 5, True),
}

# The first level is set by hand: a disc whose hole lies straight ahead, then two rimmed squares whose
# holes lie on a diagonal, one to each side.
LEVEL_ONE = [("Disc", 0), ("Square", 0), ("Square", 270)]

COUNT_STEPS = [(1, 3), (10, 4), (30, 5), (60, 6), (120, 7), (220, 8), (380, 9), (600, 10)]
TURN_STEPS = [(1, 90), (20, 45), (100, 30), (300, 15)]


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


def step_value(steps, level):
    value = steps[0][1]
    for first, v in steps:
        if level >= first:
            value = v
    return value


def is_boss(level):
    return level % 5 == 0


def target_tenths(level):
    """The difficulty a level aims at, in tenths: 10 at level 1, 50 from level 600 on."""
    base = 10 + min(40, (level - 1) * 40 // 599)
    return min(50, base + (10 if is_boss(level) and level > 5 else 0))


def open_percent(level):
    if level < 7:
        return 0
    share = min(65, 15 + (level - 7) // 12)
    return min(80, share + (15 if is_boss(level) else 0))


def pick(level, rng, previous):
    available = [n for n, (_, arrive, _, _) in KINDS.items() if arrive <= level and n != previous]
    want_open = rng.chance(open_percent(level))
    pool = [n for n in available if KINDS[n][3] == want_open] or available
    target = target_tenths(level)
    weights = [max(1, 40 - abs(KINDS[n][2] * 10 - target)) for n in pool]
    roll = rng.below(sum(weights))
    for name, weight in zip(pool, weights):
        if roll < weight:
            return name
        roll -= weight
    return pool[-1]


def newest(level):
    """The kind that arrived last, while it is new (its first ten levels)."""
    recent = [(arrive, n) for n, (_, arrive, _, _) in KINDS.items() if level - 10 < arrive <= level]
    return max(recent)[1] if recent and max(recent)[0] > 1 else None


def level_lines(level):
    if level == 1:
        return [(name, turn, KINDS[name][0]) for name, turn in LEVEL_ONE]
    rng = Rng(level * 2654435761)
    count = step_value(COUNT_STEPS, level)
    names = []
    for _ in range(count):
        names.append(pick(level, rng, names[-1] if names else None))
    fresh = newest(level)
    if fresh and fresh not in names and (level == KINDS[fresh][1] or rng.chance(70)):
        # The new kind takes a middle place, away from a copy of itself on either side.
        for slot in range(1, count):
            if names[slot - 1] != fresh and (slot + 1 == count or names[slot + 1] != fresh):
                names[slot] = fresh
                break
    step = step_value(TURN_STEPS, level)
    return [(name, step * rng.below(360 // step), KINDS[name][0]) for name in names]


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
