#!/usr/bin/env python3
"""Draws the garage's people and store art as SVG.

- assets/resources/Sprites/_<d>/Rider-<n>.svg: driver d on bike n-1. The
  rider is the one drawn on the bike's own picture, in driver d's colours.
- assets/resources/Sprites/_<d>/Driver-<n>.svg: driver d behind the wheel of
  car n+4, where the car's picture seats its driver.
- assets/sprites/garage/: the driver picker's portraits, tabs, icons, page
  icons and selection markers.

The run places a rider or driver picture at a fixed spot and scale per car
and driver (CarSelectionPlayer); each picture is drawn off its own centre
so that, put there, the person sits on the seat of our vehicle art. The
pictures count the vehicle pictures' pixels, so one pixel here is one
pixel of the vehicle.

Usage: tools/art/draw_garage_people.py [--help]
"""
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
VEHICLES = os.path.join(ROOT, "assets", "sprites", "vehicles")
RESOURCES = os.path.join(ROOT, "assets", "resources", "Sprites")
GARAGE = os.path.join(ROOT, "assets", "sprites", "garage")
INK = "#1b1d29"

# skin, jacket, jacket shade, helmet or hair, accent: the colours of
# assets/sprites/drivers/driver_<d>.svg.
DRIVERS = [
    ("#f4c7a1", "#e63946", "#a52932", "#ffc914", "#ffc914", "long"),
    ("#ffd9b8", "#8e44ec", "#5f2aa6", "#5fd3b3", "#5fd3b3", "long"),
    ("#c98e63", "#2f6fd6", "#1d4592", "#f1efe6", "#f1efe6", "short"),
    ("#f6cfae", "#c8642a", "#8a4219", "#ffc914", "#ffc914", "curly"),
    ("#8d5b3e", "#1d2f52", "#111c33", "#ff7a1a", "#ff7a1a", "spiky"),
    ("#e8b48c", "#e63946", "#a52932", "#f1efe6", "#f1efe6", "short"),
    ("#a86f4c", "#5fd3b3", "#34907a", "#1f4fd1", "#1f4fd1", "curly"),
    ("#f1c9a5", "#2b2d36", "#15161d", "#ff4f9a", "#ff4f9a", "short"),
]
HAIR = ["#5a3a22", "#e0b04a", "#1d1e26", "#8a4b22", "#1d1e26", "#3b2a1e", "#1d1e26", "#6b4a2e"]


def seat(car, driver):
    """Position (vehicle units) and scale of the picture on car 0..8."""
    if car == 0:
        return (0, 0), 1
    if car == 1:
        return (0, -0.35 if driver == 4 else 0.3), 1
    if car == 2:
        return (0, 0.5 if driver == 5 else 0.55 if driver == 3 else 0.85), 1
    if car == 3:
        return (0, 0), 0.6
    if car == 4:
        return (0, 0.8 if driver == 5 else 0.5), 0.8
    if car == 5:
        return (0, -1.3 if driver == 1 else -1.0), 1.17
    if car == 6:
        return (0, -1.5 if driver == 1 else -1.2), 1.17
    if car == 7:
        return ((0.64, -1) if driver == 1 else (0.55, -0.7)), 1.17
    return (0, -1.5 if driver == 1 else -1.0), 1.17


PIXELS_PER_UNIT = 12.5  # the run's vehicle pictures (RunSceneParts.h, kDressedCarScale)


def placed(body, art_size, box, car, driver, defs=""):
    """An SVG whose centre sits at the seat and whose drawing lands on `box`
    (x0, y0, x1, y1 in the vehicle picture's pixels)."""
    (px, py), s = seat(car, driver)
    cx, cy = art_size[0] / 2, art_size[1] / 2
    ox, oy = -cx - PIXELS_PER_UNIT * px, -cy + PIXELS_PER_UNIT * py
    xs = [(box[0] + ox) / s, (box[2] + ox) / s]
    ys = [(box[1] + oy) / s, (box[3] + oy) / s]
    w = int(2 * max(abs(v) for v in xs)) + 4
    h = int(2 * max(abs(v) for v in ys)) + 4
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{defs}'
            f'  <g transform="translate({w / 2:g} {h / 2:g}) scale({1 / s:.5f}) translate({ox:g} {oy:g})">\n'
            f'{body}  </g>\n</svg>\n')


def gradient(svg, name):
    m = re.search(r'<(linear|radial)Gradient id="%s".*?</\1Gradient>' % name, svg, re.S)
    return m.group(0)


def recolour_stops(grad, colours):
    stops = iter(colours)
    return re.sub(r'stop-color="#[0-9a-f]{6}"', lambda _: f'stop-color="{next(stops)}"', grad)


