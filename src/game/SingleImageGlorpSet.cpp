/*
 * Draws a piece by turning its kind and expression into a rectangle of one image, measured in
 * fractions of the image's width and height. A set built from a path needs PreloadAssets and then
 * the group's loading before DrawGlorp, whose first call fetches the image by its handle and works
 * out the grid. A set built from an image has its grid from the constructor on and skips those
 * steps.
 */
#include "game/SingleImageGlorpSet.h"

#include "asset/AssetGroup.h"
#include "asset/AssetLoader.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "util/Color.h"
#include "util/Rect.h"
#include "util/Verify.h"

SingleImageGlorpSet::SingleImageGlorpSet(AssetLoader* loader, SString path, int columns, bool relativePath)
    : m_path(path), m_loader(loader), m_columns(columns), m_relativePath(relativePath)
{
    VERIFY(columns >= 1);
}

SingleImageGlorpSet::SingleImageGlorpSet(Image* image, int columns) : m_image(image), m_columns(columns)
{
    VERIFY(image != nullptr && columns >= 1);
    ComputeGrid();
}

void SingleImageGlorpSet::ComputeGrid()
{
    m_columnStep = 1.0f / static_cast<float>(m_columns);
    float width = static_cast<float>(m_image->GetWidth());
    float height = static_cast<float>(m_image->GetHeight());
    // Cells are taken as square, so the image's shape gives the row count: 128 by 256 with 2
    // columns is 256 / 128 * 2 = 4 rows. A fraction is cut off, and the width test avoids a
    // division by zero.
    m_rows = width > 0 ? static_cast<int>(height / width * static_cast<float>(m_columns)) : 0;
    // An image flatter than one cell (a player's import) still shows one
    // row: every expression alike, stretched from the whole height.
    if (m_rows < 1) {
        m_rows = 1;
    }
    m_rowStep = 1.0f / static_cast<float>(m_rows);
}

void SingleImageGlorpSet::DrawGlorp(Graphics* graphics, const Vec3& anchor, signed char kind, GlorpState state,
                                    float alpha)
{
    if (kind == GLORP_NONE) {
        return;
    }
    if (m_image == nullptr) {
        m_image = m_loader->GetImage(m_handle);
        VERIFY(m_image != nullptr);
        ComputeGrid();
    }
    int column = kind + m_typeOffset;
    // An expression past the last row wraps: state 5 in a four-row image uses row 1. The remainder
    // keeps the sign of a negative state, hence the correction below.
    int row = static_cast<int>(state) % m_rows;
    if (row < 0) {
        row += m_rows;
    }
    // May exceed 1: kind 9 with three columns is column 8, so left is 8 / 3 = 2.67, which repeats
    // onto the third column.
    float left = static_cast<float>(column) * m_columnStep;
    float top = static_cast<float>(row) * m_rowStep;
    graphics->DrawPartialImage(m_image, anchor, DRAW_GLORP_SIZE, Rect(left, top, left + m_columnStep, top + m_rowStep),
                               Graphics::FLIP_NONE, Color(1.0f, 1.0f, 1.0f, alpha));
}

void SingleImageGlorpSet::PreloadAssets(AssetGroup* group)
{
    m_handle = group->Add(m_path, m_relativePath ? AssetGroup::PACKAGE_MEMBER : AssetGroup::DISK_FILE);
}
