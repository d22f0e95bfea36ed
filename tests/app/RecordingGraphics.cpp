/*
 * Stands in for a real renderer by turning each draw into a DrawRecord and a line in the call log.
 * Transform calls multiply into one current matrix, which the stack saves and restores, and clip
 * calls set a current clip. A draw builds its record with ImageRecord or TextRecord and passes it
 * to Keep, which adds the transform and clip in force at that moment, so tests must set these
 * before drawing. The query methods then search the kept records or the log.
 */
#include "app/RecordingGraphics.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/FakeFont.h"
#include "app/FakeImage.h"
#include "graphics/Font.h"
#include "graphics/Image.h"
#include "graphics/Sprite.h"

namespace {

// Runs of spaces and line breaks as one space, none at the ends.
std::string SingleSpaced(const std::string& text)
{
    // A space is added only after a character that is not a space, so leading ones vanish and a
    // run leaves one. At most one is then left at the end, which is removed last: " a \n b "
    // becomes "a b".
    std::string spaced;
    for (char c : text) {
        bool space = c == ' ' || c == '\n';
        if (!space) {
            spaced += c;
        } else if (!spaced.empty() && spaced.back() != ' ') {
            spaced += ' ';
        }
    }
    if (!spaced.empty() && spaced.back() == ' ') {
        spaced.pop_back();
    }
    return spaced;
}

// Stream formatting drops trailing zeros, so 1.0 is logged as "1" and -0.5 as "-0.5". Tests
// compare these lines as text, so a change of format here changes what they must expect.
std::string Number(float value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// Elements 12 to 14 are the fourth column of a matrix stored column by column. Only these are
// written, so the result depends on a default Mat4 being the identity, as it does in the two
// helpers below.
Mat4 TranslationOf(const Vec3& v)
{
    Mat4 m;
    m.m[12] = v.x;
    m.m[13] = v.y;
    m.m[14] = v.z;
    return m;
}

Mat4 ScalingOf(const Vec3& v)
{
    Mat4 m;
    m.m[0] = v.x;
    m.m[5] = v.y;
    m.m[10] = v.z;
    return m;
}

// About z; a positive angle turns x towards +y, as the renderer does.
Mat4 RotationOf(float radians)
{
    // The first column is where the x axis lands: at a quarter turn c is 0 and s is 1, so (1, 0)
    // goes to (0, 1).
    Mat4 m;
    float c = std::cos(radians);
    float s = std::sin(radians);
    m.m[0] = c;
    m.m[1] = s;
    m.m[4] = -s;
    m.m[5] = c;
    return m;
}

// A null image gets a default Size, so a draw without an image can still be recorded.
Size SizeOf(const Image* image)
{
    return image != nullptr ? Size(static_cast<float>(image->GetWidth()), static_cast<float>(image->GetHeight()))
                            : Size();
}

}  // namespace

std::string DrawRecord::ImageName() const
{
    return FakeImage::NameOf(image);
}

std::string DrawRecord::FontName() const
{
    return FakeFont::NameOf(font);
}

// The clip is dropped too, but the public settings, such as the offset, scale and fonts, stay as
// the test set them. Pointers from FindText are invalid after this.
void RecordingGraphics::Clear()
{
    calls.clear();
    draws.clear();
    m_transform = Mat4::Identity;
    m_stack.clear();
    m_clipped = false;
}

// The result points into `draws`, so a further draw or Clear can leave it dangling. The kind is
// checked because records of images and rectangles have a text field as well.
const DrawRecord* RecordingGraphics::FindText(const SString& text) const
{
    for (const DrawRecord& draw : draws) {
        if ((draw.kind == DrawRecord::STRING || draw.kind == DrawRecord::STRING_CENTERED) &&
            draw.text.CompareTo(text) == 0) {
            return &draw;
        }
    }
    return nullptr;
}

bool RecordingGraphics::ShowsText(const SString& text) const
{
    if (FindText(text) != nullptr) {
        return true;
    }
    // Both sides are compared in single-spaced form, so a line break in the wanted text matches
    // the point where the drawn text was wrapped. If the wanted text is only spaces, this is
    // empty, the inner loop never runs and only the exact match above can succeed.
    std::string wanted = SingleSpaced(text.GetText());
    std::vector<std::string> drawn;
    for (const DrawRecord& draw : draws) {
        if (draw.kind == DrawRecord::STRING || draw.kind == DrawRecord::STRING_CENTERED) {
            drawn.push_back(draw.text.GetText());
        }
    }
    for (size_t first = 0; first < drawn.size(); ++first) {
        std::string joined;
        // Whole lines are added from each starting line until the text matches or is long enough.
        // "Save the game?" drawn as "Save the" and "game?" matches at the second line. Joining
        // never shortens the text, so the search can stop once the wanted length is reached. Other
        // kinds of draw between the lines don't matter.
        for (size_t last = first; last < drawn.size() && joined.size() < wanted.size(); ++last) {
            joined = SingleSpaced(joined + " " + drawn[last]);
            if (joined == wanted) {
                return true;
            }
        }
    }
    return false;
}

// Returns copies, which outlive a Clear. A null image finds the text, rectangle and vector draws,
// as these have no image.
std::vector<DrawRecord> RecordingGraphics::DrawsOf(const Image* image) const
{
    std::vector<DrawRecord> found;
    std::copy_if(draws.begin(), draws.end(), std::back_inserter(found),
                 [image](const DrawRecord& draw) { return draw.image == image; });
    return found;
}

std::vector<Rect> RecordingGraphics::SpansEndedBy(const Image* end) const
{
    std::vector<DrawRecord> ends = DrawsOf(end);
    std::vector<Rect> spans;
    // Draws 0 and 1 make the first span, 2 and 3 the second. This relies on each control drawing
    // both its ends before the next one starts; an odd draw at the end is ignored.
    for (size_t i = 0; i + 1 < ends.size(); i += 2) {
        spans.emplace_back(ends[i].screen.left, ends[i].screen.top, ends[i + 1].screen.right,
                           ends[i + 1].screen.bottom);
    }
    return spans;
}

std::vector<std::string> RecordingGraphics::ImageNames() const
{
    std::vector<std::string> names;
    for (const DrawRecord& draw : draws) {
        if (draw.image != nullptr) {
            names.push_back(draw.ImageName());
        }
    }
    return names;
}

std::vector<std::string> RecordingGraphics::CallsStartingWith(const std::string& prefix) const
{
    std::vector<std::string> found;
    for (const std::string& call : calls) {
        // This is a plain prefix, so "DrawString" also finds the "DrawStringCentered" lines;
        // "DrawString " with the space does not.
        if (call.compare(0, prefix.size(), prefix) == 0) {
            found.push_back(call);
        }
    }
    return found;
}

void RecordingGraphics::Reshape(int windowWidth, int windowHeight)
{
    calls.push_back("Reshape " + std::to_string(windowWidth) + " " + std::to_string(windowHeight));
}

void RecordingGraphics::Log(const char* name, const Vec3& v)
{
    calls.push_back(std::string(name) + " " + Number(v.x) + " " + Number(v.y) + " " + Number(v.z));
}

void RecordingGraphics::PushTransform()
{
    calls.push_back("PushTransform");
    m_stack.push_back(m_transform);
}

void RecordingGraphics::PopTransform()
{
    calls.push_back("PopTransform");
    // An unbalanced pop is the code under test's fault: the transform stays,
    // and GetPushDepth shows the imbalance no more.
    if (!m_stack.empty()) {
        m_transform = m_stack.back();
        m_stack.pop_back();
    }
}

void RecordingGraphics::Translate(const Vec3& v)
{
    Log("Translate", v);
    // The new step is multiplied on the right, so it acts in the frame set up so far. After a
    // translation by 10 and a scale by 2, x = 3 lands at 10 + 2 * 3 = 16. Rotate and Scale follow
    // the same order.
    m_transform = m_transform * TranslationOf(v);
}

void RecordingGraphics::Rotate(float radians)
{
    // Unlike Number, std::to_string writes six decimals: 0.5 is logged as "Rotate 0.500000".
    calls.push_back("Rotate " + std::to_string(radians));
    m_transform = m_transform * RotationOf(radians);
}

void RecordingGraphics::Scale(const Vec3& v)
{
    Log("Scale", v);
    m_transform = m_transform * ScalingOf(v);
}

void RecordingGraphics::TransformIdentity()
{
    calls.push_back("TransformIdentity");
    // The stack is left alone, so a later PopTransform still brings back the saved transform.
    m_transform = Mat4::Identity;
}

void RecordingGraphics::Keep(DrawRecord record)
{
    record.transform = m_transform;
    // The anchor is the point of the drawn box that sits on the frame's origin. With anchor (-15,
    // -5) and size 70 by 13 the box runs from (15, 5) to (85, 18).
    record.local = Rect(-record.anchor.x, -record.anchor.y, record.size.width - record.anchor.x,
                        record.size.height - record.anchor.y);
    Vec3 a = m_transform * Vec3(record.local.left, record.local.top, -record.anchor.z);
    Vec3 b = m_transform * Vec3(record.local.right, record.local.bottom, -record.anchor.z);
    // A negative scale swaps the corners, so they are sorted: x from 15 to 85 mirrored becomes -85
    // to -15, and left stays below right.
    record.screen = Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    record.depth = (m_transform * record.anchor).z;
    record.clipped = m_clipped;
    // This holds the last clip even after ClearClip, so it means something only when `clipped` is
    // true.
    record.clip = m_clip;
    draws.push_back(record);
}

DrawRecord RecordingGraphics::ImageRecord(DrawRecord::Kind kind, Image* image, const Vec3& anchor,
                                          const Size& size, const Rect& source, FlipType flip, const Color& color)
{
    DrawRecord record;
    record.kind = kind;
    record.image = image;
    record.anchor = anchor;
    record.size = size;
    record.source = source;
    record.flip = flip;
    record.color = color;
    return record;
}

DrawRecord RecordingGraphics::TextRecord(DrawRecord::Kind kind, SString text, Font* font, const Color& color,
                                         const Vec3& anchor)
{
    DrawRecord record;
    record.kind = kind;
    record.text = text;
    record.font = font;
    record.color = color;
    record.anchor = anchor;
    // Without a font the text is still recorded, with a default size.
    if (font != nullptr) {
        record.size = Size(static_cast<float>(font->GetStringWidth(text)),
                           static_cast<float>(font->GetStringHeight(text)));
    }
    return record;
}

void RecordingGraphics::DrawImage(Image* image, const Vec3& anchor, FlipType flip, const Color& color)
{
    calls.push_back("DrawImage");
    Keep(ImageRecord(DrawRecord::IMAGE, image, anchor, SizeOf(image), Rect(0, 0, 1, 1), flip, color));
}

void RecordingGraphics::DrawImage(Image* image, const Vec3& anchor, const Size& size, FlipType flip,
                                  const Color& color)
{
    calls.push_back("DrawImage");
    Keep(ImageRecord(DrawRecord::IMAGE, image, anchor, size, Rect(0, 0, 1, 1), flip, color));
}

void RecordingGraphics::DrawImageTiled(Image* image, const Vec3& anchor, const Size& size, FlipType flip)
{
    calls.push_back("DrawImageTiled");
    Keep(ImageRecord(DrawRecord::IMAGE_TILED, image, anchor, size, Rect(0, 0, 1, 1), flip, Color::White));
}

void RecordingGraphics::DrawPartialImageTiled(Image* image, const Vec3& anchor, const Size& size,
                                              const Rect& source, FlipType flip, const Color& color)
{
    calls.push_back("DrawPartialImageTiled");
    Keep(ImageRecord(DrawRecord::PARTIAL_IMAGE_TILED, image, anchor, size, source, flip, color));
}

void RecordingGraphics::DrawPartialImage(Image* image, const Vec3& anchor, const Rect& source, FlipType flip,
                                         const Color& color)
{
    calls.push_back("DrawPartialImage " + Number(source.left) + " " + Number(source.top) + " " +
                    Number(source.right) + " " + Number(source.bottom));
    Size whole = SizeOf(image);
    // The source is in fractions of the image: from 0.25 to 0.75 across an image 64 wide, the part
    // is 32 wide.
    Size part(whole.width * (source.right - source.left), whole.height * (source.bottom - source.top));
    Keep(ImageRecord(DrawRecord::PARTIAL_IMAGE, image, anchor, part, source, flip, color));
}

void RecordingGraphics::DrawPartialImage(Image* image, const Vec3& anchor, const Size& size,
                                         const Rect& source, FlipType flip, const Color& color)
{
    // The source is not logged in this overload, though the record has it.
    calls.push_back("DrawPartialImage");
    Keep(ImageRecord(DrawRecord::PARTIAL_IMAGE, image, anchor, size, source, flip, color));
}

void RecordingGraphics::DrawSprite(Sprite* sprite, int frame, const Vec3& anchor, FlipType flip,
                                   const Color& color)
{
    // Passing on to the other overload keeps it to one log line and one record for each call. The
    // sprite must not be null, as its frame size is read here.
    DrawSprite(sprite, frame, anchor, sprite->GetFrameSize(), flip, color);
}

void RecordingGraphics::DrawSprite(Sprite* sprite, int frame, const Vec3& anchor, const Size& size, FlipType flip,
                                   const Color& color)
{
    calls.push_back("DrawSprite");
    DrawRecord record = ImageRecord(DrawRecord::SPRITE, sprite->GetImage(), anchor, size,
                                    sprite->GetFrameRect(frame), flip, color);
    record.sprite = sprite;
    record.frame = frame;
    Keep(record);
}

void RecordingGraphics::DrawString(SString text, Font* font, const Color& color, const Vec3& anchor)
{
    calls.push_back(std::string("DrawString ") + text.GetText() + " at " + Number(-anchor.x) + " " +
                    Number(-anchor.y));
    Keep(TextRecord(DrawRecord::STRING, text, font, color, anchor));
}

void RecordingGraphics::DrawStringCentered(SString text, Font* font, const Color& color, const Vec3& anchor)
{
    calls.push_back(std::string("DrawStringCentered ") + text.GetText() + " at " + Number(-anchor.x) + " " +
                    Number(-anchor.y));
    // The rectangle is worked out from the anchor just as for DrawString; no shift for centring is
    // applied.
    Keep(TextRecord(DrawRecord::STRING_CENTERED, text, font, color, anchor));
}

void RecordingGraphics::DrawRect(const Color& color, const Vec3& anchor, const Size& size)
{
    calls.push_back("DrawRect " + Number(-anchor.x) + " " + Number(-anchor.y) + " " + Number(size.width) + " " +
                    Number(size.height) + " " + Number(color.r) + " " + Number(color.g) + " " + Number(color.b) +
                    " " + Number(color.a));
    Keep(ImageRecord(DrawRecord::RECT, nullptr, anchor, size, Rect(0, 0, 1, 1), FLIP_NONE, color));
}

void RecordingGraphics::DrawVector(const Vec3& vector, const Vec3& anchor, const Color& color, float width)
{
    calls.push_back("DrawVector");
    // The rectangle lies along x whatever the direction: vector (3, 4, 0) with width 2 gives a
    // size of 5 by 2. The direction is kept only in `vector`.
    DrawRecord record = ImageRecord(DrawRecord::VECTOR, nullptr, anchor, Size(vector.Mag(), width),
                                    Rect(0, 0, 1, 1), FLIP_NONE, color);
    record.vector = vector;
    record.width = width;
    Keep(record);
}

void RecordingGraphics::SetClip(const Rect& clip)
{
    calls.push_back("SetClip");
    m_clipped = true;
    m_clip = clip;
}

void RecordingGraphics::SetClipTransformed(const Rect& clip)
{
    calls.push_back("SetClipTransformed");
    m_clipped = true;
    // The rectangle is stored as given, without the transform, so only the log tells this call
    // from SetClip.
    m_clip = clip;
}

void RecordingGraphics::ClearClip()
{
    calls.push_back("ClearClip");
    m_clipped = false;
}

Font* RecordingGraphics::CreateFont(SString fileName, int size)
{
    if (fontMade) {
        // The caller receives a reference of its own. Without this, releasing the font would use
        // up the one that `fontMade` holds.
        fontMade->Retain();
        return fontMade.Get();
    }
    if (makeFont) {
        return makeFont(fileName, size);
    }
    // The name joins file and size, so fonts made from one file in two sizes can be told apart.
    return new FakeFont(std::string(fileName.GetText()) + " " + std::to_string(size));
}
