#!/usr/bin/env python3
"""Writes the background songs, Standard MIDI Files, from their text sources in tools/songs/.

Run by hand: python3 tools/make_songs.py
Each tools/songs/*.txt holds one song: a few settings, then its sections bar by bar, one bar a
line, "CHORDS | NOTES". The melody is written out; the accompaniment and the bass are played
from the chords in the song's style. Every bar is checked to be full, so a slip in the
transcription stops the tool instead of putting the song out of step.

Settings:
  title: the song's name, also its file name (assets/music/<title>.mid)
  tempo: beats per minute (a beat is a quarter note, or a dotted quarter in 6/8)
  meter: 2/4, 3/4, 4/4 or 6/8
  style: waltz, march, ballad or tarantella: the accompaniment's pattern
  melody: General MIDI programs (0-127) of the melody, one for each pass through the form
  melody volume: the melody's channel volume (0-127) in each pass, so that voices of unequal
          loudness sound level with one another (default 100)
  chords, bass: General MIDI programs of the accompaniment and the bass
  chords volume, bass volume: their channel volumes (defaults 80 and 100), set by ear against
          the melody: the voices of the sound font differ in loudness
  level: decibels by which the whole song is made louder (or, below 0, softer), so that the
          songs play at one loudness, -23 LUFS as the game voices them (default 0). It scales
          every channel volume above, which the synthesizer turns into a gain of
          40*log10(volume/127) dB
  transpose: semitones added to every note and chord, so a tune written in C can sound in
          another key and the songs in turn do not all sit in one (default 0)
  form: the sections played in each pass, e.g. "A A B"
  passes: how often the form is played; an "intro" and a "coda" section, if written,
          stand once before and after. Each pass after the first takes its melody voice at the
          start of the phrase that leads into it, so its pickup already sounds in the new voice
Lines starting with "#" are comments.
Notes: c4 is middle C; a sharp is "#", a flat "b" (bb3, f#4); "r" is a rest. After "/" the length:
  1 2 4 8 16, a dot lengthens by half, "t" makes a triplet. "~" ties to the next note.
Chords: C, Cm, C7, Cm7, Cmaj7, C6, Cdim, Caug, Csus4, with #/b; several in a bar share it evenly,
  or take beats given after ":" (C:2 G7:1); "-" keeps the previous chord. They are voiced from
  G3 up; a chord note that would sound above the melody goes down an octave.
"""

import pathlib
import re
import struct
import sys

TOOLS = pathlib.Path(__file__).resolve().parent
SOURCES = TOOLS / "songs"
OUT = TOOLS.parent / "assets" / "music"

PPQ = 480
NOTE_NAMES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
CHORD_SHAPES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "6": (0, 4, 7, 9), "dim": (0, 3, 6, 9), "aug": (0, 4, 8),
    "sus4": (0, 5, 7),
}
MELODY, CHORDS, BASS = 0, 1, 2
# Velocities: the melody leans on the bar's strong beats; the accompaniment stays under it.
DOWNBEAT, MIDDLE_BEAT, OTHER_BEAT, OFF_BEAT = 112, 100, 92, 82
CHORD_VELOCITY, BASS_VELOCITY, FIFTH_VELOCITY = 64, 90, 80


class SongError(Exception):
    pass


# ---------------------------------------------------------------- reading the source

def parse_pitch(token):
    m = re.fullmatch(r"([a-g])([#b]?)(-?\d)", token)
    if not m:
        raise SongError(f"bad pitch '{token}'")
    name, accidental, octave = m.groups()
    return 12 * (int(octave) + 1) + NOTE_NAMES[name] + {"#": 1, "b": -1, "": 0}[accidental]


def parse_length(text):
    m = re.fullmatch(r"(1|2|4|8|16)(\.?)(t?)", text)
    if not m:
        raise SongError(f"bad length '{text}'")
    ticks = 4 * PPQ // int(m.group(1))
    if m.group(2):
        ticks += ticks // 2
    if m.group(3):
        ticks = ticks * 2 // 3
    return ticks


