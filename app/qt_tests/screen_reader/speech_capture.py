#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""An output module for speech-dispatcher that speaks into a file instead of a sound card.

Each message takes as long to "say" as a voice at the default rate would need, and is written to
the file given in QUELVAR_SPEECH_LOG once when it begins and once when it ends or is cut off by a
stop, each line "TIME<TAB>EVENT<TAB>KIND<TAB>TEXT": EVENT is begin, end or cut, KIND the
command (SPEAK, CHAR, KEY or SOUND_ICON). A message cut off before its end was not heard.

speech-dispatcher talks to it on standard input and output, as its manual's "Communication
Protocol for Output Modules" describes.
"""
import html
import os
import re
import sys
import threading
import time

SECONDS_PER_CJK_CHARACTER = 0.2
SECONDS_PER_OTHER_CHARACTER = 0.06
SECONDS_AT_LEAST = 0.15

# The blocks of settings that the server sends, with the replies before and after each.
SETTINGS = {
    "AUDIO": ("207 OK RECEIVING AUDIO SETTINGS", "203 OK AUDIO INITIALIZED"),
    "SET": ("203 OK RECEIVING SETTINGS", "203 OK SETTINGS RECEIVED"),
    "LOGLEVEL": ("207 OK RECEIVING LOGLEVEL SETTINGS", "203 OK LOGLEVEL SET"),
}

log = open(os.environ["QUELVAR_SPEECH_LOG"], "a", encoding="utf-8", buffering=1)
replies = threading.Lock()
stopped = threading.Event()
speaking = None


def reply(*lines):
    with replies:
        for line in lines:
            sys.stdout.write(line + "\n")
        sys.stdout.flush()


def record(event, kind, text):
    log.write(f"{time.monotonic():.3f}\t{event}\t{kind}\t{text}\n")


def plain_text(ssml):
    return html.unescape(re.sub(r"<[^>]*>", "", ssml)).strip()


def duration(text):
    cjk = sum(1 for c in text if "\u2e80" <= c <= "\u9fff" or "\uf900" <= c <= "\ufaff")
    other = sum(1 for c in text if not c.isspace()) - cjk
    return max(SECONDS_AT_LEAST,
               cjk * SECONDS_PER_CJK_CHARACTER + other * SECONDS_PER_OTHER_CHARACTER)


def say(kind, text):
    record("begin", kind, text)
    reply("701 BEGIN")
    if stopped.wait(duration(text)):
        record("cut", kind, text)
        reply("703 STOP")
    else:
        record("end", kind, text)
        reply("702 END")


def read_block():
    lines = []
    for line in sys.stdin:
        line = line.rstrip("\n")
        if line == ".":
            break
        lines.append(line[1:] if line.startswith("..") else line)
    return lines


def main():
    global speaking
    for line in sys.stdin:
        command = line.strip()
        verb = command.split(" ")[0]
        if verb == "INIT":
            reply("299-capture: ready", "299 OK LOADED SUCCESSFULLY")
        elif verb in SETTINGS:
            receiving, received = SETTINGS[verb]
            reply(receiving)
            read_block()  # a voice that writes text down has no use for them
            reply(received)
        elif command == "LIST VOICES":
            reply("200 OK VOICE LIST SENT")
        elif verb in ("SPEAK", "CHAR", "KEY", "SOUND_ICON"):
            reply("202 OK RECEIVING MESSAGE")
            text = "\n".join(read_block())
            if speaking is not None:
                speaking.join()
            stopped.clear()
            speaking = threading.Thread(target=say, args=(verb, plain_text(text)))
            reply("200 OK SPEAKING")
            speaking.start()
        elif verb in ("STOP", "PAUSE"):
            stopped.set()
        elif verb == "QUIT":
            stopped.set()
            reply("210 OK QUIT")
            return
        else:
            reply("300 ERR UNKNOWN COMMAND")


main()
