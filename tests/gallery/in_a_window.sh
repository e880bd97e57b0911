#!/usr/bin/env bash
# Opens the widget gallery in a real window on a virtual screen, at two sizes and in both editions, and keeps what each
# window showed in build/screens/gallery/.
set -euo pipefail
readonly GALLERY=$1 SCREENS=$2
mkdir -p "$SCREENS"
# The system's display and bus libraries keep a few blocks until the process ends.
export ASAN_OPTIONS=detect_leaks=0

# The server picks a free display itself and names it, so that checkouts testing at once never share one.
display_file=$(mktemp)
errors=$(mktemp)
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; rm -f "$display_file" "$errors"' EXIT
for _ in $(seq 100); do
  [[ -s $display_file ]] && break
  kill -0 "$server"
  sleep 0.1
done
export DISPLAY=:$(<"$display_file")

for page in widgets pictures; do
  for size in 960x640 1280x600; do
    for edition in zh vi; do
      shot=$SCREENS/$page-$size.$edition.png
      rm -f "$shot"
      status=0
      "$GALLERY" $([[ $edition == vi ]] && echo vi) $([[ $page == pictures ]] && echo pictures) \
        --window "$size" --screenshot "$shot" 2>"$errors" || status=$?
      # The sound library complains of the missing sound card; the rest is worth reading.
      grep -v '^ALSA' "$errors" >&2 || true
      [[ $status == 0 && -s $shot ]] || { echo "no good picture of the $page at $size in $edition" >&2; exit 1; }
    done
  done
done