def parse_notes(text):
    """[(pitch or None, ticks, tied)] of one bar."""
    notes = []
    for token in text.split():
        tied = token.endswith("~")
        token = token.rstrip("~")
        if "/" not in token:
            raise SongError(f"note '{token}' has no length")
        pitch, length = token.split("/", 1)
        notes.append((None if pitch == "r" else parse_pitch(pitch), parse_length(length), tied))
    return notes


def parse_chord(symbol, transpose):
    m = re.fullmatch(r"([A-G])([#b]?)(maj7|m7|m|7|6|dim|aug|sus4|)", symbol)
    if not m:
        raise SongError(f"bad chord '{symbol}'")
    root = NOTE_NAMES[m.group(1).lower()] + {"#": 1, "b": -1, "": 0}[m.group(2)]
    return (root + transpose) % 12, CHORD_SHAPES[m.group(3)]


class Meter:
    def __init__(self, text):
        if text not in ("2/4", "3/4", "4/4", "6/8"):
            raise SongError(f"unsupported meter '{text}'")
        self.numerator, self.denominator = map(int, text.split("/"))
        self.bar = self.numerator * 4 * PPQ // self.denominator
        self.beat = 3 * PPQ // 2 if self.denominator == 8 else PPQ
        self.beats = self.bar // self.beat

    def velocity(self, at):
        """The melody's velocity for a note starting `at` ticks into the bar."""
        if at == 0:
            return DOWNBEAT
        if at % self.beat:
            return OFF_BEAT
        return MIDDLE_BEAT if self.beats % 2 == 0 and at == self.bar // 2 else OTHER_BEAT


