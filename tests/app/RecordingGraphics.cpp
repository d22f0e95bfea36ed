#include "app/RecordingGraphics.h"

#include <sstream>

#include "util/Color.h"

namespace {

std::string Number(float value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

void RecordingGraphics::Reshape(int windowWidth, int windowHeight)
{
    calls.push_back("Reshape " + std::to_string(windowWidth) + " " + std::to_string(windowHeight));
}

void RecordingGraphics::Log(const char* name, const Vec3& v)
{
    calls.push_back(std::string(name) + " " + Number(v.x) + " " + Number(v.y) + " " + Number(v.z));
}

void RecordingGraphics::DrawString(SString text, Font*, const Color&, const Vec3& anchor)
{
    calls.push_back(std::string("DrawString ") + text.GetText() + " at " + Number(-anchor.x) + " " +
                    Number(-anchor.y));
}

void RecordingGraphics::DrawStringCentered(SString text, Font*, const Color&, const Vec3& anchor)
{
    calls.push_back(std::string("DrawStringCentered ") + text.GetText() + " at " + Number(-anchor.x) + " " +
                    Number(-anchor.y));
}

void RecordingGraphics::DrawPartialImage(Image*, const Vec3&, const Rect& source, FlipType, const Color&)
{
    calls.push_back("DrawPartialImage " + Number(source.left) + " " + Number(source.top) + " " +
                    Number(source.right) + " " + Number(source.bottom));
}

void RecordingGraphics::DrawRect(const Color& color, const Vec3& anchor, const Size& size)
{
    calls.push_back("DrawRect " + Number(-anchor.x) + " " + Number(-anchor.y) + " " + Number(size.width) + " " +
                    Number(size.height) + " " + Number(color.r) + " " + Number(color.g) + " " + Number(color.b) +
                    " " + Number(color.a));
}

std::vector<std::string> RecordingGraphics::CallsStartingWith(const std::string& prefix) const
{
    std::vector<std::string> found;
    for (const std::string& call : calls) {
        if (call.compare(0, prefix.size(), prefix) == 0) {
            found.push_back(call);
        }
    }
    return found;
}
