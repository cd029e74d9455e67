#!/usr/bin/env python3
"""Looks at the game on the X screen for the end-to-end scripts.

Grabs the root window with `xwd`, cuts out the 640x480 scene that the game
centres on the screen, and answers the scripts' questions about it: does it
show a given picture, which of the game's screens is up, what the dog's
status box shows, where the coveys are on the map view, whether the field
scrolled, where the game's message box and its buttons are. Only the
standard library is used: XWD and BMP files are parsed here.

Every command that waits polls fresh screenshots until its answer is yes or
its timeout runs out; on a timeout it says what it saw, keeps the last
screenshot as a PNG in the folder named by E2E_SHOTS (when set) and exits
with status 1.
"""

import argparse
import os
import struct
import subprocess
import sys
import time
import zlib

SCENE_WIDTH = 640
SCENE_HEIGHT = 480

# Places on the hunting screen, as (left, top, width, height) in scene
# pixels: src/core/ScreenLayout.h, src/field/PanelButtons.cpp.
PANEL_EXIT = (574, 440, 51, 41)
PANEL_BAG = (502, 358, 49, 35)
PANEL_VIEW = (494, 419, 50, 50)
# The view button's "Field View" face, shown while the map view is open,
# lies at (250, 84) of the stored sheet alpha.bmp.
FIELD_VIEW_FACE = (250, 84)
# The game bag sheet's heading, part of the stored panel picture: it shows
# while the bag does (and for a moment as a hunt starts, before the field).
BAG_HEADING = (40, 20, 400, 70)
# The field, and the map view drawn over it at 4 pixels a cell.
FIELD = (0, 0, 480, 480)
TILE = 32
# The dog's status box shows one 128x96 picture per state, taken from row
# 800 of the dog's sprite sheet (src/dog/DogBehaviour.cpp).
DOG_STATUS_BOX = (495, 233, 128, 96)
DOG_STATUS_ROW = 800
# "sitting" is shown while the dog stays or waits; "called" is all black.
DOG_STATUS_PICTURES = {"pointing": 0, "hunting": 128, "coming": 256, "heeling": 384,
                       "sitting": 512, "called": 640}

# The game's own message box (src/platform/MessageBoxArt.h) is centred on the
# screen, unscaled or scaled with the scene; its buttons' faces are one flat
# colour, which scaling keeps inside them. A face's flat part is about 17
# pixels high unscaled.
BUTTON_FACE = b"\xf7\xec\xcd"
BUTTON_FACE_HEIGHT = 17

YELLOW = b"\xff\xff\x00"
RED = b"\xff\x00\x00"
BLUE = b"\x00\x00\xff"


class Picture:
    """An RGB picture: `rows` holds one bytes object of width * 3 per row."""

    def __init__(self, width, height, rows):
        self.width = width
        self.height = height
        self.rows = rows

    def crop(self, left, top, width, height):
        return Picture(width, height,
                       [row[3 * left:3 * (left + width)] for row in self.rows[top:top + height]])

    def pixel(self, x, y):
        return self.rows[y][3 * x:3 * x + 3]


def read_xwd(data):
    """The screen of an `xwd -root` dump of a 24-bit TrueColor screen."""
    (header_size, _version, _format, depth, width, height, _xoffset, byte_order, _unit,
     _bit_order, _pad, bits_per_pixel, bytes_per_line, _visual, red_mask, green_mask, blue_mask,
     _bits_per_rgb, _map_entries, colours) = struct.unpack(">20I", data[:80])
    # Xvfb gives 32 bits a pixel; with a window of another visual on the
    # screen xwd packs the pixels into 24.
    if depth not in (24, 32) or bits_per_pixel not in (24, 32):
        raise ValueError(f"unsupported XWD layout: depth {depth}, {bits_per_pixel} bits a pixel")
    step = bits_per_pixel // 8
    start = header_size + 12 * colours

    def place(mask):
        # The byte of a channel within a pixel, from the pixel's byte order.
        shift = {0xFF0000: 2, 0x00FF00: 1, 0x0000FF: 0}[mask]
        return shift if byte_order == 0 else step - 1 - shift

    red, green, blue = place(red_mask), place(green_mask), place(blue_mask)
    rows = []
    for y in range(height):
        raw = data[start + y * bytes_per_line:start + y * bytes_per_line + step * width]
        row = bytearray(3 * width)
        row[0::3] = raw[red::step]
        row[1::3] = raw[green::step]
        row[2::3] = raw[blue::step]
        rows.append(bytes(row))
    return Picture(width, height, rows)


