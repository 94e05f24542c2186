#!/bin/bash
# Takes the README's pictures of Zodara's windows on a private X server: the main window with
# each of its two footer banners, a reading, the about window and the exit screen.
# Not a test. Needs what the journeys need, plus ImageMagick's `import` (Debian: imagemagick).
# Usage: tests/e2e/screenshots.sh BUILD_DIR/zodara [OUTPUT_DIR [SCALE]]
#   OUTPUT_DIR defaults to docs/screenshots. SCALE (such as 2 or 1.5) draws the windows as on a
#   screen scaled that much, on a larger screen, and adds "-<SCALE>x" to the pictures' names.
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mkdir -p "${2:-$here/../../docs/screenshots}" && cd "${2:-$here/../../docs/screenshots}" && pwd)"
scale="${3:-1}"
command -v import >/dev/null 2>&1 || { echo "ImageMagick's import is not installed" >&2; exit 1; }
[ "$scale" = 1 ] || E2E_SCREEN=2600x2000
. "$here/lib.sh" "${1:?usage: $0 BUILD_DIR/zodara [OUTPUT_DIR [SCALE]]}"
suffix=""
if [ "$scale" != 1 ]; then
    export QT_SCALE_FACTOR="$scale"
    suffix="-${scale}x"
fi

# A length in the windows' own pixels as it stands on the scaled screen.
scaled() { awk -v n="$1" -v s="$scale" 'BEGIN { printf "%d", n * s + 0.5 }'; }
MAIN_H=4635

# Saves a window's picture, with the pointer out of the way.
shoot() {
    xdotool mousemove 0 0
    wait_for 5 "the pointer to move away" pointer_at 0 0
    import -window "$1" "$out/${2%.png}$suffix.png"
    echo "$out/${2%.png}$suffix.png"
}

# Which footer banner the main window shows is drawn at random at each start; start until
# both have been seen, telling them apart by the page a click on the banner opens.
for _ in $(seq 12); do
    [ -e "$out/main-co-brand$suffix.png" ] && [ -e "$out/main-fully-branded$suffix.png" ] && break
    start_zodara
    wait_window "$ZPID" "$CAPTION" "$(scaled 438)"
    main=$WIN
    wait_active "$main"
    shoot "$main" main-banner.png >/dev/null
    before=$(address_count)
    click_twips "$main" "$(scaled $MAIN_H)" "$(scaled 3305)" "$(scaled 4267)"
    wait_for 10 "the footer banner's page" addresses_at_least $((before + 1))
    key=$(tail -n1 "$BROWSER_LOG" | sed 's/.*page=//')
    if [ -e "$out/main-$key$suffix.png" ]; then
        rm "$out/main-banner$suffix.png"
    else
        mv "$out/main-banner$suffix.png" "$out/main-$key$suffix.png"
        echo "$out/main-$key$suffix.png"
    fi
    if [ -e "$out/main-co-brand$suffix.png" ] && [ -e "$out/main-fully-branded$suffix.png" ]; then
        break
    fi
    kill -TERM "$ZPID"
    wait_ended "$ZPID"
done

open_menu "$ZPID" h
press a
wait_window "$ZPID" "$CAPTION" "$(scaled 401)"
shoot "$WIN" about.png
press Escape
wait_window_gone "$ZPID" "$CAPTION" "$(scaled 401)"

wait_active "$main"
xdotool type "JOHN"
press alt+z
wait_window "$ZPID" "$CAPTION" "$(scaled 680)" 20
display=$WIN
wait_active "$display"
shoot "$display" reading.png

press Escape
wait_window "$ZPID" "$CAPTION" "$(scaled 741)"
shoot "$WIN" exit-screen.png
press alt+x
wait_ended "$ZPID"
