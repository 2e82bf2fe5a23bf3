#!/usr/bin/env python3
"""The way into a game as a player takes it: starts the nightlatch executable with no --scene
in a 1280 x 720 window (on Xvfb, whose screen it fills), and clicks with the X test extension:
PLAY, the level list, Hard, GO, then SKIP in the intro. The run's recording must show the
intro and then the house taking over, and the settings file the chosen level.

Exit 77 (skipped) when no display, no 1280 x 720 screen (tools/test's Xvfb) or no X test
extension is there to click with."""
import ctypes
import json
import os
import signal
import subprocess
import sys
import time

SKIP = 77


def x_clicker():
    try:
        x11 = ctypes.CDLL("libX11.so.6")
        xtst = ctypes.CDLL("libXtst.so.6")
    except OSError:
        return None
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    display = x11.XOpenDisplay(None)
    if not display:
        return None
    x11.XDisplayWidth.argtypes = x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
    if (x11.XDisplayWidth(display, 0), x11.XDisplayHeight(display, 0)) != (1280, 720):
        return None  # a desktop of someone's, not a screen the window fills: no clicking there
    x11.XFlush.argtypes = [ctypes.c_void_p]
    xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
    xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

    def click(x, y):
        xtst.XTestFakeMotionEvent(display, -1, int(x), int(y), 0)
        x11.XFlush(display)
        time.sleep(0.3)
        xtst.XTestFakeButtonEvent(display, 1, True, 0)
        x11.XFlush(display)
        time.sleep(0.15)
        xtst.XTestFakeButtonEvent(display, 1, False, 0)
        x11.XFlush(display)
        time.sleep(0.3)

    # The pointer goes back where it was, so no window test after this one finds it elsewhere.
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XQueryPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
    root_ret, child = ctypes.c_ulong(), ctypes.c_ulong()
    x, y, wx, wy, mask = (ctypes.c_int() for _ in range(5))
    x11.XQueryPointer(display, x11.XDefaultRootWindow(display), ctypes.byref(root_ret),
                      ctypes.byref(child), ctypes.byref(x), ctypes.byref(y), ctypes.byref(wx),
                      ctypes.byref(wy), ctypes.byref(mask))
    home = (x.value, y.value)

    def restore():
        xtst.XTestFakeMotionEvent(display, -1, home[0], home[1], 0)
        x11.XFlush(display)

    click.restore = restore
    return click


def lines(path):
    try:
        with open(path, encoding="utf-8") as f:
            return [json.loads(l) for l in f if l.endswith("\n")]
    except (OSError, ValueError):
        return []


def frames_run(path):
    return sum(1 for l in lines(path) if "f" in l)


def scenes(path):
    return [l["scene"] for l in lines(path) if "sceneAt" in l]


def scene_frame(path, name):
    return next((l["sceneAt"] for l in lines(path) if l.get("scene") == name), 0)


def wait_for(what, test, seconds):
    end = time.time() + seconds
    while time.time() < end:
        if test():
            return True
        time.sleep(0.25)
    print(f"timed out waiting for {what}", file=sys.stderr)
    return False


def main():
    exe, work = sys.argv[1], sys.argv[2]
    click = x_clicker()
    if click is None:
        print("no 1280 x 720 display or no X test extension to click with: skipped")
        return SKIP
    os.makedirs(work, exist_ok=True)
    recording, settings = os.path.join(work, "menu-flow.nlrec"), os.path.join(work, "settings.json")
    for f in (recording, settings):
        if os.path.exists(f):
            os.remove(f)
    game = subprocess.Popen([exe, "--settings", settings, "--record", recording,
                             "--width", "1280", "--height", "720", "--seed", "3"])
    try:
        # Window pixels from the top left; the layout is the menu's at 1280 x 720.
        ok = wait_for("the menu", lambda: frames_run(recording) > 30, 120)
        ok = ok and click_and_wait(click, (333, 339), recording, 20)      # PLAY
        ok = ok and click_and_wait(click, (226, 297), recording, 10)      # the level list
        ok = ok and click_and_wait(click, (226, 297 + 3 * 46.7), recording, 10)  # Hard
        level = json.load(open(settings)).get("ints", {}).get("Difficulty") if ok else None
        ok = ok and click_and_wait(click, (1153, 666), recording, 5)      # GO
        ok = ok and wait_for("the intro", lambda: "intro" in scenes(recording), 120)
        ok = ok and wait_for("the intro's first frames",
                             lambda: frames_run(recording) > scene_frame(recording, "intro") + 20, 60)
        ok = ok and click_and_wait(click, (1166, 665), recording, 5)      # SKIP
        ok = ok and wait_for("the house", lambda: "house" in scenes(recording), 180)
    finally:
        click.restore()
        game.send_signal(signal.SIGTERM)
        try:
            game.wait(60)
        except subprocess.TimeoutExpired:
            game.kill()
    print("scenes:", scenes(recording), "stored level:", level if ok else "-")
    if not ok:
        return 1
    if scenes(recording)[:3] != ["menu.json", "intro", "house"]:
        print("expected the menu, then the intro, then the house", file=sys.stderr)
        return 1
    if level != 2:
        print(f"the level list stored {level}, not Hard (2)", file=sys.stderr)
        return 1
    return 0


def click_and_wait(click, at, recording, frames):
    """Clicks, then lets the game run `frames` more frames so the press has been handled."""
    start = frames_run(recording)
    click(*at)
    return wait_for(f"{frames} frames after the click at {at}",
                    lambda: frames_run(recording) >= start + frames + 60, 60)


if __name__ == "__main__":
    sys.exit(main())