def rider(bike, driver):
    svg = open(os.path.join(VEHICLES, f"player_car_{bike}.svg")).read()
    skin, jacket, shade, helmet, accent, _ = DRIVERS[driver]
    jacket_grad = gradient(svg, "jacket")
    jacket_grad = recolour_stops(jacket_grad, [shade, jacket, shade][: jacket_grad.count("stop-color")])
    helmet_grad = gradient(svg, "helmet")
    helmet_grad = recolour_stops(helmet_grad, [helmet] * helmet_grad.count("stop-color"))
    section = svg.split("<!-- rider -->", 1)[1].rsplit("</svg>", 1)[0]
    section = section.replace('stroke="#2b2d36"', f'stroke="{shade}"')
    # The helmet's stripe (the last line) takes the driver's accent.
    lines = section.rstrip().split("\n")
    lines[-1] = re.sub(r'stroke="#[0-9a-f]{6}"', f'stroke="{accent}"', lines[-1], count=1)
    defs = f"  <defs>\n  {jacket_grad}\n  {helmet_grad}\n  </defs>\n"
    return placed("\n".join(lines) + "\n", (70, 180), (0, 40, 70, 160), bike, driver, defs)


def baked_driver(car):
    """Centre and shoulder radius of the driver drawn on car 5..8."""
    svg = open(os.path.join(VEHICLES, f"player_car_{car}.svg")).read()
    cabin = re.split(r"<!-- (?:cabin|open cockpit)[^>]*-->", svg, maxsplit=1)[1]
    for m in re.finditer(r'<ellipse cx="([\d.]+)" cy="([\d.]+)" rx="([\d.]+)"', cabin):
        if 14 <= float(m.group(3)) <= 25:
            return float(m.group(1)), float(m.group(2)), float(m.group(3))
    raise SystemExit(f"player_car_{car}.svg: no driver found")


def driver_at_wheel(car, driver):
    skin, jacket, shade, helmet, accent, _ = DRIVERS[driver]
    x, y, r = baked_driver(car)
    r *= 1.08  # covers the picture's own driver
    ry = r * 0.58
    arm = f"M{x - r * 0.8:.1f} {y - r * 0.2:.1f} L{x - r * 0.47:.1f} {y - r * 0.95:.1f} " \
          f"M{x + r * 0.8:.1f} {y - r * 0.2:.1f} L{x + r * 0.47:.1f} {y - r * 0.95:.1f}"
    helmeted = car == 6
    head = helmet if helmeted else HAIR[driver]
    body = (
        f'  <ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{r:.1f}" ry="{ry:.1f}" fill="{jacket}" stroke="{INK}" stroke-width="3"/>\n'
        f'  <path d="{arm}" stroke="{INK}" stroke-width="{r * 0.48:.1f}" stroke-linecap="round" fill="none"/>\n'
        f'  <path d="{arm}" stroke="{jacket}" stroke-width="{r * 0.26:.1f}" stroke-linecap="round" fill="none"/>\n'
        f'  <path d="M{x - r * 0.68:.1f} {y - r * 0.98:.1f} Q{x:.1f} {y - r * 1.5:.1f} {x + r * 0.68:.1f} {y - r * 0.98:.1f}" '
        f'stroke="#15161d" stroke-width="{r * 0.26:.1f}" fill="none" stroke-linecap="round"/>\n'
        f'  <circle cx="{x - r * 0.47:.1f}" cy="{y - r * 0.95:.1f}" r="{r * 0.19:.1f}" fill="{skin}" stroke="{INK}" stroke-width="1.5"/>\n'
        f'  <circle cx="{x + r * 0.47:.1f}" cy="{y - r * 0.95:.1f}" r="{r * 0.19:.1f}" fill="{skin}" stroke="{INK}" stroke-width="1.5"/>\n'
        f'  <circle cx="{x:.1f}" cy="{y - r * 0.42:.1f}" r="{r * 0.53:.1f}" fill="{head}" stroke="{INK}" stroke-width="3"/>\n'
    )
    if helmeted:
        body += f'  <line x1="{x:.1f}" y1="{y - r * 0.9:.1f}" x2="{x:.1f}" y2="{y + r * 0.06:.1f}" stroke="{accent}" stroke-width="3"/>\n'
    else:
        body += f'  <ellipse cx="{x:.1f}" cy="{y - r * 0.8:.1f}" rx="{r * 0.26:.1f}" ry="{r * 0.12:.1f}" fill="{skin}"/>\n'
    if car in (5, 8):  # seen through the tinted windscreen
        body += f'  <ellipse cx="{x:.1f}" cy="{y - r * 0.4:.1f}" rx="{r * 1.15:.1f}" ry="{r * 1.2:.1f}" fill="#5d7fa6" fill-opacity="0.18"/>\n'
    box = (x - r * 1.3, y - r * 1.7, x + r * 1.3, y + r * 0.8)
    return placed(body, (120, 220), box, car, driver)


