#pragma once

// The drawn part of the piece-builder screen behind its controls: the
// background, header, panel and frames, and the large preview of the piece
// being edited.

#include "app/DrawHandler.h"

class Application;
class GlorpBuilder;
class Image;

class GlorpBuilderView final : public DrawHandler {
public:
    // The builder owns the view and outlives it.
    GlorpBuilderView(Application* application, GlorpBuilder* builder);

    // False: what lies beneath is drawn too.
    bool OnDraw(Application* application, Graphics* graphics) override;

private:
    ~GlorpBuilderView() override = default;
    void DrawPreview(Graphics* graphics);

    GlorpBuilder* m_builder;
    // Only its size is used: it centres the preview.
    Image* m_referenceImage;
};
