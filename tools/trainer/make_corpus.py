#!/usr/bin/env python3
"""Gathers the prose that the sample renderer sets: the system's message catalogues and manual
pages, sorted by script. Writes one text file for each source (catalogue or manual page) under
OUT/<script>/, one paragraph a line, so that whole sources can be held out.

Usage: make_corpus.py OUT
"""
import gzip
import os
import re
import struct
import sys
import unicodedata

LOCALE = "/usr/share/locale"
MAN = "/usr/share/man"

SCRIPT_OF_LANGUAGE = {
    "latin": ["de", "fr", "es", "it", "pt", "pt_BR", "nl", "pl", "cs", "sv", "da", "fi", "hu", "ro", "tr",
              "hr", "sl", "id", "ca", "eu", "gl", "sk", "et", "lt", "lv", "nb", "vi"],
    "greek": ["el"],
    "cyrillic": ["ru", "uk", "bg", "sr", "be", "mk"],
    "chinese": ["zh_CN", "zh_TW", "zh_HK"],
    "japanese": ["ja"],
    "korean": ["ko"],
    "devanagari": ["hi", "mr", "ne"],
}


def mo_strings(path):
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 28:
        return []
    magic = struct.unpack("<I", data[:4])[0]
    order = "<" if magic == 0x950412DE else ">"
    _, count, _, translations = struct.unpack(order + "4I", data[4:20])
    out = []
    for i in range(count):
        length, offset = struct.unpack(order + "2I", data[translations + 8 * i: translations + 8 * i + 8])
        if i == 0 or offset + length > len(data):
            continue  # the header entry
        for text in data[offset: offset + length].split(b"\0"):
            out.append(text.decode("utf-8", "replace"))
    return out


def english_strings(path):
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 28:
        return []
    magic = struct.unpack("<I", data[:4])[0]
    order = "<" if magic == 0x950412DE else ">"
    _, count, originals, _ = struct.unpack(order + "4I", data[4:20])
    out = []
    for i in range(1, count):
        length, offset = struct.unpack(order + "2I", data[originals + 8 * i: originals + 8 * i + 8])
        out.append(data[offset: offset + length].split(b"\0")[0].decode("utf-8", "replace"))
    return out


FORMAT = re.compile(r"%[-+ #0-9.*$]*[a-zA-Z]|\{[^}]*\}|<[^>]*>|&[a-z]+;|_(?=\w)|\\[nt]")


def clean(text):
    text = FORMAT.sub(" ", text)
    text = "".join(c if unicodedata.category(c)[0] != "C" else " " for c in text)
    return re.sub(r"\s+", " ", text).strip()


ROFF_ESCAPE = re.compile(r"\\f\[?[A-Z0-9]*\]?|\\\(..|\\\[[^\]]*\]|\\s[-+]?\d|\\[-e&|^ ~0c%]|\\\*\(?..?|\\.")


NAMED_GLYPHS = {":a": "ä", ":o": "ö", ":u": "ü", ":A": "Ä", ":O": "Ö", ":U": "Ü", "ss": "ß", "'e": "é",
                "`e": "è", "^e": "ê", "'a": "á", "`a": "à", "^a": "â", ",c": "ç", "~n": "ñ", "'o": "ó",
                "'i": "í", "'u": "ú", "^o": "ô", "aq": "'", "dq": '"', "em": "-", "en": "-", "hy": "-"}


def named_glyphs(text):
    text = re.sub(r"\\\[u([0-9A-Fa-f]{4,5})\]", lambda m: chr(int(m.group(1), 16)), text)
    text = re.sub(r"\\\[(..)\]", lambda m: NAMED_GLYPHS.get(m.group(1), m.group(0)), text)
    return re.sub(r"\\\((..)", lambda m: NAMED_GLYPHS.get(m.group(1), m.group(0)), text)


