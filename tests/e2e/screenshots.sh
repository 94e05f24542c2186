#!/bin/bash
# Takes the README's pictures of Zodara's windows on a private X server: the main window with
# each of its two footer banners, a reading, the about window and the exit screen; the readings
# with the longest and the shortest symbol sentence of the table (in characters), the one with
# the longest interpretation scrolled to its end, and the exit screen under a dark desktop
# palette.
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

# Asks the main window for the reading of the text, leaving the reading window's id in WIN.
# ask_for_reading MAIN TEXT
ask_for_reading() {
    wait_active "$1"
    press ctrl+a BackSpace
    xdotool type "$2"
    press alt+z
    wait_window "$ZPID" "$CAPTION" "$(scaled 680)" 20
    wait_active "$WIN"
}

# Goes Back from the reading window to the main window.
back_to_main() {
    press alt+b
    wait_window_gone "$ZPID" "$CAPTION" "$(scaled 680)"
}

# Saves a window's picture, with the pointer out of the way.
shoot() {
    xdotool mousemove 0 0
    wait_for 5 "the pointer to move away" pointer_at 0 0
    import -window "$1" "$out/${2%.png}$suffix.png"
    echo "$out/${2%.png}$suffix.png"
}

# Which footer banner the main window shows is drawn at random at each start; start until
# both have been seen, telling them apart by the page a click on the banner opens. Pictures of an
# earlier run are taken again.
rm -f "$out/main-co-brand$suffix.png" "$out/main-fully-branded$suffix.png"
for _ in $(seq 12); do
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

ask_for_reading "$main" "$(text_for_reading "$(record_by_length 1 longest)")"
shoot "$WIN" reading-long-symbol.png
back_to_main
ask_for_reading "$main" "$(text_for_reading "$(record_by_length 1 shortest)")"
shoot "$WIN" reading-short-symbol.png
back_to_main
# Scrolled to its end with Ctrl+End, once Tab has passed Exit and reached the box.
ask_for_reading "$main" "$(text_for_reading "$(record_by_length 2 longest)")"
xdotool key --delay 200 Tab Tab ctrl+End
shoot "$WIN" reading-scrolled.png
back_to_main

ask_for_reading "$main" JOHN
display=$WIN
shoot "$display" reading.png

press Escape
wait_window "$ZPID" "$CAPTION" "$(scaled 741)"
shoot "$WIN" exit-screen.png
press alt+x
wait_ended "$ZPID"

# The exit screen once more under a dark desktop palette, as KDE's settings give it.
cat >"$XDG_CONFIG_HOME/kdeglobals" <<'KDE'
[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
[Colors:View]
BackgroundNormal=35,38,41
ForegroundNormal=239,240,241
[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=239,240,241
KDE
export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
start_zodara
wait_window "$ZPID" "$CAPTION" "$(scaled 438)"
wait_active "$WIN"
choose_menu_item "$ZPID" f x
wait_window "$ZPID" "$CAPTION" "$(scaled 741)"
wait_active "$WIN"
shoot "$WIN" exit-screen-dark.png
press alt+x
wait_ended "$ZPID"
