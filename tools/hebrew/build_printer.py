"""Builds print_hebrew from this folder against the calendar and common libraries of a build
folder (cmake --build BUILD --target tevorin_calendar first); the comparison scripts call it."""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def build_printer(build):
    """The path of print_hebrew, built into BUILD/tools-hebrew/."""
    build = os.path.abspath(build)
    out_dir = os.path.join(build, "tools-hebrew")
    os.makedirs(out_dir, exist_ok=True)
    program = os.path.join(out_dir, "print_hebrew")
    libraries = [os.path.join(build, "calendar", "libtevorin_calendar.a"),
                 os.path.join(build, "common", "libtevorin_common.a")]
    for library in libraries:
        if not os.path.exists(library):
            sys.exit(f"{library} is missing: cmake --build {build} --target tevorin_calendar")
    subprocess.run(["g++", "-std=c++20", "-O2", "-I", ROOT, os.path.join(HERE, "print_hebrew.cpp"),
                    *libraries, "-o", program], check=True)
    return program
