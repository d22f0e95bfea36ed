#pragma once

// Builds the preferences window's "General" page: check boxes for the
// profile and cheesy-score warnings, the shop links and the start-up sound,
// radio buttons for the magic-piece frequency (a cheese icon beside the
// choices that make scores cheesy) and for online score submission. Every
// click writes the store's working settings; OK applies them.

#include "asset/ThemeMappings.h"
#include "gw/GWEventHandler.h"
#include "util/RefCounter.h"
#include "util/RefPtr.h"

class Application;
class Font;
class GWCheckbox;
class GWPanel;
class GWRadioBox;
class GWTab;
class GWWindow;
class Preference;
class RadioBoxGroup;

const ThemeAssetName CHEESE_ICON_IMAGE = 7;

class GeneralPref final : public RefCounter {
public:
    GeneralPref();

    // Puts the page's controls on `tab` (and so on its panel), hidden, set
    // from the stored settings.
    void Initialize(Application* application, GWPanel* panel, GWTab* tab);

    static const int MAGIC_CHOICES = 5;
    static const int SUBMIT_CHOICES = 3;
    GWRadioBox* GetMagicRadio(int index) const { return m_magicRadios[index].Get(); }
    GWRadioBox* GetSubmitRadio(int index) const { return m_submitRadios[index].Get(); }

private:
    ~GeneralPref() override;

    RefPtr<RadioBoxGroup> m_magicGroup;
    RefPtr<RadioBoxGroup> m_submitGroup;
    RefPtr<GWRadioBox> m_magicRadios[MAGIC_CHOICES];
    RefPtr<GWRadioBox> m_submitRadios[SUBMIT_CHOICES];
    RefPtr<Font> m_titleFont;
    RefPtr<Font> m_textFont;
};

// A check box's click: the working setting takes the state the box is about
// to show (boxes hear clicks before they flip).
class GeneralCheckboxHandler final : public GWEventHandler {
public:
    GeneralCheckboxHandler(Preference* store, int setting, GWCheckbox* box)
        : m_store(store), m_setting(setting), m_box(box)
    {
    }

    void OnClick(Application* application, MouseButton button) override;

private:
    ~GeneralCheckboxHandler() override = default;

    Preference* m_store;  // outlives every window
    int m_setting;
    GWCheckbox* m_box;  // the box holds this handler
};

// A radio's click: the working setting takes the radio's value, also when
// the radio was already the chosen one.
class PrefGeneralRadiobox final : public GWEventHandler {
public:
    PrefGeneralRadiobox(Preference* store, int setting, int value)
        : m_store(store), m_setting(setting), m_value(value)
    {
    }

    void OnClick(Application* application, MouseButton button) override;

private:
    ~PrefGeneralRadiobox() override = default;

    Preference* m_store;  // outlives every window
    int m_setting;
    int m_value;
};

// Shows the cheese icon exactly while its radio is checked and shown.
class PrefRadioboxCheeseEvent final : public GWEventHandler {
public:
    PrefRadioboxCheeseEvent(GWRadioBox* radio, GWWindow* icon) : m_radio(radio), m_icon(icon) {}

    void OnChanged() override;

private:
    ~PrefRadioboxCheeseEvent() override = default;

    GWRadioBox* m_radio;  // holds this handler
    GWWindow* m_icon;     // on the same page, freed with it
};
