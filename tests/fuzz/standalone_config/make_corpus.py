#!/usr/bin/env python3
"""Writes the seed corpus of the older client configuration import fuzz target (run from this folder; output in
corpus/).

Each seed is a whole configuration file as the older client wrote it, or as a hand or a broken disk left it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "replay"))
from fuzzwire import write_corpus  # noqa: E402

seeds = {
    "empty": b"",
    "crlf-settings": b"# written by the old client\r\nClassicControl = yes\r\nAutoChaseOff = YES\r\n"
                     b"CreatureInfo = 2\r\nBasicBrightness = 64.5\r\nConfineFramerate = 255\r\n"
                     b"OpenChannel = 3\r\nOpenChannel = 12\r\nChaseMode = 1\r\n",
    "latin1-names": b"White = {\"Gr\xe9ta\",\"Ulf\"}\nIgnore = {\"M\xfcller\",\"\",x}\n"
                    b"HotkeyActivePreset = \"K\xe4mpfer\"\n",
    "utf8-names": "White = {\"Gréta\"}\nHotkeyActivePreset = \"Kämpfer\"\n".encode("utf-8"),
    "yes-casing": b"LightEffects = YES\nNoStretching = yes\nAntialiasing = Yes\nTimeStamps = no\n"
                  b"AutoSwitchPreset = yEs\n",
    "no-blanks": b"ClassicControl=yes\nCreatureInfo=2\nHotkey=(0,\"hi\",0,0,0)\n",
    "hotkeys": b"Hotkey = (0,\"hello\\n\",0,0,0)\nHotkey = (13,\"\",3031,0,1)\n"
               b"HotkeyPreset = (\"Hunt\",35,\"say \\\"hi\\\"\",0,0,0)\n"
               b"HotkeyPreset = (\"Hunt\",2,\"\",4310,7,2)\nHotkeyPreset = (\"\",-1,\"\",1,1,3)\n"
               b"Hotkey = (\"\",\"\",\"\",\"\",\"\")\nHotkey = ()\nHotkeyPreset = (\nHotkeyActivePreset = \"\n",
    "long-lines": b"Hotkey = (1,\"" + b"w" * 9000 + b"\",0,0,0)\n"
                  b"White = {" + b"\"a\"," * 3000 + b"\"z\"}\n" + b"k" * 20000 + b" = yes\n",
    "only-separators": b"=\n = \n = = \n==\n===\n = = = \n",
    "huge-numbers": b"CreatureInfo = 99999999999999999999\nConfineFramerate = -2147483648\n"
                    b"BasicBrightness = 1e308\nBasicBrightness = nan\nOpenChannel = 4294967299\n"
                    b"Hotkey = (2147483647,\"\",4294967295,256,-2147483648)\n",
}
write_corpus(seeds)
