#!/usr/bin/env python3
"""Where the resident memory of one start mode goes, headless, from /proc/PID/smaps.

Usage: bench/resident_breakdown.py [PROGRAM] [MODE] [LINES]   (defaults: build/princess, easy, 12)

Runs the mode for three seconds of game time, then prints the resident set by kind of mapping (big
anonymous blocks: textures and frame buffers; the main heap; the heaps and stacks of other threads; the
GL driver's libraries; every other library) and the largest mappings by name.
"""
import collections
import re
import subprocess
import sys
import tempfile

BIG_BLOCK_KIB = 1024
THREAD_HEAP_ALIGNMENT = 64 << 20
THREAD_STACK_BYTES = 8 << 20
GL_DRIVER_FILES = ("libLLVM", "dri/", "libz3", "libGL", "libEGL", "libglapi", "libgbm", "libdrm", "libelf",
                   "mesa_shader_cache")
MAPPING = re.compile(r"^([0-9a-f]+)-([0-9a-f]+) (\S+) \S+ \S+ \S+\s*(.*)$")


def mappings(pid):
    """(start, end, permissions, name, resident KiB) of every mapping, in address order."""
    found = []
    with open(f"/proc/{pid}/smaps") as smaps:
        for line in smaps:
            header = MAPPING.match(line)
            if header:
                found.append([int(header.group(1), 16), int(header.group(2), 16), header.group(3),
                              header.group(4), 0])
            elif line.startswith("Rss:"):
                found[-1][4] = int(line.split()[1])
    return found


def is_thread_heap(found, index):
    """glibc reserves a thread's heap as 64 MiB, aligned: the used part, then the untouched rest."""
    start, end = found[index][0], found[index][1]
    if start % THREAD_HEAP_ALIGNMENT:
        return False
    rest = found[index + 1] if index + 1 < len(found) else None
    reserved_end = rest[1] if rest and rest[0] == end and rest[2] == "---p" else end
    return reserved_end - start == THREAD_HEAP_ALIGNMENT


def kind(found, index):
    start, end, _, name, resident = found[index]
    if name == "[heap]":
        return "main heap"
    if name and not name.startswith("["):
        return "GL driver libraries" if any(part in name for part in GL_DRIVER_FILES) else "other files"
    if name:
        return "other anonymous"
    if is_thread_heap(found, index):
        return "other threads' heaps"
    if end - start == THREAD_STACK_BYTES:
        return "thread stacks"
    if resident >= BIG_BLOCK_KIB:
        return "big blocks (textures, frame buffers)"
    return "other anonymous"


def measure(program, mode):
    with tempfile.TemporaryDirectory() as folder:
        game = subprocess.Popen(
            [program, "--headless", "--size", "1334x750", "--offline", "--seed", "1", "--writable", folder,
             "--start", mode, "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        # The dump's answer comes once the mode has run: the game then waits for the next command.
        game.stdin.write("wait 3\ndump -\n")
        game.stdin.flush()
        while not game.stdout.readline().startswith("{"):
            pass
        found = mappings(game.pid)
        game.stdin.write("quit\n")
        game.stdin.close()
        game.wait(timeout=30)
    return found


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "build/princess"
    mode = sys.argv[2] if len(sys.argv) > 2 else "easy"
    lines = int(sys.argv[3]) if len(sys.argv) > 3 else 12
    found = measure(program, mode)
    kinds = collections.Counter()
    files = collections.Counter()
    for index, (_, _, _, name, resident) in enumerate(found):
        kinds[kind(found, index)] += resident
        if name:
            files[name] += resident
    print(f"{mode}: resident {sum(kinds.values()) / 1024:.1f} MiB")
    for name, resident in kinds.most_common():
        print(f"  {resident / 1024:7.1f} MiB  {name}")
    print("largest mappings by name:")
    for name, resident in files.most_common(lines):
        print(f"  {resident / 1024:7.1f} MiB  {name}")


if __name__ == "__main__":
    main()
