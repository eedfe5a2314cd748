# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# shellcheck shell=bash
# A session of a test run's own, and its end.
#
# seal_session gives the run a home, config, cache, data, runtime and temp
# folder inside one folder, no display and no session bus (an unset address
# would let libdbus start one for the display, and leave it running), and
# tags the run's environment; end_session ends every process that carries
# the tag, however far it went from its parent (a bus daemon's services, the
# programs of a test killed on timeout), and removes the folder. Sourced
# by the end-to-end harness (one session per scenario) and by
# scripts/test.sh (one around the whole suite).

# seal_session FOLDER TAG: FOLDER exists and is ours; TAG names the variable
# that marks the run's processes.
seal_session() {
    local dir=$1 name
    # The temp folder is shared like /tmp, for tests that hand their files
    # to another user.
    chmod 0711 "$dir"
    mkdir -m 0700 "$dir/home" "$dir/run"
    mkdir -m 1777 "$dir/temp"
    export HOME=$dir/home XDG_RUNTIME_DIR=$dir/run TMPDIR=$dir/temp
    export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache
    export XDG_DATA_HOME=$HOME/.local/share XDG_STATE_HOME=$HOME/.local/state
    export DBUS_SESSION_BUS_ADDRESS=disabled:
    unset DISPLAY XAUTHORITY WAYLAND_DISPLAY WAYLAND_SOCKET SESSION_MANAGER \
        DBUS_STARTER_ADDRESS DBUS_STARTER_BUS_TYPE DESKTOP_SESSION XDG_SESSION_TYPE \
        XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP XDG_SESSION_CLASS XDG_SESSION_ID \
        XDG_SEAT XDG_VTNR
    # The session's Qt settings (platform, theme, style, scaling) are not ours.
    for name in $(compgen -e); do
        [[ $name == QT_* ]] && unset "$name"
    done
    export "$2=$dir"
}

# tagged_pids TAG=VALUE: the processes whose environment holds that entry,
# this shell aside. (The list is of the processes there were before the
# search began, so that it holds none of those that search.)
tagged_pids() {
    local files=(/proc/[0-9]*/environ) self=$BASHPID file pid
    grep -lsxzF -- "$1" "${files[@]}" | while read -r file; do
        pid=${file#/proc/}
        pid=${pid%/environ}
        [ "$pid" = "$$" ] || [ "$pid" = "$self" ] || echo "$pid"
    done
}

# end_session FOLDER TAG: SIGTERM to the tagged processes, SIGKILL to those
# still running after 5 s, then the folder. (An X server ended by SIGTERM
# removes its socket.)
end_session() {
    local dir=$1 tag="$2=$1" pids=() pid signal=TERM
    local -A sent=()
    [ -n "$dir" ] || return 0
    local deadline=$((SECONDS + 5))
    while mapfile -t pids < <(tagged_pids "$tag") && ((${#pids[@]})); do
        if ((SECONDS >= deadline + 5)); then
            echo "still running after SIGKILL: ${pids[*]}" >&2
            break
        fi
        ((SECONDS < deadline)) || signal=KILL
        for pid in "${pids[@]}"; do
            [ "${sent[$pid]:-}" = "$signal" ] && continue
            kill -"$signal" "$pid" 2>/dev/null
            sent[$pid]=$signal
        done
        sleep 0.05
    done
    # One whose parent ended is left to init to reap; a moment more for that.
    for pid in "${!sent[@]}"; do
        while [ -e "/proc/$pid" ] && ((SECONDS < deadline + 7)); do sleep 0.05; done
    done
    rm -rf "$dir"
}
