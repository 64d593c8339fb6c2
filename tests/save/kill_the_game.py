#!/usr/bin/env python3
"""Kills the game at random moments, and checks that it always starts again with all it had flushed.

    kill_the_game.py BUILD_FOLDER [SEED]

The driver plays on a real data folder. Between frames it counts up a pair of entries and goes to the
background, which flushes. It is killed while it starts, plays or flushes, some of the time on a full
disk, and now and then its save, or a file that SQLite keeps beside it, is damaged before the next
start. Last, it is killed during a level that has taken a booster chosen on the map, which must not
come back.
"""

import json
import os
import random
import struct
import resource
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

FOLDERS, KILLS_PER_FOLDER = 8, 25
PAGE_BYTES = 4096
# Two counts that nothing but this test writes while the game idles on the title.
PAIR = ("LevelTimeScore0", "LevelTimeScore1")


class Game:
    def __init__(self, build, folder, room=resource.RLIM_INFINITY):
        """No file can grow beyond `room` bytes. As in a shell, the limit's signal is left at its default."""
        self.process = subprocess.Popen(
            [build / "skilletmoor-drive", "--data", folder], text=True,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
            preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (room, room)))

    def send(self, *commands):
        self.process.stdin.write("".join(command + "\n" for command in commands))
        self.process.stdin.flush()

    def ask(self, *commands):
        """The answer to the last command."""
        self.send(*commands)
        for command in commands:
            line = self.process.stdout.readline()
            assert line, f"the game ended at '{command}': {self.process.stderr.read()}"
            answer = json.loads(line)
            assert "error" not in answer, f"{command}: {answer}"
        return answer

    def read(self):
        """The count, the coins and the keys, none of which this player ever lowers."""
        first, last, *rest = (self.ask(f"get {key}")["value"] or 0 for key in (*PAIR, "coinsCount", "Keys"))
        assert first == last, f"half a flush was kept: {first} and {last}"
        return [first, *rest]

    def kill_within(self, seconds):
        time.sleep(random.uniform(0, seconds))
        self.process.kill()
        self.process.communicate()


def count_and_flush(count):
    return [f"set {PAIR[0]} {count}", f"set {PAIR[1]} {count}", "away 1", "step 2"]


def hot_journal_of_garbage():
    """A rollback journal that SQLite plays back, which takes the save back to one page of garbage."""
    header = bytes.fromhex("d9d505f920a163d7") + struct.pack(">IIIII", 3, random.getrandbits(32), 1, 512, PAGE_BYTES)
    return header.ljust(512, b"\0") + random.randbytes(3 * (PAGE_BYTES + 8))


def damage(folder):
    save = folder / "preferences.db"
    # A log that holds saves is left alone: without it, the game could not know of them.
    free = [ending for ending in ("-journal", "-wal", "-shm") if ending != "-wal" or not Path(f"{save}-wal").exists()]
    if random.random() < 0.5 or not save.is_file():  # a start killed as it put the backup in place
        beside = Path(f"{save}{random.choice(free)}")
        if beside.is_dir():
            shutil.rmtree(beside)
        elif beside.exists():
            beside.unlink()
        random.choice([
            lambda: os.mkfifo(beside), lambda: beside.mkdir(exist_ok=True),
            lambda: beside.write_bytes(hot_journal_of_garbage())])()
        return
    sound = save.read_bytes()
    save.write_bytes(random.choice([
        b"", random.randbytes(len(sound)), sound[:len(sound) // 2],
        sound[:PAGE_BYTES] + random.randbytes(len(sound[PAGE_BYTES:]))]))


def abuse(build, seed):
    random.seed(seed)
    flushed = backed_up = [0, 0, 0]
    start_seconds, is_damaged = 0, False
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        for kill in range(KILLS_PER_FOLDER + 1):
            fate = random.choice(["play"] * 4 + ["start", "start", "full", "damage"])
            if kill in (0, KILLS_PER_FOLDER):
                fate = "play"
            if fate == "full" and is_damaged:
                fate = "play"  # With no room to set a damaged save aside, the game declines to start.
            if fate == "damage":
                is_damaged = True
                damage(folder)
                flushed = backed_up
            started = time.monotonic()
            room = random.choice([0, 4, 16, 64]) * PAGE_BYTES if fate == "full" else resource.RLIM_INFINITY
            game = Game(build, folder, room)
            if fate == "start" or (fate == "damage" and random.random() < 0.5):
                game.kill_within(start_seconds * random.random())
                continue
            try:
                found = game.read()
                start_seconds, is_damaged = time.monotonic() - started, False
                assert all(now >= then for now, then in zip(found, flushed)), f"{flushed} became {found}"
                flushed = found
                if fate != "full":
                    backed_up = found

                count = found[0]
                game.ask(f"level 6 {max(found[2], 3)} 0")
                if found[2] < 9 and random.random() < 0.2:
                    game.ask("autoplay steady")
                game.ask(*count_and_flush(count + 1))
                if fate != "full":
                    flushed = game.read()
                game.send(*(line for more in range(2, 200) for line in count_and_flush(count + more)))
            except AssertionError as error:
                return f"folder {seed}, start {kill} ({fate}): {error}"
            finally:
                game.kill_within(0.02)
    return None


def kill_a_level_with_a_booster(build):
    """Chooses fast cook on the map with two in stock, plays 15 s of the level and is killed."""
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        game = Game(build, folder)
        game.ask("level 1 8 0", "set FastCookCount 2", 'set PolicyPopupApear "false"', "quit")
        game.process.communicate()
        game = Game(build, folder)
        game.ask("press Play", "press Cakeflix", "press Level9/Button", "press FastCook/Select",
                 "press LevelPopup/Start", "step 900")
        game.kill_within(0)
        game = Game(build, folder)
        stock = game.ask("press Play", "press Cakeflix", "get FastCookCount")["value"]
        game.kill_within(0)
    return None if stock == 1 else f"the level's booster came back after a kill: {stock} in stock"


def main():
    build = Path(sys.argv[1]).resolve()
    first = FOLDERS * int(sys.argv[2]) if len(sys.argv) > 2 else 0
    with ProcessPoolExecutor() as pool:
        failures = list(filter(None, pool.map(abuse, [build] * FOLDERS, range(first, first + FOLDERS))))
    failures += filter(None, [kill_a_level_with_a_booster(build)])
    print(*failures, f"save: {FOLDERS * KILLS_PER_FOLDER} kills, {len(failures)} failures", sep="\n")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
