#!/usr/bin/env bash
# The suite leaves no shared memory behind. A game's X11 driver keeps its
# screen image in a System V shared memory segment that the X server maps
# too; a game that ends without shutting the library down leaves it behind,
# unmapped, with the X server as the last to have detached it. Run with
# "before" at the start of the suite and "after" at its end: "after" fails
# when segments like that of the suite's own X server (the one DISPLAY names)
# appeared in between. Suites on other X servers do not count. The server is
# the one scripts/with-xvfb started, or the local one that DISPLAY names.
set -uo pipefail
mode=$1 list=$2

# The X server's process; a local server's lock file holds the number.
server=${QUAX_X_SERVER_PID:-}
if [ -z "$server" ]; then
    display=${DISPLAY:-}
    display=${display#*:}
    display=${display%%.*}
    [ -n "$display" ] && server=$(tr -d ' \n' <"/tmp/.X${display}-lock" 2>/dev/null)
fi
if [ -z "$server" ]; then
    echo "no local X server to look at: nothing checked"
    exit 0
fi

# Columns of the table: key shmid perms size cpid lpid nattch ...
left_behind() {
    awk -v server="$server" 'NR > 1 && $6 == server && $7 == 0 { print $2, $4, $5 }' /proc/sysvipc/shm | sort
}

if [ "$mode" = before ]; then
    left_behind >"$list"
    exit 0
fi
new=$(left_behind | join -v1 - <(sort "$list" 2>/dev/null))
if [ -n "$new" ]; then
    echo "shared memory left behind by games of this suite (id, bytes, creator):"
    echo "$new"
    exit 1
fi
echo "no shared memory left behind"
