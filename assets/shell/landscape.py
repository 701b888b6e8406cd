"""Land and sky for the town, the level map and the intro."""
from kit.drawing import num, oval, path, polygon


def roughen(rng, points, rounds, amount):
    """Breaks a line into crags by shifting the middle of each of its pieces."""
    for _ in range(rounds):
        finer = []
        for (x1, y1), (x2, y2) in zip(points, points[1:]):
            finer += [(x1, y1), ((x1 + x2) / 2 + rng.uniform(-amount, amount) / 2,
                                 (y1 + y2) / 2 + rng.uniform(-amount, amount))]
        points, amount = [*finer, points[-1]], amount * .55
    return points


def height_at(course, x):
    for (x1, y1), (x2, y2) in zip(course, course[1:]):
        if x1 <= x <= x2 and x1 < x2:
            return y1 + (y2 - y1) * (x - x1) / (x2 - x1)
    return course[0 if x < course[0][0] else -1][1]


def land(skyline, bottom, fill, **attributes):
    """The ground from a skyline down to `bottom`."""
    return path([*skyline, (skyline[-1][0], bottom), (skyline[0][0], bottom)], fill, **attributes)


def mountains(rng, corners, bottom, fill, lit):
    """A range through alternating valleys and peaks, with light on each peak's left face."""
    sides = [roughen(rng, list(side), 3, 5) for side in zip(corners, corners[1:])]
    lines = [land([point for side in sides for point in side], bottom, fill)]
    for side in sides:
        (left, valley), (x, peak) = side[0], side[-1]
        if peak < valley:
            foot = (x - (x - left) * rng.uniform(.1, .4), min(bottom, valley + 34))
            spur = roughen(rng, [(x, peak), (x + 5, (peak + foot[1]) / 2), foot], 2, 9)
            lines.append(f'<path d="{polygon([*side, *spur, (left - 14, foot[1])])}" fill="{lit}"/>')
    return lines


def treeline(rng, course, size, fill):
    """Distant firs along a skyline."""
    x, firs = course[0][0], []
    while x < course[-1][0]:
        tall = size * rng.uniform(.5, 1.2)
        firs.append(f"M{num(x)} {num(height_at(course, x) + 2)}l{num(tall * .28)} {num(-tall)} {num(tall * .28)} {num(tall)}z")
        x += size * rng.uniform(.15, .45) + (size * 3 if rng.random() < .04 else 0)
    return [f'<path d="{"".join(firs[i:i + 40])}" fill="{fill}"/>' for i in range(0, len(firs), 40)]


def cloud(rng, x, y, length, body, underside):
    """A bank of long evening clouds, lit from below."""
    streaks = [(x + rng.uniform(-.45, .45) * length, y + rng.uniform(-.06, .06) * length,
                length * rng.uniform(.18, .45), length * rng.uniform(.018, .04)) for _ in range(7)]
    return ["".join(oval(cx - 3, cy + 2.4, rx, ry, underside) for cx, cy, rx, ry in streaks),
            "".join(oval(*streak, body) for streak in streaks)]
