#!/usr/bin/env python3
"""Soak: liftwell-sim game plays main-line levels from a fresh data folder through the menu with
the stored solutions, as a player would: play, the solution's floors, the level-completed screen
(the plain claim), the offers that come with the menu (no ads, the race, the duel, the tournament) declined, the
bonus offers taken (the bonus level played with
its own solution). It samples the runner's resident memory every 50 main-line levels and checks:

- memory after the first 100 levels grows by at most 2 % (--max-growth);
- no warning is logged;
- at the end the stored level index is the number of levels played, and the stored money is the
  sum of the payouts the completed screens showed.

    bench/soak.py [--levels 1000] [--sim build/release/app/headless/liftwell-sim]

Prints one line per sample and a summary; exits 1 when a check fails, 2 when the run cannot go on.
"""

import argparse
import glob
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def catalogue(name):
    files = sorted(glob.glob(os.path.join(ROOT, "content", "levels", name, "*.json")))
    return [json.load(open(f))["Solution"] for f in files]


def map_index(index, count):
    # The game's catalogue mapping: past index 95 the first ten levels are left out of the cycle.
    r = index % count
    return (r if index < 95 else r + 10) % count


class Sim:
    def __init__(self, sim, data_dir, stderr):
        self.proc = subprocess.Popen([sim, "game", "--data-dir", data_dir, "--script", "-"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=stderr,
                                     text=True, bufsize=1)
        self.refusals = []

    def send(self, *commands):
        for c in commands:
            self.proc.stdin.write(c + "\n")
        self.proc.stdin.flush()

    def dump(self):
        self.send("dump")
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise SystemExit("soak: liftwell-sim ended early (exit %s)" % self.proc.wait())
            data = json.loads(line)
            if "refused" in data:
                self.refusals.append(data["refused"])
                continue
            return data

    def rss_kib(self):
        with open("/proc/%d/status" % self.proc.pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0

    def close(self):
        self.proc.stdin.close()
        return self.proc.wait()


def views(state):
    return {view for canvas in state["shown"].values() for view in canvas}


def texts(state, view):
    for canvas in state["shown"].values():
        if view in canvas:
            return canvas[view]["texts"]
    return {}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--levels", type=int, default=1000)
    parser.add_argument("--sim", default=os.path.join(ROOT, "build", "release", "app", "headless", "liftwell-sim"))
    parser.add_argument("--max-growth", type=float, default=0.02)
    args = parser.parse_args()
    if args.levels < 1:
        raise SystemExit("soak: --levels must be at least 1")
    if not os.access(args.sim, os.X_OK):
        raise SystemExit("soak: no runner at %s; build the release preset first" % args.sim)

    main_line, bonus = catalogue("default"), catalogue("bonus")
    data_dir = tempfile.mkdtemp(prefix="liftwell-soak-")
    log = open(os.path.join(data_dir, "stderr.log"), "w+")
    sim = Sim(args.sim, data_dir, log)
    sim.send("wait 3")

    played = bonus_played = 0
    paid = 0
    samples = []
    idle = 0
    last_menu, tries = None, 0
    state = sim.dump()
    while played < args.levels:
        shown = views(state)
        # The offers that come with the menu are declined: the route stays on the main line.
        declines = {"UINoAdsIAPView": "_hideButton", "UIRaceEventWelcomePopupView": "_noThanksButton",
                    "UIDuelWelcomeView": "_hideButton", "UITournamentEventWelcomePopupView": "_noThanksButton",
                    "UIRaceEventCompletedPopupView": "_okButton"}
        offer = next((view for view in declines if view in shown), None)
        if offer:
            sim.send("press %s.%s" % (offer, declines[offer]), "wait 1")
        elif "UIBonusLevelSuggestionPopup" in shown:
            sim.send("press UIBonusLevelSuggestionPopup._playButton", "wait 6")
        elif "UILevelCompletedView" in shown:
            earned = texts(state, "UILevelCompletedView").get("_earnedMoneyText", "+0")
            paid += int(earned.lstrip("+"))
            if state["level"]["type"] == "Bonus":
                bonus_played += 1
            else:
                played += 1
                if played % 50 == 0:
                    samples.append((played, sim.rss_kib()))
                    print("soak: %4d levels  rss %6d KiB  money %d" % (played, samples[-1][1], state["money"]),
                          flush=True)
            sim.send("press UILevelCompletedView._noThanksButton", "wait 6")
        elif shown & {"UILevelFailedView", "UILevelReviveView", "UIChestLevelFailedView"}:
            raise SystemExit("soak: level %s failed with its stored solution: %s"
                             % (state["level"]["title"], json.dumps(state["shown"])))
        elif "UIMainMenuView" in shown:
            level = state["level"]
            tries = tries + 1 if level == last_menu else 1
            last_menu = level
            if tries > 5:
                raise SystemExit("soak: the menu of %s does not start it (refused: %s)"
                                 % (level["title"], sim.refusals[-3:]))
            if level["type"] == "Bonus":
                solution = bonus[map_index(level["index"], len(bonus))]
            else:
                solution = main_line[map_index(level["index"], len(main_line))]
            sim.send("press UIMainMenuView._playButton", "wait 1", "settle")  # the start sequence
            for floor in solution:
                sim.send("floor %d" % floor, "settle")
            sim.send("wait 3")
        else:
            idle += 1
            if idle > 30:
                raise SystemExit("soak: no screen to act on at %s after %d levels: %s (refused: %s)"
                                 % (state["level"], played, json.dumps(state["shown"]), sim.refusals[-3:]))
            sim.send("wait 1")
            state = sim.dump()
            continue
        idle = 0
        state = sim.dump()

    sim.send("quit")
    final = sim.dump()
    sim.close()
    log.seek(0)
    warnings = [line.rstrip() for line in log if "[warning]" in line or "[error]" in line]

    stored = final["records"]["dataStorer"] or {}
    failures = []
    if stored.get("_currentBaseLevel") != args.levels:
        failures.append("stored level index %s, not %d" % (stored.get("_currentBaseLevel"), args.levels))
    if stored.get("_money") != paid:
        failures.append("stored money %s, not the %d the completed screens paid" % (stored.get("_money"), paid))
    if warnings:
        failures.append("%d warnings logged, the first: %s" % (len(warnings), warnings[0]))
    if sim.refusals:
        failures.append("%d commands refused, the first: %s" % (len(sim.refusals), sim.refusals[0]))
    after_100 = [kib for n, kib in samples if n >= 100]
    growth = (max(after_100) - after_100[0]) / after_100[0] if len(after_100) > 1 else 0.0
    if growth > args.max_growth:
        failures.append("memory grew %.1f %% after level 100 (at most %.1f %%)" % (growth * 100, args.max_growth * 100))

    print("soak: %d main-line and %d bonus levels, money %d, memory growth after level 100: %.2f %%"
          % (played, bonus_played, paid, growth * 100))
    for f in failures:
        print("soak: FAILED: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
