#!/usr/bin/env python3
"""Resident memory by mapping, summed per file, for smaps files side by side.

    tools/smaps_table.py bare.smaps hidden.smaps ... [--top N]

Anonymous mappings are grouped as [heap], [stack], [anon] (the rest: thread stacks, malloc
arenas, the libraries' own data) and [shm] (shared memory, the X backing store among it).
"""
import os
import re
import sys


def read(path):
    sizes = {}
    name = None
    head = re.compile(r"^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$")
    with open(path) as f:
        for line in f:
            m = head.match(line)
            if m:
                name = m.group(1).strip() or "[anon]"
                if name.startswith("/SYSV") or name.startswith("/dev/shm") or "memfd:" in name:
                    name = "[shm]"
                elif name.startswith("/"):
                    name = os.path.basename(name)
                    name = re.sub(r"\.so[.0-9]*$", ".so", name)
                continue
            if line.startswith("Rss:"):
                sizes[name] = sizes.get(name, 0) + int(line.split()[1])
    return sizes


def main():
    args = sys.argv[1:]
    top = 30
    if "--top" in args:
        i = args.index("--top")
        top = int(args[i + 1])
        del args[i:i + 2]
    tables = [read(p) for p in args]
    names = sorted(set().union(*tables), key=lambda n: -max(t.get(n, 0) for t in tables))
    heads = [os.path.splitext(os.path.basename(p))[0] for p in args]
    print("| mapping | " + " | ".join(heads) + " |")
    print("|---|" + "---|" * len(heads))
    print("| total | " + " | ".join("%.1f" % (sum(t.values()) / 1024) for t in tables) + " |")
    for n in names[:top]:
        print("| %s | " % n + " | ".join("%.2f" % (t.get(n, 0) / 1024) for t in tables) + " |")
    rest = names[top:]
    print("| the rest (%d) | " % len(rest) +
          " | ".join("%.2f" % (sum(t.get(n, 0) for n in rest) / 1024) for t in tables) + " |")


if __name__ == "__main__":
    main()
