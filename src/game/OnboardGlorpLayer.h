#pragma once

// The pieces lying on the board, of kinds minKind to maxKind, shifted down
// with the board's push. A piece the spider is moving onto is left to the
// spider's layer.

#include "game/BoardViewLayer.h"
#include "util/RefPtr.h"

class GlorpSet;

class OnboardGlorpLayer : public BoardViewLayer {
public:
    OnboardGlorpLayer(GlorpSet* set, signed char minKind, signed char maxKind);

    void SetAlpha(float alpha) { m_alpha = alpha; }
    float GetAlpha() const { return m_alpha; }

    void DrawLayer(Application* application, Graphics* graphics, GlorpBoard* board,
                   const BoardMetrics* metrics) override;

protected:
    ~OnboardGlorpLayer() override;

private:
    RefPtr<GlorpSet> m_set;
    signed char m_minKind;
    signed char m_maxKind;
    float m_alpha = 1.0f;
};
