"""Written notes, and General MIDI instruments played by FluidSynth."""

import os
import re
import struct
import subprocess
import tempfile
from collections import namedtuple
from pathlib import Path

import numpy as np

from .signal import RATE

SOUND_FONT = os.environ.get("SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")
PROGRAMS = dict(
    piano=0, honky_tonk=3, electric_piano=4, celesta=8, glockenspiel=9, vibraphone=11, marimba=12, dulcimer=15,
    organ=16, accordion=21, harmonica=22, nylon=24, steel_guitar=25, jazz_guitar=26, clean_guitar=27,
    muted_guitar=28, upright=32, electric_bass=33, violin=40, pizzicato=45, harp=46, strings=48, trumpet=56,
    tuba=58, brass=61, alto_sax=65, oboe=68, bassoon=70, clarinet=71, flute=73, calliope=82, banjo=105, koto=107,
    steel_drum=114, drums=40)  # the drums are the brush kit
DRUMS = dict(
    kick=36, rim=37, brush=38, slap=39, hat=42, pedal_hat=44, tom_low=45, ride=51, tambourine=54, bongo=60,
    conga_high=63, conga_low=64, maracas=70, claves=75, wood_block=76, wood_low=77, triangle=81, shaker=82,
    sleigh_bells=83)
SEMITONES = dict(C=0, D=2, E=4, F=5, G=7, A=9, B=11)

Note = namedtuple("Note", "start length pitch velocity")


def phrase(words):
    """Reads written notes. Returns (start, length, pitch) for each, in steps, and the steps taken."""
    notes, position = [], 0
    for word in words:
        sharp, letter, octave, count = re.fullmatch(r"(\^?)([A-Ga-gz])([',]*)(\d*)", word).groups()
        length = int(count or 1)
        if letter != "z":
            octaves = letter.islower() + octave.count("'") - octave.count(",")
            notes.append((position, length, 60 + SEMITONES[letter.upper()] + len(sharp) + 12 * octaves))
        position += length
    return notes, position


def _midi(instrument, notes):
    """A one-track file whose ticks are milliseconds."""
    channel = 9 if instrument == "drums" else 0
    events = [(0, [0xC0 | channel, PROGRAMS[instrument]]), (0, [0xB0 | channel, 91, 60])]
    for note in notes:
        events.append((round(note.start * 1000), [0x90 | channel, note.pitch, note.velocity]))
        events.append((round((note.start + note.length) * 1000), [0x80 | channel, note.pitch, 0]))
    events.sort(key=lambda event: event[0])
    events += [(events[-1][0] + 2500, message) for message in ([0xB0 | channel, 123, 0], [0xFF, 0x2F, 0])]
    track, now = bytearray(), 0
    for tick, message in events:
        delta, now = tick - now, tick
        track += bytes([0x80 | delta >> shift & 0x7F for shift in (14, 7) if delta >> shift] + [delta & 0x7F] + message)
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track


def play(instrument, notes):
    """Notes timed in seconds, as stereo sound with the room's tail."""
    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder, "score.mid"), Path(folder, "take.raw")
        score.write_bytes(_midi(instrument, notes))
        subprocess.run(["fluidsynth", "-niq", "-C0", "-g", "0.5", "-r", str(RATE), "-T", "raw", "-O", "float",
                        "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.5",
                        "-o", "synth.reverb.level=0.6", "-F", take, SOUND_FONT, score],
                       check=True, capture_output=True)
        return np.fromfile(take, np.float32).reshape(-1, 2).astype(float)