def portrait(d):
    skin, jacket, shade, helmet, accent, hair_style = DRIVERS[d]
    hair = HAIR[d]
    hair_shapes = {
        "long": f'<path d="M88 150 Q86 70 150 66 Q214 70 212 150 L218 238 Q190 250 182 200 L118 200 Q110 250 82 238 Z" fill="{hair}" stroke="{INK}" stroke-width="5"/>',
        "short": f'<path d="M96 140 Q94 74 150 70 Q206 74 204 140 Q190 104 150 102 Q110 104 96 140 Z" fill="{hair}" stroke="{INK}" stroke-width="5"/>',
        "curly": "".join(f'<circle cx="{cx}" cy="{cy}" r="22" fill="{hair}" stroke="{INK}" stroke-width="4"/>'
                         for cx, cy in [(104, 118), (124, 90), (150, 80), (176, 90), (196, 118)]),
        "spiky": f'<path d="M96 138 L100 84 L120 104 L132 66 L150 98 L168 64 L180 104 L200 84 L204 138 Q150 104 96 138 Z" fill="{hair}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>',
    }
    behind = hair_shapes["long"] if hair_style == "long" else ""
    front = hair_shapes["short"] if hair_style == "long" else hair_shapes[hair_style]
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="300" height="300" viewBox="0 0 300 300">
  <!-- Driver {d}'s portrait for the garage's driver picker. -->
  <defs>
    <radialGradient id="back" cx="50%" cy="40%" r="60%">
      <stop offset="0%" stop-color="{accent}"/>
      <stop offset="100%" stop-color="{shade}"/>
    </radialGradient>
  </defs>
  <circle cx="150" cy="150" r="142" fill="url(#back)" stroke="{INK}" stroke-width="6"/>
  {behind}
  <path d="M46 286 Q52 206 150 200 Q248 206 254 286 Q150 306 46 286 Z" fill="{jacket}" stroke="{INK}" stroke-width="5"/>
  <path d="M124 204 L150 244 L176 204" fill="#f1efe6" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <rect x="134" y="176" width="32" height="34" fill="{skin}" stroke="{INK}" stroke-width="4"/>
  <ellipse cx="150" cy="136" rx="54" ry="60" fill="{skin}" stroke="{INK}" stroke-width="5"/>
  <circle cx="130" cy="138" r="7" fill="{INK}"/>
  <circle cx="170" cy="138" r="7" fill="{INK}"/>
  <circle cx="132" cy="135" r="2.5" fill="#ffffff"/>
  <circle cx="172" cy="135" r="2.5" fill="#ffffff"/>
  <ellipse cx="118" cy="160" rx="10" ry="6" fill="#ff8fa3" fill-opacity="0.6"/>
  <ellipse cx="182" cy="160" rx="10" ry="6" fill="#ff8fa3" fill-opacity="0.6"/>
  <path d="M132 166 Q150 182 168 166" stroke="{INK}" stroke-width="5" fill="none" stroke-linecap="round"/>
  {front}
</svg>
'''


def tab(active):
    top, bottom = ("#ffd23f", "#f0a500") if active else ("#3a4160", "#232840")
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="300" height="120" viewBox="0 0 300 120">
  <!-- A garage tab, {"the active one" if active else "at rest"}. -->
  <defs>
    <linearGradient id="face" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0%" stop-color="{top}"/>
      <stop offset="100%" stop-color="{bottom}"/>
    </linearGradient>
  </defs>
  <rect x="4" y="4" width="292" height="112" rx="30" fill="url(#face)" stroke="{INK}" stroke-width="6"/>
  <rect x="22" y="14" width="256" height="18" rx="9" fill="#ffffff" fill-opacity="0.25"/>
</svg>
'''


