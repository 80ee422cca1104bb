#!/usr/bin/env python3
"""A keyboard-only walk through the program while Orca reads it: both pages, the
apply-changes dialog, what the engine does while the user listens. Each step presses keys
(or waits) and must bring the words it names in Orca's speech, waited for as they come, never
after fixed sleeps. Prints, for each step, everything Orca said.
Run by tools/orca_check.sh, which provides the display, the buses and the environment:
    orca_check.py PROGRAM HOME [REPORT]
Exits 1 with the reason, and all that was said, on failure."""
import json
import os
import re
import subprocess
import sys
import time

PROGRAM, HOME = sys.argv[1], sys.argv[2]
REPORT = sys.argv[3] if len(sys.argv) > 3 and sys.argv[3] else None
LOG = os.path.join(HOME, "orca.log")
SCENARIO = os.environ["VARNOTH_ENGINE_SCENARIO"]

# Orca opens its debug file without line buffering; this writes each line as it comes.
ORCA = """
import builtins, runpy, sys
log = sys.argv[1]
_open = builtins.open
def line_open(file, mode='r', *args, **kwargs):
    if file == log and 'w' in mode:
        return _open(file, mode, buffering=1)
    return _open(file, mode, *args, **kwargs)
builtins.open = line_open
sys.argv = ['orca', '--debug-file', log, '--debug']
runpy.run_path('/usr/bin/orca', run_name='__main__')
"""

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(?:\{[^{}]*\})?\s*$")


def event(src, service, name, state=None, agent=None):
    body = {"name": name}
    content = {k: v for k, v in (("state", state), ("userAgent", agent)) if v}
    if content:
        body["content"] = content
    return {"subject": "event.occurred",
            "body": {"src": src, "service": service, "event": body}}


def write_scenario(vanish_after_ms=None, leave_after_ms=None):
    """Two clients connected (Editor, Game) and a service without one (Music), Laptop leaving
    Editor after `leave_after_ms`; the engine reads this file each time it starts."""
    steps = []
    for service, agent in (("Game", "VarnothClient/1.4 (Pixel 8; Android 15)"),
                           ("Editor", "VarnothClient/1.4 (Laptop; Linux)"), ("Music", None)):
        steps.append({"delay": 20, "json": event("service", service, "connected")})
        if agent:
            steps.append({"delay": 20, "json": event("client", service, "state.changed",
                                                     "established", agent)})
    if leave_after_ms is not None:
        steps.append({"delay": leave_after_ms, "json": event(
            "client", "Editor", "state.changed", "closed", "VarnothClient/1.4 (Laptop; Linux)")})
    if vanish_after_ms is not None:
        steps.append({"delay": vanish_after_ms, "vanish": True})
    with open(SCENARIO + ".new", "w") as f:
        json.dump({"steps": steps}, f)
    os.replace(SCENARIO + ".new", SCENARIO)


