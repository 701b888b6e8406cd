"""The instruments: each turns (hertz, seconds, random generator) into one mono note."""

import numpy as np

RATE = 44100
TAU = 2 * np.pi
HIGHEST_PARTIAL_HZ = 11000


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def ramp(x):
    return np.sin(np.clip(x, 0, 1) * np.pi / 2) ** 2


def envelope(t, attack, release):
    return ramp(t / attack) * ramp((t[-1] - t) / release)


def noise(t, rng, centre_hz, octaves):
    """A band of noise of unit power."""
    size = 1 << len(t).bit_length()
    distance = np.log2((np.fft.rfftfreq(size, 1 / RATE) + 1) / centre_hz) / octaves
    band = np.fft.irfft(np.fft.rfft(rng.standard_normal(size)) * np.exp(-distance**2))
    return band[: len(t)] / band.std()


def struck(modes, attack, knock=0.0, bend=0.0):
    """A body that rings freely. A mode is (frequency ratio, amplitude, decay seconds)."""

    def play(hertz, _seconds, rng):
        t = clock(5 * max(decay for _, _, decay in modes))
        phase = TAU * hertz * (t + bend * 0.04 * (1 - np.exp(-t / 0.04)))
        tone = knock * noise(t, rng, hertz * 2, 1) * np.exp(-t / 0.008)
        for ratio, amplitude, decay in modes:
            if hertz * ratio < HIGHEST_PARTIAL_HZ:
                tone += amplitude * np.exp(-t / decay) * np.sin(phase * ratio)
        return tone * envelope(t, attack, t[-1] / 4)

    return play


def plucked(decay, position, rolloff):
    """A string plucked at a fraction of its length; its upper partials die first."""
    modes = [
        (n * (1 + 4e-5 * n * n), np.sin(np.pi * n * position) / n**rolloff, decay / n**0.8)
        for n in range(1, 13)
    ]
    return struck(modes, attack=0.004, knock=0.02)


def vibrato_phase(t, hertz, depth, rng):
    wobble = np.sin(TAU * rng.uniform(4.6, 5.4) * t + rng.uniform(0, TAU))
    return TAU * np.cumsum(hertz * (1 + depth * ramp(t / 0.7) * wobble)) / RATE


def blown(harmonics, breath, attack):
    def play(hertz, seconds, rng):
        t = clock(seconds + 0.1)
        scoop = 1 - 0.012 * np.exp(-t / 0.04)
        phase = vibrato_phase(t, hertz * scoop, 0.005, rng)
        tone = sum(a * np.sin(n * phase) for n, a in enumerate(harmonics, 1))
        air = noise(t, rng, hertz * 2.5, 0.9) * (1 + 1.5 * np.exp(-t / 0.08))
        swell = 0.75 + 0.25 * np.sin(np.pi * (t / t[-1]) ** 0.7)
        return (tone + breath * air) * swell * envelope(t, attack, 0.18)

    return play


def bowed(warmth_hz, depth, fade):
    """Three players a little out of tune. Successive notes overlap by `fade` seconds."""

    def play(hertz, seconds, rng):
        t = clock(seconds + fade)
        cycle = np.linspace(0, TAU, 2048)
        wave = sum(np.sin(n * cycle) / n / (1 + (n * hertz / warmth_hz) ** 2) for n in range(1, 17))
        tone = np.zeros_like(t)
        for detune, share in ((1, 1), (0.9975, 0.4), (1.003, 0.35)):
            phase = vibrato_phase(t, hertz * detune, depth, rng) + rng.uniform(0, TAU)
            tone += share * np.interp(phase % TAU, cycle, wave)
        return tone * np.sqrt(envelope(t, fade * 0.7, fade))

    return play


def wind(hertz, seconds, rng):
    t = clock(seconds)
    return noise(t, rng, hertz, 0.9) * envelope(t, seconds * 0.4, seconds * 0.6)


def crash(hertz, seconds, rng):
    t = clock(seconds)
    rumble = noise(t, rng, hertz, 1.2) * np.exp(-5 * t / seconds)
    crack = noise(t, rng, hertz * 8, 1.5) * np.exp(-20 * t / seconds)
    return (rumble + 0.7 * crack) * envelope(t, 0.004, seconds / 3)


def bird(hertz, seconds, _rng):
    t = clock(seconds * 0.7)
    glide = hertz * (0.85 + 0.25 * np.sin(2.2 * t / t[-1]))
    return np.sin(TAU * np.cumsum(glide) / RATE) * envelope(t, t[-1] / 2, t[-1] / 2)


INSTRUMENTS = {
    "celesta": struck([(1, 1, 0.8), (1.002, 0.2, 0.9), (2, 0.16, 0.4), (3, 0.05, 0.25),
                       (4.01, 0.1, 0.14), (6.27, 0.03, 0.05)], attack=0.003, knock=0.02),
    "chime": struck([(1, 1, 0.2), (2, 0.2, 0.12), (2.76, 0.1, 0.07), (5.4, 0.03, 0.03)], 0.002),
    "bowl": struck([(1, 1, 1.8), (1.004, 0.5, 1.8), (2.71, 0.3, 1), (5.1, 0.08, 0.4)], 0.008),
    "kalimba": struck([(1, 1, 0.45), (2, 0.1, 0.2), (5.9, 0.14, 0.05)], 0.002, knock=0.06),
    "marimba": struck([(1, 1, 0.35), (4, 0.3, 0.08), (9.9, 0.05, 0.025)], 0.003, knock=0.05),
    "wood": struck([(1, 1, 0.013), (1.58, 0.5, 0.009), (2.7, 0.3, 0.005)], 0.0007, knock=0.2),
    "drum": struck([(1, 1, 0.22), (1.59, 0.6, 0.14), (2.14, 0.5, 0.11), (2.65, 0.35, 0.08),
                    (3.6, 0.25, 0.06), (4.9, 0.15, 0.04)], 0.002, knock=0.35, bend=0.25),
    "harp": plucked(decay=0.9, position=0.3, rolloff=1.6),
    "lute": plucked(decay=0.55, position=0.17, rolloff=1.35),
    "flute": blown([1, 0.3, 0.16, 0.05, 0.025], breath=0.07, attack=0.1),
    "ocarina": blown([1, 0.04, 0.06, 0.01], breath=0.02, attack=0.05),
    "strings": bowed(warmth_hz=1200, depth=0.003, fade=0.8),
    "drone": bowed(warmth_hz=550, depth=0.0006, fade=2.5),
    "wind": wind,
    "crash": crash,
    "bird": bird,
}
