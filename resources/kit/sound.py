"""Sound synthesis: short, soft and distinct effects, tonal cues in place of voice lines, and quiet music loops.

A recipe returns a Sound (mono float samples at RATE); `encode` writes it as .wav, .mp3 (lame) or .ogg (oggenc)
by the file's name.
"""
import hashlib
import os
import subprocess
import tempfile
import wave

import numpy

RATE = 44100
NOTES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


class Sound:
    def __init__(self, samples, peak=0.5, loop=False):
        self.samples = numpy.asarray(samples, dtype=numpy.float64)
        self.peak, self.loop = peak, loop

    @property
    def seconds(self):
        return len(self.samples) / RATE

    def normalised(self):
        top = numpy.max(numpy.abs(self.samples)) if len(self.samples) else 0
        return self.samples * (self.peak / top) if top > 0 else self.samples


def note(name):
    """Frequency of a note name like 'A4', 'C#5', 'Eb3'."""
    letter, rest = name[0].upper(), name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest or 4)
    return 440.0 * 2 ** ((NOTES[letter] + shift + 12 * (octave - 4)) / 12)


def _time(seconds):
    return numpy.arange(int(seconds * RATE)) / RATE


def _rng(*seed):
    digest = hashlib.sha256(repr(seed).encode()).digest()
    return numpy.random.default_rng(int.from_bytes(digest[:8], "little"))


def decay(seconds, rate, attack=0.004):
    t = _time(seconds)
    envelope = numpy.exp(-t * rate)
    ramp = numpy.minimum(1, t / attack) if attack > 0 else 1
    return envelope * ramp


def partials(freq, seconds, ratios=(1,), weights=None, rate=6, attack=0.004, detune=0.0):
    t = _time(seconds)
    weights = weights or [1 / (i + 1) for i in range(len(ratios))]
    out = numpy.zeros_like(t)
    for k, (ratio, weight) in enumerate(zip(ratios, weights)):
        out += weight * numpy.sin(2 * numpy.pi * freq * ratio * (1 + detune * k) * t) * numpy.exp(-t * rate * (1 + k * 0.6))
    return out * numpy.minimum(1, t / attack)


def _fast_lowpass(samples, cutoff):
    # Two passes of a moving average: cheap, and soft enough for noise shaping.
    width = max(1, int(RATE / cutoff / 2))
    kernel = numpy.ones(width) / width
    return numpy.convolve(numpy.convolve(samples, kernel, "same"), kernel, "same")


def _place(total, pieces):
    out = numpy.zeros(int(total * RATE) + 1)
    for start, piece in pieces:
        i = int(start * RATE)
        n = min(len(piece), len(out) - i)
        if n > 0:
            out[i:i + n] += piece[:n]
    return out


# Effects ---------------------------------------------------------------------------------------------------------

def click(pitch=1.0):
    """A soft button tap: a short wooden knock with a touch of air."""
    body = partials(900 * pitch, 0.07, (1, 2.3, 3.9), (1, 0.35, 0.12), rate=70, attack=0.0015)
    air = _fast_lowpass(_rng("click", pitch).normal(0, 1, len(body)), 5000) * decay(0.07, 160, 0.0005)
    return Sound(body + 0.25 * air, peak=0.45)


def tick(pitch=1.0):
    """The countdown's tick."""
    return Sound(partials(2000 * pitch, 0.05, (1, 2.7), (1, 0.3), rate=110, attack=0.001), peak=0.35)


def warning():
    """Time running out: two soft high beeps."""
    beep = partials(1320, 0.12, (1, 2), (1, 0.2), rate=18, attack=0.005)
    return Sound(_place(0.32, [(0, beep), (0.16, beep)]), peak=0.4)


def chime(notes=("C6", "E6", "G6"), gap=0.09, ring=0.9):
    """Bell tones one after the other: rewards, messages, success."""
    bells = [(i * gap, partials(note(n), ring, (1, 2.76, 5.4, 8.9), (1, 0.4, 0.18, 0.06), rate=4.5, attack=0.002))
             for i, n in enumerate(notes)]
    return Sound(_place(gap * len(notes) + ring, bells), peak=0.42)


