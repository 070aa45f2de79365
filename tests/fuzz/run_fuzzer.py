#!/usr/bin/env python3
"""Fuzzes the zidolom-sim script language for a bounded time from the committed scripts.

usage: run_fuzzer.py FUZZER SEED_DIR DICTIONARY WORK_DIR SECONDS

The seeds are the *.sim scripts of SEED_DIR, copied into a fresh corpus under
WORK_DIR. A crash, a sanitizer report or a broken rule of play fails the run;
the script that caused it stays in WORK_DIR/findings as the reproducer.
"""
import glob
import os
import shutil
import subprocess
import sys

# libFuzzer's limit of one input's length: room for a long game.
LONGEST_SCRIPT = 8192
# Seconds one script may take before it counts as hanging.
SCRIPT_TIMEOUT_S = 20


def main(fuzzer, seed_dir, dictionary, work_dir, seconds):
    corpus = os.path.join(work_dir, "corpus")
    findings = os.path.join(work_dir, "findings")
    shutil.rmtree(corpus, ignore_errors=True)
    os.makedirs(corpus)
    os.makedirs(findings, exist_ok=True)
    for old in glob.glob(os.path.join(findings, "*")):
        os.remove(old)
    seeds = sorted(glob.glob(os.path.join(seed_dir, "*.sim")))
    if not seeds:
        print(f"no seed scripts in {seed_dir}")
        return 1
    for seed in seeds:
        shutil.copy(seed, corpus)
    command = [fuzzer, f"-max_total_time={seconds}", f"-timeout={SCRIPT_TIMEOUT_S}",
               f"-max_len={LONGEST_SCRIPT}", f"-dict={dictionary}",
               f"-artifact_prefix={findings}/", "-print_final_stats=1", corpus]
    print("running:", " ".join(command), flush=True)
    run = subprocess.run(command, check=False)
    left = sorted(glob.glob(os.path.join(findings, "*")))
    if run.returncode != 0 or left:
        print(f"the fuzzer failed with status {run.returncode}; reproducers:")
        for path in left:
            print(f"  {path}  (replay: {fuzzer} {path})")
        return 1
    print(f"no finding in {seconds} s from {len(seeds)} seed scripts")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:5], int(sys.argv[5])))
