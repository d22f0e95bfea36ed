/*
 * Turns a board's column and row counts and a screen area into one uniform scale and the offsets
 * that centre the framed board, each value built on earlier ones.
 */
#include "game/BoardMetrics.h"

#include "board/GlorpBoard.h"

void BoardMetrics::Fit(int columns, int rows, int areaWidth, int areaHeight)
{
    const float cell = static_cast<float>(GlorpBoard::CELL_SIZE);
    boardSize = Size((static_cast<float>(columns) + 0.5f) * cell, (static_cast<float>(rows) + 3.0f) * cell);
    deadzoneOrigin = Vec3(0, static_cast<float>(rows) * cell, 0);
    area = Rect(0, 0, static_cast<float>(areaWidth), static_cast<float>(areaHeight));
    margin = Vec3(3, 3, 0);
    float widthFit = (area.right - area.left - 2 * margin.x) / boardSize.width;
    float heightFit = (area.bottom - area.top - 2 * margin.y) / boardSize.height;
    // The tighter side decides: 8 columns by 10 rows is 544 by 832 units, so an 874 by 768 area
    // gives min(1.60, 0.92), and the framed height comes to the full 768.
    scale = widthFit < heightFit ? widthFit : heightFit;
    framedSize = Size(scale * boardSize.width + 2 * margin.x, scale * boardSize.height + 2 * margin.y);
    frameOffset = Vec3(area.right * 0.5f - framedSize.width * 0.5f, area.bottom * 0.5f - framedSize.height * 0.5f, 0);
    boardOrigin = Vec3(frameOffset.x + margin.x, frameOffset.y + margin.y, margin.z);
}
