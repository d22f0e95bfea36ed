/*
 * Builds two matching rows of controls, music and effects, from one table, then the music title
 * with its buttons. Small event handlers carry the later changes: presses and slider moves write
 * the store's working settings at once, while the title buttons drive the sound player directly.
 * The handlers keep plain pointers to the page's controls, so they are valid only while the page
 * lives. Initialize must run before the title can be read or changed.
 */
#include "prefs/SoundPref.h"

#include "app/Application.h"
#include "asset/Theme.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "gw/GWButton.h"
#include "gw/GWImageFrame.h"
#include "gw/GWLabel.h"
#include "gw/GWPanel.h"
#include "gw/GWRadioBox.h"
#include "gw/GWSlider.h"
#include "gw/GWSliderArrow.h"
#include "gw/GWTab.h"
#include "gw/ImageFrame.h"
#include "gw/ImageMeasure.h"
#include "gw/RadioBoxGroup.h"
#include "prefs/PreferenceWindow.h"
#include "records/Preference.h"
#include "sound/SoundPlayer.h"

namespace {

// Indexed by the same row number as the page's control arrays and the handlers' m_row, so the
// order here decides which setting a control writes.
const struct {
    const char* title;
    int onSetting;
    int volumeSetting;
} SOUND_ROWS[SoundPref::ROWS] = {
    {"Music", PREF_MUSIC_ON, PREF_MUSIC_VOLUME},
    {"Sound Effects", PREF_EFFECTS_ON, PREF_EFFECT_VOLUME},
};

// The number is turned into a string first and the sign joined to it: 53 becomes "53%".
SString PercentText(int percent) { return SString(SString(percent), "%"); }

// Truncated, but a slider set to v / 100 reads back as v: in floats 0.53
// times 100 is just under 53, and showing the page announces every slider,
// which would otherwise lower such a volume by one at each showing.
int PercentOf(float fraction) { return static_cast<int>(fraction * 100.0f + 0.001f); }

RefPtr<GWLabel> MakeLabel(Font* font, const Color& color, SString text, const Vec3& position)
{
    RefPtr<GWLabel> label;
    label.Own(new GWLabel(font, color, text));
    label->SetPosition(position);
    return label;
}

RefPtr<GWButton> MakeButton(Theme* theme, Font* font, const char* caption, const Vec3& position)
{
    RefPtr<GWButton> button;
    button.Own(new GWButton(theme, font));
    button->SetText(caption);
    button->SetPosition(position);
    return button;
}

}  // namespace

SoundPref::SoundPref() = default;

SoundPref::~SoundPref() = default;

