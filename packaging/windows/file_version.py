#!/usr/bin/env python3
"""Prints the file version of a Windows PE file from its version resource: file_version.py FILE"""
import struct
import sys

# VS_FIXEDFILEINFO starts with this signature, then the structure version, then the file
# version as two 32-bit halves (major.minor, build.revision).
SIGNATURE = struct.pack("<I", 0xFEEF04BD)

data = open(sys.argv[1], "rb").read()
at = data.find(SIGNATURE)
if at < 0:
    sys.exit(f"{sys.argv[1]}: no version resource")
most, least = struct.unpack_from("<II", data, at + 8)
print(f"{most >> 16}.{most & 0xFFFF}.{least >> 16}.{least & 0xFFFF}")
