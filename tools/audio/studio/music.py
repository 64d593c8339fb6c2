"""Arranges a tune for a small band and mixes it into a loop."""

import re
from collections import defaultdict

import numpy as np

from .instruments import DRUMS, SEMITONES, Note, phrase, play
from .signal import folded, frames, gain, loudness

CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
          "6": (0, 4, 7, 9), "sus": (0, 5, 7)}
# Each part's loudness against the melody in dB, and its place from left (-1) to right (1).
MIX = dict(lead=(0, -0.1), answer=(-0.5, 0.1), harmony=(-7, 0.35), chords=(-6, -0.4), figure=(-9, 0.5),
           pad=(-12, -0.2), bass=(-4, 0), drums=(-8, 0))
OCTAVE_DOWN = {"nylon", "steel_guitar", "clean_guitar", "banjo"}
PICK_UP = 0.02  # the loop is cut this long before the first beat, where it is quiet


def _chord(name, transpose):
    """Pitch classes, the root first."""
    letter, flat, kind = re.fullmatch(r"([A-G])(b?)(.*)", name).groups()
    return [(SEMITONES[letter] - len(flat) + transpose + step) % 12 for step in CHORDS[kind]]


def _above(floor, pitch_class):
    return floor + (pitch_class - floor) % 12


def _voicing(chord, floor):
    return sorted(_above(floor, tone) for tone in chord)


def _strokes(pattern):
    return [(hit.start(), len(hit.group()), hit.group()[0]) for hit in re.finditer(r"[^.-]-*", pattern)]


class Score:
    """The notes of every part of one arrangement. Positions count eighths from the start."""

    def __init__(self, tune, style, random):
        self.style, self.random, self.bar = style, random, tune["eighths"]
        self.parts = defaultdict(list)
        self.chords = []  # one per eighth
        starts = []
        for name in tune["form"]:
            starts.append(len(self.chords))
            for bar in tune[name]["chords"].split("|"):
                for chord in bar.split():
                    self.chords += [_chord(chord, style["transpose"])] * (self.bar // len(bar.split()))
        self.seconds = self._time(len(self.chords))
        for index, (name, start, end) in enumerate(zip(tune["form"], starts, starts[1:] + [len(self.chords)])):
            repeat = name in tune["form"][:index]
            self._melody(tune[name]["melody"], start, answering=index == 2, harmonised=repeat)
            for position in range(start, end, self.bar):
                self._accompany(position, full=index > 0)
                self._drums(position, fill=position + self.bar == end)
            if index >= 2:
                self._pad(start, end)

    def _time(self, position):
        beat, part = divmod(position / 2, 1)
        return (beat + np.interp(part, [0, 0.5, 1], [0, self.style["swing"], 1])) * 60 / self.style["tempo"]

    def _add(self, part, instrument, position, length, pitch, velocity, late=0):
        start = self._time(position)
        self.parts[part, instrument].append(Note(
            PICK_UP + start + late + self.random.uniform(0, 0.006), 0.88 * (self._time(position + length) - start) - late,
            pitch, int(velocity + 6 * (position % 2 == 0) + self.random.integers(-4, 5))))

    def _melody(self, text, start, answering, harmonised):
        first, second, third = self.style["leads"].split()
        part, instrument = ("answer", second) if answering else ("lead", first)
        for number, bar in enumerate(text.split("|")):
            notes, steps = phrase(bar.split())
            if steps != self.bar:
                raise ValueError(f"{steps} eighths in the bar '{bar}'")
            for offset, length, pitch in notes:
                position = start + number * self.bar + offset
                pitch += self.style["transpose"]
                played, velocity = pitch - 12 * (instrument in OCTAVE_DOWN), 84 + (pitch - 72) // 2
                if self.style.get("roll") and not answering and length >= 3:
                    for stroke in range(2 * length - 1):
                        self._add(part, instrument, position + stroke / 2, 0.5, played, velocity - 20 * (stroke > 0))
                else:
                    self._add(part, instrument, position, length, played, velocity)
                chord = self.chords[position]
                if harmonised and (length > 1 or pitch % 12 in chord):
                    below = next(p for p in range(pitch - 3, 0, -1) if p % 12 in chord and pitch - p != 6)
                    self._add("harmony", third, position, length, below, 74)

    def _accompany(self, bar, full):
        instrument, pattern = self.style["chords"].split()
        for offset, length, _ in _strokes(pattern):
            for string, pitch in enumerate(_voicing(self.chords[bar + offset], 54)):
                self._add("chords", instrument, bar + offset, length, pitch, 70, late=0.005 * string)
        instrument, pattern = self.style["figure"].split()
        for offset, length, digit in _strokes(pattern) if full else []:
            tones = _voicing(self.chords[bar + offset], 57)
            self._add("figure", instrument, bar + offset, length, (tones + [tones[0] + 12])[int(digit) - 1], 70)
        instrument, pattern = self.style["bass"].split()
        for offset, length, degree in _strokes(pattern):
            position = bar + offset
            chord = self.chords[position]
            root = _above(36, chord[0])
            if offset and chord != self.chords[position - 1]:
                degree = "1"
            pitch = {"1": root, "3": _above(root, chord[1]), "5": _above(36, chord[2]), "8": root + 12,
                     ">": _above(36, self.chords[(bar + self.bar) % len(self.chords)][0]) - 1}[degree]
            self._add("bass", instrument, position, length, pitch, 88)

    def _drums(self, bar, fill):
        for drum, pattern in self.style["drums"].items():
            for offset, _, stroke in _strokes(pattern):
                self._add("drums", "drums", bar + offset, 0.5, DRUMS[drum], 84 if stroke == "x" else 56)
        for step, drum in enumerate(["bongo", "conga_high", "conga_low"] if fill else []):
            self._add("drums", "drums", bar + self.bar - 3 + step, 0.5, DRUMS[drum], 72 + 6 * step)

    def _pad(self, start, end):
        changes = [p for p in range(start, end) if p == start or self.chords[p] != self.chords[p - 1]]
        for position, following in zip(changes, changes[1:] + [end]):
            for pitch in _voicing(self.chords[position], 55):
                self._add("pad", self.style["pad"], position, following - position, pitch, 64)


def render(entry, random):
    score = Score(entry["tune"], entry, random)
    mix = np.zeros((frames(score.seconds), 2))
    for (part, instrument), notes in score.parts.items():
        level, pan = MIX[part]
        stem = folded(play(instrument, notes), len(mix))
        stem *= np.sqrt(np.array([1 - pan, 1 + pan]) / (stem**2).mean(axis=0))
        mix += stem * gain(level - loudness(stem, sustained=True))
    return mix - mix.mean(axis=0)
