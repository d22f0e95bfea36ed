#pragma once

// The draw handler that shows one board: fits it into the screen left of a
// reserved strip, draws its layers in slot order over it (clipped to the
// board, in board units) and frames it. A view without a board draws nothing.

#include <vector>

#include "app/DrawHandler.h"
#include "game/BoardMetrics.h"
#include "game/BoardViewLayer.h"
#include "util/RefPtr.h"

class GlorpBoard;

// The game screen's layer slots, in drawing order.
enum BoardLayerSlot : unsigned {
    SLOT_BACKGROUND = 0,
    SLOT_INCOMING_BACKGROUND = 1,
    SLOT_DIMMER = 2,
    SLOT_WEB_BACKGROUND = 3,  // spider mode only
    SLOT_DEADZONE = 4,
    SLOT_ONBOARD_GLORPS = 5,
    SLOT_SPIDER = 6,  // spider mode only
    SLOT_AIMER = 7,
    SLOT_PRESS = 8,
    SLOT_OFFBOARD_GLORPS = 9,
    SLOT_PLAYER_WIDGETS = 10,
    SLOT_PARTICLES = 11,
};

class BoardView : public DrawHandler {
public:
    // The game screen's heads-up strip on the right.
    static constexpr int GAME_RESERVED_WIDTH = 150;

    struct LayerDef {
        explicit LayerDef(BoardViewLayer* layer = nullptr) : layer(layer), enabled(layer != nullptr) {}
        RefPtr<BoardViewLayer> layer;
        bool enabled;
    };

    // The area is the display less `reservedWidth` on the right.
    BoardView(Graphics* graphics, GlorpBoard* board, int reservedWidth);
    BoardView(Graphics* graphics, int reservedWidth);

    // A board refits the metrics; null keeps them and draws nothing.
    void SetBoard(GlorpBoard* board);
    GlorpBoard* GetBoard() const { return m_board; }
    const BoardMetrics& GetMetrics() const { return m_metrics; }

    // Grows the slot list as needed; a slot is enabled exactly when it holds a layer.
    void SetLayer(unsigned index, BoardViewLayer* layer);
    // The index must be below GetLayerCount().
    BoardViewLayer* GetLayer(unsigned index) const;
    unsigned GetLayerCount() const { return static_cast<unsigned>(m_layers.size()); }
    // Ignored past the list; an empty slot stays disabled.
    void SetLayerEnabled(unsigned index, bool enabled);
    bool IsLayerEnabled(unsigned index) const;

    // Board point p is shown at offset + p x scale.
    Vec3 GetBoardOffset() const { return m_metrics.boardOrigin; }
    float GetBoardScale() const { return m_metrics.scale; }

    // The frame of a framed rectangle of `size` whose top-left corner is the origin.
    void DrawBoardFrame(Application* application, Graphics* graphics, const Size& size);
    void DrawBoardFrame(Application* application, Graphics* graphics);

    // Always false: the handlers below show too.
    bool OnDraw(Application* application, Graphics* graphics) override;

protected:
    ~BoardView() override;

private:
    GlorpBoard* m_board = nullptr;  // not owned
    std::vector<LayerDef> m_layers;
    BoardMetrics m_metrics = {};
    int m_areaWidth;
    int m_areaHeight;
};
