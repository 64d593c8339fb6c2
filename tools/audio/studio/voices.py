"""Cartoon voices: the harmonics of a gliding pitch, shaped by three moving formants."""

import numpy as np

from .signal import RATE, band, faded, frames

# A man's formants in Hz, then the strength of the voice and of the breath.
SOUNDS = {
    "a": (760, 1220, 2600, 1, 0), "e": (520, 1850, 2550, 0.95, 0), "i": (310, 2250, 2950, 0.8, 0),
    "o": (500, 860, 2500, 0.95, 0), "u": (330, 800, 2350, 0.8, 0), "@": (580, 1250, 2450, 0.9, 0),
    "m": (260, 1050, 2300, 0.5, 0), "n": (270, 1550, 2600, 0.45, 0), "l": (360, 1150, 2750, 0.55, 0),
    "w": (310, 660, 2250, 0.55, 0), "y": (280, 2200, 3000, 0.6, 0), "b": (220, 800, 2200, 0.08, 0),
    "d": (220, 1700, 2650, 0.08, 0), "h": (600, 1400, 2500, 0.04, 0.2), "_": (500, 1400, 2500, 0, 0)}
BANDWIDTHS = (110, 140, 220)


def _tracks(line):
    """Formants, voice, breath and pitch for every frame, gliding from one step to the next."""
    steps = []
    for step in line.split() + ["_:50:"]:
        sound, milliseconds, pitch = step.split(":")
        count = frames(int(milliseconds) / 1000)
        ends = [float(value) for value in pitch.split(">")] if pitch else [steps[-1][-1, -1]]
        steps.append(np.column_stack([np.tile(SOUNDS[sound], (count, 1)), np.linspace(ends[0], ends[-1], count)]))
    window = np.hanning(2 * frames(0.025) + 1)
    return [np.convolve(np.pad(track, len(window) // 2, "edge"), window / window.sum(), "valid")
            for track in np.concatenate(steps).T]


def render(entry, random):
    speaker = entry["speaker"]
    *formants, voice, breath, semitones = _tracks(entry["say"])
    time = np.arange(len(voice)) / RATE
    jitter = band(random.normal(size=len(time)), 4, 30)
    hz = speaker["hz"] * 2 ** ((semitones + 0.22 * np.sin(2 * np.pi * 6 * time) + 0.08 * jitter / jitter.std()) / 12)
    phase = 2 * np.pi * np.cumsum(hz) / RATE
    voiced, power = np.zeros(len(time)), np.zeros(len(time))
    for harmonic in range(1, int(5500 / speaker["hz"])):
        strength = harmonic**-0.7 * (1 + (harmonic * hz / 1400) ** 2)  # the lift keeps the upper formants clear
        for centre, width in zip(formants + [3500], BANDWIDTHS + (400,)):
            ratio = harmonic * hz / (centre * speaker["tract"])
            strength = strength / np.hypot(1 - ratio**2, ratio * width / centre)
        voiced += strength * np.sin(harmonic * phase + 0.05 * harmonic**2)
        power += strength**2
    air = band(random.normal(size=len(time)), 700 * speaker["tract"], 3000 * speaker["tract"])
    sound = voice * voiced / np.sqrt(power) + air / air.std() * (breath + 0.3 * speaker["breath"] * voice)
    return faded(sound, start=0.015, end=0.03)
