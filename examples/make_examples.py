#!/usr/bin/env python3
"""Writes the eight synthetic example panel files of velodial.

The data are made up: a two-cell flow pattern over the pole (antisunward
flow across the polar cap, sunward return flow on the dawn and dusk flanks),
weaker and smoother for the neutral wind panels (top row) than for the
convection panels (bottom row), shifted towards dawn or dusk by the sign of
B_y and scaled by B_z.  A few records have weights below 0.001 (dropped by
the program), a few have spreads large enough for dashed arrows, a few lie
beyond the dial (latitude below 50), and panel y0z-2.0 is southern.

Run it in this folder: python3 make_examples.py
"""
import math
import random

# Panel file, row heading, B_y, B_z, southern hemisphere.
PANELS = [
    ("wnqoraxmy", "neutral wind", -3.2, 0.0, False),
    ("wnqoraxy", "neutral wind", 3.2, 0.0, False),
    ("wnqoraxmz", "neutral wind", 0.0, -2.0, False),
    ("wnqoraxz", "neutral wind", 0.0, 2.0, False),
    ("y-3.2z0", "convection", -3.2, 0.0, False),
    ("y+3.2z0", "convection", 3.2, 0.0, False),
    ("y0z-2.0", "convection", 0.0, -2.0, True),
    ("y0z+2.0", "convection", 0.0, 2.0, False),
]

CAP = math.radians(15.0)  # colatitude of the polar cap boundary


def flow(colat, angle, speed, shift):
    """(u, v): components along increasing colatitude and local time.

    Dial position: x = colat*sin(angle), y = -colat*cos(angle), 00 h at
    the bottom.  The stream function is uniform flow towards 00 h inside
    the cap and its dipole continuation outside; velocity = (psi_y, -psi_x).
    """
    a = angle - shift
    x, y = colat * math.sin(a), -colat * math.cos(a)
    r2 = x * x + y * y
    if r2 <= CAP * CAP:
        vx, vy = 0.0, -speed
    else:
        k = speed * CAP * CAP
        vx = k * (-2.0 * x * y) / (r2 * r2)
        vy = -k * (1.0 / r2 - 2.0 * x * x / (r2 * r2))
    taper = math.exp(-max(0.0, colat - math.radians(30.0)) / math.radians(6.0))
    vx, vy = vx * taper, vy * taper
    # Back into the dial's directions at the point's true angle.
    er = (math.sin(angle), -math.cos(angle))
    et = (math.cos(angle), math.sin(angle))
    # Rotate the velocity by the shift as well, so the pattern turns rigidly.
    c, s = math.cos(shift), math.sin(shift)
    wx, wy = c * vx - s * vy, s * vx + c * vy
    return wx * er[0] + wy * er[1], wx * et[0] + wy * et[1]


def record(index, lat, tloc, u, v, su, sv, wt, count):
    fields = [
        "%4d" % index,
        "%6.2f" % tloc,          # local time bin centre
        "%6.1f" % abs(lat),      # latitude bin centre
        "%7.1f" % (100.0 * count / 40.0),
        "%5.0f" % count,         # samples in the bin
        "%6.1f" % lat,
        "%7.1f" % (-lat * 0.9),  # magnetic latitude, made up
        "%6.2f" % tloc,
        "%7.1f" % (u * 0.8), "%7.1f" % (v * 0.8),
        "%7.1f" % (su * 1.2), "%7.1f" % (sv * 1.2),
        "%7.1f" % v, "%7.1f" % sv, "%7.1f" % u, "%7.1f" % su,
        "%7.1f" % wt,
    ]
    line = "".join(fields)
    assert len(line) == 110, line
    return line


def weight(rng):
    # Mostly between 0.1 and 0.9; the field has one decimal.
    return round(rng.uniform(0.1, 0.9), 1)


def panel(name, heading, by, bz, southern, rng):
    speed = (130.0 if heading == "neutral wind" else 240.0) * (1.0 - 0.12 * bz)
    shift = math.radians(-12.0 * by)  # B_y turns the pattern about the pole
    lines = ["      %-14s  %-8s" % ("synthetic", name),
             "%-50s" % ("synthetic %s, By %+.1f nT, Bz %+.1f nT" % (heading, by, bz))]
    index = 0
    for lat in range(54, 90, 4):
        step = 2 if lat < 70 else 3 if lat < 80 else 4  # fewer bins near the pole
        for hour in range(0, 24, step):
            tloc = hour + (lat % 8) / 4.0  # stagger alternate rings by 1 h
            colat = math.radians(90.0 - lat)
            u, v = flow(colat, tloc * math.pi / 12.0, speed, shift)
            u += rng.gauss(0.0, 12.0)
            v += rng.gauss(0.0, 12.0)
            su, sv = abs(rng.gauss(9.0, 3.0)), abs(rng.gauss(9.0, 3.0))
            if rng.random() < 0.08:  # a poorly determined bin: dashed
                su, sv = su + 0.8 * abs(u) + 40.0, sv + 0.8 * abs(v) + 40.0
            wt = weight(rng)
            if rng.random() < 0.05:  # too few samples: below 0.001, dropped
                wt = 0.0
            index += 1
            count = rng.randint(3, 60)
            lines.append(record(index, -lat if southern else lat, tloc,
                                u, v, su, sv, wt, count))
    # Two bins beyond the dial, kept and not drawn.
    for tloc in (3.0, 15.0):
        index += 1
        lat = 47.0
        lines.append(record(index, -lat if southern else lat, tloc,
                            10.0, 5.0, 20.0, 20.0, 0.5, 12))
    return "\n".join(lines) + "\n"


def main():
    rng = random.Random(20261216)
    for name, heading, by, bz, southern in PANELS:
        with open(name, "w") as f:
            f.write(panel(name, heading, by, bz, southern, rng))


if __name__ == "__main__":
    main()
