#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Uses the program by keyboard as a blind user does, with the real screen reader, and checks
what was heard at each step.

A private desktop of its own: a virtual X display, a session bus (which starts the accessibility
bus), a window manager, a speech-dispatcher whose only voice writes each utterance to a file
(speech_capture.py) and Orca with a preferences folder of its own, its default settings and the
desktop in Chinese (Taiwan). A step's keys are pressed once everything said before has been
heard to its end; an utterance cut off by the next one was not heard. A step waits for what it
must hear, STEP_SECONDS at most, and then for quiet, so a busy machine only makes it slower.

    with-zh-tw-locale.sh listen.py PROGRAM LOG_FOLDER
LOG_FOLDER receives the run's logs: Orca's debug log, every utterance with its time, each
program's output. Exit code 77 where it cannot listen: another Orca of this user is running, and
Orca would not start.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
QUIET_SECONDS = 2.0
STEP_SECONDS = 40.0
SKIPPED = 77

# What the user does and what they must hear. Keys are xdotool's names, or "type:" and the text
# to type. "hears" are found in the step's speech in this order (a tuple: any one of its texts);
# "once" are heard exactly once; "never" are not heard at all. Orca's keys of the desktop layout:
# KP_Up reads the current line in flat review, KP_Enter is "where am I", Insert+KP_Enter reads
# the title bar.
STEPS = [
    dict(step="start: the window, the focus on the county box", keys=[],
         hears=["Quelvar v1.0 框架", "縣市", "請選擇縣市"], once=["請選擇縣市"], never=["已選取"]),
    # Flat review reads what the screen shows, the boxes' texts, not their names.
    dict(step="flat review of the first line", keys=["KP_Up"],
         hears=["請選擇縣市", "請選擇城鎮"], never=["縣市 鄉鎮市區"]),
    dict(step="read the title bar", keys=["Insert+KP_Enter"], hears=["Quelvar v1.0"]),
    # Orca 48 tells a place in a set: the box's among the window's boxes is none of the user's.
    dict(step="where am I", keys=["KP_Enter"], hears=["縣市", "請選擇縣市"], never=["中的"]),
    dict(step="Down in the closed county box", keys=["Down"], hears=["臺北市"], once=["臺北市"]),
    dict(step="Down again", keys=["Down"], hears=["基隆市"], once=["基隆市"]),
    dict(step="Down again", keys=["Down"], hears=["台北縣"], once=["台北縣"]),
    dict(step="Up", keys=["Up"], hears=["基隆市"], once=["基隆市"]),
    dict(step="Up again", keys=["Up"], hears=["臺北市"], once=["臺北市"]),
    # Orca 43 names the list and its size, Orca 48 the item the list drops on.
    dict(step="Alt+Down drops the list", keys=["alt+Down"], hears=[("清單", "臺北市")]),
    dict(step="Down in the dropped list", keys=["Down"], hears=["基隆市"], once=["基隆市"]),
    dict(step="Up in the dropped list", keys=["Up"], hears=["臺北市"], once=["臺北市"]),
    dict(step="Enter picks and closes", keys=["Return"], hears=["縣市", "臺北市"], once=["臺北市"]),
    dict(step="flat review of the first line after a pick", keys=["KP_Up"],
         hears=["臺北市", "請選擇城鎮"]),
    dict(step="Tab to the town box", keys=["Tab"],
         hears=["鄉鎮市區", "請選擇城鎮"], once=["請選擇城鎮"]),
    dict(step="Alt+Down drops the town list, nothing picked", keys=["alt+Down"], hears=["清單"]),
    dict(step="the first Down in that list", keys=["Down"], hears=["中正區"], once=["中正區"]),
    dict(step="Enter picks and closes", keys=["Return"], hears=["鄉鎮市區", "中正區"]),
    dict(step="Down in the closed town box", keys=["Down"], hears=["大同區"], once=["大同區"]),
    dict(step="Down again", keys=["Down"], hears=["中山區"], once=["中山區"]),
    dict(step="Tab to the code box", keys=["Tab"],
         hears=["郵遞區號", "選取資料中"], once=["選取資料中"]),
    dict(step="Tab to 確定", keys=["Tab"], hears=["確定"]),
    dict(step="Space on 確定 (臺北市, 中山區)", keys=["space"], hears=["104"], once=["104"]),
    dict(step="Space on 確定 again", keys=["space"], hears=["104"], once=["104"]),
    dict(step="where am I on 確定", keys=["KP_Enter"], hears=["確定"], never=["104"]),
    dict(step="Shift+Tab back to the code box", keys=["shift+Tab"], hears=["郵遞區號", "104"],
         once=["104"], never=["10 ", "10."]),
    dict(step="Shift+Tab to the town box and empty it", keys=["shift+Tab", "BackSpace"],
         hears=["鄉鎮市區"]),
    dict(step="Tab twice and Space on 確定", keys=["Tab", "Tab", "space"], hears=["輸入資料不足"]),
    dict(step="Shift+Tab back to the code box", keys=["shift+Tab"],
         hears=["郵遞區號", "輸入資料不足"], once=["輸入資料不足"], never=["輸入資料不 "]),
    dict(step="Shift+Tab twice to the county box", keys=["shift+Tab", "shift+Tab"],
         hears=["縣市", "臺北市"]),
    dict(step="Down four times to 新竹市", keys=["Down", "Down", "Down", "Down"],
         hears=["基隆市", "台北縣", "宜蘭縣", "新竹市"], once=["基隆市", "台北縣", "宜蘭縣", "新竹市"]),
    dict(step="Tab to the town box, which shows 新竹市", keys=["Tab"],
         hears=["鄉鎮市區", "新竹市"], never=["鄉鎮市區 可編輯組合方塊 鄉鎮市區"]),
    # Orca asks for the word at the caret after each move: at the start of a Chinese text Qt 6.4's
    # own answer never came, and the program froze.
    # Typed through keycodes bound to the characters, which Orca echoes as keys of no keyboard
    # layout, so its echo of each is not judged here; what was typed is, by Home and "where am I".
    dict(step="Shift+Tab to the county box and type 臺北", keys=["shift+Tab", "type:臺北"],
         hears=["縣市"]),
    dict(step="Home", keys=["Home"], hears=["臺"]),
    dict(step="where am I after typing", keys=["KP_Enter"], hears=["縣市", "臺北"]),
    dict(step="Tab to the town box after Home", keys=["Tab"], hears=["鄉鎮市區", "未選擇縣市"]),
]

