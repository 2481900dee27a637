# SPDX-License-Identifier: GPL-3.0-or-later
"""What the skin-drawing scripts share: the skin folder, the slate-teal palette, the SVG
primitives, the dialogs' chrome with its title and window tabs, the few drawings more than one
window shows, and the writing of a set of pictures with its resource list.

make_skin.py, its editor palette (editor_palette.py) and make_list_windows_skin.py import it; it
imports none of them.
"""

from pathlib import Path

SKIN = Path(__file__).resolve().parent.parent / "skin"

FONT = "Tahoma, DejaVu Sans, sans-serif"
SLATE = "#46626A"  # the message box's title colour
FRAME = "#8FA7AE"
TEAL_TOP, TEAL_LOW, TEAL_EDGE = "#6BBACD", "#2E7F95", "#276F80"  # the hover buttons' face


def rgba(paint):
    """SVG 1.1 has no rgba(): split it into a colour and an opacity."""
    if not paint.startswith("rgba("):
        return paint, 1.0
    r, g, b, a = paint[5:-1].split(",")
    return f"rgb({r},{g},{b})", float(a)


def fill(paint):
    colour, alpha = rgba(paint)
    return f'fill="{colour}"' + (f' fill-opacity="{alpha}"' if alpha < 1 else "")


def stroke(paint, width=1.0):
    colour, alpha = rgba(paint)
    text = f'stroke="{colour}" stroke-width="{width}"'
    return text + (f' stroke-opacity="{alpha}"' if alpha < 1 else "")


def svg(width, height, body, defs=""):
    defs = f"<defs>{defs}</defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{defs}{body}</svg>\n')