void SoundPref::Initialize(Application* application, GWPanel* panel, GWTab* tab)
{
    Graphics* graphics = application->GetGraphics();
    Theme* theme = application->GetTheme();
    Preference* store = application->GetPreference();
    m_titleFont.Own(graphics->CreateFont(PREFERENCE_FONT, 20));
    m_textFont.Own(graphics->CreateFont(PREFERENCE_FONT, 13));
    Image* radioImage = theme->GetThemeImage(RADIO_CHECKED_IMAGE);
    // Both boxes take the size of the checked image, so On and Off cover equal areas.
    Size radioSize(WidthOf(radioImage), HeightOf(radioImage));

    for (int row = 0; row < ROWS; ++row) {
        // The slider rows lie at y = 200 and 400, with titles 50 above them at 150 and 350; the
        // music title at 280 fits between.
        float y = 200.0f + 200.0f * static_cast<float>(row);
        int volume = store->GetPreferenceVar(SOUND_ROWS[row].volumeSetting);
        RefPtr<GWSlider>& slider = m_sliders[row];
        slider.Own(new GWSlider(application, Vec3(300, y, 0), Size(200, 13)));
        // A stored 53 becomes 0.53. The slider's handler is attached only further down, so setting
        // the start value cannot write back to the store.
        slider->SetPercentage(static_cast<float>(volume) / 100.0f);

        // Each row has a group of its own; with a shared one, choosing On for the effects would
        // compete with the music's choice.
        m_groups[row] = MakeRef<RadioBoxGroup>();
        m_onBoxes[row].Own(new GWRadioBox(m_groups[row].Get()));
        m_offBoxes[row].Own(new GWRadioBox(m_groups[row].Get()));
        m_onBoxes[row]->SetPosition(Vec3(150, y - 5, 0));
        m_offBoxes[row]->SetPosition(Vec3(200, y - 5, 0));
        for (GWRadioBox* box : {m_onBoxes[row].Get(), m_offBoxes[row].Get()}) {
            box->SetSize(radioSize);
            // The comparison tells the handler which box it serves: true for On, false for Off.
            box->AddEventHandler(MakeRef<SoundTabCheckBoxEvent>(application, row, box == m_onBoxes[row].Get()).Get());
            m_groups[row]->AddRadioBox(box);
        }
        // Any value but zero counts as on, though a press stores only 1 or 0.
        bool on = store->GetPreferenceVar(SOUND_ROWS[row].onSetting) != 0;
        m_groups[row]->EnableRadioBox(on ? m_onBoxes[row].Get() : m_offBoxes[row].Get());

        RefPtr<GWLabel> onLabel = MakeLabel(m_textFont.Get(), Color::White, "On", Vec3(150, y - 35, 0));
        RefPtr<GWLabel> offLabel = MakeLabel(m_textFont.Get(), Color::White, "Off", Vec3(200, y - 35, 0));
        // Placed at the origin for now, because centring needs the width of the finished label.
        RefPtr<GWLabel> title = MakeLabel(m_titleFont.Get(), Color::Yellow, SOUND_ROWS[row].title, Vec3::Origin);
        // Half the display less half the title, in whole pixels: a display 640 wide and a title
        // 101 wide give 320 - 50 = 270.
        int titleX = graphics->GetDisplayWidth() / 2 - static_cast<int>(title->GetSize().width) / 2;
        title->SetPosition(Vec3(static_cast<float>(titleX), 150.0f + 200.0f * static_cast<float>(row), 0));
        m_percentLabels[row] = MakeLabel(m_titleFont.Get(), Color::White, PercentText(volume), Vec3(550, y, 0));
        // Attached after the percentage label is made, since the handler keeps a plain pointer to
        // it and writes to it at each change.
        slider->AddEventHandler(
            MakeRef<SoundTabSliderEventHandler>(application, row, slider.Get(), m_percentLabels[row].Get()).Get());

        tab->Add(slider.Get());
        tab->Add(slider->GetArrowLeft());
        tab->Add(slider->GetArrowRight());
        tab->Add(onLabel.Get());
        tab->Add(offLabel.Get());
        tab->Add(m_onBoxes[row].Get());
        tab->Add(m_offBoxes[row].Get());
        tab->Add(title.Get());
        tab->Add(m_percentLabels[row].Get());
    }

    ImageFrame frame;
    frame.SetImages(theme->GetThemeImage(49), theme->GetThemeImage(50), theme->GetThemeImage(51),
                    theme->GetThemeImage(52));
    RefPtr<GWImageFrame> titleFrame;
    titleFrame.Own(new GWImageFrame(frame, Rect(150, 280, 475, 300)));
    RefPtr<GWButton> test = MakeButton(theme, m_textFont.Get(), "Test Music", Vec3(500, 270, 0));
    RefPtr<GWButton> stop = MakeButton(theme, m_textFont.Get(), "Stop", Vec3(630, 270, 0));
    // Has to exist before the Test Music handler below, which takes a pointer to this label and
    // not a copy of its text.
    m_musicLabel = MakeLabel(m_titleFont.Get(), Color::White, store->GetSelectedBGMTitle(), Vec3(150, 280, 0));

    test->AddEventHandler(MakeRef<TestMusicEvent>(m_musicLabel.Get()).Get());
    stop->AddEventHandler(MakeRef<StopMusicEvent>().Get());
    m_musicLabel->AddEventHandler(MakeRef<ChooseMusicEvent>(this).Get());
    // Attached to the tab itself, so it hears of page changes and not of clicks on single
    // controls.
    tab->AddEventHandler(MakeRef<ChangeTabAndStopMusicEvent>(tab, application).Get());

    tab->Add(test.Get());
    tab->Add(stop.Get());
    tab->Add(titleFrame.Get());
    tab->Add(m_musicLabel.Get());
    panel->AddControl(tab);
}

// The label's text is the page's only record of the title, so what is shown and what is returned
// cannot differ.
SString SoundPref::GetMusicName() const { return m_musicLabel->GetText(); }

void SoundPref::ChangeMusicName(SString name) { m_musicLabel->SetText(name); }

void SoundTabCheckBoxEvent::OnMousePressed(Application*, MouseButton)
{
    // Only the working setting changes; pressing the box that is already chosen just writes the
    // same value again.
    m_application->GetPreference()->ChangePreferenceVar(SOUND_ROWS[m_row].onSetting, m_on ? 1 : 0);
}

void SoundTabSliderEventHandler::OnChanged()
{
    // One whole number feeds both the label and the store, so they agree: a slider at 0.53 shows
    // "53%" and stores 53.
    int percent = PercentOf(m_slider->GetPercentage());
    m_percent->SetText(PercentText(percent));
    m_application->GetPreference()->ChangePreferenceVar(SOUND_ROWS[m_row].volumeSetting, percent);
}

void TestMusicEvent::OnMousePressed(Application* application, MouseButton)
{
    // The store finds the track of a title, and a random one for "Random".
    application->GetSoundPlayer()->PlayStream(Preference::GetSelectedBGMPath(m_title->GetText()), false);
}

void StopMusicEvent::OnMousePressed(Application* application, MouseButton)
{
    // Takes no track, so it needs no record of what Test Music started.
    application->GetSoundPlayer()->StopStream();
}

void ChooseMusicEvent::OnMousePressed(Application* application, MouseButton)
{
    Preference* store = application->GetPreference();
    // The store moves on first and the label is then filled from it; in the other order the page
    // would lag one title behind.
    store->IncrementBGMTitle();
    m_page->ChangeMusicName(store->GetSelectedBGMTitle());
    application->Repaint();
}

void ChangeTabAndStopMusicEvent::OnChanged()
{
    // The event comes for showing as well as hiding, so the tab's state is tested; when the page
    // is shown, the stream is left alone.
    if (!m_tab->IsEnabled()) {
        m_application->GetSoundPlayer()->StopStream();
    }
}
