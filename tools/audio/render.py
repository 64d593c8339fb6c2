#!/usr/bin/python3
"""Renders the game's clips and sound tables from content/audio/sources, or measures the rendered clips."""

import argparse
import sys
import tomllib
import zlib
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np

sys.dont_write_bytecode = True
from studio import effects, music, signal, voices  # noqa: E402

CONTENT = Path(__file__).resolve().parents[2] / "content"
RENDERERS = dict(effects=effects.render, voices=voices.render, music=music.render)
MUSIC_LEVEL, VOICE_LEVEL = -20, -17  # LUFS
MUSIC_VOLUME = 0.6
MAX_BYTES = 16_000_000


def source(name):
    return tomllib.loads((CONTENT / "audio/sources" / f"{name}.toml").read_text())


def catalogue():
    """Every clip's entry, with what its kind implies filled in."""
    tunes, speech = source("tunes"), source("voices")
    entries = [dict(kind="effects", name=name, table="sfx", ids=[], loop=False, volume=1) | entry
               for name, entry in source("effects").items()]
    entries += [entry | dict(kind="voices", name=name, table="customer", loop=False, volume=1, level=VOICE_LEVEL,
                             speaker=speech["speakers"][entry["speaker"]]) for name, entry in speech["lines"].items()]
    entries += [entry | dict(kind="music", name=name, table="music", loop=True, volume=MUSIC_VOLUME, level=MUSIC_LEVEL,
                             tune=tunes[entry["tune"]]) for name, entry in source("arrangements").items()]
    return [entry | dict(clip=f"{entry['kind']}/{entry['name']}") for entry in entries]


def path(entry):
    return CONTENT / "audio" / f"{entry['clip']}.ogg"


def render(entry):
    sound = RENDERERS[entry["kind"]](entry, np.random.default_rng(zlib.crc32(entry["clip"].encode())))
    sound = signal.mastered(sound, entry["level"], sustained=entry["kind"] == "music")
    signal.write_ogg(path(entry), sound, quality=3 if entry["kind"] == "music" else 5)


def write_tables(entries):
    folder = CONTENT / "data/sounds"
    folder.mkdir(parents=True, exist_ok=True)
    for table in ("sfx", "customer", "music"):
        rows = [f'  <sound name="{name}" clip="{entry["clip"]}" volume="{entry["volume"]}" '
                f'loop="{str(entry["loop"]).lower()}"/>\n'
                for entry in entries if entry["table"] == table for name in entry["ids"]]
        (folder / f"{table}.xml").write_text(
            "<!-- Written by tools/audio/render.py from content/audio/sources. -->\n"
            f"<sounds>\n{''.join(rows)}</sounds>\n")


def measure(entry):
    """Prints a clip's figures and returns whether they are sound."""
    is_music = entry["kind"] == "music"
    sound = signal.read_ogg(path(entry), 2 if is_music else 1)
    seconds, peak = len(sound) / signal.RATE, 20 * np.log10(np.abs(sound).max())
    level = signal.loudness(sound, sustained=is_music)
    # The jump from the last frame to the first, against the largest step within 10 ms of it.
    near = signal.frames(0.01)
    steps = np.abs(np.diff(np.concatenate([sound[-near:], sound[:near]]), axis=0)).max(axis=1)
    seam = steps[near - 1] / max(np.delete(steps, near - 1).max(), 0.004)
    checks = {"peak": peak > -1, "level": abs(level - entry["level"]) > 1.5, "short": is_music and seconds < 30,
              "seam": entry["loop"] and seam > 1, "cut off": not entry["loop"] and np.abs(sound[-1]).max() > 0.005}
    faults = [name for name, failed in checks.items() if failed]
    print(f"{entry['clip']:28} {seconds:5.1f} s  peak {peak:5.1f} dB  {level:5.1f} LUFS",
          f" seam {seam:.2f}" if entry["loop"] else "", f" FAULT: {', '.join(faults)}" if faults else "")
    return not faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("clips", nargs="*", help="only clips whose name starts so, such as music/title or voices")
    parser.add_argument("--measure", action="store_true", help="check peaks, loudness, loop lengths and seams")
    parser.add_argument("--jobs", type=int, default=3)
    options = parser.parse_args()
    entries = catalogue()
    chosen = [entry for entry in entries if entry["clip"].startswith(tuple(options.clips) or "")]
    if not chosen:
        parser.error("no such clip")
    if options.measure:
        faulty = sum(not measure(entry) for entry in chosen)
        size = sum(path(entry).stat().st_size for entry in entries)
        print(f"{len(chosen)} clips, {faulty} faulty; {size / 1e6:.1f} of {MAX_BYTES / 1e6:.0f} MB")
        return int(faulty > 0 or size > MAX_BYTES)
    with ProcessPoolExecutor(options.jobs) as pool:
        list(pool.map(render, chosen))
    write_tables(entries)
    return 0


if __name__ == "__main__":
    sys.exit(main())
