"""Poses models/figure by where its hands and feet are. Points are (y, z) in the figure's own space; angles are degrees."""

import math

HIP_HEIGHT = 0.56
SHOULDER = 0.35  # above the hips
ARM = 0.37  # to the middle of the hand
THIGH = 0.25
SHIN = 0.31  # to the sole
SIDES = ("Left", "Right")
KEYS = 16  # in one round of a clip


def sin(turns):
    return math.sin(turns * math.tau)


def cos(turns):
    return math.cos(turns * math.tau)


def _hanging(origin, target):
    """The turn about x that points a hanging limb at the target, and the distance to it."""
    down, forward = origin[0] - target[0], target[1] - origin[1]
    return -math.degrees(math.atan2(forward, down)), math.hypot(down, forward)


def _corner(a, b, opposite):
    return math.degrees(math.acos(max(-1, min(1, (a * a + b * b - opposite * opposite) / (2 * a * b)))))


def shoulder(hips, lean):
    return hips[0] + SHOULDER * cos(lean / 360), hips[1] + SHOULDER * sin(lean / 360)


def pose(hips, lean, feet, hands=None, nod=-6, spread=0):
    """The value of each (path, property). Arms have no elbows, so they stretch a little to reach."""
    values = {
        ("Body", "move"): (0, hips[0] - HIP_HEIGHT, hips[1]),
        ("Body", "turn"): (lean, 0, 0),
        ("Body/Head", "turn"): (nod - lean, 0, 0),
    }
    for side, foot in zip(SIDES, feet):
        aim, reach = _hanging(hips, foot)
        values[f"Body/{side} Leg", "turn"] = (aim - _corner(THIGH, reach, SHIN) - lean, 0, 0)
        values[f"Body/{side} Leg/Shin", "turn"] = (180 - _corner(THIGH, SHIN, reach), 0, 0)
    for side, outward, hand in zip(SIDES, (-1, 1), hands or (None, None)):
        aim, reach = _hanging(shoulder(hips, lean), hand) if hand else (0, ARM)
        values[f"Body/{side} Arm", "turn"] = (aim - lean, 0, outward * spread)
        values[f"Body/{side} Arm", "scale"] = (1, reach / ARM, 1)
    return values


def _text(key):
    return "[" + ", ".join(f"{round(number, 3) + 0:g}" for number in key) + "]"


def clip(name, length, values_at, keys=KEYS):
    """A looping clip as YAML. `values_at` takes the share of the round, from 0 to 1."""
    frames = [values_at(i / keys) for i in range(keys)]
    lines = [f"{name}:", f"  length: {length}", "  loop: true", "  tracks:"]
    for path, what in frames[0]:
        texts = [_text(frame[path, what]) for frame in frames]
        if len(set(texts)) == 1:
            texts = texts[:1]
        if what != "scale" or texts != ["[1, 1, 1]"]:
            lines.append(f"    - {{path: {path}, {what}: [{', '.join(texts)}]}}")
    return "\n".join(lines) + "\n"
