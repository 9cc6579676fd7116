#!/usr/bin/env python3
"""Draws the art of the textured road of the inverse-mode run.

Writes, into assets/sprites/:
  road/surfaces/surface_N.svg     the five road surfaces (N = 0 plain asphalt,
                                  1 red clay, 2 night, 3 ice, 4 gold), four
                                  lanes, 1080 x 1800 px, tiling vertically;
                                  outside the road they are see-through so
                                  that the roadside strip shows beside them
  road/surfaces/gate_N.svg        the banner across the road that brings
                                  surface N (N = 1 to 4), 1080 x 220 px
  scenery/roadside.svg            the roadside strip (grass, trees, bushes),
                                  1200 x 1000 px, tiling vertically
  scenery/verge.svg               pavement behind a narrow road, 1200 x 2000 px
  effects/player_ring.svg         the glow under a player's car, tinted per
                                  player in the two-player scenes

The geometry is the road pieces' (100 px = 1 unit, lanes 160 px wide, four
lanes spanning x 220-860, dashes 100 px long every 200 px). Run it again
after editing: python3 tools/art/draw_textured_road.py
"""
import pathlib
import random

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "sprites"

# asphalt, shoulder line, dashes, kerb, kerb stripe
SURFACES = [
    ("plain asphalt", "#5b5f69", "#f4f1e8", "#f4f1e8", "#d9d4c7", "#c43c3c"),
    ("red clay", "#9a5a3c", "#f6e3c8", "#f6e3c8", "#d8b48c", "#7a3a22"),
    ("night", "#262a45", "#5ee7ff", "#ff5ed2", "#3b3f66", "#5ee7ff"),
    ("ice", "#b9d9ea", "#ffffff", "#4b7fa6", "#e8f4fb", "#7fb5d6"),
    ("gold", "#6b5420", "#ffe27a", "#ffe27a", "#c9a13b", "#fff2b3"),
]
W, H = 1080, 1800
LEFT, RIGHT = 220, 860
LANE = 160


