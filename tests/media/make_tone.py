#!/usr/bin/env python3
"""Writes a sine tone as a 16-bit mono WAV file.

Usage: make_tone.py SECONDS HERTZ RATE OUTPUT
"""
import math
import struct
import sys
import wave

seconds, hertz, rate = float(sys.argv[1]), float(sys.argv[2]), int(sys.argv[3])
with wave.open(sys.argv[4], "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(2)
    out.setframerate(rate)
    out.writeframes(b"".join(
        struct.pack("<h", int(12000 * math.sin(2 * math.pi * hertz * i / rate)))
        for i in range(int(seconds * rate))))