def read_bmp(path):
    """An uncompressed 24- or 32-bit BMP file, like the game's pictures."""
    with open(path, "rb") as file:
        data = file.read()
    if data[:2] != b"BM":
        raise ValueError(f"{path}: not a BMP file")
    offset = struct.unpack("<I", data[10:14])[0]
    _size, width, height, _planes, bits, compression = struct.unpack("<IiiHHI", data[14:34])
    if bits not in (24, 32) or compression not in (0, 3):
        raise ValueError(f"{path}: unsupported BMP ({bits} bits, compression {compression})")
    step = bits // 8
    stride = (width * step + 3) & ~3
    bottom_up = height > 0
    height = abs(height)
    rows = []
    for y in range(height):
        source = height - 1 - y if bottom_up else y
        raw = data[offset + source * stride:offset + source * stride + width * step]
        row = bytearray(3 * width)
        row[0::3] = raw[2::step]
        row[1::3] = raw[1::step]
        row[2::3] = raw[0::step]
        rows.append(bytes(row))
    return Picture(width, height, rows)


def write_png(picture, path):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    raw = b"".join(b"\x00" + row for row in picture.rows)
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n")
        file.write(chunk(b"IHDR", struct.pack(">IIBBBBB", picture.width, picture.height,
                                              8, 2, 0, 0, 0)))
        file.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        file.write(chunk(b"IEND", b""))


def dump_screen():
    return subprocess.run(["xwd", "-root", "-silent"], check=True,
                          stdout=subprocess.PIPE).stdout


def scene_of(screen):
    # Centred as the game centres it: half the difference, rounded half to even.
    left = round(screen.width / 2 - SCENE_WIDTH / 2)
    top = round(screen.height / 2 - SCENE_HEIGHT / 2)
    return screen.crop(left, top, SCENE_WIDTH, SCENE_HEIGHT)


def grab_scene():
    return scene_of(read_xwd(dump_screen()))


def grab_screen():
    return read_xwd(dump_screen())


def scaled_scene_of(screen):
    """The scene of the scaled presentation (full-screen mode: 640x480 scaled
    up to fill the screen, aspect kept), read at the middle of each scene
    pixel's place."""
    scale = min(screen.width / SCENE_WIDTH, screen.height / SCENE_HEIGHT)
    left = int((screen.width - SCENE_WIDTH * scale) / 2)
    top = int((screen.height - SCENE_HEIGHT * scale) / 2)
    columns = [3 * (left + int((x + 0.5) * scale)) for x in range(SCENE_WIDTH)]
    rows = []
    for y in range(SCENE_HEIGHT):
        row = screen.rows[top + int((y + 0.5) * scale)]
        rows.append(b"".join(row[i:i + 3] for i in columns))
    return Picture(SCENE_WIDTH, SCENE_HEIGHT, rows)


def mean_difference(shown, expected):
    """The mean difference of the colour channels of two pictures of one
    size: small when one is the other scaled up and down again."""
    total = 0
    for row, other in zip(shown.rows, expected.rows):
        if row != other:
            total += sum(abs(a - b) for a, b in zip(row, other))
    return total / (3 * shown.width * shown.height)


def read_scene(path):
    with open(path, "rb") as file:
        return scene_of(read_xwd(file.read()))


def inside(x, y, rect):
    left, top, width, height = rect
    return left <= x < left + width and top <= y < top + height


def differences(shown, expected, rect=None, excluded=(), expected_at=None, limit=None):
    """How many pixels of `rect` (scene pixels) differ between `shown` and
    `expected`; `expected` is read at `expected_at` (default: the same place).
    With a limit the count stops as soon as it is passed."""
    left, top, width, height = rect or (0, 0, shown.width, shown.height)
    from_x, from_y = expected_at or (left, top)
    # Hotspots may reach past the scene's edge (the panel's Exit button does).
    width = min(width, shown.width - left, expected.width - from_x)
    height = min(height, shown.height - top, expected.height - from_y)
    count = 0
    for dy in range(height):
        row = shown.rows[top + dy][3 * left:3 * (left + width)]
        other = expected.rows[from_y + dy][3 * from_x:3 * (from_x + width)]
        if row == other:
            continue
        for dx in range(width):
            if row[3 * dx:3 * dx + 3] != other[3 * dx:3 * dx + 3] and not any(
                    inside(left + dx, top + dy, cut) for cut in excluded):
                count += 1
                if limit is not None and count > limit:
                    return count
    return count


