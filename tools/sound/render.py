#!/usr/bin/python3
"""Renders the scores and the effect recipes beside this script to the game's Ogg files."""

import argparse
import random
import re
import subprocess
import tempfile
from dataclasses import dataclass, field
from fractions import Fraction
from pathlib import Path

import mido
import numpy as np

HERE = Path(__file__).resolve().parent
LAYERS = ["base", "event", "capture", "victory", "defeat"]

RATE = 44100
BEATS_PER_MINUTE = 96
BARS = 16
EIGHTHS_PER_BAR = 8
BEAT_SECONDS = 60 / BEATS_PER_MINUTE
LOOP_FRAMES = round(BARS * 4 * BEAT_SECONDS * RATE)
SWING = 0.64  # The share of a beat that its first eighth takes.
TAIL_SECONDS = 5
EFFECT_SECONDS = 0.29

DRUMS = {"tap": 38, "slap": 39, "swirl": 40, "hat": 42, "pedal": 44, "ride": 51, "tick": 76, "tock": 77}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
DRUM_CHANNEL, EXPRESSION, REVERB_SEND = 9, 11, 91
NOTE = re.compile(r"(?P<sound>[^:>?.<]+)(:(?P<length>[\d/]+))?(?P<marks>[>?.<]*)")


def lines_of(path):
    """The words of each line that is neither blank nor a comment."""
    return [line.split() for line in path.read_text().splitlines() if line and not line.startswith("#")]


def settings_of(words):
    return {name: float(value) for name, value in (word.split("=") for word in words)}


def amplitude(decibels):
    return 10 ** (decibels / 20)


# Scores


@dataclass
class Voice:
    name: str
    level: float
    velocity: float
    program: float = 0
    kit: float | None = None
    length: float = 1
    pan: float = 0
    reverb: float = 0
    tremolo: float = 0
    late: float = 0
    bars: list = field(default_factory=list)


@dataclass
class Note:
    start: float
    end: float
    keys: list
    marks: str


def read_score(path):
    voices = []
    for words in lines_of(path):
        if words[0] == "voice":
            voices.append(Voice(words[1], **settings_of(words[2:])))
        else:
            voices[-1].bars += [bar.split() for bar in " ".join(words).split("|") if bar]
    return voices


def keys_of(sound, chords):
    if sound in chords:
        return [key for pitch in chords[sound] for key in keys_of(pitch, chords)]
    if "+" in sound:
        return [key for part in sound.split("+") for key in keys_of(part, chords)]
    if sound in DRUMS:
        return [DRUMS[sound]]
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", sound).groups()
    return [12 * (int(octave) + 1) + SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental]]


def seconds_at(eighths):
    """Off-beat eighths are swung; triplets fall where they are written."""
    beats, within = divmod(eighths / 2, 1)
    return (beats + (SWING if within == Fraction(1, 2) else float(within))) * BEAT_SECONDS


def notes_of(voice, chords):
    """A voice of fewer bars than the loop repeats until the loop is full."""
    if BARS % len(voice.bars):
        raise SystemExit(f"{voice.name}: {len(voice.bars)} bars do not fill a loop of {BARS}")
    position = Fraction(0)
    for bar in range(BARS):
        for word in voice.bars[bar % len(voice.bars)]:
            note = NOTE.fullmatch(word)
            end = position + Fraction(note["length"] or voice.length)
            if note["sound"] != "r":
                yield Note(seconds_at(position), seconds_at(end), keys_of(note["sound"], chords), note["marks"])
            position = end
        if position != (bar + 1) * EIGHTHS_PER_BAR:
            raise SystemExit(f"{voice.name}: bar {bar + 1} is not {EIGHTHS_PER_BAR} eighths long")


def perform(voice, chords):
    """Timed MIDI messages for a voice, with a player's small unevenness, the same on every run."""
    chance = random.Random(voice.name)
    channel = 0 if voice.kit is None else DRUM_CHANNEL

    def control(number, value):
        return mido.Message("control_change", channel=channel, control=number, value=round(value))

    yield 0, mido.Message("program_change", channel=channel, program=int(voice.kit or voice.program))
    yield 0, control(REVERB_SEND, voice.reverb * 127)
    for note in notes_of(voice, chords):
        start = note.start + voice.late / 1000 + chance.uniform(0, 0.008)
        held = (note.end - start) * (0.5 if "." in note.marks else 0.96)
        velocity = voice.velocity + 12 * (">" in note.marks) - 16 * ("?" in note.marks)
        swell = np.linspace(96, 127, 32) if "<" in note.marks else [120]
        for step, value in enumerate(swell):
            yield start + held * step / len(swell), control(EXPRESSION, value)
        for key in note.keys:
            touch = min(127, round(velocity + chance.uniform(-4, 4)))
            yield start, mido.Message("note_on", channel=channel, note=key, velocity=touch)
            yield start + held, mido.Message("note_off", channel=channel, note=key)
    yield LOOP_FRAMES / RATE + TAIL_SECONDS, control(EXPRESSION, 120)


