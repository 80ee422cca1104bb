#!/bin/sh
# Runs a Windows test program under Wine: wine_test.sh PROGRAM [ARGS...]
# Qt Test's own output does not reach a pipe through Wine, so it goes to a file that is shown
# afterwards; the exit code is the program's.
program=$1
shift
log=$(mktemp --suffix=.txt)
trap 'rm -f "$log"' EXIT
wine "$program" "$@" -o "Z:$(printf '%s' "$log" | sed 's|/|\\|g'),txt"
code=$?
cat "$log"
exit $code
