#pragma once

// The about screen: a blue panel with the header "About Glorp Brixel" and
// the credits scrolling up through a clipped area, endlessly, to music of
// its own. Any key or button release but the wheel's closes it and gives
// back the music that was playing before, paused if it was paused. It takes
// all input while shown.

#include "app/DrawHandler.h"
#include "app/InputNullifier.h"
#include "app/UpdateHandler.h"
#include "graphics/Font.h"
#include "gw/ScreenVeil.h"
#include "util/RefCounter.h"
#include "util/RefPtr.h"
#include "util/SString.h"

class AboutDialog;
class Application;

// Draws, scrolls and closes the about screen; one object on all three
// handler lists.
class AboutDialogHandler : public DrawHandler, public UpdateHandler, public InputNullifier {
public:
    explicit AboutDialogHandler(AboutDialog* dialog);

    // False: the screen below shows around the panel.
    bool OnDraw(Application* application, Graphics* graphics) override;
    bool OnMouseReleased(Application* application, MouseButton button, KeyModifier modifiers) override;
    bool OnKeyReleased(Application* application, KeyCode key, char character, KeyModifier modifiers) override;
    // The credits' offset is `elapsed` modulo the period.
    void OnUpdate(Application* application, unsigned int elapsed) override;

    // The time the list takes from the area's bottom to above its top.
    unsigned GetPeriod() const { return m_period; }
    unsigned GetScrollOffset() const { return m_scrollOffset; }

private:
    ~AboutDialogHandler() override = default;

    AboutDialog* m_dialog;  // owns this handler
    unsigned m_scrollOffset = 0;
    unsigned m_period;
};

class AboutDialog : public RefCounter {
public:
    explicit AboutDialog(Application* application);
    // Hides the screen if it is shown.
    ~AboutDialog() override;

    // Nothing when already shown; the scroll starts from the bottom.
    void Show();
    // Nothing when hidden.
    void Hide();
    bool IsShown() const { return m_shown; }

    // The credit rows scrolled: those before the list's closing pair of
    // empty rows, and the first of them.
    int GetLineCount() const { return m_lineCount; }
    Font* GetHeaderFont() const { return m_headerFont.Get(); }
    Font* GetFont() const { return m_font.Get(); }
    Application* GetApplication() const { return m_application; }
    AboutDialogHandler* GetHandler() const { return m_handler.Get(); }

private:
    Application* m_application;
    bool m_shown = false;
    RefPtr<AboutDialogHandler> m_handler;
    // Beneath the panel, which leaves only a margin of the screen showing.
    RefPtr<ScreenVeil> m_veil = MakeRef<ScreenVeil>();
    RefPtr<Font> m_headerFont;
    RefPtr<Font> m_font;
    int m_lineCount;
    SString m_previousMusic;
    bool m_previousLooping = false;
    bool m_previousPaused = false;
};

// The credit rows, one centred line each; an empty row is a gap.
extern const char* const CREDITS_ROWS[];
