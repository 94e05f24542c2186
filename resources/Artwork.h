#pragma once

// The reading pictures (:/pictures) and the icon's large sizes (:/icons) as one compiled Qt
// resource file, for QResource::registerResource. Nothing registers it at start-up, so that its
// bytes stay on disk until a reading or a scaled screen needs them.
extern const unsigned char kArtwork[];
