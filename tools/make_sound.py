#!/usr/bin/env python3
"""Synthesizes the card sound assets/carta.wav: the crisp snap of a card laid on the table.

Run by hand: python3 tools/make_sound.py
The sound is two short bursts of filtered noise: the snap of the card's edge, then the soft
slap of the card landing flat, about 0.15 s in all. It is played at every card, dozens of
times a hand, so it sits under the music: peak about -9 dBFS, its top rolled off above
5 kHz, both edges faded so that it starts and ends without a click. A fixed seed keeps it
the same on every run.
"""

import math
import pathlib
import random
import struct
import wave

RATE = 44100
LENGTH = 0.15
SEED = 1880
PEAK_DBFS = -9.0
TOP_CUT = 5000     # Hz: the low-pass that softens the snap
FADE_IN = 0.001    # s
FADE_OUT = 0.01    # s
OUT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "carta.wav"


def envelope(t, attack, decay):
    if t < 0:
        return 0.0
    return min(1.0, t / attack) * math.exp(-t / decay)


def band_noise(noise, low_cut, high_cut):
    """Noise between two corner frequencies, by a one-pole high-pass and a one-pole low-pass."""
    hp = math.exp(-2 * math.pi * low_cut / RATE)
    lp = 1 - math.exp(-2 * math.pi * high_cut / RATE)
    out, prev_in, prev_hp, low = [], 0.0, 0.0, 0.0
    for x in noise:
        high = hp * (prev_hp + x - prev_in)
        prev_in, prev_hp = x, high
        low += lp * (high - low)
        out.append(low)
    return out


def low_pass(samples, corner):
    """A second-order Butterworth low-pass (the usual biquad)."""
    w = 2 * math.pi * corner / RATE
    alpha = math.sin(w) / math.sqrt(2)
    cos_w = math.cos(w)
    a0 = 1 + alpha
    b0 = b2 = (1 - cos_w) / 2 / a0
    b1 = (1 - cos_w) / a0
    a1, a2 = -2 * cos_w / a0, (1 - alpha) / a0
    out, x1, x2, y1, y2 = [], 0.0, 0.0, 0.0, 0.0
    for x in samples:
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def card_snap():
    rng = random.Random(SEED)
    count = int(RATE * LENGTH)
    noise = [rng.uniform(-1, 1) for _ in range(count)]
    snap = band_noise(noise, 1500, 4500)
    slap = band_noise(noise[::-1], 120, 900)
    raw = []
    for i in range(count):
        t = i / RATE
        raw.append(1.0 * snap[i] * envelope(t, 0.0008, 0.009)
                   + 1.6 * slap[i] * envelope(t - 0.012, 0.002, 0.022)
                   + 0.25 * math.sin(2 * math.pi * 170 * t) * envelope(t - 0.012, 0.002, 0.014))
    samples = [value * min(1.0, i / (FADE_IN * RATE), (count - 1 - i) / (FADE_OUT * RATE))
               for i, value in enumerate(low_pass(raw, TOP_CUT))]
    scale = 10 ** (PEAK_DBFS / 20) / max(abs(s) for s in samples)
    return [round(s * scale * 32767) for s in samples]


def main():
    samples = card_snap()
    with wave.open(str(OUT), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(struct.pack(f"<{len(samples)}h", *samples))


if __name__ == "__main__":
    main()