ICONS = {
    "icon_car": '''<rect x="30" y="10" width="36" height="76" rx="14" fill="#e63946" stroke="#1b1d29" stroke-width="5"/>
  <rect x="36" y="26" width="24" height="16" rx="5" fill="#5d7fa6" stroke="#1b1d29" stroke-width="3"/>
  <rect x="36" y="58" width="24" height="12" rx="4" fill="#5d7fa6" stroke="#1b1d29" stroke-width="3"/>
  <rect x="22" y="20" width="8" height="16" rx="3" fill="#23242c"/><rect x="66" y="20" width="8" height="16" rx="3" fill="#23242c"/>
  <rect x="22" y="60" width="8" height="16" rx="3" fill="#23242c"/><rect x="66" y="60" width="8" height="16" rx="3" fill="#23242c"/>''',
    "icon_driver": '''<path d="M16 66 Q16 18 48 16 Q80 18 80 66 L80 74 L16 74 Z" fill="#2f8cff" stroke="#1b1d29" stroke-width="5"/>
  <path d="M26 48 Q48 36 72 48 L72 62 L26 62 Z" fill="#24324a" stroke="#1b1d29" stroke-width="4"/>
  <line x1="48" y1="16" x2="48" y2="36" stroke="#ffe14d" stroke-width="6"/>
  <rect x="20" y="74" width="56" height="10" rx="4" fill="#1b1d29"/>''',
    "icon_coins": '''<ellipse cx="48" cy="70" rx="30" ry="12" fill="#f0a500" stroke="#1b1d29" stroke-width="4"/>
  <ellipse cx="48" cy="58" rx="30" ry="12" fill="#ffd23f" stroke="#1b1d29" stroke-width="4"/>
  <ellipse cx="48" cy="44" rx="30" ry="12" fill="#f0a500" stroke="#1b1d29" stroke-width="4"/>
  <ellipse cx="48" cy="32" rx="30" ry="12" fill="#ffd23f" stroke="#1b1d29" stroke-width="4"/>
  <ellipse cx="48" cy="32" rx="14" ry="5" fill="#fff4c2"/>''',
    "icon_video": '''<rect x="8" y="18" width="80" height="60" rx="12" fill="#e63946" stroke="#1b1d29" stroke-width="5"/>
  <path d="M40 34 L62 48 L40 62 Z" fill="#ffffff" stroke="#1b1d29" stroke-width="3" stroke-linejoin="round"/>''',
    "arrow_prev": '''<circle cx="48" cy="48" r="42" fill="#232840" stroke="#1b1d29" stroke-width="5"/>
  <path d="M56 26 L34 48 L56 70" stroke="#ffd23f" stroke-width="10" fill="none" stroke-linecap="round" stroke-linejoin="round"/>''',
    "arrow_next": '''<circle cx="48" cy="48" r="42" fill="#232840" stroke="#1b1d29" stroke-width="5"/>
  <path d="M40 26 L62 48 L40 70" stroke="#ffd23f" stroke-width="10" fill="none" stroke-linecap="round" stroke-linejoin="round"/>''',
    "marker_on": '''<circle cx="48" cy="48" r="42" fill="#2fcf55" stroke="#1b1d29" stroke-width="5"/>
  <path d="M26 50 L42 66 L72 32" stroke="#ffffff" stroke-width="10" fill="none" stroke-linecap="round" stroke-linejoin="round"/>''',
    "marker_off": '''<circle cx="48" cy="48" r="40" fill="none" stroke="#9aa1b2" stroke-width="8" stroke-dasharray="14 10"/>''',
}


def icon(name):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">\n'
            f'  <!-- Garage icon: {name}. -->\n  {ICONS[name]}\n</svg>\n')


def dot(current):
    size, fill = (36, "#ffd23f") if current else (24, "#6b7390")
    r = size / 2 - 3
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">\n'
            f'  <circle cx="{size / 2:g}" cy="{size / 2:g}" r="{r:g}" fill="{fill}" stroke="{INK}" stroke-width="3"/>\n</svg>\n')


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def main():
    if len(sys.argv) > 1:
        print(__doc__.strip())
        return 0 if sys.argv[1] in ("-h", "--help") else 2
    for d in range(len(DRIVERS)):
        for bike in range(5):
            write(os.path.join(RESOURCES, f"_{d}", f"Rider-{bike + 1}.svg"), rider(bike, d))
        for car in range(5, 9):
            write(os.path.join(RESOURCES, f"_{d}", f"Driver-{car - 4}.svg"), driver_at_wheel(car, d))
        write(os.path.join(GARAGE, f"portrait_{d}.svg"), portrait(d))
    write(os.path.join(GARAGE, "tab.svg"), tab(False))
    write(os.path.join(GARAGE, "tab_active.svg"), tab(True))
    for name in ICONS:
        write(os.path.join(GARAGE, f"{name}.svg"), icon(name))
    write(os.path.join(GARAGE, "page_dot.svg"), dot(False))
    write(os.path.join(GARAGE, "page_dot_current.svg"), dot(True))
    return 0


if __name__ == "__main__":
    sys.exit(main())
