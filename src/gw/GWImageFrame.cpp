/*
 * Draws a frame in two passes from its own copies of the frame and the rectangle.
 */
#include "gw/GWImageFrame.h"

GWImageFrame::GWImageFrame(const ImageFrame& frame, const Rect& rect) : m_frame(frame), m_rect(rect) {}

GWImageFrame::~GWImageFrame() = default;

void GWImageFrame::Draw(Application*, Graphics* graphics)
{
    m_frame.DrawFrameInner(graphics, m_rect);
    m_frame.DrawFrameOuter(graphics, m_rect);
}
