# Sourced by the checks that run the real program on a display of their own: a temporary home
# for the user's folders, processes ended last-started-first when the check ends, and Xvfb on
# a free display. The caller defines fail() first.
home=$(mktemp -d)
pids=()
cleanup() {
    # The program before its display, so that it ends as it would on a desktop.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$home"
}
trap cleanup EXIT

# Xvfb picks a free display itself and names it when it is ready: other runs may have theirs.
# -noreset: a short-lived client leaving last must not make it start anew under a program.
start_xvfb() {
    rm -f "$home/display"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$home/display" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$home/display" ] && break; sleep 0.1; done
    [ -s "$home/display" ] || fail "Xvfb did not start"
    export DISPLAY=:$(head -n 1 "$home/display")
}

# A later run of the program (a stored name), so that it opens on the Monitoring page.
later_run_home() {
    export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
    export XDG_RUNTIME_DIR=$home/run VARNOTH_RUNTIME_DIR=$home/run
    mkdir -p "$XDG_CONFIG_HOME/Varnoth" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    printf '[General]\nconfig.hostName=Studio\n' >"$XDG_CONFIG_HOME/Varnoth/Varnoth Desktop.conf"
}
