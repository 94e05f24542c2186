#!/bin/bash
# Takes pictures of where the keyboard focus stands, on a private X server: the main window, the
# reading window, the about window and the exit screen with the focus on each of their tab stops
# in turn (links included), at 100 % and 200 %, and the interpretation box at 125 % and 150 %,
# once with a text that fits and once with the longest, scrolled to its end. Each picture is cut to its window (the interpretation box to itself and its
# surroundings) and kept to 64 colours, so the pictures stay small.
# Not a test. Needs what the journeys need, plus ImageMagick (Debian: imagemagick).
# Usage: tests/e2e/focus_screenshots.sh BUILD_DIR/zodara [OUTPUT_DIR]
#   OUTPUT_DIR defaults to docs/screenshots/focus.
here="$(cd "$(dirname "$0")" && pwd)"
target="${2:-$here/../../docs/screenshots/focus}"
out="$(mkdir -p "$target" && cd "$target" && pwd)"
for tool in import /usr/bin/convert; do
    command -v "$tool" >/dev/null 2>&1 || { echo "ImageMagick is not installed" >&2; exit 1; }
done
E2E_SCREEN=2600x2000
. "$here/lib.sh" "${1:?usage: $0 BUILD_DIR/zodara [OUTPUT_DIR]}"

# Texts whose capitals add up to a reading whose interpretation fits its box (44) and to the
# one with the longest interpretation.
FITS="JOHN SMITH"
SCROLLS="$(text_for_reading "$(record_by_length 2 longest)")"

# A length in the windows' own pixels as it stands on the screen at the current scale.
scaled() { awk -v n="$1" -v s="$SCALE" 'BEGIN { printf "%d", n * s + 0.5 }'; }

# Saves a window's picture as NAME.png, the pointer out of the way; with a place in twips of
# the client area (CLIENT_HEIGHT LEFT TOP WIDTH HEIGHT), only that part and 12 px around it.
shoot() {
    local window="$1" name="$2" file="$out/$2.png"
    xdotool mousemove 0 0
    wait_for 5 "the pointer to move away" pointer_at 0 0
    # Time for the window to draw the focus where it now stands.
    sleep 0.3
    import -window "$window" "$file"
    if [ $# -gt 2 ]; then
        geometry "$window"
        local margin x y w h
        margin=$(scaled 12)
        x=$(( $(scaled $(($4 / 15))) - margin ))
        y=$(( GH - $(scaled $(($3 / 15))) + $(scaled $(($5 / 15))) - margin ))
        w=$(( $(scaled $(($6 / 15))) + 2 * margin ))
        h=$(( $(scaled $(($7 / 15))) + 2 * margin ))
        /usr/bin/convert "$file" -crop "${w}x${h}+${x}+${y}" +repage "$file"
    fi
    # 64 colours without dithering: plenty for the controls, and a fraction of the size.
    /usr/bin/convert "$file" -strip +dither -colors 64 "PNG8:$file"
    echo "$file"
}

# Shoots the window with the focus on each of its stops in turn, Tab after Tab, as
# WINDOW-PERCENT-N-STOP.  shoot_stops WINDOW NAME STOP...
shoot_stops() {
    local window="$1" name="$2" stop=0
    shift 2
    for place in "$@"; do
        stop=$((stop + 1))
        shoot "$window" "$name-$percent-$stop-$place"
        press Tab
    done
}

# Starts the program at the current scale; the main window's id is left in MAIN.
start_main() {
    start_zodara
    wait_window "$ZPID" "$CAPTION" "$(scaled 438)"
    wait_active "$WIN"
    MAIN=$WIN
}

# Shoots the main window's stops and the about window's; Tab from the main window's last stop
# comes back to the text box.
shoot_main_and_about() {
    shoot_stops "$MAIN" main name-box request-button header-banner footer-banner
    open_menu "$ZPID" h
    press a
    wait_window "$ZPID" "$CAPTION" "$(scaled 401)"
    wait_active "$WIN"
    shoot_stops "$WIN" about ok home-page-link details-link
    press Escape
    wait_window_gone "$ZPID" "$CAPTION" "$(scaled 401)"
}

# Asks the main window for a reading of the text; the reading window's id is left in WIN.
open_reading() {
    wait_active "$MAIN"
    xdotool type "$1"
    press alt+z
    wait_window "$ZPID" "$CAPTION" "$(scaled 680)" 20
    wait_active "$WIN"
}

leave() {
    press alt+x
    wait_ended "$ZPID"
}

READING_H=6615
# The interpretation box in twips of the reading window's client area: Frame1 at 0, 600,
# Frame4 within it at 240, 2040, the box within that at 240, 1200, 6615 x 1215.
BOX_TWIPS="480 3840 6615 1215"

for SCALE in 1 2; do
    export QT_SCALE_FACTOR="$SCALE"
    percent=$(scaled 100)
    start_main
    shoot_main_and_about
    open_reading "$FITS"
    shoot_stops "$WIN" reading back exit interpretation picture header-banner footer-banner
    press Escape
    wait_window "$ZPID" "$CAPTION" "$(scaled 741)"
    wait_active "$WIN"
    shoot_stops "$WIN" exit exit visit your-name your-email friends-name friends-email \
        refer-now quellora-link
    leave
done

for SCALE in 1.25 1.5; do
    export QT_SCALE_FACTOR="$SCALE"
    percent=$(scaled 100)
    for text in "$FITS" "$SCROLLS"; do
        start_main
        open_reading "$text"
        reading=$WIN
        # Past Exit into the box, and to the end of its text.
        xdotool key --delay 200 Tab Tab ctrl+End
        # shellcheck disable=SC2086 # the place is four numbers
        shoot "$reading" "interpretation-$percent-$([ "$text" = "$FITS" ] && echo fits || echo scrolls)" \
            "$READING_H" $BOX_TWIPS
        press Escape
        wait_window "$ZPID" "$CAPTION" "$(scaled 741)"
        leave
    done
done
