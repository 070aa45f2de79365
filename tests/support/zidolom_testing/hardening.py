"""What Debian's hardening-check says of a built binary."""

import subprocess

# The protections every optimised build must show, as hardening-check names them.
REQUIRED = ("Position Independent Executable", "Stack protected", "Fortify Source functions",
            "Read-only relocations", "Immediate binding")


def missing_protections(binary):
    """The required protections hardening-check does not find in binary, with its words."""
    checked = subprocess.run(["hardening-check", binary], capture_output=True, text=True,
                             check=False)
    said = dict(line.strip().split(": ", 1) for line in checked.stdout.splitlines()[1:]
                if ": " in line)
    return {name: said.get(name, "not reported") for name in REQUIRED
            if not said.get(name, "").startswith("yes")}
