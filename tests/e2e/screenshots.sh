#!/bin/bash
# Takes the README's pictures of Zodara's windows on a private X server: the main window with
# each of its two footer banners, a reading, the about window and the exit screen.
# Not a test. Needs what the journeys need, plus ImageMagick's `import` (Debian: imagemagick).
# Usage: tests/e2e/screenshots.sh BUILD_DIR/zodara [OUTPUT_DIR]   (default: docs/screenshots)
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mkdir -p "${2:-$here/../../docs/screenshots}" && cd "${2:-$here/../../docs/screenshots}" && pwd)"
command -v import >/dev/null 2>&1 || { echo "ImageMagick's import is not installed" >&2; exit 1; }
. "$here/lib.sh" "${1:?usage: $0 BUILD_DIR/zodara [OUTPUT_DIR]}"

MAIN_H=4635

# Saves a window's picture, with the pointer out of the way.
shoot() {
    xdotool mousemove 0 0
    wait_for 5 "the pointer to move away" pointer_at 0 0
    import -window "$1" "$out/$2"
    echo "$out/$2"
}

# Which footer banner the main window shows is drawn at random at each start; start until
# both have been seen, telling them apart by the page a click on the banner opens.
for _ in $(seq 12); do
    [ -e "$out/main-co-brand.png" ] && [ -e "$out/main-fully-branded.png" ] && break
    start_zodara
    wait_window "$ZPID" "$CAPTION" 438
    main=$WIN
    wait_active "$main"
    shoot "$main" main-banner.png >/dev/null
    before=$(address_count)
    click_twips "$main" $MAIN_H 3305 4267
    wait_for 10 "the footer banner's page" addresses_at_least $((before + 1))
    key=$(tail -n1 "$BROWSER_LOG" | sed 's/.*page=//')
    if [ -e "$out/main-$key.png" ]; then
        rm "$out/main-banner.png"
    else
        mv "$out/main-banner.png" "$out/main-$key.png"
        echo "$out/main-$key.png"
    fi
    if [ -e "$out/main-co-brand.png" ] && [ -e "$out/main-fully-branded.png" ]; then
        break
    fi
    kill -TERM "$ZPID"
    wait_ended "$ZPID"
done

open_menu "$ZPID" h
press a
wait_window "$ZPID" "$CAPTION" 401
shoot "$WIN" about.png
press Escape
wait_window_gone "$ZPID" "$CAPTION" 401

wait_active "$main"
xdotool type "JOHN"
press alt+z
wait_window "$ZPID" "$CAPTION" 680 20
display=$WIN
wait_active "$display"
shoot "$display" reading.png

press Escape
wait_window "$ZPID" "$CAPTION" 741
shoot "$WIN" exit-screen.png
press alt+x
wait_ended "$ZPID"
