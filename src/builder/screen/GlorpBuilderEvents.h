#pragma once

// What the controls of the piece-builder screen do: one small handler per
// action, each holding a plain pointer to the builder (which owns the panel
// that owns the controls that hold the handlers). The move and resize
// buttons start an agent that repeats their step once per update while the
// mouse button is held on them.

#include "app/UpdateHandler.h"
#include "builder/BuilderMappings.h"
#include "gw/GWEventHandler.h"
#include "util/Color.h"
#include "util/RefPtr.h"

class CustomGlorp;
class CustomGlorpSetFileHandler;
class GlorpBuilder;
class GlpBldrPgCollection;
class Image;

// An item button of a feature page: the current piece takes this choice of
// the feature, keeping its colour, size and position.
class ChangeGlorpFeatureEvent final : public GWEventHandler {
public:
    ChangeGlorpFeatureEvent(GlorpBuilder* builder, int variant, Image* large, Image* small,
                            BuilderAssetName largeName, BuilderAssetName smallName, Builder::FeatureIndex feature);
    void OnClick(Application* application, MouseButton button) override;

private:
    ~ChangeGlorpFeatureEvent() override = default;
    GlorpBuilder* m_builder;
    int m_variant;
    Image* m_large;
    Image* m_small;
    BuilderAssetName m_largeName;
    BuilderAssetName m_smallName;
    Builder::FeatureIndex m_feature;
};

// A feature tab: shows the tab's first page and makes its feature current.
class ChangeFeatureSetEvent final : public GWEventHandler {
public:
    ChangeFeatureSetEvent(GlorpBuilder* builder, GlpBldrPgCollection* collection, int rows, int cols);
    void OnClick(Application* application, MouseButton button) override;

private:
    ~ChangeFeatureSetEvent() override = default;
    GlorpBuilder* m_builder;
    GlpBldrPgCollection* m_collection;  // the builder holds it
    int m_rows;
    int m_cols;
};

// A colour button: tints the current feature of the current piece; eyes
// are never tinted.
class ChangeColorEvent final : public GWEventHandler {
public:
    ChangeColorEvent(GlorpBuilder* builder, Color color) : m_builder(builder), m_color(color) {}
    void OnClick(Application* application, MouseButton button) override;

private:
    ~ChangeColorEvent() override = default;
    GlorpBuilder* m_builder;
    Color m_color;
};

// A button that repeats a step while held: pressing it registers an agent,
// releasing it or leaving it ends the hold, and the agent then removes
// itself at its next update.
class HeldStepEvent : public GWEventHandler {
public:
    void OnMouseOut(Application* application) override;
    void OnMousePressed(Application* application, MouseButton button) override;
    void OnMouseReleased(Application* application, MouseButton button) override;
    bool IsPressed() const { return m_pressed; }
    void EndHold() { m_pressed = false; }
    // One step on the current feature of the current piece.
    virtual void Step(Application* application) = 0;

protected:
    explicit HeldStepEvent(GlorpBuilder* builder) : m_builder(builder) {}
    ~HeldStepEvent() override = default;
    GlorpBuilder* m_builder;

private:
    bool m_pressed = false;
};

// Directions: 0 right (x + 1), 1 left, 2 up (y - 1), 3 down; others move nothing.
class MoveGlorpPartEvent final : public HeldStepEvent {
public:
    MoveGlorpPartEvent(GlorpBuilder* builder, int direction) : HeldStepEvent(builder), m_direction(direction) {}
    int GetDirection() const { return m_direction; }
    void Step(Application* application) override;

private:
    ~MoveGlorpPartEvent() override = default;
    int m_direction;
};

inline constexpr int BUILDER_MAX_PART_SIZE = 192;  // grow stops here
inline constexpr int BUILDER_MIN_PART_SIZE = 32;   // shrink steps only from here up

// Size directions: 0 grow, 1 shrink; others change nothing.
class ResizeGlorpPartEvent final : public HeldStepEvent {
public:
    ResizeGlorpPartEvent(GlorpBuilder* builder, int sizeDirection)
        : HeldStepEvent(builder), m_sizeDirection(sizeDirection)
    {
    }
    int GetSizeDirection() const { return m_sizeDirection; }
    void Step(Application* application) override;

private:
    ~ResizeGlorpPartEvent() override = default;
    int m_sizeDirection;
};

// Repeats its event's step on every update while the event is held. It
// holds its event, so the step never reaches a handler that is gone.
class HeldStepAgent final : public UpdateHandler {
public:
    explicit HeldStepAgent(HeldStepEvent* event) : m_event(event) {}
    void OnUpdate(Application* application, unsigned int elapsed) override;

private:
    ~HeldStepAgent() override = default;
    RefPtr<HeldStepEvent> m_event;
};

// A piece selector button: that piece becomes the one edited.
class ChooseCustomGlorpEvent final : public GWEventHandler {
public:
    ChooseCustomGlorpEvent(GlorpBuilder* builder, CustomGlorp* piece) : m_builder(builder), m_piece(piece) {}
    void OnMouseReleased(Application* application, MouseButton button) override;

private:
    ~ChooseCustomGlorpEvent() override = default;
    GlorpBuilder* m_builder;
    CustomGlorp* m_piece;  // the set holds it
};

// The "Save" button: the save panel.
class SaveCustomGlorpEvent final : public GWEventHandler {
public:
    SaveCustomGlorpEvent(GlorpBuilder* builder, CustomGlorpSetFileHandler* handler);
    void OnClick(Application* application, MouseButton button) override;

private:
    ~SaveCustomGlorpEvent() override;
    GlorpBuilder* m_builder;
    RefPtr<CustomGlorpSetFileHandler> m_handler;
};

// The "Start" / "Over" button: the current piece becomes the basic piece.
class StartCustomGlorpOverEvent final : public GWEventHandler {
public:
    explicit StartCustomGlorpOverEvent(GlorpBuilder* builder) : m_builder(builder) {}
    void OnClick(Application* application, MouseButton button) override;

private:
    ~StartCustomGlorpOverEvent() override = default;
    GlorpBuilder* m_builder;
};

// A page-turn button of the current feature tab.
class NextCustomGlorpPgEvent final : public GWEventHandler {
public:
    enum PageTurn { PREVIOUS = 0, NEXT = 1 };
    NextCustomGlorpPgEvent(GlorpBuilder* builder, PageTurn turn) : m_builder(builder), m_turn(turn) {}
    void OnClick(Application* application, MouseButton button) override;

private:
    ~NextCustomGlorpPgEvent() override = default;
    GlorpBuilder* m_builder;
    PageTurn m_turn;
};

// The "Preferences" button, on release: back to the main menu, which opens
// the preferences window on its "Game" tab; unsaved changes are asked about
// first.
class ReturnToPrefEvent final : public GWEventHandler {
public:
    explicit ReturnToPrefEvent(GlorpBuilder* builder) : m_builder(builder) {}
    void OnMouseReleased(Application* application, MouseButton button) override;

private:
    ~ReturnToPrefEvent() override = default;
    GlorpBuilder* m_builder;
};
