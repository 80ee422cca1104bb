#!/bin/sh
# Fails when the catalogues are not current with the sources: a text a user can see that is new
# or changed and not yet translated, or a text that is gone. Reads the sources into copies of
# the catalogues, as the update_translations target does, and compares.
#   translations_check.sh LUPDATE PROJECT_DIR
set -eu
lupdate=$1
project=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$project"/translations/*.ts "$work"/
"$lupdate" -silent -locations none -no-obsolete "$project/src" -ts "$work"/*.ts
status=0
for copy in "$work"/*.ts; do
    name=$(basename "$copy")
    if grep -q 'type="unfinished"' "$copy"; then
        echo "$name: not translated yet (build the target update_translations, then translate):"
        # The source before each unfinished translation.
        awk '/<source>/ { s = $0; sub(/.*<source>/, "", s); sub(/<\/source>.*/, "", s) } /type="unfinished"/ { print "  " s }' "$copy"
        status=1
    fi
    before=$(grep -c '<message' "$project/translations/$name")
    after=$(grep -c '<message' "$copy")
    if [ "$before" != "$after" ]; then
        echo "$name: holds $before texts, the sources $after (build the target update_translations)"
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "the catalogues hold every text of the sources, translated"
exit "$status"