def synthesise(messages, sound_font):
    song = mido.MidiFile(ticks_per_beat=500)  # One tick is a millisecond at MIDI's default tempo.
    track, now = song.add_track(), 0
    for seconds, message in sorted(messages, key=lambda timed: timed[0]):
        tick = round(seconds * 1000)
        track.append(message.copy(time=tick - now))
        now = tick
    options = ["dynamic-sample-loading=1", "reverb.room-size=0.7", "reverb.damp=0.45", "reverb.level=1"]
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "voice.mid"), Path(folder, "voice.raw")
        song.save(midi)
        subprocess.run(
            ["fluidsynth", "-niq", "--chorus=0", f"--sample-rate={RATE}", *(f"-osynth.{each}" for each in options),
             "-Traw", "-Ofloat", f"-F{raw}", sound_font, midi],
            check=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2)


def wrapped(samples):
    """Lays whatever rings past the end of the loop over its beginning."""
    padded = np.pad(samples, ((0, -len(samples) % LOOP_FRAMES), (0, 0)))
    return padded.reshape(-1, LOOP_FRAMES, 2).sum(axis=0)


def loudness(samples):
    """The RMS level of the louder half of the beats, so that rests do not count."""
    power = np.sort([np.mean(beat**2) for beat in np.array_split(samples, BARS * 4)])
    return np.sqrt(power[len(power) // 2:].mean())


def placed(samples, voice):
    """Gives a voice its tremolo, its place between the speakers and its level."""
    pulses = np.arange(LOOP_FRAMES) / RATE / BEAT_SECONDS * 3
    samples = samples * (1 - voice.tremolo * np.sin(np.pi * pulses) ** 2)[:, None]
    samples = samples / np.sqrt(np.mean(samples**2, axis=0)) * np.sqrt([1 - voice.pan, 1 + voice.pan])
    return samples * amplitude(voice.level) / loudness(samples)


def render_layer(name, sound_font):
    chords = {words[0]: words[1:] for words in lines_of(HERE / "scores" / "chords.txt")}
    voices = read_score(HERE / "scores" / f"{name}.txt")
    return sum(placed(wrapped(synthesise(perform(voice, chords), sound_font)), voice) for voice in voices)


# Effects


@dataclass
class Strike:
    kind: str
    pitch: float
    decay: float
    to: float | None = None
    width: float = 1
    at: float = 0
    attack: float = 0.5
    gain: float = 1
    repeat: float = 1
    every: float = 0
    fade: float = 1


def band_of_noise(pitch, octaves, frames, chance):
    frequencies = np.maximum(np.fft.rfftfreq(frames, 1 / RATE), 1)
    band = np.exp(-0.5 * (np.log2(frequencies / pitch) / octaves) ** 2) / np.sqrt(frequencies)
    noise = np.fft.irfft(np.fft.rfft(chance.standard_normal(frames)) * band, frames)
    return noise / (2 * noise.std())


def ring(strike, milliseconds, chance):
    """One strike's samples at the given times since it was struck."""
    since = np.maximum(milliseconds, 0)
    glide = np.minimum(since / (strike.attack + 2 * strike.decay), 1)
    final_pitch = strike.to or strike.pitch
    if strike.kind == "tone":
        pitch = strike.pitch * (final_pitch / strike.pitch) ** glide
        wave = np.sin(2 * np.pi * np.cumsum(pitch * (since > 0)) / RATE)
    else:
        first, last = (band_of_noise(pitch, strike.width, len(since), chance) for pitch in (strike.pitch, final_pitch))
        wave = first * np.sqrt(1 - glide) + last * np.sqrt(glide)
    return wave * np.minimum(since / strike.attack, 1) * np.exp(-np.maximum(since - strike.attack, 0) / strike.decay)


def render_effect(strikes, peak):
    chance = np.random.default_rng(0)
    milliseconds = np.arange(round(EFFECT_SECONDS * RATE)) * 1000 / RATE
    samples = sum(
        strike.gain * strike.fade**turn * ring(strike, milliseconds - strike.at - turn * strike.every, chance)
        for strike in strikes
        for turn in range(int(strike.repeat)))
    samples /= np.abs(samples).max()
    samples = samples[: np.flatnonzero(np.abs(samples) > amplitude(-60))[-1]]
    release = np.minimum(np.linspace(5, 0, len(samples)), 1)
    return (samples * release * amplitude(peak))[:, None]


def read_effects(path):
    effects = []
    for words in lines_of(path):
        if words[0] == "effect":
            effects.append((words[1], settings_of(words[2:])["peak"], []))
        else:
            effects[-1][2].append(Strike(words[0], **settings_of(words[1:])))
    return effects


def write_ogg(samples, path):
    if np.abs(samples).max() >= 1:
        raise SystemExit(f"{path.name} clips")
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(
        ["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", f"--raw-chan={samples.shape[1]}", "--quality=4",
         "--serial=1", f"--output={path}", "-"],
        input=np.round(samples * 32767).astype("<i2").tobytes(), check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sound-font", default="/usr/share/sounds/sf2/MuseScore_General_Full.sf2")
    parser.add_argument("--output", type=Path, default=HERE.parents[1] / "assets" / "Sounds")
    arguments = parser.parse_args()
    for name, peak, strikes in read_effects(HERE / "effects.txt"):
        write_ogg(render_effect(strikes, peak), arguments.output / "Effects" / f"{name}.ogg")
    for name in LAYERS:
        write_ogg(render_layer(name, arguments.sound_font), arguments.output / "Music" / f"{name}.ogg")


if __name__ == "__main__":
    main()