class Speech:
    def __init__(self):
        self.said = []  # every utterance so far
        self._file = None

    def read(self):
        if self._file is None:
            if not os.path.exists(LOG):
                return
            self._file = open(LOG, errors="replace")
        while True:
            line = self._file.readline()
            if not line or not line.endswith("\n"):
                if line:
                    self._file.seek(self._file.tell() - len(line.encode()))
                return
            found = SPEECH.search(line)
            if found:
                self.said.append(found.group(1))

    def wait(self, since, wanted, seconds):
        """Waits until each pattern of `wanted` is in one of the utterances after `since`,
        then for Orca to finish what it says about it (no new utterance for half a second)."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            self.read()
            heard = self.said[since:]
            # Names from outside come isolated (U+2066..U+2069): marks of direction that speech
            # passes over (espeak-ng gives the same phonemes with and without them).
            plain = [re.sub("[\u2066-\u2069]", "", u) for u in heard]
            if all(any(re.search(w, u) for u in plain) for w in wanted):
                quiet_since, count = time.time(), len(self.said)
                while time.time() - quiet_since < 0.5 and time.time() < deadline + 5:
                    time.sleep(0.05)
                    self.read()
                    if len(self.said) != count:
                        quiet_since, count = time.time(), len(self.said)
                return self.said[since:]
            time.sleep(0.05)
        return None


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        time.sleep(0.15)  # one key at a time, as a person types


def open_popup(started):
    """As the tray icon does: the same program as a second window, told where to show and
    whether the engine runs."""
    host = PROCESSES[-1].pid
    PROCESSES.append(subprocess.Popen([PROGRAM, "multi_window", "1", json.dumps(
        {"started": started, "x": 500, "y": 200, "host": host})],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))


PROCESSES = []  # Orca, the program, the popup: ended in the reverse order
PIN = r"PIN \d \d \d \d \d \d"
STEPS = [
    # (what the user does, keys or an action, the words it must bring[, words it must not])
    ("the window opens on Monitoring", [],
     [r"Varnoth Desktop frame", r"Monitoring page tab", r"is connected to (Game|Editor)"]),
    ("Tab to the Settings page button", ["Tab"], [r"Settings page tab"]),
    ("Tab to the engine switch", ["Tab"], [r"Engine check box checked"]),
    ("Tab into the list", ["Tab"],
     [r"Shared programs", r"List with 3 items", r"^Editor, client Laptop, Established"]),
    ("Down", ["Down"], [r"^Game, client Pixel 8, Established"]),
    ("End", ["End"], [r"^Music, no client, Closed"], [r"client -"]),
    ("Home", ["Home"], [r"^Editor, client Laptop, Established"]),
    ("Shift+Tab back to the switch", ["shift+Tab"], [r"Engine check box checked"]),
    ("Space: the user stops the engine", ["space"],
     [r"not checked", r"notification .*Laptop left Editor"]),
    ("Space: the user starts it again (this time it will die)",
     [lambda: write_scenario(vanish_after_ms=2500), "space"],
     [r"^checked", r"notification .*is connected to"]),
    ("the engine dies while the user listens: what happened first", [],
     [r"notification The engine stopped unexpectedly\..*Engine off"]),
    ("Tab onto the empty list's hint", ["Tab"], [r"The engine could not run|The engine is stopped"]),
    ("Tab to what the hint points to", ["Tab"], [r"The engine stopped unexpectedly"]),
    ("Shift+Tab three times, to the Settings page button", ["shift+Tab"] * 3,
     [r"Settings page tab"]),
    ("Space: Settings", ["space"], [r"notification Settings"]),
    ("Tab, Space: the engine starts, clients pair while Settings shows",
     [lambda: write_scenario(leave_after_ms=3000), "Tab", "space"],
     [r"^checked", r"notification .*is connected to (Game|Editor)"]),
    ("a client leaves while Settings shows", [], [r"notification .*Laptop left Editor"]),
    ("Tab to the name field, filled", ["Tab"], [r"Name text", r"^Studio\.?$"],
     [r"selected", r"Enter Name"]),
    ("the name emptied", ["ctrl+a", "BackSpace"], []),
    ("Shift+Tab and Tab: the empty field", ["shift+Tab", "Tab"], [r"Name text", r"Enter Name"]),
    ("the name typed again", ["S", "t", "u", "d", "i", "o"], []),
    ("Tab to the PIN", ["Tab"], [PIN], [r"unselected"]),
    ("Tab to New PIN", ["Tab"], [r"New PIN push button"]),
    ("Space: a new PIN", ["space"], [r"notification New PIN: \d \d \d \d \d \d"]),
    ("Tab to the bit rate", ["Tab"], [r"Bitrate Limit in Mbps slider 100"]),
    ("Right", ["Right"], [r"^110( Mbps)?$"]),
    ("End", ["End"], [r"^200( Mbps)?$"]),
    ("Home", ["Home"], [r"^10( Mbps)?$"]),
    ("Tab to the start at sign-in", ["Tab"], [r"Start at sign-in check box not checked"]),
    ("Space: on at once", ["space"], [r"^checked"]),
    ("Space: off again", ["space"], [r"not checked"]),
    ("Shift+Tab back to Apply", ["shift+Tab"] * 5, [r"Apply push button"]),
    ("Space: apply, the focus stays on Apply", ["space"],
     [r"notification Settings applied"], [r"Name text"]),
    ("Tab four times to the bit rate, Right: an edit", ["Tab"] * 4 + ["Right"], [r"^20( Mbps)?$"]),
    ("Shift+Tab to the Monitoring page button", ["shift+Tab"] * 7, [r"Monitoring page tab"]),
    ("Space: the apply-changes dialog", ["space"],
     [r"Do you want to apply the changes", r"Apply push button"]),
    ("Tab to No", ["Tab"], [r"No push button"]),
    ("Space: No, back to Monitoring", ["space"], [r"notification Monitoring"]),
    ("the tray popup opens", [write_scenario, lambda: open_popup(started=True)],
     [r"Varnoth Desktop menu frame", r"Engine check box checked"]),
    ("Space: the popup stops the engine", ["space"],
     [r"not checked", r"notification .*Engine off"]),
    ("Tab to Open", ["Tab"], [r"Open push button"]),
    ("Tab to Quit", ["Tab"], [r"Quit push button"]),
]


def fail(reason, speech):
    print(f"orca check: {reason}", file=sys.stderr)
    print("orca check: all that Orca said:", file=sys.stderr)
    for said in speech.said:
        print(f"    {said}", file=sys.stderr)
    sys.exit(1)


def main():
    write_scenario()
    speech = Speech()
    processes = PROCESSES
    try:
        processes.append(subprocess.Popen(
            ["/usr/bin/python3", "-c", ORCA, LOG], stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(HOME, "orca.err"), "w")))
        if speech.wait(0, [r"Screen reader on"], 60) is None:
            fail("Orca did not start", speech)
        since = len(speech.said)
        app_out = open(os.path.join(HOME, "program.out"), "w")
        processes.append(subprocess.Popen([PROGRAM], stdout=app_out, stderr=app_out))
        table = []
        for what, pressed, wanted, *unwanted in STEPS:
            since = len(speech.said)
            for action in pressed:
                action() if callable(action) else keys(action)
            heard = speech.wait(since, wanted, 30)
            if heard is None:
                fail(f"step '{what}': waited for {wanted}, heard {speech.said[since:]}", speech)
            plain = [re.sub("[\u2066-\u2069]", "", u) for u in heard]
            for word in unwanted[0] if unwanted else []:
                if any(re.search(word, u) for u in plain):
                    fail(f"step '{what}': heard '{word}' in {heard}", speech)
            table.append((what, heard))
            print(f"orca check: {what}: {' | '.join(heard)}")
        if REPORT:
            with open(REPORT, "w") as f:
                for what, heard in table:
                    f.write(f"{what}\t{' | '.join(heard)}\n")
    finally:
        # VARNOTH_ORCA_LOG=FILE keeps Orca's own debug log (what it asked and was told).
        if os.environ.get("VARNOTH_ORCA_LOG") and os.path.exists(LOG):
            import shutil
            shutil.copyfile(LOG, os.environ["VARNOTH_ORCA_LOG"])
        for process in reversed(processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()


main()
