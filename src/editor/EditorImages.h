#pragma once

// The theme images the editor screen draws; its theme group is loaded
// before it draws.

enum EditorImage {
    IMAGE_EDITOR_BACKGROUND = 226,
    IMAGE_PALETTE_FRAME_EDGE = 227,
    IMAGE_PALETTE_FRAME_CORNER = 228,
    IMAGE_EDITOR_GLORPS = 267,
    IMAGE_EDITOR_MARKER = 305,
    IMAGE_EDITOR_ERASER = 306,
};