class References:
    """The pictures the game's screens are checked against: its art in the
    program folder and the two stored sheets in the build folder."""

    def __init__(self, program, build):
        self.program = program
        self.build = build
        self._cache = {}

    def picture(self, path):
        if path not in self._cache:
            self._cache[path] = read_bmp(path)
        return self._cache[path]

    def art(self, name):
        return self.picture(os.path.join(self.program, "art", name))

    def panel(self):
        return self.picture(os.path.join(self.build, "stored", "panel.bmp"))

    def alpha(self):
        return self.picture(os.path.join(self.build, "stored", "alpha.bmp"))


def classify(scene, references):
    """Which screen is up: menu, field, map, bag, shooting or other. Meant
    for the main menu and the hunt: the other menu screens are checked by
    their pictures instead."""

    def same(expected, rect=None, expected_at=None):
        return differences(scene, expected, rect, expected_at=expected_at, limit=0) == 0

    if same(references.art("if00.bmp")):
        return "menu"
    panel = references.panel()
    if not same(panel, PANEL_EXIT) or not same(panel, PANEL_BAG):
        # Only the shooting scene covers the hunting panel's buttons.
        return "shooting" if scene.pixel(600, 460) != b"\x00\x00\x00" else "other"
    if same(panel, BAG_HEADING):
        return "bag"
    if same(references.alpha(), PANEL_VIEW, FIELD_VIEW_FACE):
        return "map"
    return "field"


def dog_status(scene, sheet):
    for name, left in DOG_STATUS_PICTURES.items():
        if differences(scene, sheet, DOG_STATUS_BOX, expected_at=(left, DOG_STATUS_ROW),
                       limit=0) == 0:
            return name
    return None


def check_box(scene, rect):
    """Whether the check box shows its green tick or its red cross."""
    left, top, width, height = rect
    green = red = 0
    for y in range(top, top + height):
        for x in range(left, left + width):
            r, g, b = scene.pixel(x, y)
            green += g > r + 40 and g > b + 40
            red += r > g + 80 and r > b + 80
    return "ticked" if green > red else "cleared"


