"""A records file as the game writes it, laid down before the game starts."""

import os

from .game_window import SETTINGS_FILE

# A record on "Normalno" far beyond what an unattended game scores.
HIGH_RECORD = "[VORLO%20Zidolom]\n1=99999\nIgra%U010D1=Ana\n"


def lay_records(config_dir, text=HIGH_RECORD):
    """Writes the records file into config_dir; returns its path."""
    path = os.path.join(config_dir, SETTINGS_FILE)
    with open(path, "w", encoding="utf-8") as records:
        records.write(text)
    return path


def read_bytes(path):
    with open(path, "rb") as records:
        return records.read()
