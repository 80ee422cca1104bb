#!/usr/bin/env bash
# Debian 13 beside this machine's Debian 12: tools/debian13_check.sh tests|package
# A minimal Debian 13 root made from Debian's mirror (kept in build-debian13/, so that the
# second call and later runs use the same one), the tree as it stands copied into it, and there
#   tests:   the README's test command, scripts/test.sh, which installs what it needs itself;
#   package: the package built from that build, checked, installed, run and removed.
# Each call runs in a PID and mount namespace of its own: the tests that end every copy of the
# program see only the root's own processes, and /dev and /proc go with the namespace. Root only.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
what=${1:?tests or package}
work=${VARNOTH_DEBIAN13_DIR:-$repo/build-debian13}
target=$work/root

"$repo/scripts/setup.sh" mmdebstrap
if [ ! -e "$target/.varnoth-made" ]; then
    # A root left half made by a run that was stopped is made again.
    rm -rf "$target"
    mkdir -p "$work"
    mmdebstrap --variant=minbase --quiet trixie "$target" http://deb.debian.org/debian
    touch "$target/.varnoth-made"
fi
cp -L /etc/resolv.conf "$target/etc/resolv.conf"
# The tree without the host's build folders (the root itself is one of them). Files keep their
# times, so a second copy rebuilds only what changed.
mkdir -p "$target/src"
tar -C "$repo" --exclude='./build*' --exclude=./.git -c . | tar -C "$target/src" -x

case "$what" in
    tests) command="./scripts/test.sh" ;;
    package) command="./packaging/linux/check.sh build" ;;
    *) echo "tests or package, not: $what" >&2; exit 2 ;;
esac
unshare --mount --pid --fork --mount-proc="$target/proc" \
    bash -c 'mount --rbind /dev "$1/dev" && mount --make-rslave "$1/dev" &&
             exec chroot "$1" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
                 PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
                 bash -c "cd /src && $2"' _ "$target" "$command"