def clusters(scene, colour, rect):
    """Groups of touching pixels of one colour inside rect, as bounding
    boxes (x0, y0, x1, y1, pixels)."""
    left, top, width, height = rect
    points = set()
    for y in range(top, top + height):
        row = scene.rows[y]
        found = row.find(colour, 3 * left)
        while found != -1 and found < 3 * (left + width):
            if found % 3 == 0:
                points.add((found // 3, y))
            found = row.find(colour, found + 1)
    boxes = []
    while points:
        stack = [points.pop()]
        xs, ys = [], []
        while stack:
            x, y = stack.pop()
            xs.append(x)
            ys.append(y)
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    if (x + dx, y + dy) in points:
                        points.remove((x + dx, y + dy))
                        stack.append((x + dx, y + dy))
        boxes.append((min(xs), min(ys), max(xs), max(ys), len(xs)))
    return boxes


def is_leather(pixel):
    """The box's oxblood leather (the parchment, its ink and the brass are
    not)."""
    r, g, b = pixel
    return r >= g + 40 and g < 100 and b < 90 and r < 200


def sheet_corner(screen, buttons_top, middle, scale):
    """The top-left corner of the box's parchment sheet: up a column left of
    the caption's title from the leather above the buttons, through the
    sheet to the caption's leather; then left along the sheet's top rows,
    above its icon and text, to the leather at its side."""
    x = middle - int(70 * scale)
    y = buttons_top - int(8 * scale)
    while y > 0 and is_leather(screen.pixel(x, y)):
        y -= 1
    run = 0
    while y > 0 and run < 3:
        run = run + 1 if is_leather(screen.pixel(x, y)) else 0
        y -= 1
    top = y + 4
    y = top + int(5 * scale)
    run = 0
    while x > 0 and run < 3:
        run = run + 1 if is_leather(screen.pixel(x, y)) else 0
        x -= 1
    return x + 4, top


def icon_of(screen, buttons_top, middle, scale):
    """The icon at the top left of the box's sheet: 'stop' (red enamel),
    'exclamation' (amber enamel) or 'none'."""
    left, top = sheet_corner(screen, buttons_top, middle, scale)
    red = amber = 0
    for y in range(top, min(screen.height, top + int(64 * scale))):
        for x in range(left, min(screen.width, left + int(64 * scale))):
            r, g, b = screen.pixel(x, y)
            red += r > 150 and g < 90 and b < 80
            amber += r > 200 and g > 110 and b < 100 and r - b > 130
    enough = 60 * scale * scale
    if red > enough and red > amber:
        return "stop"
    return "exclamation" if amber > enough else "none"


def find_box(screen):
    """The game's message box on the whole screen, as (buttons, icon): the
    centres of its buttons from left to right in screen pixels, and its
    icon; None when no box shows. Buttons are regions of the face colour, at
    least half filled (the label takes the rest), one or two in a row whose
    middle is the screen's."""
    faces = [box for box in clusters(screen, BUTTON_FACE, (0, 0, screen.width, screen.height))
             if box[2] - box[0] >= 30 and box[3] - box[1] >= 10 and
             2 * box[4] >= (box[2] - box[0] + 1) * (box[3] - box[1] + 1)]
    rows = {}
    for face in faces:
        rows.setdefault(face[1], []).append(face)
    for top, row in sorted(rows.items()):
        if len(row) not in (1, 2):
            continue
        row.sort()
        middle = sum(x0 + x1 for x0, _y0, x1, _y1, _count in row) / (2 * len(row))
        if abs(middle - (screen.width - 1) / 2) > 3:
            continue
        buttons = [((x0 + x1) // 2, (y0 + y1) // 2) for x0, y0, x1, y1, _count in row]
        scale = (row[0][3] - row[0][1] + 1) / BUTTON_FACE_HEIGHT
        return buttons, icon_of(screen, top, int(middle), scale)
    return None


def find_rings(scene):
    """The covey rings (yellow, radius 2, centred at 4 * tile) and the
    hunter (red, radius 5) on the map view, as centres in scene pixels."""
    rings = []
    for x0, y0, x1, y1, _count in clusters(scene, YELLOW, FIELD):
        # A whole ring spans 5x5; one cut by a figure or touching another
        # ring is placed from its top-left side, which the others overlap.
        if x1 - x0 >= 4 and y1 - y0 >= 4:
            rings.append((x0 + 2, y0 + 2))
    # The dog's blue circle is drawn over the hunter's red one, so with the
    # dog at heel only the blue one may be whole; either marks the place.
    figures = [box for colour in (RED, BLUE) for box in clusters(scene, colour, FIELD)]
    whole = [box for box in figures if box[2] - box[0] == 10 and box[3] - box[1] == 10]
    if whole:
        x0, y0, x1, y1, _count = whole[0]
    elif figures:
        x0, y0 = min(box[0] for box in figures), min(box[1] for box in figures)
        x1, y1 = max(box[2] for box in figures), max(box[3] for box in figures)
    else:
        return rings, None
    return rings, ((x0 + x1) // 2, (y0 + y1) // 2)


def shift_share(before, after, tiles_x, tiles_y):
    """The share of the field's middle that agrees between two screenshots
    when the ground has scrolled by whole tiles (the hunter walking east
    moves the ground west on the screen)."""
    margin = 3 * TILE
    left, right = margin, FIELD[2] - margin
    same = total = 0
    for y in range(margin, FIELD[3] - margin, 3):
        piece_before = before.rows[y + tiles_y * TILE][3 * (left + tiles_x * TILE):
                                                       3 * (right + tiles_x * TILE)]
        piece_after = after.rows[y][3 * left:3 * right]
        total += right - left
        if piece_before == piece_after:
            same += right - left
            continue
        same += sum(1 for i in range(0, len(piece_after), 3)
                    if piece_before[i:i + 3] == piece_after[i:i + 3])
    return same / total


def keep_shot(scene, name):
    folder = os.environ.get("E2E_SHOTS")
    if not folder:
        return
    path = os.path.join(folder, f"{name}-{time.strftime('%H%M%S')}.png")
    write_png(scene, path)
    print(f"  (last screenshot kept as {path})", file=sys.stderr)


def poll(test, timeout, interval=0.2, grab=grab_scene):
    """Calls test(scene) on fresh screenshots until it returns a true value
    or the timeout runs out; returns the last answer and scene. `grab` may
    take the whole screen instead of the scene."""
    deadline = time.monotonic() + timeout
    while True:
        scene = grab()
        answer = test(scene)
        if answer or time.monotonic() >= deadline:
            return answer, scene
        time.sleep(interval)


class Seen:
    """The distinct answers seen while polling, for the failure message."""

    def __init__(self):
        self.values = []

    def add(self, value):
        if not self.values or self.values[-1] != value:
            self.values.append(value)
        return value

    def __str__(self):
        return " -> ".join(str(value) for value in self.values) or "nothing"


def fail(message, scene, shot_name):
    print(f"FAIL: {message}", file=sys.stderr)
    keep_shot(scene, shot_name)
    return 1


def command_picture(args, references):
    if args.scaled:
        return command_scaled_picture(args, references)
    expected = references.picture(args.bmp)
    rect = args.rect or (0, 0, SCENE_WIDTH, SCENE_HEIGHT)
    name = os.path.basename(args.bmp)
    matched, scene = poll(
        lambda scene: differences(scene, expected, rect, args.exclude, limit=0) == 0, args.timeout)
    if matched:
        print(f"screen shows {name}")
        return 0
    count = differences(scene, expected, rect, args.exclude)
    return fail(f"the screen does not show {name} after {args.timeout:g} s: {count} of "
                f"{rect[2] * rect[3]} pixels differ", scene, "not-" + name.split(".")[0])


def command_scaled_picture(args, references):
    """The picture shown scaled up (full-screen mode): the scene read back at
    scene pixels is the picture but for the blur of scaling."""
    expected = references.picture(args.bmp)
    name = os.path.basename(args.bmp)
    seen = Seen()
    matched, screen = poll(
        lambda screen: seen.add(round(mean_difference(scaled_scene_of(screen), expected))) <=
        args.tolerance, args.timeout, grab=grab_screen)
    if matched:
        print(f"screen shows {name} scaled")
        return 0
    return fail(f"the screen does not show {name} scaled up after {args.timeout:g} s; mean "
                f"channel differences seen: {seen}", screen, "not-scaled-" + name.split(".")[0])


def describe_box(box):
    buttons, icon = box
    return f"{len(buttons)} {icon} " + " ".join(f"{x},{y}" for x, y in buttons)


def command_box(args, references):
    """Waits for the message box and prints 'BUTTONS ICON X,Y [X,Y]': how
    many buttons, its icon and the buttons' centres in screen pixels. With
    --moved-from, waits for a box whose first button lies elsewhere (the
    next box after one there)."""
    seen = Seen()

    def test(screen):
        box = find_box(screen)
        seen.add(describe_box(box) if box else "no box")
        if box and args.moved_from and box[0][0] == args.moved_from:
            return None
        return box

    box, screen = poll(test, args.timeout, grab=grab_screen)
    if box:
        print(describe_box(box))
        return 0
    return fail(f"no message box came up within {args.timeout:g} s; seen: {seen}", screen,
                "no-box")


def command_no_box(args, references):
    seen = Seen()
    gone, screen = poll(lambda screen: not seen.add(find_box(screen)), args.timeout,
                        grab=grab_screen)
    if gone:
        return 0
    return fail(f"the message box stayed for {args.timeout:g} s", screen, "box-stayed")


def command_state(args, references):
    seen = Seen()
    state, scene = poll(lambda scene: seen.add(classify(scene, references)) in args.states and
                        seen.values[-1], args.timeout)
    if state:
        print(state)
        return 0
    return fail(f"waited {args.timeout:g} s for the {' or '.join(args.states)} screen; screens "
                f"seen: {seen}", scene, "not-" + args.states[0])


def command_dog(args, references):
    sheet = references.art(f"hs0{args.dog}.bmp")
    seen = Seen()
    status, scene = poll(lambda scene: seen.add(dog_status(scene, sheet)) in args.states and
                         seen.values[-1], args.timeout)
    if status:
        print(status)
        return 0
    return fail(f"the dog's status box did not show {' or '.join(args.states)} within "
                f"{args.timeout:g} s; it showed: {seen}", scene, "dog-status")


def command_checkbox(args, references):
    seen = Seen()
    state, scene = poll(lambda scene: seen.add(check_box(scene, args.rect)) == args.state,
                        args.timeout)
    if state:
        return 0
    return fail(f"the check box at {args.rect} is not {args.state} after {args.timeout:g} s",
                scene, "check-box")


def command_rings(args, references):
    """Prints the covey rings on the map view as 'x y tiles-from-hunter',
    nearest first. Coveys walk while the overlay is new, and one between
    two kinds of cover may never settle: only rings at the same place in two
    screenshots in a row count, and the others get two seconds to settle."""
    previous = None
    steady = set()
    seen = Seen()
    deadline = time.monotonic() + args.timeout
    settle_until = None
    while True:
        scene = grab_scene()
        if seen.add(classify(scene, references)) != "map":
            previous, steady, settle_until = None, set(), None
        else:
            rings, hunter = find_rings(scene)
            if previous and hunter and hunter == previous[1]:
                steady = set(rings) & set(previous[0])
            else:
                steady = set()
            if steady and settle_until is None:
                settle_until = time.monotonic() + 2
            if steady and (steady == set(rings) or time.monotonic() >= settle_until):
                break
            previous = (rings, hunter)
        if time.monotonic() >= deadline:
            if steady:
                break
            return fail(f"no steady covey rings on the map view after {args.timeout:g} s "
                        f"(screens seen: {seen}; last rings and hunter: {previous})",
                        scene, "no-rings")
        time.sleep(0.2)
    hx, hy = hunter

    def distance(ring):
        return max(abs(ring[0] - hx), abs(ring[1] - hy)) // 4

    for x, y in sorted(steady, key=lambda ring: (distance(ring), ring)):
        print(f"{x} {y} {distance((x, y))}")
    return 0


def command_no_rings(args, references):
    seen = Seen()
    gone, scene = poll(lambda scene: seen.add(classify(scene, references)) == "map" and
                       not find_rings(scene)[0], args.timeout)
    if gone:
        return 0
    return fail(f"the covey rings did not go from the map view within {args.timeout:g} s "
                f"(screens seen: {seen})", scene, "rings-left")


def command_shift(args, references):
    """Waits until the field has scrolled by whole tiles since a saved
    screenshot; exits with status 3 if the shooting scene comes up instead
    (a walk past a covey flushes it)."""
    before = read_scene(args.before)
    shares = []

    def test(scene):
        state = classify(scene, references)
        if state == "field":
            shares.append(shift_share(before, scene, args.tiles_x, args.tiles_y))
            return shares[-1] >= 0.8 and "walked"
        return state == "shooting" and state

    answer, scene = poll(test, args.timeout, 0.25)
    if answer == "shooting":
        print("shooting")
        return 3
    if answer:
        print(f"{shares[-1]:.2f}")
        return 0
    best = max(shares) if shares else 0
    return fail(f"the field did not scroll by {args.tiles_x},{args.tiles_y} tiles within "
                f"{args.timeout:g} s (best agreement {best:.2f})", scene, "no-walk")


def command_save(args, references):
    with open(args.path, "wb") as file:
        file.write(dump_screen())
    return 0


def command_png(args, references):
    write_png(grab_scene(), args.path)
    return 0


def command_key_changes(args, references):
    before = grab_scene()
    subprocess.run(["xdotool", "key", args.key], check=True)
    changed, scene = poll(lambda scene: differences(scene, before, args.rect, limit=20) > 20,
                          args.timeout)
    if changed:
        return 0
    return fail(f"{args.key} changed nothing in {args.rect}", scene, "unchanged-" + args.key)


def command_still(args, references):
    first = grab_scene()
    deadline = time.monotonic() + args.seconds
    while time.monotonic() < deadline:
        time.sleep(0.2)
        scene = grab_scene()
        if differences(scene, first, limit=0) > 0:
            return fail("the scene moved while it should stand still", scene, "moved")
    return 0


def command_png_size(args, references):
    with open(args.path, "rb") as file:
        header = file.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        print(f"FAIL: {args.path} is not a PNG picture", file=sys.stderr)
        return 1
    width, height = struct.unpack(">II", header[16:24])
    print(f"{width}x{height}")
    return 0


def parse_rect(text):
    values = tuple(int(value) for value in text.split(","))
    if len(values) != 4:
        raise argparse.ArgumentTypeError(f"want left,top,width,height, got {text!r}")
    return values


def add_command(commands, name, run, summary, timeout=True):
    command = commands.add_parser(name, help=summary, description=summary)
    if timeout:
        command.add_argument("--timeout", type=float, default=10, help="seconds (default 10)")
    command.set_defaults(run=run)
    return command


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", default=os.environ.get("E2E_PROGRAM_DIR", "."),
                        help="the program folder, with art/ (default: $E2E_PROGRAM_DIR)")
    parser.add_argument("--build", default=os.environ.get("E2E_BUILD_DIR", "."),
                        help="the build folder, with stored/ (default: $E2E_BUILD_DIR)")
    commands = parser.add_subparsers(dest="command", required=True)

    picture = add_command(commands, "picture", command_picture,
                          "wait until the scene shows a BMP picture")
    picture.add_argument("bmp")
    picture.add_argument("--rect", type=parse_rect, help="compare only this part")
    picture.add_argument("--exclude", type=parse_rect, action="append", default=[],
                         help="leave this part out (repeatable)")
    picture.add_argument("--scaled", action="store_true",
                         help="the scene is scaled up to fill the screen (full-screen mode); "
                         "the colours may differ by --tolerance on average")
    picture.add_argument("--tolerance", type=float, default=8,
                         help="with --scaled: the mean channel difference allowed (default 8)")

    states = ["menu", "field", "map", "bag", "shooting", "other"]
    state = add_command(commands, "state", command_state,
                        "wait for one of the named screens and print it")
    state.add_argument("states", nargs="+", choices=states)


    dog = add_command(commands, "dog", command_dog,
                      "wait until the dog's status box shows one of the states; print it")
    dog.add_argument("dog", type=int, choices=range(1, 5), help="the chosen dog")
    dog.add_argument("states", nargs="+", choices=sorted(DOG_STATUS_PICTURES))

    checkbox = add_command(commands, "checkbox", command_checkbox,
                           "wait until a check box is ticked or cleared")
    checkbox.add_argument("rect", type=parse_rect)
    checkbox.add_argument("state", choices=["ticked", "cleared"])

    add_command(commands, "rings", command_rings,
                "print the covey rings on the map view as 'x y tiles-away', nearest first")
    add_command(commands, "no-rings", command_no_rings,
                "wait until the map view shows no covey rings")

    box = add_command(commands, "box", command_box,
                      "wait for the game's message box; print its buttons, icon and button "
                      "centres")
    box.add_argument("--moved-from", type=lambda text: tuple(int(v) for v in text.split(",")),
                     help="X,Y: wait for a box whose first button is not there")
    add_command(commands, "no-box", command_no_box, "wait until no message box shows")

    shift = add_command(commands, "shift", command_shift,
                        "wait until the field has scrolled by whole tiles since a screenshot")
    shift.add_argument("before", help="an XWD dump saved with 'save'")
    shift.add_argument("tiles_x", type=int)
    shift.add_argument("tiles_y", type=int)

    save = add_command(commands, "save", command_save, "save the screen as an XWD dump",
                       timeout=False)
    save.add_argument("path")
    png = add_command(commands, "png", command_png, "save the scene as a PNG picture",
                      timeout=False)
    png.add_argument("path")

    key_changes = add_command(commands, "key-changes", command_key_changes,
                              "press a key and wait until part of the scene changes")
    key_changes.add_argument("key", help="an xdotool key name")
    key_changes.add_argument("rect", type=parse_rect)
    still = add_command(commands, "still", command_still,
                        "check that the scene does not change for some seconds", timeout=False)
    still.add_argument("seconds", type=float)
    png_size = add_command(commands, "png-size", command_png_size,
                           "print the width and height of a PNG file", timeout=False)
    png_size.add_argument("path")

    args = parser.parse_args()
    try:
        return args.run(args, References(args.program, args.build))
    except subprocess.CalledProcessError as error:
        print(f"FAIL: no screenshot: {' '.join(error.cmd)} failed with status "
              f"{error.returncode}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