def coins(count=6, spread=0.35, seed=0):
    """Coins falling into a pile: bright metal pings at random moments."""
    rng = _rng("coins", count, seed)
    pieces = []
    for i in range(count):
        f = rng.uniform(2600, 4200)
        ping = partials(f, 0.25, (1, 1.47, 2.09, 2.56), (1, 0.6, 0.4, 0.25), rate=18, attack=0.001)
        pieces.append((rng.uniform(0, spread) if i else 0, ping * rng.uniform(0.5, 1)))
    return Sound(_place(spread + 0.3, pieces), peak=0.4)


def card_flick(seed=0):
    """A card slid off the deck: a short swish of filtered noise with a papery snap."""
    rng = _rng("card", seed)
    n = int(0.11 * RATE)
    t = numpy.arange(n) / RATE
    swish = _fast_lowpass(rng.normal(0, 1, n), 3500) - _fast_lowpass(rng.normal(0, 1, n), 600) * 0.5
    envelope = numpy.sin(numpy.pi * numpy.minimum(1, t / 0.09)) ** 2
    snap = partials(1800, 0.11, (1, 1.9), (1, 0.4), rate=90, attack=0.001)
    return Sound(swish * envelope + 0.25 * numpy.roll(snap, int(0.07 * RATE)), peak=0.4)


def chips(seed=0):
    """Chips set down on the felt: two or three short clacks."""
    rng = _rng("chips", seed)
    pieces = [(i * rng.uniform(0.035, 0.06), partials(rng.uniform(1900, 2500), 0.06, (1, 1.6, 2.3), rate=80,
                                                       attack=0.0008)) for i in range(3)]
    return Sound(_place(0.25, pieces), peak=0.4)


def win():
    """A short rising fanfare."""
    return chime(("C5", "E5", "G5", "C6"), gap=0.1, ring=1.0)


def lose():
    """A soft falling figure."""
    notes = [("E4", 0), ("C4", 0.18), ("A3", 0.36)]
    pieces = [(s, partials(note(n), 0.6, (1, 2, 3), (1, 0.3, 0.1), rate=5, attack=0.01)) for n, s in notes]
    return Sound(_place(1.0, pieces), peak=0.35)


def whoosh(rising=True):
    """Air moving past: page turns, things flying in."""
    rng = _rng("whoosh", rising)
    n = int(0.35 * RATE)
    t = numpy.arange(n) / RATE
    noise = rng.normal(0, 1, n)
    low, high = _fast_lowpass(noise, 500), _fast_lowpass(noise, 4000)
    mix = t / t[-1] if rising else 1 - t / t[-1]
    return Sound((low * (1 - mix) + high * mix) * numpy.sin(numpy.pi * t / t[-1]) ** 2, peak=0.35)


def cue(line, voice="female"):
    """A tonal cue that stands for a spoken line: one soft voiced tone per syllable (a Chinese character or a run of
    letters), with a pitch contour taken from the line, so that each line sounds different but keeps its length."""
    syllables = [ch for ch in line if not ch.isspace()] or ["·"]
    syllables = syllables[:12]
    rng = _rng("cue", line, voice)
    base = {"female": 330.0, "male": 165.0}.get(voice, 247.0)
    step = 0.16
    pieces = []
    for i, _ in enumerate(syllables):
        f = base * 2 ** (rng.choice([-3, -1, 0, 2, 4, 5, 7]) / 12)
        glide = 2 ** (rng.uniform(-2, 2) / 12)
        length = step * 0.95
        t = _time(length)
        freq = f * (1 + (glide - 1) * t / length)
        phase = 2 * numpy.pi * numpy.cumsum(freq) / RATE
        tone = sum(w * numpy.sin(k * phase) for k, w in ((1, 1), (2, 0.45), (3, 0.22), (4, 0.1)))
        envelope = numpy.sin(numpy.pi * t / length) ** 1.5
        pieces.append((i * step, tone * envelope))
    return Sound(_place(len(syllables) * step + 0.05, pieces), peak=0.38)


