#!/usr/bin/env bash
# Starts Tarvelon as a Wayland client, with Qt's Wayland platform plugin, on a private headless
# Weston compositor, waits until its main window is on the compositor's output, and ends both.
#
#   check-wayland.sh PROGRAM FOLDER
#
# PROGRAM is the tarvelon binary, FOLDER the folder it starts in (one with verbes.txt).
#
# The window counts as shown when the client's Wayland protocol log (WAYLAND_DEBUG) has, in this
# order: an xdg_toplevel titled with the main window's caption, the acknowledgement of the
# compositor's first configure of that window, a buffer attached to its surface and committed,
# and the compositor's wl_surface.enter event for that surface: the window is mapped on an output.
set -euo pipefail
if (($# != 2)); then
  echo "usage: $0 PROGRAM FOLDER" >&2
  exit 2
fi
program=$(realpath "$1") folder=$2
caption='Lëtzebuergesch Verben: Indikativ Präsens'

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
[[ -x "$program" ]] || fail "$program is not a program"
[[ -f "$folder/verbes.txt" ]] || fail "$folder holds no verbes.txt"

# Weston and its clients meet in XDG_RUNTIME_DIR, which must belong to the user with mode 0700.
runtime=$(mktemp -d)
chmod 0700 "$runtime"
socket=tarvelon-test-$$
weston_pid="" program_pid=""
stop() {
  local pid=$1
  if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
}
cleanup() {
  stop "$program_pid"
  stop "$weston_pid"
  rm -rf "$runtime"
}
trap cleanup EXIT

# --no-config: no weston.ini of the machine or the user (and none of its autostarted clients).
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" --no-config \
  --idle-time=0 --log="$runtime/weston.log" &
weston_pid=$!
for ((i = 0; i < 100; i++)); do
  [[ -S "$runtime/$socket" ]] && break
  kill -0 "$weston_pid" 2>/dev/null || { cat "$runtime/weston.log" >&2; fail "weston ended"; }
  sleep 0.1
done
[[ -S "$runtime/$socket" ]] || { cat "$runtime/weston.log" >&2; fail "weston made no socket"; }

# Wayland only: no X display to fall back to, and Qt's platform forced to wayland (Qt ends at
# once when its Wayland plugin is missing).
(cd "$folder" && exec env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
  QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program") >"$runtime/program.log" 2>&1 &
program_pid=$!
echo "started $program in $folder on the Wayland display $socket"

# libwayland writes an object as interface@id (1.21, Debian 12) or interface#id (1.23, Debian 13),
# and from 1.23 the name of the event queue between the time and the message; requests are marked
# with "->", events are not.
shown() {
  awk -v caption="$caption" '
    function id_after(text, pattern) {
      if (!match(text, pattern "[@#][0-9]+")) return ""
      text = substr(text, RSTART, RLENGTH)
      sub(/^.*[@#]/, "", text)
      return text
    }
    # -> xdg_wm_base@3.get_xdg_surface(new id xdg_surface@13, wl_surface@7)
    /-> xdg_wm_base[@#][0-9]+\.get_xdg_surface\(/ {
      surface_of[id_after($0, "new id xdg_surface")] = id_after($0, "wl_surface")
    }
    # -> xdg_surface@13.get_toplevel(new id xdg_toplevel@14)
    /-> xdg_surface[@#][0-9]+\.get_toplevel\(/ {
      xdg_of[id_after($0, "new id xdg_toplevel")] = id_after($0, "-> xdg_surface")
    }
    # -> xdg_toplevel@14.set_title("...")
    main == "" && /-> xdg_toplevel[@#][0-9]+\.set_title\(/ && index($0, "(\"" caption "\")") {
      main = xdg_of[id_after($0, "-> xdg_toplevel")]; main_surface = surface_of[main]
    }
    main != "" && !acked && $0 ~ ("-> xdg_surface[@#]" main "\\.ack_configure\\(") { acked = 1 }
    acked && !attached && $0 ~ ("-> wl_surface[@#]" main_surface "\\.attach\\(wl_buffer[@#]") {
      attached = 1
    }
    attached && !committed && $0 ~ ("-> wl_surface[@#]" main_surface "\\.commit\\(\\)") {
      committed = 1
    }
    # wl_surface@7.enter(wl_output@5), an event
    committed && !/-> / && $0 ~ (" wl_surface[@#]" main_surface "\\.enter\\(wl_output[@#]") {
      found = 1; exit
    }
    END { exit !found }
  ' "$runtime/program.log"
}

for ((i = 0; i < 300; i++)); do
  shown && break
  if ! kill -0 "$program_pid" 2>/dev/null; then
    wait "$program_pid" && status=0 || status=$?
    program_pid=""
    grep -v '^\[' "$runtime/program.log" >&2 || true
    fail "the program ended with status $status before its main window was shown"
  fi
  sleep 0.1
done
if ! shown; then
  grep -v '^\[' "$runtime/program.log" >&2 || true
  fail "no main window \"$caption\" on the compositor's output within 30 s"
fi
grep -m 8 -E 'set_title|ack_configure|wl_surface[@#][0-9]+\.(attach|commit|enter)' "$runtime/program.log"
echo "the main window \"$caption\" is shown through Wayland"

# Ended as a session ends its programs; it must still be running until then.
kill -0 "$program_pid" 2>/dev/null || fail "the program ended on its own"
kill -TERM "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=""
kill -0 "$weston_pid" 2>/dev/null || fail "weston ended during the test"
kill -TERM "$weston_pid"
wait "$weston_pid" 2>/dev/null || true
weston_pid=""
echo "program and compositor ended"
