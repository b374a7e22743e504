#!/usr/bin/env python3
# Writes the seed corpus of the export-code fuzz target: valid codes of both forms and the malformed kinds the
# reader must refuse.
import base64, os, random, zlib

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
os.makedirs(here, exist_ok=True)

def deflate(data):
    c = zlib.compressobj(9, zlib.DEFLATED, -15, 8)
    return c.compress(bytes(data)) + c.flush()

def code(letter, raw):
    return letter + "0" + base64.urlsafe_b64encode(raw).decode().replace("=", ".")

new_wheel = [0] * 36 + [255] * 12
rng = random.Random(7411)
seeds = {
    "knight-new": "K0Y2AgDP4jAQA",
    "knight-new-padded": "K0Y2AgDP4jAQA.",
    "legacy-empty": "EK" + "A" * 48,
    "legacy-newlines": "MS" + "B" * 44 + "\n\n\n\n",
    "legacy-49": "EK" + "A" * 47,
    "legacy-51": "EK" + "A" * 49,
    "bad-character": "K0Y2Ag!P4jAQA",
    "padding-first": "K0=2AgDP4jAQA",
    "padding-second": "K0Y.AgDP4jAQA",
    "third-padded-fourth-not": "K0Y2AgDP4jAQ.A",
    "longer-than-48": code("K", deflate(new_wheel + [0])),
    "shorter-than-48": code("K", deflate(new_wheel[:-1])),
    "truncated": code("K", deflate(new_wheel)[:-1]),
    "trailing": code("K", deflate(new_wheel) + b"B"),
    "tile-250": code("P", deflate([250] + [0] * 35 + [255] * 12)),
}
for index in range(6):
    tiles = [rng.randrange(256) for _ in range(36)]
    gems = []
    for _ in range(4):
        gems += [rng.randrange(49), rng.randrange(49), rng.randrange(76)] if rng.random() < 0.75 else [255] * 3
    seeds["random-%d" % index] = code("KPSD"[index % 4], deflate(tiles + gems))
for name, text in seeds.items():
    with open(os.path.join(here, name), "w", newline="") as f:
        f.write(text)
