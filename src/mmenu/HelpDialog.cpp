/*
 * Builds one panel with a clickable label for each topic and swaps the content area whenever a
 * topic is displayed. A click on a title reaches DisplayTopic through TopicSwitcher; Show calls it
 * for the first topic. DisplayTopic removes the old controls, adds the texts, loads the pictures
 * as a group, waits for them and then adds them. m_content lists just the controls of the current
 * topic, so clearing it leaves the background, title, topic labels and button in the panel.
 */
#include "mmenu/HelpDialog.h"

#include <vector>

#include "app/Application.h"
#include "asset/AssetGroup.h"
#include "asset/AssetLoadHandler.h"
#include "asset/AssetLoader.h"
#include "asset/Theme.h"
#include "graphics/Graphics.h"
#include "gw/Baseline.h"
#include "gw/GWButton.h"
#include "gw/GWEventHandler.h"
#include "gw/GWImage.h"
#include "gw/GWLabel.h"
#include "gw/GWPanel.h"
#include "mmenu/HelpData.h"

namespace {

const char* const HELP_FONT = "VeraBd.ttf";
const char* const CLOSE_BUTTON_TEXT = "Close Help";
const ThemeAssetName BACKGROUND_IMAGE = 53;
// The background spans x 50 to 800 and y 50 to 600. The columns below use the same panel
// coordinates, so they must move with it.
const Vec3 BG_POS(50, 50, 0);
const Size BG_SIZE(750, 550);
// Left, top, right and bottom of the topic column and of the content area.
const float TOPIC_LEFT = 60;
const float TOPIC_TOP = 130;
// The close button stands here, so the topic column has 510 - 130 = 380 units. Eleven topics fit
// while the pitch stays below about 34.5.
const float TOPIC_BOTTOM = 510;
const float CONTENT_LEFT = 210;
const float CONTENT_TOP = 130;
const float CONTENT_RIGHT = 740;
const float SPACING = 10;

class TopicSwitcher : public GWEventHandler {
public:
    TopicSwitcher(HelpDialog* dialog, SString name) : m_dialog(dialog), m_name(name) {}

    void OnClick(Application* application, MouseButton) override
    {
        m_dialog->DisplayTopic(m_name);
        application->Repaint();
    }

private:
    // Not counted: the dialog holds the panel, the panel the label and the label this handler, so
    // a counted pointer back would close a ring that is never freed.
    HelpDialog* m_dialog;  // owns the panel that holds this handler
    SString m_name;
};

class CloseHelpHandler : public GWEventHandler {
public:
    explicit CloseHelpHandler(HelpDialog* dialog) : m_dialog(dialog) {}

    void OnClick(Application*, MouseButton) override { m_dialog->Hide(); }

private:
    HelpDialog* m_dialog;
};

// A picture that cannot be loaded is left out of its topic; the rest of
// the help stays usable.
class IgnoreFailures : public AssetLoadHandler {
public:
    void OnGroupLoaded(AssetGroup*) override {}
    void OnLoadProgress(AssetGroup*, int) override {}
    void OnLoadFail(AssetGroup*, SString) override {}
};

// Keeps a picture's place and size beside the handle from AssetGroup::Add, because its control is
// made only after the group has loaded.
struct LoadedImage {
    Vec3 position;
    Size size;
    int handle;
};

}  // namespace

HelpDialog::HelpDialog(Application* application, HelpData* data)
    : m_application(application), m_data(data), m_panel(MakeRef<GWPanel>()),
      m_presence(application, DialogPresence::VEIL)
{
    m_panel->SetExclusive(true);
    Graphics* graphics = application->GetGraphics();
    m_topicFont.Own(graphics->CreateFont(HELP_FONT, 16));
    m_textFont.Own(graphics->CreateFont(HELP_FONT, 14));

    RefPtr<GWImage> background = MakeRef<GWImage>(application->GetTheme()->GetThemeImage(BACKGROUND_IMAGE));
    background->SetPosition(BG_POS);
    background->SetSize(BG_SIZE);
    m_panel->AddControl(background.Get());

    RefPtr<Font> titleFont;
    titleFont.Own(graphics->CreateFont(HELP_FONT, 24));
    m_title = MakeRef<GWLabel>(titleFont.Get(), Color::Yellow, SString::blank);
    m_panel->AddControl(m_title.Get());

    // A label is measured and drawn from the top of its own ink, which
    // "Score" has higher than "Danger" and "Danger" deeper: the topics stand
    // on baselines a whole line apart, as a capital's, so the column reads evenly.
    const float pitch = static_cast<float>(m_topicFont->GetStringHeight("Hg")) + SPACING;
    float y = TOPIC_TOP;
    for (const HelpTopic* topic = data->TopicBegin(); topic != data->TopicEnd(); ++topic) {
        SString name(topic->name);
        RefPtr<GWLabel> label = MakeRef<GWLabel>(m_topicFont.Get(), Color::Yellow, name);
        // The drop shifts this label alone and is not added to y, so it does not build up down the
        // column. If "Hg" is 20 high the pitch is 30 and the rows start from 130, 160, 190.
        label->SetPosition(Vec3(TOPIC_LEFT, y + static_cast<float>(DropBelowCapitals(m_topicFont.Get(), name)), 0));
        label->AddEventHandler(MakeRef<TopicSwitcher>(this, name).Get());
        label->SetHoverColor(Color::Green);
        m_panel->AddControl(label.Get());
        y += pitch;
    }

    RefPtr<GWButton> close = MakeRef<GWButton>(application->GetTheme(), m_textFont.Get());
    close->SetText(CLOSE_BUTTON_TEXT);
    close->AddEventHandler(MakeRef<CloseHelpHandler>(this).Get());
    close->SetPosition(Vec3(TOPIC_LEFT, TOPIC_BOTTOM, 0));
    m_panel->AddControl(close.Get());
}

