"""Builds an effect from layers. A generator takes the layer's times in seconds and a random source."""

import numpy as np

from .instruments import Note, phrase, play
from .signal import RATE, band, faded, folded, frames, unit


def tone(time, _, hz, to=None, bright=0):
    """A pitch gliding to `to`; `bright` is the strength of each overtone against the one before."""
    phase = 2 * np.pi * np.cumsum(np.geomspace(hz, to or hz, len(time))) / RATE
    return unit(sum(bright**n * np.sin((n + 1) * phase) for n in range(8)))


def bell(time, _, hz):
    """Struck metal or, with a short decay, wood."""
    partials = [(1, 1, 0), (2.01, 0.3, 4), (2.76, 0.35, 9), (5.4, 0.15, 25)]
    return unit(sum(strength * np.exp(-damping * time) * np.sin(2 * np.pi * hz * ratio * time)
                    for ratio, strength, damping in partials if hz * ratio < 15000))


def noise(time, random, low, high, flutter=0):
    hiss = band(random.normal(size=len(time)), low, high)
    return 0.4 * hiss / hiss.std() * (1 + 0.4 * np.sin(2 * np.pi * flutter * time))


def crackle(time, random, low, high, rate):
    pops = np.zeros(len(time))
    count = int(rate * time[-1])
    pops[random.integers(len(time), size=count)] = random.uniform(-1, 1, count) ** 3
    return 2 * unit(band(pops, low, high))


def bubbles(time, random, low, high, rate, rise=1):
    """Short upward chirps. `rise` lifts their pitch over the layer, as in a glass that fills."""
    age = np.arange(frames(0.12)) / RATE
    sound = np.zeros(len(time) + len(age))
    for start in random.integers(len(time), size=int(rate * time[-1])):
        hz = random.uniform(low, high) * rise ** (start / len(time))
        chirp = np.sin(2 * np.pi * hz * age * (1 + 6 * age)) * np.exp(-age * (30 + hz / 16))
        sound[start:start + len(age)] += faded(chirp) * random.uniform(0.2, 1)
    return unit(folded(sound, len(time)))


def notes(time, _, instrument, text, step=0.1):
    written = [Note(start * step, length * step * 0.95, pitch, 96) for start, length, pitch in phrase(text.split("_"))[0]]
    sound = play(instrument, written).mean(axis=1)[:len(time)]
    return unit(np.pad(sound, (0, len(time) - len(sound))))


GENERATORS = {generator.__name__: generator for generator in (tone, bell, noise, crackle, bubbles, notes)}


def render(entry, random):
    length = frames(entry["length"])
    mix = np.zeros(3 * length)
    for layer in entry["layers"]:
        kind, *words = layer.split()
        arguments = [word for word in words if "=" not in word]
        settings = {key: float(value) for key, value in (word.split("=") for word in words if "=" in word)}
        at, times, every = settings.pop("at", 0), int(settings.pop("times", 1)), settings.pop("every", 0)
        time = np.arange(frames(settings.pop("len", entry["length"] - at))) / RATE
        envelope = settings.pop("gain", 1) * np.exp(-time / settings.pop("decay", np.inf))
        if not entry["loop"] or envelope[-1] < envelope[0]:  # a loop's steady layers run through the seam
            envelope = faded(envelope, start=settings.pop("attack", 0.001))
        for repeat in range(times):
            start = frames(at + repeat * every)
            mix[start:start + len(time)] += envelope * GENERATORS[kind](time, random, *arguments, **settings)
    if entry["loop"]:
        return np.roll(folded(mix, length), frames(0.02))  # keeps the first stroke off the seam
    return faded(mix[:length], start=0.001, end=0.15 * entry["length"])