def parse_chords(text, meter, previous, transpose):
    """[(start tick, chord)] of one bar."""
    items = text.split()
    if not items:
        raise SongError("bar without chords")
    beats = []
    for item in items:
        symbol, _, count = item.partition(":")
        beats.append((symbol, int(count) if count else None))
    given = sum(c for _, c in beats if c)
    free = [b for b in beats if not b[1]]
    if free:
        left = meter.beats - given
        if left % len(free):
            raise SongError(f"chords '{text}' do not share the bar evenly")
        beats = [(s, c or left // len(free)) for s, c in beats]
    if sum(c for _, c in beats) != meter.beats:
        raise SongError(f"chords '{text}' do not fill the bar")
    timeline, tick = [], 0
    for symbol, count in beats:
        chord = previous if symbol == "-" else parse_chord(symbol, transpose)
        if chord is None:
            raise SongError("'-' with no chord before it")
        timeline.append((tick, count * meter.beat, chord))
        previous = chord
        tick += count * meter.beat
    return timeline, previous


def read_song(path):
    settings, sections, current = {}, {}, None
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        try:
            if line.startswith("[") and line.endswith("]"):
                current = line[1:-1]
                sections[current] = []
            elif "|" in line:
                if current is None:
                    raise SongError("bar outside a section")
                chords, notes = line.split("|", 1)
                sections[current].append((number, chords.strip(), notes.strip()))
            elif ":" in line:
                key, value = line.split(":", 1)
                settings[key.strip()] = value.strip()
            else:
                raise SongError(f"cannot read '{line}'")
        except SongError as error:
            raise SongError(f"{path.name}:{number}: {error}") from None
    return settings, sections


# ---------------------------------------------------------------- playing it out

def accompaniment(style, meter, start, length, chord, bar_index):
    """(tick, length, pitch, velocity, track) events of the accompaniment over one chord."""
    root, shape = chord
    bass_root = 40 + (root - 4) % 12
    fifth = bass_root + 7 if bass_root + 7 <= 52 else bass_root - 5
    voicing = sorted(55 + (root + step - 55) % 12 for step in shape[:4])
    events = []
    beat = meter.beat
    pulses = {
        "waltz": [(0, "bass"), (1, "chord"), (2, "chord")],
        "march": [(0, "bass"), (0.5, "chord"), (1, "fifth"), (1.5, "chord")],
        "ballad": [(0, "bass"), (1, "chord"), (2, "fifth"), (3, "chord")],
        "tarantella": [(0, "bass"), (1 / 3, "chord"), (2 / 3, "chord"),
                       (1, "fifth"), (4 / 3, "chord"), (5 / 3, "chord")],
    }[style]
    period = (max(b for b, _ in pulses) // 1 + 1) * beat
    for cycle in range(0, length, int(period)):
        for offset, kind in pulses:
            tick = cycle + int(offset * beat)
            if tick >= length:
                continue
            step = beat // 3 if style == "tarantella" else (beat // 2 if style == "march" else beat)
            if kind == "bass":
                pitch = fifth if (bar_index % 2 and style == "waltz") else bass_root
                events.append((start + tick, int(step * 0.9), pitch, BASS_VELOCITY, BASS))
            elif kind == "fifth":
                events.append((start + tick, int(step * 0.9), fifth, FIFTH_VELOCITY, BASS))
            else:
                for pitch in voicing:
                    events.append((start + tick, int(step * 0.6), pitch, CHORD_VELOCITY, CHORDS))
    return events


def melody_note(note):
    return note["start"], note["length"], note["pitch"], note["velocity"], MELODY


def render(settings, sections):
    meter = Meter(settings["meter"])
    style = settings["style"]
    programs = [int(p) for p in settings["melody"].split()]
    volumes = [int(v) for v in settings.get("melody volume", "100").split()]
    transpose = int(settings.get("transpose", "0"))
    passes = int(settings.get("passes", "1"))
    form = settings["form"].split()
    plan = []
    if "intro" in sections:
        plan.append(("intro", 0))
    for k in range(passes):
        plan += [(name, k) for name in form]
    if "coda" in sections:
        plan.append(("coda", passes - 1))
    for name, _ in plan:
        if name not in sections:
            raise SongError(f"form names a missing section '{name}'")

    events, pass_starts = [], []
    tick, bar_index, chord, pending_tie = 0, 0, None, None
    last_pass = None
    for name, k in plan:
        if k != last_pass:
            pass_starts.append((tick, k))
            last_pass = k
        for number, chord_text, note_text in sections[name]:
            try:
                timeline, chord = parse_chords(chord_text, meter, chord, transpose)
                notes = parse_notes(note_text)
            except SongError as error:
                raise SongError(f"line {number}: {error}") from None
            if sum(n[1] for n in notes) != meter.bar:
                raise SongError(f"line {number}: the notes fill {sum(n[1] for n in notes)} of "
                                f"{meter.bar} ticks")
            at = tick
            for pitch, length, tied in notes:
                if pitch is not None:
                    pitch += transpose
                # A tied note goes on sounding, at the velocity it started with.
                if pending_tie and pending_tie["pitch"] == pitch:
                    pending_tie["length"] += length
                else:
                    if pending_tie:
                        events.append(melody_note(pending_tie))
                        pending_tie = None
                    if pitch is not None:
                        pending_tie = {"pitch": pitch, "start": at, "length": length,
                                       "velocity": meter.velocity(at - tick)}
                if pending_tie and not tied:
                    events.append(melody_note(pending_tie))
                    pending_tie = None
                at += length
            for start, length, ch in timeline:
                events += accompaniment(style, meter, tick + start, length, ch, bar_index)
            tick += meter.bar
            bar_index += 1
    # The last chord rings on for a whole bar at the end.
    root, shape = chord
    for pitch in sorted(55 + (root + s - 55) % 12 for s in shape[:4]):
        events.append((tick, meter.bar, pitch, CHORD_VELOCITY, CHORDS))
    events.append((tick, meter.bar, 40 + (root - 4) % 12, BASS_VELOCITY, BASS))
    melody = sorted((e[0], e[0] + e[1], e[2]) for e in events if e[4] == MELODY)
    events = [under_melody(e, melody) if e[4] == CHORDS else e for e in events]
    voice_changes = []
    for at, k in pass_starts:
        if k != pass_starts[0][1]:
            at = phrase_start(melody, at, meter.bar)
        voice_changes.append((at, programs[k % len(programs)], volumes[k % len(volumes)]))
    return events, voice_changes, tick + meter.bar, meter


def phrase_start(melody, at, bar):
    """Where a pass beginning at tick `at` takes its voice: at its pickup, the notes that follow
    the last rest in the bar before it and run into the pass, so they sound in the new voice.
    A phrase that runs on through that whole bar has no pickup: the voice changes at `at`."""
    following = [start for start, end, _ in melody if end > at]
    if not following:
        return at
    start = following[0]
    starts_by_end = {end: s for s, end, _ in melody}
    while start in starts_by_end:
        start = starts_by_end[start]
        if start <= at - bar:
            return at
    return min(start, at)


def under_melody(event, melody):
    """A chord note moved down by octaves until it no longer sounds above the melody with it."""
    start, length, pitch, velocity, which = event
    sounding = [p for s, e, p in melody if s < start + length and e > start]
    while sounding and pitch > min(sounding):
        pitch -= 12
    return start, length, pitch, velocity, which


# ---------------------------------------------------------------- Standard MIDI File

def vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def track(messages):
    """A track chunk from (tick, order, bytes) messages."""
    data, now = bytearray(), 0
    for tick, _, message in sorted(messages, key=lambda m: (m[0], m[1])):
        data += vlq(tick - now) + message
        now = tick
    data += vlq(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def meta(kind, payload):
    return bytes([0xFF, kind]) + vlq(len(payload)) + payload


def midi_file(settings, sections):
    events, voice_changes, end, meter = render(settings, sections)
    tempo = int(settings["tempo"])
    microseconds = round(60_000_000 / tempo * PPQ / meter.beat)
    conductor = [
        (0, 0, meta(0x03, settings["title"].encode("utf-8"))),
        (0, 1, meta(0x58, bytes([meter.numerator, {4: 2, 8: 3}[meter.denominator], 24, 8]))),
        (0, 2, meta(0x51, microseconds.to_bytes(3, "big"))),
        (end, 3, b""),
    ]
    conductor = [m for m in conductor if m[2]]
    chunks = [track(conductor)]
    # (pan, reverb): the melody and the bass in the middle, the chords a little aside.
    placing = {MELODY: (64, 50), CHORDS: (44, 60), BASS: (64, 30)}
    level = float(settings.get("level", "0"))

    def scaled(volume):
        volume = round(volume * 10 ** (level / 40))
        if not 0 <= volume <= 127:
            raise SongError(f"level {level:+g} dB takes a channel volume to {volume}, past 127")
        return volume

    fixed = {CHORDS: (int(settings["chords"]), scaled(int(settings.get("chords volume", "80")))),
             BASS: (int(settings["bass"]), scaled(int(settings.get("bass volume", "100"))))}
    for channel in (MELODY, CHORDS, BASS):
        pan, reverb = placing[channel]
        messages = [(0, 0, bytes([0xB0 | channel, 10, pan])),
                    (0, 0, bytes([0xB0 | channel, 91, reverb]))]
        if channel == MELODY:
            for t, program, volume in voice_changes:
                messages += [(t, 1, bytes([0xB0 | channel, 7, scaled(volume)])),
                             (t, 1, bytes([0xC0 | channel, program]))]
        else:
            program, volume = fixed[channel]
            messages += [(0, 0, bytes([0xB0 | channel, 7, volume])),
                         (0, 1, bytes([0xC0 | channel, program]))]
        for start, length, pitch, velocity, which in events:
            if which == channel:
                # Note-offs sort before note-ons at the same tick, so repeated notes sound.
                messages.append((start + length, 2, bytes([0x80 | channel, pitch, 0])))
                messages.append((start, 3, bytes([0x90 | channel, pitch, velocity])))
        messages.append((end, 4, b""))
        chunks.append(track([m for m in messages if m[2]]))
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), PPQ)
    seconds = end / PPQ * microseconds / 1_000_000
    return header + b"".join(chunks), seconds


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for source in sorted(SOURCES.glob("*.txt")):
        try:
            settings, sections = read_song(source)
            data, seconds = midi_file(settings, sections)
        except (SongError, KeyError) as error:
            sys.exit(f"{source.name}: {error}")
        (OUT / f"{settings['title']}.mid").write_bytes(data)
        print(f"{settings['title']}: {seconds:.0f} s")


if __name__ == "__main__":
    main()
