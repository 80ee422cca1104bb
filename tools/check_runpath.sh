#!/usr/bin/env bash
# Fails when a program or library in the given folders may find libraries anywhere but its
# own folder and the system's: a RUNPATH or RPATH other than exactly $ORIGIN (an empty
# element, above all, means the current folder, where anyone may have left a library).
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 FOLDER..." >&2; exit 2; }
checked=0
bad=0
while IFS= read -r -d '' file; do
    head -c 4 "$file" 2>/dev/null | grep -q $'^\x7fELF' || continue
    checked=$((checked + 1))
    while read -r path; do
        if [ "$path" != '$ORIGIN' ]; then
            echo "$file: library search path [$path]" >&2
            bad=$((bad + 1))
        fi
    done < <(readelf -d "$file" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p')
done < <(find "$@" -maxdepth 1 -type f -print0)
[ "$checked" -gt 0 ] || { echo "no programs or libraries found in $*" >&2; exit 1; }
[ "$bad" -eq 0 ] || exit 1
echo "$checked files: no library search path but their own folder"