def boom(seed=0):
    """A soft, deep burst for bombs and rockets: low noise with a falling thump, no harsh top."""
    rng = _rng("boom", seed)
    n = int(0.9 * RATE)
    t = numpy.arange(n) / RATE
    rumble = _fast_lowpass(rng.normal(0, 1, n), 300) * numpy.exp(-t * 5)
    thump = numpy.sin(2 * numpy.pi * (90 * t - 40 * t * t)) * numpy.exp(-t * 9)
    return Sound(rumble * 3 + thump, peak=0.45)


def dice(seed=0):
    """Dice rattled in a cup and rolled out: a run of small clicks that thin out."""
    rng = _rng("dice", seed)
    pieces, at = [], 0.0
    for i in range(14):
        at += rng.uniform(0.015, 0.03) * (1 + i * 0.12)
        pieces.append((at, partials(rng.uniform(1500, 3200), 0.04, (1, 1.7), rate=120, attack=0.0005)
                       * rng.uniform(0.4, 1.0)))
    return Sound(_place(at + 0.1, pieces), peak=0.4)


def spin_loop(rate=12, seconds=2.0):
    """A wheel or a light running round: even ticks that join when looped."""
    tick_sound = partials(1700, 0.04, (1, 2.4), (1, 0.3), rate=100, attack=0.0008)
    count = int(rate * seconds)
    return Sound(_place(seconds, [(i / rate, tick_sound) for i in range(count)])[:int(seconds * RATE)], peak=0.3,
                 loop=True)


def shot():
    """A cannon's soft pop: a short thump with a puff of air."""
    n = int(0.18 * RATE)
    t = numpy.arange(n) / RATE
    thump = numpy.sin(2 * numpy.pi * (220 * t - 400 * t * t)) * numpy.exp(-t * 30)
    puff = _fast_lowpass(_rng("shot").normal(0, 1, n), 2500) * numpy.exp(-t * 40)
    return Sound(thump + 0.4 * puff, peak=0.4)


def bubbles(count=5, seed=0):
    """Bubbles rising: short upward chirps; fish caught, nets opening."""
    rng = _rng("bubbles", count, seed)
    pieces = []
    for i in range(count):
        length = rng.uniform(0.04, 0.08)
        t = _time(length)
        f = rng.uniform(500, 900) * (1 + 2.5 * t / length)
        tone = numpy.sin(2 * numpy.pi * numpy.cumsum(f) / RATE) * numpy.sin(numpy.pi * t / length)
        pieces.append((rng.uniform(0, 0.3), tone))
    return Sound(_place(0.45, pieces), peak=0.35)


def zap(seconds=0.5):
    """A laser's hum sliding down."""
    t = _time(seconds)
    f = 1400 * numpy.exp(-t * 2.5) + 200
    tone = numpy.sin(2 * numpy.pi * numpy.cumsum(f) / RATE)
    buzz = numpy.sign(numpy.sin(2 * numpy.pi * numpy.cumsum(f / 2) / RATE)) * 0.15
    return Sound((tone + buzz) * numpy.minimum(1, t / 0.01) * numpy.exp(-t * 3), peak=0.3)


def fanfare():
    """A big win: a rising arpeggio over a held chord."""
    chord = sum(partials(note(n), 1.6, (1, 2, 3), (1, 0.3, 0.1), rate=1.8, attack=0.02) for n in ("C4", "E4", "G4"))
    run = chime(("C5", "E5", "G5", "C6", "E6", "G6"), gap=0.07, ring=1.0).samples
    return Sound(_place(1.8, [(0, chord * 0.4), (0.05, run)]), peak=0.45)


# Music ----------------------------------------------------------------------------------------------------------

