/*
 * Draws one board scaled into its screen area, with a frame round it. Setting a board computes the
 * metrics, and drawing reads them to turn board units into screen pixels. Layers sit in a list
 * whose index is also the drawing order, so higher slots cover lower ones. The frame comes last,
 * outside the layers' clip and scale.
 */
#include "game/BoardView.h"

#include "app/Application.h"
#include "asset/Theme.h"
#include "board/GlorpBoard.h"
#include "game/GameImages.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "util/Color.h"
#include "util/MathConstants.h"
#include "util/Verify.h"

BoardView::BoardView(Graphics* graphics, GlorpBoard* board, int reservedWidth) : BoardView(graphics, reservedWidth)
{
    // The delegated constructor has already stored the area size, which the fit needs.
    SetBoard(board);
}

BoardView::BoardView(Graphics* graphics, int reservedWidth)
    : m_areaWidth(graphics->GetDisplayWidth() - reservedWidth), m_areaHeight(graphics->GetDisplayHeight())
{
}

BoardView::~BoardView() = default;

void BoardView::SetBoard(GlorpBoard* board)
{
    m_board = board;
    if (board != nullptr) {
        m_metrics.Fit(board->GetColCount(), board->GetRowCount(), m_areaWidth, m_areaHeight);
    }
}

void BoardView::SetLayer(unsigned index, BoardViewLayer* layer)
{
    if (m_layers.size() <= index) {
        // Slots skipped by the growth are empty and disabled: setting slot 4 on an empty list
        // makes five slots, and 0 to 3 draw nothing.
        m_layers.resize(index + 1);
    }
    m_layers[index] = LayerDef(layer);
}

BoardViewLayer* BoardView::GetLayer(unsigned index) const
{
    VERIFY(index < m_layers.size());
    return m_layers[index].layer.Get();
}

void BoardView::SetLayerEnabled(unsigned index, bool enabled)
{
    if (index < m_layers.size()) {
        // An enabled slot must hold a layer, because OnDraw calls through it without a null check.
        m_layers[index].enabled = enabled && m_layers[index].layer;
    }
}

bool BoardView::IsLayerEnabled(unsigned index) const
{
    return index < m_layers.size() && m_layers[index].enabled;
}

bool BoardView::OnDraw(Application* application, Graphics* graphics)
{
    if (m_board == nullptr) {
        return false;
    }
    graphics->PushTransform();
    // The offset goes on before the scale, so it stays in pixels: with an origin of 100 and a
    // scale of 0.5, board x 64 shows at 132.
    graphics->Translate(m_metrics.boardOrigin);
    graphics->Scale(Vec3(m_metrics.scale, m_metrics.scale, 1));
    const Vec3& origin = m_metrics.boardOrigin;
    // These corners are in screen pixels, so the offset and scale are applied here by hand.
    graphics->SetClip(Rect(origin.x, origin.y, origin.x + m_metrics.boardSize.width * m_metrics.scale,
                           origin.y + m_metrics.boardSize.height * m_metrics.scale));
    for (LayerDef& slot : m_layers) {
        if (slot.enabled) {
            // Each layer gets its own transform level, so it may move or scale without shifting
            // the next one.
            graphics->PushTransform();
            slot.layer->DrawLayer(application, graphics, m_board, &m_metrics);
            graphics->PopTransform();
        }
    }
    // The frame reaches into the margin outside the board, so the clip must end before it is
    // drawn.
    graphics->ClearClip();
    graphics->PopTransform();

    graphics->PushTransform();
    graphics->Translate(m_metrics.frameOffset);
    DrawBoardFrame(application, graphics, m_metrics.framedSize);
    graphics->PopTransform();
    return false;
}

void BoardView::DrawBoardFrame(Application* application, Graphics* graphics)
{
    DrawBoardFrame(application, graphics, m_metrics.framedSize);
}

void BoardView::DrawBoardFrame(Application* application, Graphics* graphics, const Size& size)
{
    Theme* theme = application->GetTheme();
    Image* corner = GetGameImage(theme, IMAGE_FRAME_CORNER);
    Image* edge = GetGameImage(theme, IMAGE_FRAME_PIECE);
    float cw = static_cast<float>(corner->GetWidth());
    float ch = static_cast<float>(corner->GetHeight());
    float eh = static_cast<float>(edge->GetHeight());
    const Vec3 topLeft;

    struct Corner {
        Vec3 at;
        Graphics::FlipType flip;
    };
    // One image serves all four corners, mirrored to suit each.
    const Corner corners[] = {
        {Vec3(0, 0, 0), Graphics::FLIP_NONE},
        {Vec3(size.width - cw, 0, 0), Graphics::FLIP_HORIZONTAL},
        {Vec3(0, size.height - ch, 0), Graphics::FLIP_VERTICAL},
        {Vec3(size.width - cw, size.height - ch, 0), Graphics::FLIP_BOTH},
    };
    for (const Corner& c : corners) {
        graphics->PushTransform();
        graphics->Translate(c.at);
        graphics->DrawImage(corner, topLeft, c.flip, Color::White);
        graphics->PopTransform();
    }

    // Each strip runs along its side with its thickness inward.
    struct Edge {
        Vec3 at;
        float rotation;
        float length;
    };
    // The start points go clockwise. The right strip starts below the top right corner, and its
    // quarter turn sends the length down and the thickness left; for a size of 400 by 300 with
    // 20-pixel corners it is 260 long.
    const Edge edges[] = {
        {Vec3(cw, 0, 0), 0, size.width - 2 * cw},
        {Vec3(size.width, ch, 0), PI / 2, size.height - 2 * ch},
        {Vec3(size.width - cw, size.height, 0), PI, size.width - 2 * cw},
        {Vec3(0, size.height - ch, 0), -PI / 2, size.height - 2 * ch},
    };
    for (const Edge& e : edges) {
        graphics->PushTransform();
        graphics->Translate(e.at);
        graphics->Rotate(e.rotation);
        graphics->DrawImage(edge, topLeft, Size(e.length, eh), Graphics::FLIP_NONE, Color::White);
        graphics->PopTransform();
    }
}
