#!/usr/bin/env bash
# Opens the widget gallery in a real window on a virtual screen, at two sizes and in both editions, and keeps what each
# window showed in build/screens/gallery/.
set -euo pipefail
readonly GALLERY=$1 SCREENS=$2
mkdir -p "$SCREENS"
# The system's display and bus libraries keep a few blocks until the process ends.
export ASAN_OPTIONS=detect_leaks=0
for page in widgets pictures; do
  for size in 960x640 1280x600; do
    for edition in zh vi; do
      shot=$SCREENS/$page-$size.$edition.png
      rm -f "$shot"
      xvfb-run --auto-servernum --server-args="-screen 0 1400x900x24" "$GALLERY" \
        $([[ $edition == vi ]] && echo vi) $([[ $page == pictures ]] && echo pictures) \
        --window "$size" --screenshot "$shot" 2>/dev/null
      [[ -s $shot ]] || { echo "no picture of the $page at $size in $edition" >&2; exit 1; }
    done
  done
done
