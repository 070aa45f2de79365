#!/usr/bin/env python3
"""Replays a zidolom-sim script and checks its answers.

Each '#expect ' comment in the script names what the next answer must be, in
order: a JSON object is matched as a subset of the answer's JSON, anything else
must equal the answer line. '#exit N' names the exit status (default 0) and
'#stderr TEXT' a text that standard error must contain.
"""
import json
import sys

from zidolom_testing.simulator import simulate


def subset_mismatch(expected, actual, path="$"):
    if isinstance(expected, dict):
        if not isinstance(actual, dict):
            return f"{path}: expected an object, got {actual!r}"
        for key, value in expected.items():
            if key not in actual:
                return f"{path}.{key}: missing"
            problem = subset_mismatch(value, actual[key], f"{path}.{key}")
            if problem:
                return problem
        return None
    if expected != actual:
        return f"{path}: expected {expected!r}, got {actual!r}"
    return None


def main(sim, script_path):
    with open(script_path, encoding="utf-8") as f:
        script = f.read()
    expects, exit_status, stderr_texts = [], 0, []
    for line in script.splitlines():
        stripped = line.strip()
        if stripped.startswith("#expect "):
            expects.append(stripped[len("#expect "):])
        elif stripped.startswith("#exit "):
            exit_status = int(stripped[len("#exit "):])
        elif stripped.startswith("#stderr "):
            stderr_texts.append(stripped[len("#stderr "):])
    answers, status, errors = simulate(sim, script.encode("utf-8"))
    problems = []
    if status != exit_status:
        problems.append(f"exit status {status}, expected {exit_status}: {errors}")
    for text in stderr_texts:
        if text not in errors:
            problems.append(f"standard error lacks {text!r}: {errors!r}")
    if len(answers) != len(expects):
        problems.append(f"{len(answers)} answers for {len(expects)} expectations")
    for number, (expected, actual) in enumerate(zip(expects, answers), 1):
        if expected.startswith("{"):
            problem = subset_mismatch(json.loads(expected), json.loads(actual), f"answer {number}")
        else:
            problem = None if expected == actual else f"answer {number}: expected {expected!r}, got {actual!r}"
        if problem:
            problems.append(problem)
    for problem in problems:
        print(f"{script_path}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
