#!/bin/bash
# Takes pictures of where the keyboard focus stands, on a private X server: the reading window
# and the exit screen with the focus on each of their tab stops in turn, at 100 % and 200 %,
# and the interpretation box at 125 % and 150 %, once with a text that fits and once with one
# that scrolls. Each picture is cut to its window (the interpretation box to itself and its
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
# one with the longest interpretation (210).
FITS="JOHN SMITH"
SCROLLS="IIIIIIIIIIIIIIIIIIIIIIIC"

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

# Starts the program at the current scale and asks for a reading of the text; the reading
# window's id is left in WIN.
open_reading() {
    start_zodara
    wait_window "$ZPID" "$CAPTION" "$(scaled 438)"
    wait_active "$WIN"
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
EXIT_H=4725
# The interpretation box in twips of the reading window's client area: Frame1 at 0, 600,
# Frame4 within it at 240, 2040, the box within that at 240, 1200, 6615 x 1215.
BOX_TWIPS="480 3840 6615 1215"

for SCALE in 1 2; do
    export QT_SCALE_FACTOR="$SCALE"
    percent=$(scaled 100)
    open_reading "$FITS"
    reading=$WIN
    stop=0
    for name in back exit interpretation picture; do
        stop=$((stop + 1))
        shoot "$reading" "reading-$percent-$stop-$name"
        press Tab
    done
    press Escape
    wait_window "$ZPID" "$CAPTION" "$(scaled 741)"
    exit_screen=$WIN
    wait_active "$exit_screen"
    stop=0
    for name in exit visit icon your-name refer-now your-email friends-email friends-name \
        message; do
        stop=$((stop + 1))
        shoot "$exit_screen" "exit-$percent-$stop-$name"
        press Tab
    done
    leave
done

for SCALE in 1.25 1.5; do
    export QT_SCALE_FACTOR="$SCALE"
    percent=$(scaled 100)
    for text in "$FITS" "$SCROLLS"; do
        open_reading "$text"
        reading=$WIN
        press Tab Tab
        # shellcheck disable=SC2086 # the place is four numbers
        shoot "$reading" "interpretation-$percent-$([ "$text" = "$FITS" ] && echo fits || echo scrolls)" \
            "$READING_H" $BOX_TWIPS
        press Escape
        wait_window "$ZPID" "$CAPTION" "$(scaled 741)"
        leave
    done
done
