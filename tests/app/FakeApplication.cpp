/*
 * Stands in for the application by keeping state in members that a test drives and reads back.
 * Time moves only on request, with an update walk after each step. A file panel is just a held
 * handler: opening stores it, and CompleteFileDialog releases it and calls it back.
 */
#include "app/FakeApplication.h"

#include "app/AppMenuBar.h"
#include "app/FileSelectHandler.h"
#include "util/Platform.h"
#include "util/Verify.h"

FakeApplication::FakeApplication() = default;

FakeApplication::~FakeApplication()
{
    m_stacks.Clear();
}

void FakeApplication::RunFor(unsigned int milliseconds, unsigned int step)
{
    // A step of 0 would never end the loop.
    VERIFY(step > 0);
    for (unsigned int done = 0; done < milliseconds;) {
        // The last step is cut to fit: 40 in steps of 16 moves 16, 16, 8.
        unsigned int move = milliseconds - done < step ? milliseconds - done : step;
        m_now += move;
        done += move;
        RunUpdates();
    }
}

void FakeApplication::SetTheme(Theme* theme)
{
    VERIFY(theme != nullptr);
    m_theme = theme;
}

void FakeApplication::PaintNow()
{
    // Counted even when there are no graphics to draw into.
    ++m_paintsNow;
    if (m_graphics != nullptr) {
        m_stacks.DispatchRepaint(this, m_graphics);
    }
}

void FakeApplication::SetUpdateRate(int framesPerSecond)
{
    VERIFY(framesPerSecond > 0);
    // Whole milliseconds, rounded down: 60 frames per second gives 16, and rates above 1000 give
    // 0.
    m_minimumFrameTime = 1000u / static_cast<unsigned int>(framesPerSecond);
}

void FakeApplication::ShowFileOpenDialog(SString message, SString types, FileSelectHandler* handler)
{
    OpenFileDialog(message, types, false, handler);
}

void FakeApplication::ShowFileSaveDialog(SString message, SString type, FileSelectHandler* handler)
{
    OpenFileDialog(message, type, true, handler);
}

void FakeApplication::OpenFileDialog(SString message, SString types, bool save, FileSelectHandler* handler)
{
    // One panel at a time: a second request before completion aborts.
    VERIFY(m_fileHandler.Get() == nullptr);
    m_fileHandler = handler;
    m_fileDialogMessage = message;
    m_fileDialogTypes = types;
    m_saveDialog = save;
}

void FakeApplication::CompleteFileDialog(bool ok, SString path)
{
    // Let go of the panel first, so the handler may open the next one.
    RefPtr<FileSelectHandler> handler;
    // The local reference keeps the handler alive through its callback.
    handler.Swap(m_fileHandler);
    if (!handler) {
        return;
    }
    if (ok) {
        handler->OnFileSelected(path);
    } else {
        handler->OnFileSelectCancel();
    }
}

AppMenuBar* FakeApplication::GetMenuBar()
{
    return m_menuBar.Get();
}

void FakeApplication::SetMenuBar(AppMenuBar* bar)
{
    m_menuBar = bar;
}

AppMenuBar* FakeApplication::CreateMenuBar()
{
    // The :: is needed, since the plain name would find this member, which takes no arguments.
    return ::CreateMenuBar(this);
}

void FakeApplication::SetWindowPosition(const Vec3& position)
{
    // The casts drop fractions toward zero, so 10.9 becomes 10 and -10.9 becomes -10; z is
    // discarded.
    m_windowPosition = Vec3(static_cast<float>(static_cast<int>(position.x)),
                            static_cast<float>(static_cast<int>(position.y)), 0);
}
