#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The suite leaves no shared memory behind. A game's X11 driver keeps its
# screen image in a System V shared memory segment that the X server maps
# too; a game that ends without shutting the library down leaves it behind,
# unmapped, with the X server as the last to have detached it.
#   shared_memory_check.sh before|after STATE SERVERS
# "before", at the start of the suite, notes the segments left so far and
# empties the SERVERS list; "after", at its end, fails when segments like
# that appeared in between on the suite's X servers: the one that
# scripts/with-xvfb started (or the local one DISPLAY names) and those that
# test programs started of their own and listed in SERVERS. Suites on other
# X servers do not count.
set -uo pipefail
mode=$1 state=$2 servers=$3

# The suite's X server; a local server's lock file holds its number.
server=${QUAX_X_SERVER_PID:-}
if [ -z "$server" ]; then
    display=${DISPLAY:-}
    display=${display#*:}
    display=${display%%.*}
    [ -n "$display" ] && server=$(tr -d ' \n' <"/tmp/.X${display}-lock" 2>/dev/null)
fi

# Columns of the table: key shmid perms size cpid lpid nattch ...
left_behind() {
    local pids
    pids=$( { echo "$server"; cat "$servers" 2>/dev/null; } | grep -E '^[0-9]+$' | tr '\n' ' ')
    awk -v pids="$pids" 'BEGIN { n = split(pids, p, " "); for (i = 1; i <= n; i++) ours[p[i]] = 1 }
        NR > 1 && ($6 in ours) && $7 == 0 { print $2, $4, $5 }' /proc/sysvipc/shm | sort
}

if [ "$mode" = before ]; then
    : >"$servers"
    left_behind >"$state"
    exit 0
fi
new=$(left_behind | join -v1 - <(sort "$state" 2>/dev/null))
if [ -n "$new" ]; then
    echo "shared memory left behind by games of this suite (id, bytes, creator):"
    echo "$new"
    exit 1
fi
echo "no shared memory left behind"
