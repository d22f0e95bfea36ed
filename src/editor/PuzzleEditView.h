#pragma once

// The editor's background over the whole display and its piece palette at
// the right: two columns of piece kinds 1 to 8 and the eraser below them,
// the chosen brush marked, in a frame.

#include "app/DrawHandler.h"
#include "gw/ImageFrame.h"
#include "util/Size.h"
#include "util/Vec3.h"

class PuzzleEditor;

class PuzzleEditView : public DrawHandler {
public:
    static constexpr Vec3 PALETTE_POS{660, 100, 0};
    static constexpr Size PALETTE_SIZE{128, 320};
    static constexpr int PALETTE_CELL = 64;

    PuzzleEditView(Application* application, PuzzleEditor* editor);

    // False: the handlers beneath stay visible.
    bool OnDraw(Application* application, Graphics* graphics) override;
    // The brush under a screen point, 0 for none.
    char GetPaletteGlorpAt(int x, int y) const;

protected:
    ~PuzzleEditView() override = default;

private:
    Application* m_application;
    PuzzleEditor* m_editor;
    ImageFrame m_frame;
};
