"""The colours of the client's look, shared by every picture."""

NIGHT, DUSK = "#0b1030", "#34287a"
FELT, DEEP_FELT = "#14805a", "#073d2e"
GOLD, PALE_GOLD, BRONZE = "#f0b03c", "#fff3c4", "#4a2508"
DARK_GOLD = "#9a6416"
INK, IVORY, RED = "#1c1c28", "#fffdf5", "#d2232a"
WOOD, DARK_WOOD = "#8a5226", "#40200c"
BAR_TOP = "#221a58"

# Buttons: top and bottom of the body's gradient, and the colour of the word's outline.
BUTTONS = {
    "gold": ("#ffe08a", "#e8891c", BRONZE),
    "green": ("#7be08f", "#178a45", INK),
    "blue": ("#7cc4ff", "#2a5fd0", INK),
    "red": ("#ff8a7a", "#c21f2a", INK),
    "off": ("#a9adb8", "#666b78", INK),
}

# Chip values and their body colours; values not listed take the colour of their order of magnitude.
CHIPS = {
    "1": "#8a8f9c", "5": "#c2466e", "10": "#2fa6a0", "50": "#b06a2c",
    "100": "#2f7de1", "500": "#c24fb2", "1千": "#1f9d55", "5千": "#0f7f8a",
    "1万": "#d2232a", "5万": "#d1557a", "10万": "#7b3fd1", "50万": "#3e54c4",
    "100万": "#e07b12", "500万": "#23232f", "1000万": "#b88a12", "1亿": "#8c1d4f",
}

# Backgrounds of the game tiles in the lobby: top and bottom.
TILES = {
    "red": ("#d9482f", "#5c0f18"), "amber": ("#e39a22", "#64300a"), "violet": ("#a245c9", "#2f1060"),
    "sea": ("#1aa6c9", "#082f63"), "jade": ("#2fb37a", "#0b4a33"), "rose": ("#e0557f", "#5a1230"),
    "indigo": ("#5b6cf0", "#1a1c6b"), "slate": ("#6d7a94", "#1f2636"),
}

BODY, DISPLAY, EMOJI = "Noto Sans CJK SC Bold", "Smiley Sans", "Noto Color Emoji"


def rgba(colour, alpha=1.0):
    """A '#rrggbb' text or an (r, g, b[, a]) tuple of 0-1 floats as an (r, g, b, a) tuple."""
    if isinstance(colour, str):
        return (*(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)), alpha)
    if len(colour) == 3:
        return (*colour, alpha)
    return tuple(colour)


def rgb255(colour):
    """A colour as the [r, g, b] bytes that layouts hold."""
    return [round(c * 255) for c in rgba(colour)[:3]]


def mix(a, b, t):
    """The colour a part t of the way from a to b."""
    ca, cb = rgba(a), rgba(b)
    return tuple(x + (y - x) * t for x, y in zip(ca, cb))


def darker(colour, amount=0.25):
    return mix(colour, "#000000", amount)


def lighter(colour, amount=0.25):
    return mix(colour, "#ffffff", amount)
