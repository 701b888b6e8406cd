"""Reads a text score; README.md describes the notation."""

import re
from dataclasses import dataclass, field

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
DYNAMICS = {"pp": 0.3, "p": 0.5, "mp": 0.75, "mf": 1.0, "f": 1.4}
SETTINGS = ("tempo", "bar", "bars", "reverb", "wet", "peak")


@dataclass
class Note:
    beat: float
    beats: float
    hertz: float
    strength: float


@dataclass
class Voice:
    instrument: str
    level_db: float
    pan: float
    words: list = field(default_factory=list)
    notes: list = field(default_factory=list)


@dataclass
class Score:
    output: str = ""
    loop: bool = False
    tempo: float = 60
    bar: float = 4
    bars: float = 1
    reverb: float = 1
    wet: float = 0.3
    peak: float = -2
    voices: list = field(default_factory=list)

    def seconds(self, beats):
        return beats * 60 / self.tempo


def hertz(pitch):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", pitch)
    if not match:
        raise ValueError(f"'{pitch}' is neither a pitch nor a phrase")
    letter, accidental, octave = match.groups()
    from_a4 = SEMITONES[letter] + ACCIDENTALS[accidental] + 12 * int(octave) - 57
    return 440 * 2 ** (from_a4 / 12)


def expand(words, phrases):
    for word in words:
        name, _, times = word.partition("*")
        yield from phrases.get(name, [name]) * int(times or 1)


def place_notes(voice, score):
    beat, beats, strength = 0.0, 1.0, 1.0
    for word in voice.words:
        if word == "|":
            if beat % score.bar:
                raise ValueError(f"{voice.instrument}: bar line at beat {beat}")
        elif word in DYNAMICS:
            strength = DYNAMICS[word]
        else:
            chord, _, length = word.partition(":")
            beats = float(length or beats)
            if chord != "-":
                voice.notes += [Note(beat, beats, hertz(p), strength) for p in chord.split("+")]
            beat += beats
    if beat > score.bar * score.bars:
        raise ValueError(f"{voice.instrument} runs past the last bar")


def read_score(path):
    score, phrases = Score(), {}
    for line in path.read_text().splitlines():
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        keyword, *values = line.split()
        if line[0].isspace():
            score.voices[-1].words += expand(line.split(), phrases)
        elif keyword == "output":
            score.output = values[0]
        elif keyword == "loop":
            score.loop = True
        elif keyword in SETTINGS:
            setattr(score, keyword, float(values[0]))
        elif keyword == "phrase":
            phrases[values[0]] = list(expand(values[1:], phrases))
        elif keyword == "voice":
            score.voices.append(Voice(values[0], float(values[1]), float(values[2])))
        else:
            raise ValueError(f"unknown keyword '{keyword}'")
    for voice in score.voices:
        place_notes(voice, score)
    return score