def man_paragraphs(path):
    try:
        with gzip.open(path, "rt", encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
    except (OSError, EOFError):
        return []
    paragraphs, current = [], []
    for line in lines:
        if line.startswith((".", "'")):
            if line[:3] in (".PP", ".SH", ".TP", ".IP", ".LP", ".P") or line.startswith(".SS"):
                if current:
                    paragraphs.append(" ".join(current))
                current = []
            if line.startswith((".B ", ".I ", ".BR ", ".IR ", ".BI ", ".RB ", ".IB ", ".RI ")):
                current.append(ROFF_ESCAPE.sub("", named_glyphs(re.sub(r'"', "", line.split(" ", 1)[1]))))
            continue
        current.append(ROFF_ESCAPE.sub("", named_glyphs(line)))
    if current:
        paragraphs.append(" ".join(current))
    return paragraphs


def script_of(text):
    counts = {}
    for c in text:
        if not c.isalpha():
            continue
        name = unicodedata.name(c, "")
        for key, word in (("latin", "LATIN"), ("greek", "GREEK"), ("cyrillic", "CYRILLIC"),
                          ("devanagari", "DEVANAGARI"), ("hangul", "HANGUL"), ("kana", "HIRAGANA"),
                          ("kana", "KATAKANA"), ("han", "CJK")):
            if name.startswith(word):
                counts[key] = counts.get(key, 0) + 1
                break
    return counts


def keeps(script, text):
    counts = script_of(text)
    letters = sum(counts.values())
    if letters < 4:
        return False
    main = {"latin": ["latin"], "greek": ["greek"], "cyrillic": ["cyrillic"], "devanagari": ["devanagari"],
            "korean": ["hangul"], "japanese": ["kana", "han"], "chinese": ["han"]}[script]
    share = sum(counts.get(k, 0) for k in main) / letters
    if script == "chinese" and counts.get("kana", 0):
        return False
    return share >= 0.7


def write_source(out_dir, script, name, paragraphs):
    kept = [p for p in (clean(p) for p in paragraphs) if len(p) >= 8 and keeps(script, p)]
    if sum(len(p) for p in kept) < 400:
        return 0
    os.makedirs(os.path.join(out_dir, script), exist_ok=True)
    with open(os.path.join(out_dir, script, name + ".txt"), "w", encoding="utf-8") as f:
        for p in kept:
            f.write(p + "\n")
    return 1


def main():
    out_dir = sys.argv[1]
    written = {}
    for script, languages in SCRIPT_OF_LANGUAGE.items():
        for language in languages:
            folder = os.path.join(LOCALE, language, "LC_MESSAGES")
            if os.path.isdir(folder):
                for entry in sorted(os.listdir(folder)):
                    if entry.endswith(".mo"):
                        name = "mo-%s-%s" % (language, entry[:-3])
                        written[script] = written.get(script, 0) + write_source(
                            out_dir, script, name, mo_strings(os.path.join(folder, entry)))
            man_folder = os.path.join(MAN, language)
            if os.path.isdir(man_folder):
                for section in sorted(os.listdir(man_folder)):
                    for entry in sorted(os.listdir(os.path.join(man_folder, section))):
                        name = "man-%s-%s" % (language, entry.replace(".gz", ""))
                        written[script] = written.get(script, 0) + write_source(
                            out_dir, script, name, man_paragraphs(os.path.join(man_folder, section, entry)))
    # English prose: the catalogues' own texts and the English manual pages.
    german = os.path.join(LOCALE, "de", "LC_MESSAGES")
    for entry in sorted(os.listdir(german)) if os.path.isdir(german) else []:
        if entry.endswith(".mo"):
            written["latin"] = written.get("latin", 0) + write_source(
                out_dir, "latin", "mo-en-" + entry[:-3], english_strings(os.path.join(german, entry)))
    for section in ("man1", "man5", "man8"):
        folder = os.path.join(MAN, section)
        for entry in sorted(os.listdir(folder))[:400] if os.path.isdir(folder) else []:
            written["latin"] = written.get("latin", 0) + write_source(
                out_dir, "latin", "man-en-" + entry.replace(".gz", ""), man_paragraphs(os.path.join(folder, entry)))
    for script, count in sorted(written.items()):
        print("%s: %d sources" % (script, count))


if __name__ == "__main__":
    main()
