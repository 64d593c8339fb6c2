"""Filtering, loudness and Ogg files. Sound is a float array: (frames,) or (frames, 2)."""

import subprocess

import numpy as np

RATE = 44100
CEILING = 10 ** (-3 / 20)  # leaves room for the encoder's overshoot


def frames(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def shaped(sound, response):
    """Filters a mono sound by a function of frequency. The filter is circular, so a loop stays a loop."""
    hz = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound) * response(hz), len(sound))


def band(sound, low, high):
    return shaped(sound, lambda hz: ((1 + (low / hz) ** 6) * (1 + (hz / high) ** 6)) ** -0.5)


def unit(sound):
    return sound / np.abs(sound).max()


def faded(sound, start=0.002, end=0.01):
    time = np.arange(len(sound)) / RATE
    return sound * np.clip(time / start, 0, 1) * np.clip(time[::-1] / end, 0, 1)


def folded(sound, length):
    """Lays whatever rings on past `length` over the start, which makes a seamless loop."""
    loop = np.zeros((length,) + sound.shape[1:])
    for start in range(0, len(sound), length):
        piece = sound[start:start + length]
        loop[:len(piece)] += piece
    return loop


def loudness(sound, sustained):
    """Approximate LUFS as heard on two speakers: the gated mean if sustained, else the loudest 200 ms."""
    size = frames(0.05)
    channels = sound.reshape(len(sound), -1).T
    channels = np.pad(channels, ((0, 0), (0, -len(sound) % size + (0 if sustained else 4 * size))))
    hz = np.fft.rfftfreq(size, 1 / RATE)
    weight = hz**4 / (hz**4 + 60**4) * (1 + 1.5 * hz**4 / (hz**4 + 1500**4))
    spectra = np.abs(np.fft.rfft(channels.reshape(len(channels), -1, size))) ** 2
    power = 4 * (spectra * weight).sum(axis=2).mean(axis=0) / size**2
    power = np.convolve(power, np.full(4, 0.25), "valid")
    level = power[power > power.mean() / 10].mean() if sustained else power.max()
    return 10 * np.log10(level) - 0.69


def mastered(sound, level, sustained):
    """Brings a sound to its level and rounds off any peak that would pass the ceiling."""
    knee = 0.6 * CEILING
    for _ in range(2):
        sound = sound * gain(level - loudness(sound, sustained))
        over = np.maximum(np.abs(sound) - knee, 0)
        sound = sound - np.sign(sound) * (over - (CEILING - knee) * np.tanh(over / (CEILING - knee)))
    return sound


def write_ogg(path, sound, quality):
    path.parent.mkdir(parents=True, exist_ok=True)
    command = ["oggenc", "-Q", "-r", "-C", str(sound.ndim), "-R", str(RATE), "-q", str(quality),
               "--serial", "1", "-o", str(path), "-"]
    subprocess.run(command, input=np.round(sound * 32767).astype("<i2").tobytes(), check=True)


def read_ogg(path, channels):
    raw = subprocess.run(["oggdec", "-Q", "-R", "-o", "-", str(path)], capture_output=True, check=True).stdout
    return np.frombuffer(raw, "<i2").reshape(-1, channels) / 32768