def gradient(ident, top, bottom):
    return (f'<linearGradient id="{ident}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            '</linearGradient>')


# --- the dialogs' chrome ---------------------------------------------------------------------

def note_glyph(x, y):
    """The small sticky note at the left of a title strip, 18×18."""
    return (f'<g transform="translate({x},{y})">'
            f'<path d="M1.5,3.5 A2,2 0 0 1 3.5,1.5 H16.5 V12 L12,16.5 H3.5 A2,2 0 0 1 1.5,14.5 Z" '
            f'fill="#FFE27A" stroke="#C49A2C"/>'
            f'<path d="M16.5,12 H13.5 A1.5,1.5 0 0 0 12,13.5 V16.5 Z" fill="#F2C94C" '
            f'stroke="#C49A2C" stroke-linejoin="round"/>'
            f'<path d="M4.5,6.5 H13.5 M4.5,9.5 H13.5 M4.5,12.5 H9.5" stroke="#C49A2C" '
            f'stroke-linecap="round"/></g>')


def window_tab(x, width, height, hover, kind):
    """A window button hanging from the top edge: kind "close" has a cross, "min" a bar."""
    r = 4
    right = x + width - 0.5
    bottom = height - 0.5
    shape = (f"M{x + 0.5},0 V{bottom - r} A{r},{r} 0 0 0 {x + 0.5 + r},{bottom} "
             f"H{right - r} A{r},{r} 0 0 0 {right},{bottom - r} V0")
    ident = f"{kind}{int(hover)}{x}"
    if hover:
        colours = ("#F08A84", "#C8413A", "#A3302B") if kind == "close" else (
            TEAL_TOP, TEAL_LOW, TEAL_EDGE)
        colours += ("#FFFFFF",)
    else:
        colours = ("#F4F8F9", "#D6E1E4", FRAME, SLATE)
    top, low, edge, ink = colours
    cx, cy, arm = x + width / 2, height / 2 - 0.5, 3.5
    if kind == "close":
        glyph = (f"M{cx - arm},{cy - arm} L{cx + arm},{cy + arm} "
                 f"M{cx + arm},{cy - arm} L{cx - arm},{cy + arm}")
    elif kind == "max":
        glyph = (f"M{cx - arm},{cy - arm + 0.5} H{cx + arm} V{cy + arm} H{cx - arm} Z "
                 f"M{cx - arm},{cy - arm + 1.5} H{cx + arm}")
    elif kind == "restore":
        glyph = (f"M{cx - arm + 2},{cy - arm} H{cx + arm} V{cy + arm - 2} "
                 f"M{cx - arm},{cy - arm + 2} H{cx + arm - 2} V{cy + arm} H{cx - arm} Z")
    else:
        glyph = f"M{cx - arm},{cy + arm - 1} H{cx + arm}"
    if kind in ("close", "min"):
        ink_line = f'{stroke(ink, 1.6)} stroke-linecap="round"'
    else:  # outlines of a window
        ink_line = f'fill="none" {stroke(ink, 1.2)} stroke-linejoin="round"'
    return (gradient(ident, top, low),
            f'<path d="{shape}" fill="url(#{ident})" {stroke(edge)}/>\n'
            f'<path d="{glyph}" {ink_line}/>\n')


def chrome(width, height, footer_top, extra=""):
    """Window background: white body, title strip 28 high, footer band, rounded frame."""
    defs = gradient("title", "#FBFDFD", "#D9E5E8") + gradient("foot", "#F3F7F8", "#E2EAEC")
    r = 4
    w, h = width - 1, height - 1
    title = f"M1,28 V{1 + r} A{r},{r} 0 0 1 {1 + r},1 H{w - r} A{r},{r} 0 0 1 {w},{1 + r} V28 Z"
    foot = (f"M1,{footer_top} H{w} V{h - r} A{r},{r} 0 0 1 {w - r},{h} H{1 + r} "
            f"A{r},{r} 0 0 1 1,{h - r} Z")
    body = (f'<rect x="0.5" y="0.5" width="{width - 1}" height="{height - 1}" rx="4.5" '
            f'fill="#FFFFFF"/>\n'
            f'<path d="{title}" fill="url(#title)"/>\n'
            f'<rect x="1" y="28" width="{width - 2}" height="1" fill="#B5C8CD"/>\n'
            f'<rect x="1" y="29" width="{width - 2}" height="1" fill="#EEF3F4"/>\n'
            f'<path d="{foot}" fill="url(#foot)"/>\n'
            f'<rect x="1" y="{footer_top}" width="{width - 2}" height="1" fill="#D5E0E3"/>\n'
            f'{note_glyph(13, 5)}\n{extra}'
            f'<rect x="0.5" y="0.5" width="{width - 1}" height="{height - 1}" rx="4.5" '
            f'fill="none" {stroke(FRAME)}/>\n')
    return defs, body


def title_text(text):
    return (f'<text x="40" y="19" font-family="{FONT}" font-size="13" fill="{SLATE}">'
            f'{text}</text>\n')


# --- drawings more than one window shows ------------------------------------------------------

def alarm_clock(ink, face, hands, due):
    bells = (f'<path d="M3.5,7 A3.6,3.6 0 0 1 8,2.8 Z M19.5,7 A3.6,3.6 0 0 0 15,2.8 Z" '
             f'{fill(ink)}/>')
    feet = f'<path d="M6.5,19.5 L5,21 M16.5,19.5 L18,21" {stroke(ink, 1.4)} stroke-linecap="round"/>'
    body = f'<circle cx="11.5" cy="12.5" r="7" {fill(face)} {stroke(ink, 1.4)}/>'
    hand = (f'<path d="M11.5,8.5 V12.5 H14.5" fill="none" {stroke(hands, 1.3)} '
            'stroke-linecap="round" stroke-linejoin="round"/>')
    rings = ""
    if due:
        rings = (f'<path d="M1,11 L2.5,12 M1,15 L2.5,14 M22,11 L20.5,12 M22,15 L20.5,14" '
                 f'{stroke(ink, 1.1)} stroke-linecap="round"/>')
    return bells + feet + body + hand + rings


def magnifier(ink):
    return (f'<circle cx="10" cy="10" r="6" fill="#FFFFFF" fill-opacity="0.6" {stroke(ink, 2)}/>'
            f'<path d="M14.5,14.5 L20,20" {stroke(ink, 3)} stroke-linecap="round"/>')


def question(ink):
    return (f'<circle cx="12" cy="12" r="9.5" fill="#FFFFFF" fill-opacity="0.6" '
            f'{stroke(ink, 1.6)}/>'
            f'<path d="M8.8,9.5 A3.2,3.2 0 1 1 13.2,12.4 C12.3,12.9 12,13.4 12,14.6" fill="none" '
            f'{stroke(ink, 2)} stroke-linecap="round"/>'
            f'<circle cx="12" cy="18" r="1.3" fill="{ink}"/>')


def write_pictures(pictures, resource_list):
    """Writes each picture as SKIN/<name>.svg and lists them all, sorted, in SKIN/<resource_list>
    (a Qt resource file under the prefix /skin)."""
    SKIN.mkdir(parents=True, exist_ok=True)
    for name, draw in pictures.items():
        (SKIN / f"{name}.svg").write_text(draw())
    files = "\n".join(f"    <file>{name}.svg</file>" for name in sorted(pictures))
    (SKIN / resource_list).write_text(
        f'<RCC>\n  <qresource prefix="/skin">\n{files}\n  </qresource>\n</RCC>\n')
