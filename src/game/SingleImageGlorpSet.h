#pragma once

// A piece set cut from one image: a column per kind (kind 1 is column 0) and
// a row per expression. Columns past the image's right edge wrap onto it,
// because the renderer repeats every texture: the magic pieces (kinds 9 to
// 11) come from a three-column image and the spider (kind 12) from a
// one-column one that way.

#include "game/GlorpSet.h"
#include "util/SString.h"

class AssetLoader;
class Image;

class SingleImageGlorpSet : public GlorpSet {
public:
    // A set over an image to be loaded: a package member when
    // `relativePath`, else a file on disk. The grid is known at the first draw.
    SingleImageGlorpSet(AssetLoader* loader, SString path, int columns, bool relativePath);
    // A set over an image already loaded (not null).
    SingleImageGlorpSet(Image* image, int columns);

    // Drawing before the group that holds the image has loaded is fatal.
    void DrawGlorp(Graphics* graphics, const Vec3& anchor, signed char kind, GlorpState state,
                   float alpha) override;
    void PreloadAssets(AssetGroup* group) override;

    int GetColumnCount() const { return m_columns; }
    // 0 until the grid is known.
    int GetRowCount() const { return m_rows; }

protected:
    ~SingleImageGlorpSet() override = default;

private:
    void ComputeGrid();

    SString m_path;
    int m_handle = 0;
    Image* m_image = nullptr;  // the loader's; it outlives every draw
    AssetLoader* m_loader = nullptr;
    int m_typeOffset = -1;
    int m_columns;
    float m_columnStep = 0;
    int m_rows = 0;
    float m_rowStep = 0;
    bool m_relativePath = true;
};
