#!/usr/bin/env python3
"""Plays the real game in a real window with real pointer events. Run it under xvfb-run.

    play_in_a_window.py BUILD_FOLDER

A new player resizes the window, accepts the privacy notice and starts the first level. The
terminal is then closed, and the game must have saved all that.
"""

import json
import os
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 1024, 768
PATIENCE_SECONDS = 90


def find_buttons(build, folder):
    """Asks the driver where Accept and Play are on a screen of the window's size."""
    answers = subprocess.run(
        [build / "skilletmoor-drive", "--data", folder, "--size", f"{WIDTH}x{HEIGHT}"],
        input="step 60\nlook\n", capture_output=True, text=True, check=True).stdout.splitlines()
    rects = {seen["path"].split("/")[-1]: seen["rect"] for seen in json.loads(answers[1])["objects"]}
    return [(x + w // 2, y + h // 2) for x, y, w, h in (rects["Accept"], rects["Play"])]


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True,
                          check=True, timeout=PATIENCE_SECONDS).stdout.strip()


def has_started_a_level(data):
    events = data / "analytics.jsonl"
    return events.exists() and "level_start" in events.read_text()


def play(game, data, buttons):
    window = xdotool("search", "--sync", "--onlyvisible", "--name", "Skilletmoor").split()[0]
    xdotool("windowmove", window, 40, 30, "windowsize", "--sync", window, WIDTH, HEIGHT)
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not has_started_a_level(data):
        assert game.poll() is None, f"the game ended with status {game.returncode}"
        assert time.monotonic() < deadline, "the clicks did not start the first level"
        for x, y in buttons:
            xdotool("mousemove", "--window", window, x, y, "click", 1)
            time.sleep(0.3)
    game.send_signal(signal.SIGHUP)
    assert game.wait(PATIENCE_SECONDS) == 0, f"the game quit with status {game.returncode}"


def main():
    build = Path(sys.argv[1])
    with tempfile.TemporaryDirectory() as folder:
        data, settings = Path(folder, "data"), Path(folder, "settings.json")
        settings.write_text('{"dateCheckUrl": ""}')
        buttons = find_buttons(build, Path(folder, "driver"))
        game = subprocess.Popen([build / "skilletmoor", "--data", data, "--settings", settings],
                                env={**os.environ, "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"})
        try:
            play(game, data, buttons)
        finally:
            game.kill()
        saved = dict(sqlite3.connect(data / "preferences.db").execute("SELECT key, value FROM entries"))
        for key, value in {"PolicyPopupApear": "false", "r6l0": 0, "levelCount": 1}.items():
            assert saved.get(key) == value, f"{key} was saved as {saved.get(key)!r}"
    print("window: the first level was started by real clicks, and the game saved and quit")


if __name__ == "__main__":
    main()