CHORDS = {"I": (0, 4, 7), "ii": (2, 5, 9), "iii": (4, 7, 11), "IV": (5, 9, 12), "V": (7, 11, 14), "vi": (9, 12, 16)}


def music_loop(key="C4", tempo=84, progression=("I", "vi", "IV", "V"), bars_per_chord=1, seed=0, bright=0.5):
    """A quiet loop: a warm pad on each chord and a gentle arpeggio over it. The tails that ring past the end are
    folded back onto the start, so the loop joins without a click."""
    rng = _rng("music", key, tempo, progression, seed)
    beat = 60 / tempo
    bar = 4 * beat
    total = bar * bars_per_chord * len(progression)
    n = int(total * RATE)
    out = numpy.zeros(n + int(3 * RATE))
    root = note(key)
    pattern = [0, 1, 2, 1, 3, 2, 1, 2]
    for c, name in enumerate(progression):
        start = c * bar * bars_per_chord
        length = bar * bars_per_chord
        degrees = CHORDS[name]
        t = _time(length + 1.5)
        swell = numpy.minimum(1, t / 0.6) * numpy.exp(-numpy.maximum(0, t - length) * 3)
        pad = numpy.zeros_like(t)
        for d in degrees:
            f = root / 2 * 2 ** (d / 12)
            for detune in (-0.003, 0.003):
                pad += numpy.sin(2 * numpy.pi * f * (1 + detune) * t) + 0.3 * numpy.sin(4 * numpy.pi * f * t)
        i = int(start * RATE)
        out[i:i + len(t)] += 0.05 * pad * swell
        f_bass = root / 4 * 2 ** (degrees[0] / 12)
        bass = partials(f_bass, bar * 0.9, (1, 2), (1, 0.2), rate=1.5, attack=0.02)
        for b in range(bars_per_chord):
            j = int((start + b * bar) * RATE)
            out[j:j + len(bass)] += 0.22 * bass
        steps = int(length / (beat / 2))
        tones = [root * 2 ** (d / 12) for d in degrees] + [root * 2 ** ((degrees[0] + 12) / 12)]
        for s in range(steps):
            f = tones[pattern[s % len(pattern)] % len(tones)]
            if rng.random() < 0.15:
                continue
            pluck = partials(f, 0.9, (1, 2, 3, 4), (1, 0.25 * bright, 0.1 * bright, 0.05), rate=5, attack=0.003)
            j = int((start + s * beat / 2) * RATE)
            out[j:j + len(pluck)] += 0.11 * pluck * rng.uniform(0.7, 1.0)
    loop = out[:n].copy()
    tail = out[n:]
    loop[:len(tail)] += tail[:n]
    return Sound(loop, peak=0.22, loop=True)


# Files ----------------------------------------------------------------------------------------------------------

def wav_bytes(sound):
    import io
    samples = numpy.clip(sound.normalised(), -1, 1)
    if not sound.loop and len(samples) > 64:
        samples = samples.copy()
        samples[-64:] *= numpy.linspace(1, 0, 64)
    pcm = (samples * 32767).astype("<i2").tobytes()
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm)
    return buffer.getvalue()


def encode(sound, path):
    """Writes the sound to `path` in the format its suffix names, through a temporary file."""
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    suffix = os.path.splitext(path)[1].lower()
    data = wav_bytes(sound)
    temporary = f"{path}.part"
    if suffix == ".wav":
        with open(temporary, "wb") as f:
            f.write(data)
    else:
        with tempfile.NamedTemporaryFile(suffix=".wav") as source:
            source.write(data)
            source.flush()
            if suffix == ".mp3":
                command = ["lame", "--quiet", "--noreplaygain", "-V", "5", source.name, temporary]
            elif suffix == ".ogg":
                command = ["oggenc", "--quiet", "-q", "4", "-o", temporary, source.name]
            else:
                raise ValueError(f"{path}: sounds are .wav, .mp3 or .ogg")
            subprocess.run(command, check=True)
    os.replace(temporary, path)
