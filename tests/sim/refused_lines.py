#!/usr/bin/env python3
"""Scripts that once brought zidolom-sim down, and lines too long to quote.

Each case is a script, the exit status it must end with and a text that
standard error must hold; a refused line's message quotes at most 80
characters of it, so every message stays short. A line longer than 65536
bytes is refused for its length alone, and so is a script that keeps too many
draws, answers or saves waiting, or names more keys than a records file holds.
"""
import sys

from zidolom_testing.simulator import exit_status_of_cases, simulate

HUGE = 10_000_000
# Long, yet within the bound even in two-byte letters.
LONG = 30_000


def keys(line, count, first=0):
    """count lines of the pattern line, each naming its own key."""
    return "".join(line.format(number) for number in range(first, first + count))


CASES = [
    ("rows beyond any wall", "load\nset intRows 300\nstate\n", 2,
     "zidolom-sim: line 2: intRows: expected a whole number from 0 to 14, got '300'\n"),
    ("brick height of zero", "load\nset intBlockHeight 0\nrand 0.5 0.5\nkey down 13\ntick ball 5000\n", 2,
     "zidolom-sim: line 2: intBlockHeight: expected a whole number from 1 to 1000, got '0'\n"),
    ("brick width of zero", "load\nset intBlockWidth 0\nrand 0.5 0.5\nkey down 13\ntick ball 5000\n", 2,
     "zidolom-sim: line 2: intBlockWidth: expected a whole number from 1 to 1000, got '0'\n"),
    ("level 7", "load\nset intLevel 7\nmenu new-game\n", 2,
     "zidolom-sim: line 2: intLevel: expected a whole number from 0 to 2, got '7'\n"),
    ("level 32767", "load\nset intLevel 32767\nmenu new-game\n", 2,
     "zidolom-sim: line 2: intLevel: expected a whole number from 0 to 2, got '32767'\n"),
    ("a long command", "load\n" + "x" * LONG + "\nstate\n", 2,
     "zidolom-sim: line 2: unknown command '" + "x" * 80 + "…'\n"),
    ("a long value", "load\nset intRows " + "9" * LONG + "\n", 2,
     "zidolom-sim: line 2: intRows: expected a whole number from 0 to 14, got '" + "9" * 80 + "…'\n"),
    ("a long line of Croatian letters", "load\nkey " + "č" * LONG + " 13\n", 2,
     "zidolom-sim: line 2: expected 'down' or 'up', got '" + "č" * 80 + "…'\n"),
    ("a 10 MB command", "load\n" + "x" * HUGE + "\nstate\n", 2,
     "zidolom-sim: line 2: longer than 65536 bytes\n"),
    ("a 10 MB value", "load\nset intRows " + "9" * HUGE + "\n", 2,
     "zidolom-sim: line 2: longer than 65536 bytes\n"),
    ("a 10 MB line of Croatian letters", "load\nkey " + "č" * HUGE + " 13\n", 2,
     "zidolom-sim: line 2: longer than 65536 bytes\n"),
    ("a line of form feeds is blank", "load\n\f\v\f\nstate\n", 0, ""),
    ("a piece before a line with no text", "piece Ana\nload\n", 2,
     "zidolom-sim: line 2: 'piece' must come before a store, refuse-save, foreign-save or answer\n"),
    ("pieces longer than a text may be", ("piece " + "x" * 60_000 + "\n") * 18 + "store 1 5\n", 2,
     "zidolom-sim: line 18: a text longer than 1048576 bytes\n"),
    ("answer-after before a run of ticks", "load\nanswer-after\ntick ball 2\n", 2,
     "zidolom-sim: line 3: 'answer-after' must come just before a key, a menu or one tick\n"),
    # Draws and answers wait for the game in bounded queues: a script that
    # keeps more waiting is refused, however long it goes on.
    ("endless answers", "load\n" + "answer Ana\n" * 100_000, 2,
     "zidolom-sim: line 66: more than 64 answers waiting: "
     "a game asks for a name once between two ticks\n"),
    ("endless cancels", "answer-cancel\n" * 100_000, 2,
     "zidolom-sim: line 65: more than 64 answers waiting: "
     "a game asks for a name once between two ticks\n"),
    ("endless draws", "load\n" + "rand 0 0.5 0.25 0.125\n" * 100_000, 2,
     "zidolom-sim: line 258: more than 1024 draws waiting: "
     "a game takes a few between two ticks\n"),
    # So do the saves waiting for the game's own, and the record store's keys.
    ("endless refused saves", "load\n" + "refuse-save 0 disk-full /x\n" * 100_000, 2,
     "zidolom-sim: line 66: more than 64 refused saves waiting: "
     "the game saves only after a record\n"),
    ("endless other games' saves", "load\n" + "foreign-save 0 1 900\n" * 100_000, 2,
     "zidolom-sim: line 66: more than 64 other games' saves waiting: "
     "the game saves only after a record\n"),
    ("endless keys stored", "load\n" + keys("store k{} v\n", 100_000), 2,
     "zidolom-sim: line 66: more than 64 keys in the record store: "
     "a records file holds six\n"),
    ("keys stored, then more saved by other games",
     "load\n" + keys("store k{} v\n", 60) + keys("foreign-save 0 k{}\n", 10, 60), 2,
     "zidolom-sim: line 66: more than 64 keys in the record store: "
     "a records file holds six\n"),
    ("the same keys stored for ever", keys("store k{} v\n", 64) + "store k0 w\n" * 100_000 +
     "load\nsettings\n", 0, ""),
]


def main(sim):
    def problems(script, status, message):
        _, exit_status, errors = simulate(sim, script.encode("utf-8"))
        found = []
        if exit_status != status:
            found.append(f"exit status {exit_status}, expected {status}")
        if errors != message:
            found.append(f"standard error {errors[:300]!r}, expected {message!r}")
        return found

    return exit_status_of_cases((name, problems(*case)) for name, *case in CASES)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
