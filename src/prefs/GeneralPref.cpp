/*
 * Builds a page of controls and the handlers that carry its clicks to the settings store.
 * Initialize makes the controls, gives them the state of the stored settings, attaches their
 * handlers and adds them to the tab. From then on a click writes one setting through
 * ChangePreferenceVar, and no later step gathers values from the controls. The radios of one
 * setting share a group, and the cheese icons follow changes of their radios rather than clicks.
 */
#include "prefs/GeneralPref.h"

#include "app/Application.h"
#include "asset/Theme.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "gw/GWCheckbox.h"
#include "gw/GWLabel.h"
#include "gw/GWRadioBox.h"
#include "gw/GWTab.h"
#include "gw/GWWindow.h"
#include "gw/ImageMeasure.h"
#include "gw/RadioBoxGroup.h"
#include "records/Preference.h"

namespace {

// The values are hundredths of a percent: 25 is .25%, 500 is 5% and 2000 is 20%. The store keeps
// the value itself, so changing one here leaves settings saved with the old number without a
// matching radio.
const struct {
    const char* caption;
    int value;
    bool cheesy;  // above the usual frequency: scores are cheesy
} MAGIC_TABLE[GeneralPref::MAGIC_CHOICES] = {
    {"Never (0%)", 0, false},
    {"Very Rare (.25%)", 25, false},
    {"Rare (1%)", 100, true},
    {"Common (5%)", 500, true},
    {"Ridiculous (20%)", 2000, true},
};

// The submission policy's value is its index.
const char* const SUBMIT_CAPTIONS[GeneralPref::SUBMIT_CHOICES] = {"Always Send", "Ask First ", "Never Send"};

Size ImageSize(Theme* theme, ThemeAssetName name)
{
    Image* image = theme->GetThemeImage(name);
    return Size(WidthOf(image), HeightOf(image));
}

RefPtr<GWLabel> MakeLabel(Font* font, const Color& color, const char* text, const Vec3& position)
{
    RefPtr<GWLabel> label;
    label.Own(new GWLabel(font, color, text));
    label->SetPosition(position);
    return label;
}

}  // namespace

GeneralPref::GeneralPref() = default;

GeneralPref::~GeneralPref() = default;