def svg(width, height, comment, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  <!-- {comment} -->\n{body}</svg>\n')


def surface(n):
    name, asphalt, edge, dash, kerb, stripe = SURFACES[n]
    rng = random.Random(n)
    out = []
    out.append(f'  <rect x="{LEFT - 38}" y="0" width="18" height="{H}" fill="{kerb}"/>')
    out.append(f'  <rect x="{RIGHT + 20}" y="0" width="18" height="{H}" fill="{kerb}"/>')
    for y in range(0, H, 100):
        out.append(f'  <rect x="{LEFT - 38}" y="{y}" width="18" height="50" fill="{stripe}"/>')
        out.append(f'  <rect x="{RIGHT + 20}" y="{y + 50}" width="18" height="50" fill="{stripe}"/>')
    out.append(f'  <rect x="{LEFT - 20}" y="0" width="{RIGHT - LEFT + 40}" height="{H}" fill="{asphalt}"/>')
    # Grain: small flecks, lighter and darker, so that the stream is visible.
    for _ in range(160):
        x = rng.uniform(LEFT - 10, RIGHT + 10)
        y = rng.uniform(10, H - 10)
        shade = "#ffffff" if rng.random() < 0.5 else "#000000"
        out.append(f'  <circle cx="{x:.0f}" cy="{y:.0f}" r="{rng.uniform(2, 5):.1f}" fill="{shade}" '
                   f'fill-opacity="0.08"/>')
    out.append(f'  <rect x="{LEFT - 8}" y="0" width="8" height="{H}" fill="{edge}"/>')
    out.append(f'  <rect x="{RIGHT}" y="0" width="8" height="{H}" fill="{edge}"/>')
    for lane in range(1, 4):
        x = LEFT + lane * LANE - 4
        for y in range(50, H, 200):
            out.append(f'  <rect x="{x}" y="{y}" width="8" height="100" rx="3" fill="{dash}"/>')
    return svg(W, H, f"Textured road surface {n}, {name}: four lanes of 160 px; tiles vertically.",
               "\n".join(out) + "\n")


def gate(n):
    _, asphalt, edge, dash, kerb, stripe = SURFACES[n]
    out = []
    # Posts beside the road, a chequered band in the new surface's colours
    # across it, and its shadow on the road.
    out.append(f'  <rect x="{LEFT - 20}" y="150" width="{RIGHT - LEFT + 40}" height="40" fill="#000000" '
               'fill-opacity="0.25"/>')
    for x in (LEFT - 70, RIGHT + 40):
        out.append(f'  <rect x="{x}" y="20" width="30" height="190" rx="6" fill="#3a3d47" stroke="#1b1d29" '
                   'stroke-width="6"/>')
    top, band = 40, 100
    out.append(f'  <rect x="{LEFT - 50}" y="{top}" width="{RIGHT - LEFT + 100}" height="{band}" rx="10" '
               f'fill="{asphalt}" stroke="#1b1d29" stroke-width="8"/>')
    size = 25
    for row in range(band // size - 1):
        for col in range((RIGHT - LEFT + 60) // size):
            if (row + col) % 2 == 0:
                x = LEFT - 30 + col * size
                out.append(f'  <rect x="{x}" y="{top + 12 + row * size}" width="{size}" height="{size}" '
                           f'fill="{dash if row % 2 == 0 else stripe}"/>')
    out.append(f'  <rect x="{LEFT - 50}" y="{top}" width="{RIGHT - LEFT + 100}" height="12" fill="{edge}"/>')
    out.append(f'  <rect x="{LEFT - 50}" y="{top + band - 12}" width="{RIGHT - LEFT + 100}" height="12" '
               f'fill="{edge}"/>')
    return svg(W, 220, f"Gate across the textured road bringing surface {n}.", "\n".join(out) + "\n")


def tree(x, y, r, rng):
    greens = ["#2f7d3a", "#45a349", "#6cc25a"]
    parts = [f'  <ellipse cx="{x + r * 0.25:.0f}" cy="{y + r * 0.3:.0f}" rx="{r:.0f}" ry="{r * 0.9:.0f}" '
             'fill="#000000" fill-opacity="0.2"/>',
             f'  <circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="{greens[0]}" stroke="#1b1d29" '
             'stroke-width="5"/>']
    for i, colour in enumerate(greens[1:], 1):
        parts.append(f'  <circle cx="{x - r * 0.15 * i:.0f}" cy="{y - r * 0.15 * i:.0f}" '
                     f'r="{r * (1 - 0.3 * i):.0f}" fill="{colour}"/>')
    return parts


def roadside():
    rng = random.Random(7)
    w, h = 1200, 1000
    out = [f'  <rect x="0" y="0" width="{w}" height="{h}" fill="#7cbf5a"/>']
    for _ in range(90):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        out.append(f'  <ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rng.uniform(8, 22):.0f}" ry="{rng.uniform(4, 9):.0f}" '
                   'fill="#5fa244" fill-opacity="0.7"/>')
    # Trees and bushes stay clear of the tile's top and bottom rows so that
    # copies join without cut crowns.
    for side in (0, 1):
        for y in range(120, h - 100, 190):
            x = rng.uniform(110, 170) if side == 0 else w - rng.uniform(110, 170)
            out += tree(x, y + rng.uniform(-30, 30), rng.uniform(42, 62), rng)
    return svg(w, h, "Roadside strip of the inverse-mode run: grass and trees; tiles vertically.",
               "\n".join(out) + "\n")


def verge():
    body = ('  <rect x="0" y="0" width="1200" height="2000" fill="#8f8a80"/>\n'
            '  <rect x="0" y="0" width="1200" height="2000" fill="#000000" fill-opacity="0.25"/>\n')
    return svg(1200, 2000, "Pavement beside the narrow road of the two-player inverse mode.", body)


def player_ring():
    body = ('  <ellipse cx="80" cy="130" rx="74" ry="124" fill="#ffffff" fill-opacity="0.25"/>\n'
            '  <ellipse cx="80" cy="130" rx="74" ry="124" fill="none" stroke="#ffffff" stroke-width="10"/>\n')
    return svg(160, 260, "Glow under a player's car, tinted per player.", body)


def main():
    (ROOT / "road" / "surfaces").mkdir(parents=True, exist_ok=True)
    (ROOT / "scenery").mkdir(parents=True, exist_ok=True)
    for n in range(len(SURFACES)):
        (ROOT / "road" / "surfaces" / f"surface_{n}.svg").write_text(surface(n), encoding="utf-8")
    for n in range(1, len(SURFACES)):
        (ROOT / "road" / "surfaces" / f"gate_{n}.svg").write_text(gate(n), encoding="utf-8")
    (ROOT / "scenery" / "roadside.svg").write_text(roadside(), encoding="utf-8")
    (ROOT / "scenery" / "verge.svg").write_text(verge(), encoding="utf-8")
    (ROOT / "effects" / "player_ring.svg").write_text(player_ring(), encoding="utf-8")


if __name__ == "__main__":
    main()
