"""The farm tune: 32 bars in G major, in the form A A B A. notation.py explains the phrases."""

from typing import NamedTuple

TEMPO_BPM = 135  # a beat is then a whole number of samples
SWING = 0.58  # the share of a beat that its first eighth takes


class Chord(NamedTuple):
    root: str
    fifth: str
    strum: str  # from the lowest string to the highest


CHORDS = {
    "G": Chord("G2", "D2", "G3 B3 D4 G4"),
    "G7": Chord("G2", "B2", "G3 B3 D4 F4"),
    "C": Chord("C3", "G2", "G3 C4 E4 G4"),
    "D": Chord("D3", "A2", "A3 D4 F#4 A4"),
    "D7": Chord("D3", "A2", "A3 C4 D4 F#4"),
    "Em": Chord("E2", "B2", "G3 B3 E4 G4"),
    "Am": Chord("A2", "E2", "A3 C4 E4 A4"),
    "A7": Chord("A2", "E2", "A3 C#4 E4 G4"),
}


class Section(NamedTuple):
    chords: str  # one word a bar; "G/D7" is half a bar of each
    lead: tuple  # (instrument, phrase)
    second: tuple  # the same, played softly under the lead
    woodblock: str
    brushes: bool


# The fourth bar of the verse is a hen's cluck: three quick notes and a hiccup.
VERSE = """
    D5 B4 D5:2 G5:2 D5:2 | E5 G5 E5 C5 E5:2 -:2 | D5 B4 D5:2 G5:2 B5:2 | A5 A5 A5 B5 A5:2 -:2 |
    B5 A5 G5:2 D5:2 G5:2 | E5 G5 A5:2 G5:2 E5:2 |
"""
VERSE_CHORDS = "G C G D G7 C "
OPEN_ENDING = "E5 F#5 G5:2 E5:2 C#5:2 | D5:4 -:4 |"
OPEN_CHORDS = "A7 D7"
CLOSED_ENDING = "D5 G5 B5:2 A5:2 F#5:2 | G5:4 -:4 |"
CLOSED_CHORDS = "G/D7 G"

VERSE_ANSWERS = """
    -:8 | -:5 G4 A4 C5 | B4:2 -:6 | -:5 D5 C5 A4 |
    B4:2 -:6 | C5:4 -:4 | B4:4 C5:4 | B4:2 -:2 G4 A4 B4 D5 |
"""
VERSE_COUNTERLINE = """
    B4:8 | C5:4 G4:3 - | B4:4 D5:4 | F#5:6 -:2 |
    D5:4 B4:4 | C5:7 - | B4:4 C5:4 | B4:4 -:4 |
"""
VERSE_KNOCKS = "-:8 | -:6 G5 D5 | -:8 | -:6 A5 D5 | -:8 | -:8 | -:8 | -:4 A5 A5 D5:2 |"

# Long notes, as a rest from the verse's bustle.
BRIDGE = """
    E5:3 G5 C6:4 | B5:3 A5 G5:2 D5:2 | C5:2 E5:2 A5:3 G5 | F#5:2 A5:2 D5:2 -:2 |
    E5:3 G5 C6:4 | B5:2 D6:2 B5:2 G5:2 | A5:3 G5 E5:2 G5:2 | F#5:2 E5 F#5 A5:2 -:2 |
"""
BRIDGE_CHORDS = "C G Am D C G/Em A7 D7"
BRIDGE_RIPPLE = """
    C4 G4 C5 G4 E5 C5 G4:2 | B3 G4 B4 G4 D5 B4 G4:2 | A3 E4 A4 E4 C5 A4 E4:2 |
    D4 F#4 A4 F#4 D4 F#4 A4 D5 | C4 G4 C5 G4 E5 C5 G4:2 | D4 G4 B4 G4 E4 G4 B4:2 |
    C#4 E4 A4 E4 C#5 A4 E4:2 | D4 F#4 A4 F#4 D4 F#4 A4 C5 |
"""

# The lead changes hands, so that no two verses are alike.
SECTIONS = [
    Section(VERSE_CHORDS + OPEN_CHORDS, lead=("marimba", VERSE + OPEN_ENDING),
            second=("whistle", ""), woodblock=VERSE_KNOCKS, brushes=False),
    Section(VERSE_CHORDS + CLOSED_CHORDS, lead=("whistle", VERSE + CLOSED_ENDING),
            second=("marimba", VERSE_ANSWERS), woodblock="", brushes=True),
    Section(BRIDGE_CHORDS, lead=("whistle", BRIDGE),
            second=("marimba", BRIDGE_RIPPLE), woodblock="", brushes=False),
    Section(VERSE_CHORDS + CLOSED_CHORDS, lead=("marimba", VERSE + CLOSED_ENDING),
            second=("whistle", VERSE_COUNTERLINE), woodblock=VERSE_KNOCKS, brushes=True),
]