void GeneralPref::Initialize(Application* application, GWPanel*, GWTab* tab)
{
    Preference* store = application->GetPreference();
    Theme* theme = application->GetTheme();
    m_titleFont.Own(application->GetGraphics()->CreateFont(PREFERENCE_FONT, 20));
    m_textFont.Own(application->GetGraphics()->CreateFont(PREFERENCE_FONT, 14));
    m_magicGroup = MakeRef<RadioBoxGroup>();
    m_submitGroup = MakeRef<RadioBoxGroup>();

    const struct {
        const char* caption;
        int setting;
        float y;
    } boxes[] = {
        {"Warn me When I'm using a Player Profile", PREF_PROFILE_WARNING, 200},
        {"Warn me when my score will be CHEESY", PREF_CHEESY_WARNING, 240},
        {"Show the links to GLORP Gear", PREF_GEAR_LINKS, 280},
        {"Play the PLEASE sound at Startup", PREF_PLEASE_SOUND, 320},
    };
    // Holds the boxes until the tab takes them at the end of the method; a box that was not added
    // there would be freed on return.
    RefPtr<GWCheckbox> checkboxes[4];
    for (int i = 0; i < 4; ++i) {
        RefPtr<GWCheckbox>& box = checkboxes[i];
        box.Own(new GWCheckbox(m_textFont.Get()));
        box->SetText(boxes[i].caption);
        box->SetPadding(Vec3(10, 8, 0));
        box->SetSize(ImageSize(theme, CHECKBOX_UNCHECKED_IMAGE));
        box->SetPosition(Vec3(110, boxes[i].y, 0));
        box->SetChecked(store->GetPreferenceVar(boxes[i].setting) != 0);
        // The handler gets a plain pointer to its box. The box already holds the handler, so a
        // counted pointer back would form a cycle that frees neither.
        box->AddEventHandler(MakeRef<GeneralCheckboxHandler>(store, boxes[i].setting, box.Get()).Get());
    }

    RefPtr<GWLabel> magicTitle = MakeLabel(m_titleFont.Get(), Color::Yellow, "Magic Glorp Frequency", Vec3(445, 165, 0));
    Size radioSize = ImageSize(theme, RADIO_CHECKED_IMAGE);
    for (int i = 0; i < MAGIC_CHOICES; ++i) {
        // Captions stand at y 207, 237 and so on to 327. The radio and the icon of a row sit 7
        // higher, at 200 for the first row.
        float y = 207.0f + 30.0f * static_cast<float>(i);
        RefPtr<GWRadioBox>& radio = m_magicRadios[i];
        radio.Own(new GWRadioBox(m_magicGroup.Get()));
        radio->SetPosition(Vec3(550, y - 7, 0));
        radio->SetSize(radioSize);
        m_magicGroup->AddRadioBox(radio.Get());
        tab->Add(MakeLabel(m_textFont.Get(), Color::White, MAGIC_TABLE[i].caption, Vec3(583, y, 0)).Get());
        tab->Add(radio.Get());
        if (MAGIC_TABLE[i].cheesy) {
            RefPtr<GWWindow> icon;
            icon.Own(new GWWindow(Vec3(500, y - 7, 0)));
            icon->SetBackground(theme->GetThemeImage(CHEESE_ICON_IMAGE));
            radio->AddEventHandler(MakeRef<PrefRadioboxCheeseEvent>(radio.Get(), icon.Get()).Get());
            // After its radio: showing the page reaches the icon first, and
            // the radio's Changed then settles it.
            tab->Add(icon.Get());
        }
    }

    Font* text = m_textFont.Get();
    Font* title = m_titleFont.Get();
    const char* submitTitle = "Online Score Submission";
    // Centres the title on the midpoint between 650 and the last caption's width. With a caption
    // 80 wide and a title 200 wide this gives (80 + 650) / 2 - 200 / 2 = 265.
    int titleX = (text->GetStringWidth(SUBMIT_CAPTIONS[2]) + 650) / 2 - title->GetStringWidth(submitTitle) / 2;
    tab->Add(MakeLabel(title, Color::Yellow, submitTitle, Vec3(static_cast<float>(titleX), 375, 0)).Get());
    for (int i = 0; i < SUBMIT_CHOICES; ++i) {
        // Captions start at 133, 333 and 533, with their radios 33 to the left at 100, 300 and
        // 500.
        float x = 133.0f + 200.0f * static_cast<float>(i);
        RefPtr<GWRadioBox>& radio = m_submitRadios[i];
        radio.Own(new GWRadioBox(m_submitGroup.Get()));
        radio->SetPosition(Vec3(x - 33, 410, 0));
        radio->SetSize(radioSize);
        radio->AddEventHandler(MakeRef<PrefGeneralRadiobox>(store, PREF_SCORE_SUBMISSION, i).Get());
        m_submitGroup->AddRadioBox(radio.Get());
        tab->Add(MakeLabel(text, Color::White, SUBMIT_CAPTIONS[i], Vec3(x, 417, 0)).Get());
        tab->Add(radio.Get());
    }
    // These handlers write the table's value, whereas the submission radios above write their
    // index. On a cheesy row they join the icon's handler without clashing, as one listens for
    // clicks and the other for changes.
    for (int i = 0; i < MAGIC_CHOICES; ++i) {
        m_magicRadios[i]->AddEventHandler(
            MakeRef<PrefGeneralRadiobox>(store, PREF_MAGIC_FREQUENCY, MAGIC_TABLE[i].value).Get());
    }

    // A stored value no radio offers checks the first magic radio and the
    // middle submission radio; the working value stays the stored one
    // until a radio is clicked.
    int magic = 0;
    // Turns the stored value back into a row: 500 gives index 3, while a value such as 30 matches
    // no row and leaves 0.
    for (int i = 0; i < MAGIC_CHOICES; ++i) {
        if (store->GetPreferenceVar(PREF_MAGIC_FREQUENCY) == MAGIC_TABLE[i].value) {
            magic = i;
        }
    }
    int submit = store->GetPreferenceVar(PREF_SCORE_SUBMISSION);
    if (submit != 0 && submit != 2) {
        submit = 1;
    }

    tab->Add(magicTitle.Get());
    tab->Add(checkboxes[0].Get());
    tab->Add(checkboxes[1].Get());
    tab->Add(checkboxes[2].Get());
    m_submitGroup->EnableRadioBox(m_submitRadios[submit].Get());
    tab->Add(checkboxes[3].Get());
    m_magicGroup->EnableRadioBox(m_magicRadios[magic].Get());
}

void GeneralCheckboxHandler::OnClick(Application*, MouseButton)
{
    // The value is the reverse of what IsChecked says at this moment: a box that still reads as
    // checked writes 0.
    m_store->ChangePreferenceVar(m_setting, m_box->IsChecked() ? 0 : 1);
}

void PrefGeneralRadiobox::OnClick(Application*, MouseButton)
{
    m_store->ChangePreferenceVar(m_setting, m_value);
}

void PrefRadioboxCheeseEvent::OnChanged()
{
    // Both tests are needed: the radio stays checked when its page is hidden, and the icon must
    // not show over the page in front.
    m_icon->SetVisible(m_radio->IsChecked() && m_radio->IsVisible());
}
