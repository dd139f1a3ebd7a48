#!/usr/bin/env bash
# Starts the installed Tarvelon the way a desktop menu does, from its menu entry (the program of
# Exec=, in the folder of Path=), on a private X server, clicks "Fro" and looks whether the first
# question appeared: the infinitive is written in black into the silver verb field.
#
#   check-launch.sh [--shots DIR] [--gio] ENTRY ROOT BINDIR EXPECT [FOLDER]
#
# ENTRY   the installed .desktop file
# ROOT    the DESTDIR the tree was installed into, empty for an installed package
# BINDIR  the installed binary directory (without ROOT), where Exec's program must be
# EXPECT  "question": the question must appear; "none": it must not
# FOLDER  start the program here instead of in the entry's Path (to try a folder without data)
# --shots DIR keeps the screenshots before and after the click in DIR.
# --gio  has GLib's desktop launcher (gio launch ENTRY) start the program, as a desktop's menu
#        does; only for an installed package (empty ROOT), since it reads Exec= and Path= itself.
set -euo pipefail

shots="" gio=""
while [[ "${1:-}" == --* ]]; do
  case "$1" in
    --shots) shots=$2; shift 2 ;;
    --gio) gio=1; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
if (($# < 4)); then
  echo "usage: $0 [--shots DIR] [--gio] ENTRY ROOT BINDIR question|none [FOLDER]" >&2
  exit 2
fi
entry=$1 root=$2 bindir=$3 expect=$4 folder=${5:-}

# Under a private X server of our own; the X server and the window are real, nothing is shown.
if [[ -z "${TARVELON_CHECK_XVFB:-}" ]]; then
  export TARVELON_CHECK_XVFB=1
  args=()
  [[ -n "$shots" ]] && args+=(--shots "$shots")
  [[ -n "$gio" ]] && args+=(--gio)
  exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -nolisten tcp" \
    "$0" "${args[@]}" "$@"
fi
unset TARVELON_CHECK_XVFB QT_QPA_PLATFORM

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A key of the [Desktop Entry] group, unlocalised.
entry_key() {
  awk -v key="$1" '
    /^\[/ { group = $0; next }
    group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
  ' "$entry"
}

[[ -f "$entry" ]] || fail "no menu entry $entry"
exec_line=$(entry_key Exec)
path=$(entry_key Path)
[[ -n "$exec_line" ]] || fail "$entry has no Exec="
[[ "$path" == /* ]] || fail "$entry: Path=$path is not an absolute folder"
program=${exec_line%% *}
if [[ "$program" == /* ]]; then
  binary=$root$program
else
  binary=$root$bindir/$program
fi
[[ -x "$binary" ]] || fail "Exec=$exec_line: $binary is not an installed program"
[[ -d "$root$path" ]] || fail "Path=$path: $root$path is no folder"
workdir=${folder:-$root$path}
if [[ -n "$gio" && (-n "$root" || -n "$folder") ]]; then
  fail "--gio starts the entry as installed: no ROOT, no FOLDER"
fi

work=$(mktemp -d)
pid=""
cleanup() {
  if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  if [[ -n "$shots" ]]; then
    mkdir -p "$shots"
    cp "$work"/*.png "$shots"/ 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

if [[ -n "$gio" ]]; then
  echo "gio launch $entry"
  gio launch "$entry" >"$work/program.log" 2>&1 || fail "gio launch failed: $(cat "$work/program.log")"
else
  echo "starting $binary in $workdir"
  (cd "$workdir" && exec "$binary") >"$work/program.log" 2>&1 &
  pid=$!
fi

# The first window to appear is the main window, by its caption "Lëtzebuergesch Verben: Indikativ
# Präsens", or the report of a start-up failure (a missing verb list).
main_caption='Verben: Indikativ'
first=$(timeout 15 xdotool search --sync --onlyvisible --name . 2>/dev/null | head -n 1) || true
if [[ -z "$first" ]]; then
  cat "$work/program.log" >&2
  fail "no window appeared within 15 s"
fi
window=""
if [[ "$(xdotool getwindowname "$first")" == *"$main_caption"* ]]; then
  window=$first
else
  sleep 0.5
  import -window root "$work/report.png"
  [[ "$expect" == none ]] || fail "a start-up failure was reported (see report.png with --shots)"
  # Go on past the report (its default button), to see that the exercise then draws nothing.
  echo "a start-up failure was reported; going on"
  xdotool key Return
  window=$(timeout 10 xdotool search --sync --onlyvisible --name "$main_caption" 2>/dev/null |
    head -n 1) || true
  if [[ -z "$window" ]]; then
    echo "no main window after the report, so no question"
    exit 0
  fi
fi

# The window belongs to the installed program, running in the folder it was meant to start in.
window_pid=$(xdotool getwindowpid "$window")
[[ -z "$pid" ]] && pid=$window_pid
[[ "$window_pid" == "$pid" ]] || fail "the window belongs to process $window_pid, not to $pid"
[[ "$(readlink "/proc/$pid/exe")" == "$(realpath "$binary")" ]] ||
  fail "the window's program is $(readlink "/proc/$pid/exe"), not $binary"
[[ "$(readlink "/proc/$pid/cwd")" == "$(realpath "$workdir")" ]] ||
  fail "the program runs in $(readlink "/proc/$pid/cwd"), not in $workdir"
# A desktop finds the entry (and its icon) of a window by the window's class.
wm_class=$(entry_key StartupWMClass)
if [[ -n "$wm_class" ]]; then
  xprop -id "$window" WM_CLASS | grep "\"$wm_class\"\$" >/dev/null ||
    fail "the window's class is not $wm_class: $(xprop -id "$window" WM_CLASS)"
fi
sleep 1

# The verb field and the person field are the only silver (192, 192, 192) areas of the window;
# the verb field is the upper one, 208 x 31 at (128, 51) of the client area, the button "Fro"
# 94 x 31 at (418, 320). Their place in the window is found from the silver, which does not
# depend on the height of the menu bar or the style's frames. Smoothed letters leave a few silver
# pixels elsewhere; an opening with a 24 x 12 block keeps only the two fields.
import -window "$window" "$work/before.png"
silver=$(convert "$work/before.png" -alpha off -fill black +opaque '#c0c0c0' -fill white \
  -opaque '#c0c0c0' -morphology Open Rectangle:24x12 -trim -format '%X %Y %w %h' info: |
  tr -d '+')
read -r sx sy sw sh <<<"$silver"
if ((sw < 150 || sh < 100)); then
  [[ "$expect" == none ]] && { echo "no exercise fields on screen, so no question"; exit 0; }
  fail "the silver verb and person fields are not where the layout puts them ($silver)"
fi

dark_in_verb_field() {
  convert "$1" -alpha off -crop "$((sw - 8))x22+$((sx + 4))+$((sy + 3))" +repage -colorspace Gray \
    -threshold 40% -negate -format '%[fx:round(mean*w*h)]' info:
}
before=$(dark_in_verb_field "$work/before.png")

xdotool mousemove --window "$window" $((sx + 337)) $((sy + 284)) click 1
sleep 1
# A message box instead of a question (the exercise refuses to start without verbs) is noted,
# kept in the screenshots and closed, so that it does not cover the verb field.
message=""
for other in $(xdotool search --onlyvisible --name . 2>/dev/null); do
  [[ "$other" == "$window" ]] && continue
  message=$(xdotool getwindowname "$other")
  import -window root "$work/message.png"
  xdotool key Return
  sleep 0.5
  break
done
import -window "$window" "$work/after.png"
after=$(dark_in_verb_field "$work/after.png")
echo "dark pixels in the verb field: $before before the click on \"Fro\", $after after it"

kill -0 "$pid" 2>/dev/null || fail "the program ended on its own"
case "$expect" in
  question)
    [[ -z "$message" ]] || fail "a message box \"$message\" appeared instead of a question"
    ((before == 0)) || fail "the verb field is not empty before the first question"
    ((after >= 20)) || fail "no infinitive in the verb field after clicking \"Fro\""
    echo "the first question appeared"
    ;;
  none)
    ((after == 0)) || fail "a question appeared although $workdir holds no verb list"
    [[ -z "$message" ]] || echo "the click on \"Fro\" brought a message box \"$message\""
    echo "no question, as expected"
    ;;
  *) fail "EXPECT is question or none, not $expect" ;;
esac
