#pragma once

// Where a board stands on the screen: its size in board units (64 per
// cell), the top of its dead zone, and the scale and offsets that fit it,
// framed, into the screen area given to it.

#include "util/Rect.h"
#include "util/Size.h"
#include "util/Vec3.h"

struct BoardMetrics {
    // The playfield: ((columns + 0.5) x 64, (rows + 3) x 64).
    Size boardSize;
    // (0, rows x 64): the top-left corner of the three row heights below the playable rows.
    Vec3 deadzoneOrigin;
    // The screen area in screen pixels.
    Rect area;
    // Pixels between the frame's outer edge and the board.
    Vec3 margin;
    // Screen pixels per board unit; unset until a board is fitted.
    float scale;
    // The board's screen size plus the margin on both sides.
    Size framedSize;
    // The framed rectangle's top-left corner on the screen.
    Vec3 frameOffset;
    // The board's top-left corner on the screen: frameOffset + margin.
    Vec3 boardOrigin;

    // Fits a board of `columns` by `rows` playable rows into the area
    // (0, 0, areaWidth, areaHeight), centred, as large as it fits.
    void Fit(int columns, int rows, int areaWidth, int areaHeight);
};
