#pragma once

// Builds the preferences window's "Sound" page: for the music and for the
// effects an On/Off choice and a volume slider with its percentage, which
// write the store's working settings, and the music title, which a click
// moves on to the next title at once, with "Test Music" and "Stop" to hear
// the title shown. Leaving the page stops the music it played.

#include "gw/GWEventHandler.h"
#include "util/RefCounter.h"
#include "util/RefPtr.h"
#include "util/SString.h"

class Application;
class Font;
class GWLabel;
class GWPanel;
class GWRadioBox;
class GWSlider;
class GWTab;
class RadioBoxGroup;

class SoundPref final : public RefCounter {
public:
    SoundPref();

    // Puts the page's controls on `tab`, hidden, set from the stored
    // settings, then adds the tab's header to `panel`.
    void Initialize(Application* application, GWPanel* panel, GWTab* tab);

    // The title the page shows, which OK stores.
    SString GetMusicName() const;
    void ChangeMusicName(SString name);

    // Row 0 is the music, row 1 the effects.
    static const int ROWS = 2;
    GWSlider* GetSlider(int row) const { return m_sliders[row].Get(); }
    GWRadioBox* GetOnBox(int row) const { return m_onBoxes[row].Get(); }
    GWRadioBox* GetOffBox(int row) const { return m_offBoxes[row].Get(); }
    GWLabel* GetPercentLabel(int row) const { return m_percentLabels[row].Get(); }
    GWLabel* GetMusicLabel() const { return m_musicLabel.Get(); }

private:
    ~SoundPref() override;

    RefPtr<RadioBoxGroup> m_groups[ROWS];
    RefPtr<GWSlider> m_sliders[ROWS];
    RefPtr<GWRadioBox> m_onBoxes[ROWS];
    RefPtr<GWRadioBox> m_offBoxes[ROWS];
    RefPtr<GWLabel> m_percentLabels[ROWS];
    RefPtr<Font> m_titleFont;
    RefPtr<Font> m_textFont;
    RefPtr<GWLabel> m_musicLabel;
};

// An On or Off press: the row's working On/Off setting.
class SoundTabCheckBoxEvent final : public GWEventHandler {
public:
    SoundTabCheckBoxEvent(Application* application, int row, bool on) : m_application(application), m_row(row), m_on(on)
    {
    }

    void OnMousePressed(Application* application, MouseButton button) override;

private:
    ~SoundTabCheckBoxEvent() override = default;

    Application* m_application;  // outlives every window
    int m_row;
    bool m_on;
};

// A slider move: the percentage label and the row's working volume; the
// player hears of it at OK.
class SoundTabSliderEventHandler final : public GWEventHandler {
public:
    SoundTabSliderEventHandler(Application* application, int row, GWSlider* slider, GWLabel* percent)
        : m_application(application), m_row(row), m_slider(slider), m_percent(percent)
    {
    }

    void OnChanged() override;

private:
    ~SoundTabSliderEventHandler() override = default;

    Application* m_application;  // outlives every window
    int m_row;
    GWSlider* m_slider;  // holds this handler
    GWLabel* m_percent;  // on the same page, freed with it
};

// Plays the title shown once, in place of any music (a random track for "Random").
class TestMusicEvent final : public GWEventHandler {
public:
    explicit TestMusicEvent(GWLabel* title) : m_title(title) {}

    void OnMousePressed(Application* application, MouseButton button) override;

private:
    ~TestMusicEvent() override = default;

    GWLabel* m_title;  // on the same page, freed with it
};

class StopMusicEvent final : public GWEventHandler {
public:
    StopMusicEvent() = default;

    void OnMousePressed(Application* application, MouseButton button) override;

private:
    ~StopMusicEvent() override = default;
};

// A press on the title: the store's next title, shown at once.
class ChooseMusicEvent final : public GWEventHandler {
public:
    explicit ChooseMusicEvent(SoundPref* page) : m_page(page) {}

    void OnMousePressed(Application* application, MouseButton button) override;

private:
    ~ChooseMusicEvent() override = default;

    SoundPref* m_page;  // the window keeps it as long as the page's controls
};

// The page shown or hidden: hidden, it stops the music.
class ChangeTabAndStopMusicEvent final : public GWEventHandler {
public:
    ChangeTabAndStopMusicEvent(GWTab* tab, Application* application) : m_tab(tab), m_application(application) {}

    void OnChanged() override;

private:
    ~ChangeTabAndStopMusicEvent() override = default;

    GWTab* m_tab;                // holds this handler
    Application* m_application;  // outlives every window
};
