#!/usr/bin/env python3
"""Resident memory of the game over many normal-mode levels played the whole way a child plays them.

Usage: bench/normal_levels.py [PROGRAM] [LEVELS]   (defaults: build/princess, 200)

The real program runs headless with the desktop's house ads: the loading screen, the home screen's play
button, the selection screen's normal sign, the in-game loading, then level after level (every piece
dragged onto its silhouette, the show watched, next pressed; the interstitials that next asks for shown
and closed). Prints the resident set after the first five levels, at the end and its growth in between,
and the high-water mark, all from /proc.
"""
import json
import os
import subprocess
import sys
import tempfile

SETTLING_LEVELS = 5
NORMAL_SIGN_TAG = 21
NEXT_BUTTON_TAG = 5
PIECE_SHEETS = "Loading/plistEasy/"


class Game:
    def __init__(self, program, folder):
        # A window (under Xvfb) plays the sounds through the real mixer; the default is headless.
        where = ["--window"] if os.environ.get("PRINCESS_WINDOW") else ["--headless"]
        self.process = subprocess.Popen(
            [program, *where, "--size", "1334x750", "--ads", "house", "--seed", "1",
             "--writable", folder, "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.ads_shown = 0

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def dump(self):
        self.send("dump -")
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise RuntimeError("the game ended")
            if line.startswith("{"):
                return json.loads(line)

    def megabytes(self, key):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith(key + ":"):
                    return int(line.split()[1]) / 1024.0
        return 0.0

    def quit(self):
        self.send("quit")
        self.process.wait(timeout=30)


def nodes(tree):
    yield tree
    for child in tree["children"]:
        yield from nodes(child)


def wait_for_scene(game, scene_class, seconds=30):
    for _ in range(int(seconds / 0.5)):
        if game.dump()["sceneClass"] == scene_class:
            return True
        game.send("wait 0.5")
    return False


def tap(game, node):
    game.send("tap %f %f" % tuple(node["worldPosition"]))


def close_any_ad(game):
    """Closes the house ad if one shows; True when one did."""
    # The card's close button comes after a countdown; the back key closes it once it may close.
    for attempt in range(40):
        if game.dump()["notification"] is None:
            return attempt > 0
        game.send("key back")
        game.send("wait 0.5")
    return True


def play_level(game):
    """Plays the running level to its end and presses next; False when it would not end."""
    if not wait_for_scene(game, "MainScene"):
        return False
    game.send("wait 1.2")  # the drag gate opens after a second
    # The pieces left move to new places after each drop: look again before every drag.
    for _ in range(10):
        tree = game.dump()["scene"]
        holes = {n["name"]: n for n in nodes(tree) if n["texture"].endswith("_sd.png") and n["visible"]}
        piece = next((n for n in nodes(tree) if n["texture"].startswith(PIECE_SHEETS) and n["name"] in holes),
                     None)
        if not piece:
            break
        game.send("drag %f %f %f %f 0.2" % (*piece["worldPosition"], *holes[piece["name"]]["worldPosition"]))
        game.send("wait 1")
    game.send("wait 13")  # the show, then the end buttons
    scene = game.dump()["scene"]
    level = scene["children"][0] if scene["children"] else scene
    next_button = next((n for n in level["children"] if n["tag"] == NEXT_BUTTON_TAG), None)
    if not next_button:
        return False
    tap(game, next_button)
    game.send("wait 1")
    game.ads_shown += close_any_ad(game)
    game.send("wait 1.5")  # the fade into the next level
    return True


def enter_normal_mode(game):
    if not wait_for_scene(game, "HomeScene"):
        return False
    game.send("wait 1")  # the play button takes touches once the home screen has settled
    home = game.dump()["scene"]
    play = next((n for n in nodes(home) if n["name"] == "buttonPlay"), None)
    if not play:
        return False
    tap(game, play)
    if not wait_for_scene(game, "SelectionScene"):
        return False
    game.send("wait 1")
    sign = next((n for n in nodes(game.dump()["scene"]) if n["tag"] == NORMAL_SIGN_TAG), None)
    if not sign:
        return False
    tap(game, sign)
    return True


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "build/princess"
    levels = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    with tempfile.TemporaryDirectory() as folder:
        game = Game(program, folder)
        if not enter_normal_mode(game):
            print("could not reach normal mode")
            return 1
        settled = 0.0
        played = 0
        while played < levels and play_level(game):
            played += 1
            if played == SETTLING_LEVELS:
                settled = game.megabytes("VmRSS")
        last = game.megabytes("VmRSS")
        peak = game.megabytes("VmHWM")
        ads = game.ads_shown
        game.quit()
    growth = (last - settled) * 100.0 / settled if settled else 0.0
    print(f"levels {played}: resident {settled:.1f} MB after {SETTLING_LEVELS}, {last:.1f} MB at the end "
          f"({growth:+.2f} %), peak {peak:.1f} MB; {ads} interstitials shown")
    return 0 if played == levels else 1


if __name__ == "__main__":
    sys.exit(main())
