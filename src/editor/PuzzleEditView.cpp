/*
 * Draws the editor's backdrop and the brush palette, and turns a screen point back into a brush.
 * Both directions share one grid of 64-unit cells, two to a row, with the eraser in the fifth row,
 * so a change to the layout has to be made in OnDraw and GetPaletteGlorpAt together. The chosen
 * brush is read from the editor at each draw, so no copy of it is kept here.
 */
#include "editor/PuzzleEditView.h"

#include "app/Application.h"
#include "asset/Theme.h"
#include "editor/EditorImages.h"
#include "editor/PuzzleEditor.h"
#include "game/GameImages.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "util/Color.h"
#include "util/Rect.h"

namespace {

const int PIECE_KINDS = 8;
const int ERASER_ROW = 4;
// 256 is ERASER_ROW times the 64-unit cell; 32 centres one cell in the 128-unit width.
const Vec3 ERASER_TOP_LEFT(32, 256, 0);
const float FRAME_BORDER = 3;

// The graphics take the point of the image put at the origin.
Vec3 TopLeft(const Vec3& corner)
{
    // To put the image's own corner at (64, 128), the origin must fall on image point (-64, -128),
    // hence the signs.
    return Vec3(-corner.x, -corner.y, 0);
}

}  // namespace

PuzzleEditView::PuzzleEditView(Application* application, PuzzleEditor* editor)
    : m_application(application), m_editor(editor)
{
    Theme* theme = application->GetTheme();
    m_frame.SetImages(theme->GetThemeImage(IMAGE_PALETTE_FRAME_CORNER), theme->GetThemeImage(IMAGE_PALETTE_FRAME_EDGE),
                      nullptr, nullptr);
}

bool PuzzleEditView::OnDraw(Application* application, Graphics* graphics)
{
    Theme* theme = application->GetTheme();
    graphics->DrawImage(GetGameImage(theme, IMAGE_EDITOR_BACKGROUND), Vec3(),
                        Size(float(graphics->GetDisplayWidth()), float(graphics->GetDisplayHeight())),
                        Graphics::FLIP_NONE, Color::White);
    graphics->PushTransform();
    graphics->Translate(PALETTE_POS);
    graphics->DrawRect(Color::Black, Vec3(), PALETTE_SIZE);

    Image* pieces = GetGameImage(theme, IMAGE_EDITOR_GLORPS);
    Image* marker = GetGameImage(theme, IMAGE_EDITOR_MARKER);
    // One square cell of the sheet's top row per kind.
    float cellHeight = float(pieces->GetWidth()) / (PIECE_KINDS * float(pieces->GetHeight()));
    for (int i = 0; i < PIECE_KINDS; ++i) {
        Vec3 corner(float(PALETTE_CELL * (i % 2)), float(PALETTE_CELL * (i / 2)), 0);
        Rect source(float(i) / PIECE_KINDS, 0, float(i + 1) / PIECE_KINDS, cellHeight);
        graphics->DrawPartialImage(pieces, TopLeft(corner), source, Graphics::FLIP_NONE, Color::White);
        if (m_editor->GetGlorpBrush() == i + 1) {
            graphics->DrawImage(marker, TopLeft(corner), Graphics::FLIP_NONE, Color::White);
        }
    }
    graphics->DrawImage(GetGameImage(theme, IMAGE_EDITOR_ERASER), TopLeft(ERASER_TOP_LEFT), Graphics::FLIP_NONE,
                        Color::White);
    if (m_editor->GetGlorpBrush() == PuzzleEditor::ERASER) {
        graphics->DrawImage(marker, TopLeft(ERASER_TOP_LEFT), Graphics::FLIP_NONE, Color::White);
    }

    // Moving the origin out by the border lets the frame surround the palette: 134 by 326 units
    // around 128 by 320. It comes after the pieces, so it lies over them.
    graphics->Translate(Vec3(-FRAME_BORDER, -FRAME_BORDER, 0));
    m_frame.DrawFrameInner(graphics, Rect(0, 0, PALETTE_SIZE.width + 2 * FRAME_BORDER,
                                          PALETTE_SIZE.height + 2 * FRAME_BORDER));
    graphics->PopTransform();
    return false;
}

char PuzzleEditView::GetPaletteGlorpAt(int x, int y) const
{
    int px = x - int(PALETTE_POS.x);
    int py = y - int(PALETTE_POS.y);
    if (px < 0 || py < 0 || px >= int(PALETTE_SIZE.width) || py >= int(PALETTE_SIZE.height)) {
        return 0;
    }
    // The point (730, 240) is (70, 140) within the palette: row 2, column 1, so kind 6. In the
    // eraser's row both columns give the eraser.
    int row = py / PALETTE_CELL;
    int col = px / PALETTE_CELL;
    return row == ERASER_ROW ? PuzzleEditor::ERASER : char(2 * row + col + 1);
}
