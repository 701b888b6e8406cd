#!/usr/bin/python3
"""Renders the given scores (by default, all) to Ogg files and checks what they decode to."""

import subprocess
import sys
import zlib
from pathlib import Path

import numpy as np

from instruments import INSTRUMENTS, RATE, clock, noise, ramp
from score import read_score

HERE = Path(__file__).resolve().parent
FULL_SCALE = 32767
MAX_BYTES = 700_000
MAX_OFFSET = 0.002
MAX_SEAM_KINK = 0.002
TIMING_SPREAD_SECONDS = 0.012
# Puts a loop's seam in the lull before the downbeat, where the encoder has least to get wrong.
LEAD_IN_SECONDS = 0.06
SEAM_CANDIDATES = range(-6000, 2000, 100)
# (centre in hertz, amplitude, share of the reverb time): a room swallows treble first.
REVERB_BANDS = ((150, 0.35, 1), (600, 0.7, 1), (2200, 0.9, 0.7), (7000, 0.6, 0.35))


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def window_levels(sound, seconds):
    """The RMS of each successive stretch of a stereo sound."""
    windows = np.array_split(sound, max(1, int(sound.shape[1] / RATE / seconds)), axis=1)
    return np.array([np.sqrt(np.mean(window**2)) for window in windows])


def wrap(sound, frames):
    """Folds whatever rings on past the end back onto the start."""
    padded = np.pad(sound, ((0, 0), (0, -sound.shape[1] % frames)))
    return padded.reshape(2, -1, frames).sum(axis=1)


def play_voice(voice, score, frames, rng):
    track = np.zeros((2, frames + 12 * RATE))
    for note in voice.notes:
        tone = INSTRUMENTS[voice.instrument](note.hertz, score.seconds(note.beats), rng)
        seconds = score.seconds(note.beat)
        if score.loop:
            seconds += LEAD_IN_SECONDS + rng.uniform(-1, 1) * TIMING_SPREAD_SECONDS
        start = round(seconds * RATE)
        angle = (np.clip(voice.pan + rng.uniform(-0.1, 0.1), -1, 1) + 1) * np.pi / 4
        gains = np.array([np.cos(angle), np.sin(angle)]) * note.strength * rng.uniform(0.88, 1)
        track[:, start : start + len(tone)] += np.outer(gains, tone)
    # Measuring each voice makes the score's levels mean the same for every instrument.
    levels = window_levels(track, 0.4)
    sounding = levels[levels > levels.max() / 8]
    return track * 10 ** (voice.level_db / 20) / np.sqrt(np.mean(sounding**2))


def room_response(seconds, rng):
    t = clock(seconds)
    tail = sum(
        amplitude * noise(t, rng, centre, 1.2) * 1000 ** (-t / (seconds * share))
        for centre, amplitude, share in REVERB_BANDS
    )
    return tail * ramp((t - 0.012) / 0.02)


def reverberate(dry, score, rng):
    size = 1 << (dry.shape[1] + round(score.reverb * RATE)).bit_length()
    rooms = np.fft.rfft([room_response(score.reverb, rng) for _ in range(2)], size)
    spectrum = np.fft.rfft(dry, size)
    wet = spectrum.mean(axis=0) * rooms
    wet *= score.wet * np.linalg.norm(spectrum) / np.linalg.norm(wet)
    hertz = np.fft.rfftfreq(size, 1 / RATE)
    return np.fft.irfft((spectrum + wet) * ramp(hertz / 50))


def render(score, rng):
    frames = round(score.seconds(score.bar * score.bars) * RATE)
    dry = sum(play_voice(voice, score, frames, rng) for voice in score.voices)
    mix = reverberate(dry, score, rng)
    if score.loop:
        mix = wrap(mix, frames)
    else:
        t = np.arange(frames) / RATE
        mix = mix[:, :frames] * ramp(t / 0.001) * ramp((t[-1] - t) / min(1, t[-1] / 3))
    return mix * 10 ** (score.peak / 20) / np.abs(mix).max()


def encode(sound, path):
    path.parent.mkdir(exist_ok=True)
    samples = np.round(sound.T * FULL_SCALE).astype("<i2").tobytes()
    options = ["--quiet", "--raw", f"--raw-rate={RATE}", "--quality=3", "--serial=1"]
    subprocess.run(["oggenc", *options, "-o", path, "-"], input=samples, check=True)


def decode(path):
    samples = subprocess.check_output(["oggdec", "--quiet", "--raw", "-o", "-", path])
    return np.frombuffer(samples, "<i2").reshape(-1, 2).T / FULL_SCALE


def seam_kink(sound):
    """How sharply the wave bends where its end meets its start."""
    return np.abs(np.diff(np.hstack([sound[:, -2:], sound[:, :2]]), 2)).max()


def encode_loop(sound, path):
    """The encoder's errors at the two ends differ, so cut the loop where they agree best."""

    def kink_when_cut_at(frame):
        encode(np.roll(sound, -frame, axis=1), path)
        return seam_kink(decode(path))

    encode(np.roll(sound, -min(SEAM_CANDIDATES, key=kink_when_cut_at), axis=1), path)


def check(path, score, frames):
    """Prints the encoded file's figures and returns its faults."""
    sound, size = decode(path), path.stat().st_size
    peak, offset = np.abs(sound).max(), np.abs(sound.mean(axis=1)).max()
    levels = window_levels(sound, 3)
    figures = (
        f"{score.output}: {sound.shape[1] / RATE:.2f} s, {size // 1000} kB, "
        f"peak {decibels(peak):.1f} dB, DC {offset:.5f}, "
        f"RMS over 3 s {decibels(levels.min()):.1f} to {decibels(levels.max()):.1f} dB"
    )
    faults = {
        "clips": peak >= 1,
        "has a DC offset": offset > MAX_OFFSET,
        "is too big": size > MAX_BYTES,
        "changed length": sound.shape[1] != frames,
    }
    if score.loop:
        figures += f", kink at the seam {decibels(seam_kink(sound)):.0f} dB"
        faults["clicks at the seam"] = seam_kink(sound) > MAX_SEAM_KINK
    print(figures)
    return [f"{score.output} {fault}" for fault, found in faults.items() if found]


def main():
    faults = []
    for source in [Path(name) for name in sys.argv[1:]] or sorted(HERE.glob("*.score")):
        score = read_score(source)
        sound = render(score, np.random.default_rng(zlib.crc32(source.stem.encode())))
        path = HERE.parent / score.output
        (encode_loop if score.loop else encode)(sound, path)
        faults += check(path, score, sound.shape[1])
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