HelpDialog::~HelpDialog()
{
    Hide();
}

void HelpDialog::Show()
{
    if (m_presence.IsShown()) {
        return;
    }
    // Reads the first topic without a check, which is why the book may not be empty. The content
    // is complete before the panel is pushed.
    DisplayTopic(SString(m_data->TopicBegin()->name));
    m_presence.Show(m_panel.Get());
}

void HelpDialog::Hide()
{
    // A false result ends the call, so the pictures and controls are dropped once for each
    // showing.
    if (!m_presence.Hide()) {
        return;
    }
    if (m_imageGroup) {
        // Must come before the reset, which deletes the group.
        m_application->GetAssetLoader()->UnloadGroup(m_imageGroup.get());
        m_imageGroup.reset();
    }
    ClearContent();
}

void HelpDialog::ClearContent()
{
    for (const RefPtr<GWControl>& control : m_content) {
        m_panel->RemoveControl(control.Get());
    }
    m_content.clear();
}

void HelpDialog::DisplayTopic(const SString& name)
{
    // The topic labels are not in m_content, so a TopicSwitcher whose own string is passed as the
    // name stays alive through this.
    ClearContent();
    const HelpTopic* topic = m_data->GetTopicByName(name);
    if (topic == nullptr) {
        return;
    }
    m_title->SetText(name);
    // Measured after SetText, since the size depends on the words. The middle of 60 and 740 is
    // 400, so a title 100 wide starts at x 350; one 30 high sits at y 130 - 30 - 10 = 90.
    const Size titleSize = m_title->GetSize();
    m_title->SetPosition(
        Vec3((TOPIC_LEFT + CONTENT_RIGHT) * 0.5f - titleSize.width * 0.5f, CONTENT_TOP - titleSize.height - SPACING, 0));

    for (int i = 0; i < topic->textCount; ++i) {
        const HelpText& text = topic->texts[i];
        RefPtr<GWLabel> label = MakeRef<GWLabel>(m_textFont.Get(), text.color, SString(text.text));
        label->SetPosition(Vec3(CONTENT_LEFT + text.position.x, CONTENT_TOP + text.position.y, text.position.z));
        m_content.push_back(RefPtr<GWControl>(label.Get()));
        m_panel->AddControl(label.Get());
    }

    AssetLoader* loader = m_application->GetAssetLoader();
    // ReplaceImageGroup passes this to m_imageGroup, which then owns it. A topic without pictures
    // still gets an empty group, so the previous topic's pictures are let go.
    AssetGroup* group = loader->CreateGroup();
    std::vector<LoadedImage> images;
    for (int i = 0; i < topic->imageCount; ++i) {
        const HelpImage& image = topic->images[i];
        images.push_back({image.position, image.size, group->Add(image.path, AssetGroup::PACKAGE_MEMBER)});
    }
    // Returns after the wait for loading, so the handles are looked up below once the group is
    // done.
    ReplaceImageGroup(group);

    for (const LoadedImage& image : images) {
        RefPtr<GWImage> control = MakeRef<GWImage>(loader->GetImage(image.handle));
        control->SetPosition(Vec3(CONTENT_LEFT + image.position.x, CONTENT_TOP + image.position.y, image.position.z));
        // Only 0 by 0 keeps the picture's own size; a record of 100 by 0 would be applied as it
        // stands.
        if (image.size.width != 0 || image.size.height != 0) {
            control->SetSize(image.size);
        }
        m_content.push_back(RefPtr<GWControl>(control.Get()));
        m_panel->AddControl(control.Get());
    }
}

void HelpDialog::ReplaceImageGroup(AssetGroup* group)
{
    AssetLoader* loader = m_application->GetAssetLoader();
    // Holds the old group until the function ends; resetting the member directly would delete it
    // before UnloadGroup could be given it. Null when no group was held.
    std::unique_ptr<AssetGroup> old = std::move(m_imageGroup);
    m_imageGroup.reset(group);
    loader->LoadGroup(group, MakeRef<IgnoreFailures>().Get());
    loader->WaitForLoad(group);
    if (old) {
        loader->UnloadGroup(old.get());
    }
}