# The capture's own check: a dialog of a Debian package (yad, over GTK 3 on both releases), which
# Orca reads as it appears.
DIALOG_TEXT = "聽得見這段話"


class Desktop:
    """The private desktop, its processes stopped and its folder removed however the run ends."""

    def __init__(self):
        self.folder = Path(tempfile.mkdtemp(prefix="quelvar-listen-"))
        self.processes = []
        self.heard_log = self.folder / "heard.log"
        self.heard_log.touch()
        home = self.folder / "home"
        runtime = self.folder / "run"
        for folder in (home, runtime):
            folder.mkdir(mode=0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": str(home),
            "XDG_RUNTIME_DIR": str(runtime),
            "XDG_CONFIG_HOME": str(home / ".config"),
            "XDG_DATA_HOME": str(home / ".local/share"),
            "XDG_CACHE_HOME": str(home / ".cache"),
            "GSETTINGS_BACKEND": "memory",
            # The desktop in Chinese, as scripts/with-zh-tw-locale.sh makes it for the run.
            "LOCPATH": os.environ["LOCPATH"],
            "LANG": os.environ["LANG"],
            "QUELVAR_SPEECH_LOG": str(self.heard_log),
            "SPEECHD_ADDRESS": f"unix_socket:{self.folder / 'speech.sock'}",
        }

    def start(self, name, command, **options):
        log = open(self.folder / f"{name}.log", "w")
        process = subprocess.Popen(command, env=self.env, stdout=log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, start_new_session=True, **options)
        self.processes.append(process)
        return process

    def start_x(self):
        read, write = os.pipe()
        # Without -noreset the server resets as its last client leaves, and forgets the keymap's
        # bindings that xmodmap, the first client, made.
        self.start("xvfb", ["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
                            "-dpi", "96", "-nolisten", "tcp", "-noreset"], pass_fds=[write])
        os.close(write)
        with os.fdopen(read) as display:
            number = display.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start: " + self.log("xvfb"))
        self.env["DISPLAY"] = ":" + number
        self.bind_typed_characters()

    def bind_typed_characters(self):
        """Gives each character that a step types a keycode of its own, before any program starts.
        For a character the keymap lacks, xdotool binds a keycode while it types and takes it back;
        a busy program that reads the key after that reads another character."""
        typed = sorted({character for row in STEPS for key in row["keys"] if key.startswith("type:")
                        for character in key[len("type:"):] if ord(character) > 0x7f})
        def keymap():
            return subprocess.run(["xmodmap", "-pke"], env=self.env, capture_output=True,
                                  text=True, check=True).stdout

        free = [line.split()[1] for line in keymap().splitlines() if line.rstrip().endswith("=")]
        if len(free) < len(typed):
            raise RuntimeError("the keymap has no free keycode for each of " + "".join(typed))
        bindings = []
        for code, character in zip(reversed(free), typed):
            keysym = "U%04X" % ord(character)
            bindings += ["-e", f"keycode {code} = {keysym} {keysym}"]
        subprocess.run(["xmodmap"] + bindings, env=self.env, check=True)
        kept = keymap()
        for character in typed:
            if f" U{ord(character):04X} " not in kept:
                raise RuntimeError(f"the keymap did not keep a keycode for {character}")

    def start_session_bus(self):
        read, write = os.pipe()
        self.start("dbus", ["dbus-daemon", "--session", "--nofork", "--print-address",
                            str(write)], pass_fds=[write])
        os.close(write)
        with os.fdopen(read) as address:
            self.env["DBUS_SESSION_BUS_ADDRESS"] = address.readline().strip()

    def start_speech(self):
        config = self.folder / "speech-dispatcher"
        config.mkdir()
        (config / "speechd.conf").write_text(
            f'LogDir "{self.folder}"\n'
            'Timeout 0\n'
            f'AddModule "capture" "{HERE / "speech_capture.py"}"\n'
            'DefaultModule capture\n'
            'DefaultLanguage "zh"\n')
        self.start("speech-dispatcher",
                   ["speech-dispatcher", "--run-single", "--config-dir", str(config),
                    "--communication-method", "unix_socket", "--socket-path",
                    str(self.folder / "speech.sock"), "--timeout", "0"])

    def log(self, name):
        path = self.folder / f"{name}.log"
        return path.read_text(errors="replace") if path.exists() else ""

    def stop(self, logs):
        for process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 5
        for process in reversed(self.processes):
            try:
                process.wait(max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        shutil.rmtree(logs, ignore_errors=True)
        shutil.copytree(self.folder, logs, ignore=shutil.ignore_patterns("*.sock", "run", "home"))
        shutil.rmtree(self.folder, ignore_errors=True)


class Listener:
    """Reads the capture's file: what began, what was heard to its end and what was cut."""

    def __init__(self, path):
        self.path = path
        self.read_to = 0

    def events(self):
        with open(self.path, encoding="utf-8") as log:
            lines = log.read().splitlines()
        return [line.split("\t", 3) for line in lines if line.count("\t") >= 3]

    def speaking(self, events):
        begun = sum(1 for event in events if event[1] == "begin")
        return begun > sum(1 for event in events if event[1] in ("end", "cut"))

    def since_take(self):
        """The events since the last take."""
        return self.events()[self.read_to:]

    def wait_until(self, done, seconds=STEP_SECONDS):
        """Waits until done(the events since the last take) holds, or for the given seconds at
        most, and then for quiet: a slow machine only takes longer."""
        deadline = time.monotonic() + seconds
        while not done(self.since_take()) and time.monotonic() < deadline:
            time.sleep(0.1)
        self.wait_for_quiet()

    def wait_for_quiet(self, seconds=STEP_SECONDS):
        """Waits until nothing is being said and nothing new began for QUIET_SECONDS."""
        deadline = time.monotonic() + seconds
        last_count, last_change = -1, time.monotonic()
        while time.monotonic() < deadline:
            events = self.events()
            if len(events) != last_count:
                last_count, last_change = len(events), time.monotonic()
            elif not self.speaking(events) and time.monotonic() - last_change >= QUIET_SECONDS:
                return
            time.sleep(0.1)
        raise RuntimeError("the speech did not fall quiet within %d seconds" % seconds)

    def take(self):
        """What was said since the last take: (heard to its end, cut off)."""
        events = self.events()
        new, self.read_to = events[self.read_to:], len(events)
        heard = heard_to_end(new)
        cut = [event[3] for event in new if event[1] == "cut" and event[3]]
        return heard, cut


def heard_to_end(events):
    return [event[3] for event in events if event[1] == "end" and event[3]]


def unheard(row, heard):
    """Says which of a row's texts to hear, in their order, were not heard."""
    speech = " / ".join(heard)
    faults = []
    position = 0
    for expected in row.get("hears", []):
        texts = expected if isinstance(expected, tuple) else (expected,)
        found = [(speech.find(text, position), text) for text in texts]
        found = [(at, text) for at, text in found if at >= 0]
        if not found:
            heard_earlier = any(text in speech for text in texts)
            faults.append(f"never heard {' or '.join(map(repr, texts))}" +
                          (" after what came before" if heard_earlier else ""))
        else:
            at, text = min(found)
            position = at + len(text)
    return faults


def judge(row, heard):
    """Returns what is wrong with what was heard for a row, or an empty list."""
    speech = " / ".join(heard)
    faults = unheard(row, heard)
    for text in row.get("once", []):
        count = speech.count(text)
        if count > 1:
            faults.append(f"heard {text!r} {count} times")
    for text in row.get("never", []):
        if text in speech:
            faults.append(f"heard {text!r}")
    return faults


def report(row, heard, cut):
    """Says at once what a step heard and whether that is right, so that a run stopped by its
    time limit shows how far it came."""
    faults = judge(row, heard)
    spoken = " / ".join(heard) or "(nothing)"
    if cut:
        spoken += "   [cut off: " + " / ".join(cut) + "]"
    if faults:
        print(f"FAIL {row['step']}: {'; '.join(faults)}; heard: {spoken}", flush=True)
    else:
        print(f"ok   {row['step']}: {spoken}", flush=True)
    return not faults


def press(desktop, listener, keys):
    """Presses each key once the speech of the one before has begun and been heard."""
    for index, key in enumerate(keys):
        before = len(listener.since_take())
        if key.startswith("type:"):
            subprocess.run(["xdotool", "type", key[len("type:"):]], env=desktop.env, check=True)
        else:
            subprocess.run(["xdotool", "key", key], env=desktop.env, check=True)
        if index < len(keys) - 1:
            listener.wait_until(lambda events, before=before: len(events) > before)


def check_capture(desktop, listener):
    """The capture must hear a plain dialog, so that silence later means silence. The dialog stays
    open: Orca 48 keeps the objects of a closed window as dead by their Python hash, which a later
    object of the program may reuse, and then says nothing of that object."""
    desktop.start("dialog", ["yad", "--title", DIALOG_TEXT, "--text",
                                      DIALOG_TEXT, "--button", "確定"])
    listener.wait_until(lambda events: any(DIALOG_TEXT in event[3] for event in events), 60)
    heard, cut = listener.take()
    listener.wait_for_quiet()
    listener.take()
    if not any(DIALOG_TEXT in text for text in heard + cut):
        print(f"FAIL: the capture did not hear yad's dialog say {DIALOG_TEXT!r}; it heard",
              heard, "and cut", cut)
        return False
    print(f"The capture hears yad's dialog: {' / '.join(heard)}")
    return True


def main():
    program, logs = os.path.abspath(sys.argv[1]), Path(sys.argv[2])
    mine = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                          capture_output=True, text=True).stdout.split()
    if mine:
        print("SKIPPED: another Orca of this user is running, and Orca starts only once per user")
        return SKIPPED
    desktop = Desktop()
    failed = 0
    try:
        desktop.start_x()
        desktop.start_session_bus()
        desktop.start("openbox", ["openbox", "--sm-disable"])
        desktop.start_speech()
        listener = Listener(desktop.heard_log)
        desktop.start("orca", ["orca", "--user-prefs", str(desktop.folder / "orca"),
                               "--debug-file", str(desktop.folder / "orca-debug.log")])
        listener.wait_until(lambda events: events, 60)
        heard, _ = listener.take()
        if not heard:
            print("FAIL: Orca said nothing as it started:", desktop.log("orca"))
            return 1
        if not check_capture(desktop, listener):
            return 1
        quelvar = desktop.start("quelvar", [program])
        for index, row in enumerate(STEPS):
            press(desktop, listener, row["keys"])
            listener.wait_until(lambda events, row=row: not unheard(row, heard_to_end(events)))
            failed += not report(row, *listener.take())
            if quelvar.poll() is not None:
                failed += len(STEPS) - index - 1
                print(f"FAIL: the program ended with code {quelvar.returncode}, with",
                      len(STEPS) - index - 1, "steps left:", desktop.log("quelvar"))
                break
    finally:
        # Orca writes the rest of its debug log as it ends.
        desktop.stop(logs)
    print(f"{len(STEPS) - failed} passed, {failed} failed")
    return 1 if failed else 0


sys.exit(main())
