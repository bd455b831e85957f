"""Runs the tevorin-cli of a build folder (cmake --build BUILD --target tevorin-cli first) for the
comparison scripts beside it."""
import os
import subprocess
import sys

# The columns of a line of `tevorin-cli days`.
DATE, WEEKDAY, HEBREW_DATE, NAMES, OMER, PORTION, SUN = range(7)


def days(build, first, last, *options):
    """The lines of `tevorin-cli days FIRST-01-01 LAST-12-31 OPTIONS...`, each as its columns."""
    program = os.path.join(os.path.abspath(build), "bin", "tevorin-cli")
    if not os.path.exists(program):
        sys.exit(f"{program} is missing: cmake --build {build} --target tevorin-cli")
    out = subprocess.run([program, "days", f"{first:04}-01-01", f"{last:04}-12-31", *options],
                         check=True, capture_output=True, text=True).stdout
    return [line.split("\t") for line in out.splitlines()]
