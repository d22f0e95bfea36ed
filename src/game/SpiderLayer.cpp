/*
 * Draws the spider's share of the board in one pass, back to front: carried piece, strand, spider,
 * corner web, next piece. Positions, angle and progress are read afresh from the spider and the
 * board at each draw, so the layer keeps no animation state of its own. Each part has its own
 * transform pair, so that its shift, turn or scale does not reach the next one.
 */
#include "game/SpiderLayer.h"

#include "app/Application.h"
#include "board/GlorpBoard.h"
#include "board/Spider.h"
#include "game/GameImages.h"
#include "game/GlorpSet.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "graphics/Sprite.h"
#include "util/Color.h"
#include "util/MathConstants.h"

namespace {

const int WEB_FRAMES = 3;
const Vec3 WEB_STRAND_SCALE(1.2f, 1.5f, 1);
const Vec3 CORNER_WEB_SCALE(2, 2, 1);

}  // namespace

SpiderLayer::SpiderLayer(Spider* spider, GlorpSet* set) : m_spider(spider), m_set(set) {}

SpiderLayer::~SpiderLayer() = default;

void SpiderLayer::DrawLayer(Application* application, Graphics* graphics, GlorpBoard* board, const BoardMetrics*)
{
    Theme* theme = application->GetTheme();
    if (!m_webSprite) {
        m_webSprite = MakeRef<Sprite>(GetGameImage(theme, IMAGE_WEB_SHOOT), WEB_FRAMES, 1, WEB_FRAMES);
    }
    // One push level is one cell's height. The shift is added to both the spider's and the
    // cursor's position, so the path between them keeps its length and direction.
    Vec3 push(0, float(board->GetPushLevel() * GlorpBoard::CELL_SIZE), 0);
    Vec3 spiderPos = board->GetSpacePos(m_spider->GetSpiderSpace()) + push;
    Vec3 moved;
    if (m_spider->IsMoving()) {
        // The carried piece travels from the cursor cell to the spider's
        // cell while the spider travels the other way.
        Vec3 cursorPos = board->GetSpacePos(m_spider->GetCursorSpace()) + push;
        // At progress 0.25 the spider is a quarter of the way to the cursor and the piece a
        // quarter of the way back; at 1 they have changed places. Without a move the offset keeps
        // its default and the spider stays on its cell.
        moved = (cursorPos - spiderPos) * m_spider->GetMoveProgress();
        graphics->PushTransform();
        graphics->Translate(cursorPos - moved);
        m_set->DrawGlorp(graphics, GLORP_CENTER_HOTSPOT, m_spider->GetWebbedGlorp().kind, GLORP_STATE_2, 1.0f);
        graphics->PopTransform();
    }

    graphics->PushTransform();
    graphics->Translate(spiderPos + moved);
    // The angle counts sixths of a turn: 0 gives -90 degrees, 1 gives -30 and 3 gives 90.
    graphics->Rotate(-PI / 2 + float(m_spider->GetAngle()) * PI / 3);
    if (!(m_spider->GetCursorSpace() == m_spider->GetSpiderSpace())) {
        // The strand hangs from the spider's centre along its facing.
        graphics->PushTransform();
        graphics->Scale(WEB_STRAND_SCALE);
        // The hotspot is the middle of the frame's top edge, halved in whole pixels: a width of 33
        // gives 16.
        Vec3 top(float(int(m_webSprite->GetFrameSize().width) / 2), 0, 0);
        graphics->DrawSprite(m_webSprite.Get(), m_spider->GetWebFrame(), top, Graphics::FLIP_NONE, Color::White);
        graphics->PopTransform();
    }
    // Adds half a turn to the facing still in force. It has to follow the strand, which would
    // otherwise be turned round as well.
    graphics->Rotate(PI);
    m_set->DrawGlorp(graphics, GLORP_CENTER_HOTSPOT, GLORP_SPIDER, GLORP_STATE_PLAIN, 1.0f);
    graphics->PopTransform();

    // Below the board, in the lower spare row.
    Vec3 spare = board->GetSpacePos(board->GetRowCount() + 1, 0);
    Image* corner = GetGameImage(theme, IMAGE_CORNER_WEB);
    graphics->PushTransform();
    graphics->Translate(Vec3(0, spare.y + GlorpBoard::CELL_SIZE / 2, 0));
    graphics->Scale(CORNER_WEB_SCALE);
    // The hotspot is the image's bottom left corner, so the doubled image grows up and to the
    // right from the left edge, its bottom half a cell below the spare row's centre.
    graphics->DrawImage(corner, Vec3(0, float(corner->GetHeight()), 0), Graphics::FLIP_NONE, Color::White);
    graphics->PopTransform();

    graphics->PushTransform();
    graphics->Translate(Vec3(GlorpBoard::CELL_SIZE, spare.y, spare.z));
    m_set->DrawGlorp(graphics, GLORP_CENTER_HOTSPOT, m_spider->GetNextGlorp().kind, GLORP_STATE_2, 1.0f);
    graphics->PopTransform();
}
