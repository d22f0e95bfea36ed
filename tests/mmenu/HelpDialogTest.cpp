#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/FakeImage.h"
#include "app/InkFont.h"
#include "asset/AssetGroup.h"
#include "asset/AssetLoader.h"
#include "asset/AssetIO.h"
#include "asset/FileLoader.h"
#include "asset/loader/ImageSize.h"
#include "graphics/GLFont.h"
#include "gw/GWImage.h"
#include "gw/GWLabel.h"
#include "gw/GWPanel.h"
#include "gw/GWTestDoubles.h"
#include "mmenu/DefaultHelpTopics.h"
#include "mmenu/HelpData.h"
#include "mmenu/HelpDialog.h"
#include "mmenu/ShowHelpDialogMenuHandler.h"

namespace {

// Compares addresses in a list of RefPtr, so the same helper serves the draw stack and the input
// stack.
template <class List, class Handler>
bool Holds(const List& list, Handler* handler)
{
    for (const auto& entry : list) {
        if (entry.Get() == handler) {
            return true;
        }
    }
    return false;
}

// Every picture comes out 40 by 30, without pixels.
class FakePictureDecoder : public FileLoader {
public:
    Asset* LoadAsset(Application*, AssetIO*) override { return new FakeImage("picture", 40, 30); }
};

// Every picture comes out the size its file's header gives, without pixels.
class HeaderSizeDecoder : public FileLoader {
public:
    Asset* LoadAsset(Application*, AssetIO* io) override
    {
        unsigned char header[64];
        int read = io->Read(header, 1, sizeof header);
        int width = 0;
        int height = 0;
        // A short read is fine, because the parser is told how many bytes arrived. An empty or
        // failed read, or a header without a recognisable size, yields no asset, and the picture
        // counts as not loaded.
        if (read <= 0 || !ReadImageSize(header, static_cast<size_t>(read), &width, &height)) {
            return nullptr;
        }
        return new FakeImage("picture", width, height);
    }
};

// Turns a position and a size into edges: a control at (10, 20) sized 40 by 30 gives (10, 20, 50,
// 50).
Rect Bounds(const GWControl* control)
{
    const Vec3& at = control->GetPosition();
    const Size& size = control->GetSize();
    return Rect(at.x, at.y, at.x + size.width, at.y + size.height);
}

// The comparisons are strict, so boxes that merely touch do not overlap: one ending at y 40 and
// another starting at y 40 pass.
bool Overlap(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Names a control in failure messages by the first line of its text and its corners. Without a
// newline, find returns npos and substr keeps the whole text.
std::string Describe(const GWControl* control)
{
    const GWLabel* label = dynamic_cast<const GWLabel*>(control);
    std::string text = label != nullptr ? label->GetText().GetText() : "picture";
    const Rect r = Bounds(control);
    return "\"" + text.substr(0, text.find('\n')) + "\" (" + std::to_string(int(r.left)) + ", " +
           std::to_string(int(r.top)) + ") to (" + std::to_string(int(r.right)) + ", " + std::to_string(int(r.bottom)) +
           ")";
}

class HelpDialogTest : public ::testing::Test, public WidgetFixture {
protected:
    HelpDialogTest()
    {
        app.SetResourceFolder(GAME_RESOURCES "/");
        loader = std::make_unique<AssetLoader>(&app);
        // Gives pictures a known size of 40 by 30, which tells a picture shown at its own size
        // from one given a size by its topic.
        loader->RegisterFileLoader("png", MakeRef<FakePictureDecoder>().Get());
        app.SetAssetLoader(loader.get());
        // This is the image the dialog draws first, as its backdrop.
        theme->SetImage(53, background.Get());
        below = MakeRef<BelowRecorder>(&log);
        // Pushed before a dialog is shown, so the panel goes on top of it.
        app.PushInputHandler(below.Get());
    }
    ~HelpDialogTest() override
    {
        // The stacks are emptied before the loader shuts down, and both happen while the
        // application, which belongs to a base class, still exists.
        app.GetStacks().Clear();
        loader->Shutdown();
    }

    // Returns a dialog that is not shown yet. A caller's own table must outlive it, since the
    // HelpData points into that table.
    RefPtr<HelpDialog> MakeDialog(int count = DEFAULT_HELP_TOPIC_COUNT, const HelpTopic* topics = DEFAULT_HELP_TOPICS)
    {
        return MakeRef<HelpDialog>(&app, MakeRef<HelpData>(count, topics).Get());
    }
    void Click(int x, int y)
    {
        // The press and the release carry no coordinates, so the move has to come first to say
        // where they happen.
        app.GetStacks().DispatchMouseMoved(&app, x, y, 0, 0);
        app.GetStacks().DispatchMousePressed(&app, MOUSE_LEFT, 0);
        app.GetStacks().DispatchMouseReleased(&app, MOUSE_LEFT, 0);
    }
    void ClickControl(GWControl* control)
    {
        // Cutting off the fraction and adding 1 lands just inside the top left corner: a label at
        // y 131.5 is clicked at 132.
        Click(static_cast<int>(control->GetPosition().x) + 1, static_cast<int>(control->GetPosition().y) + 1);
    }
    // Probes the panel pixel by pixel down x 61, just inside the labels' left edge at 60, from y
    // 130 until 510, where the column ends. Matching the text skips the other topics' labels. The
    // result is null if no label has that title.
    GWLabel* TopicLabel(const HelpDialog& dialog, const char* name)
    {
        GWLabel* found = nullptr;
        for (int y = 130; y < 510 && found == nullptr; ++y) {
            GWLabel* label = dynamic_cast<GWLabel*>(dialog.GetPanel()->FindControlAt(61, y));
            if (label != nullptr && std::string(label->GetText().GetText()) == name) {
                found = label;
            }
        }
        return found;
    }
    // Lists the content in the dialog's order, with "image" standing for a control that is not a
    // label.
    std::vector<std::string> ContentTexts(const HelpDialog& dialog)
    {
        std::vector<std::string> texts;
        for (const RefPtr<GWControl>& control : dialog.GetContent()) {
            GWLabel* label = dynamic_cast<GWLabel*>(control.Get());
            texts.push_back(label != nullptr ? label->GetText().GetText() : "image");
        }
        return texts;
    }
    bool OnBothStacks(const HelpDialog& dialog)
    {
        // A panel on one stack alone would be drawn without taking input, or the reverse, so both
        // are required.
        return Holds(app.GetStacks().GetDrawHandlers(), dialog.GetPanel()) &&
               Holds(app.GetStacks().GetInputHandlers(), dialog.GetPanel());
    }

    std::unique_ptr<AssetLoader> loader;
    RefPtr<FakeImage> background = MakeRef<FakeImage>("blue", 512, 512);
    RefPtr<BelowRecorder> below;
};

TEST_F(HelpDialogTest, OpensOnTheFirstTopicWithItsTextsThenItsPictures)
{
    RefPtr<HelpDialog> dialog = MakeDialog();
    EXPECT_FALSE(OnBothStacks(*dialog));
    // Opened through the menu handler instead of Show, which covers the handler as well.
    MakeRef<ShowHelpDialogMenuHandler>(dialog.Get())->OnMenuSelect(&app);
    ASSERT_TRUE(dialog->IsShown());
    EXPECT_TRUE(OnBothStacks(*dialog));

    EXPECT_EQ(std::string(dialog->GetTitle()->GetText().GetText()), "Glorp Brixel");
    const Size title = dialog->GetTitle()->GetSize();
    // The title is centred on x 400 with its bottom edge at y 120: one sized 100 by 20 would sit
    // at (350, 100).
    EXPECT_EQ(dialog->GetTitle()->GetPosition(), Vec3(400 - title.width / 2, 120 - title.height, 0));
    const HelpTopic& topic = DEFAULT_HELP_TOPICS[0];
    std::vector<std::string> expected;
    for (int i = 0; i < topic.textCount; ++i) {
        expected.push_back(topic.texts[i].text);
    }
    // The five texts take indexes 0 to 4 and the two pictures follow at 5 and 6, which the checks
    // below rely on.
    expected.insert(expected.end(), {"image", "image"});
    EXPECT_EQ(ContentTexts(*dialog), expected);

    // Placed from the content area's corner (210, 130); the first picture
    // at its given size, the second at its own.
    std::vector<GWControl*> content;
    for (const RefPtr<GWControl>& control : dialog->GetContent()) {
        content.push_back(control.Get());
    }
    // Less the corner (210, 130), this is an offset of (250, 135) within the content area.
    EXPECT_EQ(content[3]->GetPosition(), Vec3(460, 265, 0));
    EXPECT_EQ(content[5]->GetPosition(), Vec3(230, 250, 0));
    EXPECT_EQ(content[5]->GetSize(), Size(200, 145));
    EXPECT_EQ(content[6]->GetPosition(), Vec3(495, 370, 0));
    EXPECT_EQ(content[6]->GetSize(), Size(40, 30));

    graphics.Clear();
    EXPECT_FALSE(dialog->GetPanel()->OnDraw(&app, &graphics));
    ASSERT_FALSE(graphics.draws.empty());
    // The background first, stretched over all but the top and left strips.
    EXPECT_EQ(graphics.draws[0].image, background.Get());
    EXPECT_EQ(graphics.draws[0].screen, Rect(50, 50, 800, 600));
    // Pictures are drawn last, so the final image must be one of them.
    EXPECT_EQ(graphics.ImageNames().back(), "picture");
    EXPECT_EQ(graphics.FindText("Close Help") != nullptr, true);
}

// In the game's own font and with the pictures' own sizes, no topic's text
// runs under a picture or into another text, and all stay in the content
// area, clear of the topic column and inside the blue.
TEST_F(HelpDialogTest, EveryTopicsTextsStandClearOfItsPicturesInsideTheContentArea)
{
    // Takes the place of the fixture's png decoder, so overlaps are measured with the sizes in the
    // real files. It must be registered before Show loads the first topic's pictures.
    loader->RegisterFileLoader("png", MakeRef<HeaderSizeDecoder>().Get());
    // The game's font has to be in place before the dialog is built, because the labels' sizes,
    // and so the overlaps, depend on it.
    graphics.fontMade.Own(new GLFont(nullptr, GAME_RESOURCES "/VeraBd.ttf", 14));
    const Rect contentArea(210, 130, 790, 590);
    RefPtr<HelpDialog> dialog = MakeDialog();
    dialog->Show();
    for (int t = 0; t < DEFAULT_HELP_TOPIC_COUNT; ++t) {
        const HelpTopic& topic = DEFAULT_HELP_TOPICS[t];
        SCOPED_TRACE(topic.name);
        dialog->DisplayTopic(topic.name);
        std::vector<const GWControl*> texts;
        std::vector<const GWControl*> pictures;
        for (const RefPtr<GWControl>& control : dialog->GetContent()) {
            (dynamic_cast<GWLabel*>(control.Get()) != nullptr ? texts : pictures).push_back(control.Get());
        }
        ASSERT_EQ(texts.size(), static_cast<size_t>(topic.textCount));
        // Without these counts a picture that failed to load would drop out of the list, and the
        // overlap checks would pass with nothing to compare.
        ASSERT_EQ(pictures.size(), static_cast<size_t>(topic.imageCount)) << "a picture did not load";
        for (const RefPtr<GWControl>& shown : dialog->GetContent()) {
            const GWControl* control = shown.Get();
            Rect r = Bounds(control);
            EXPECT_TRUE(r.left >= contentArea.left && r.right <= contentArea.right && r.top >= contentArea.top &&
                        r.bottom <= contentArea.bottom)
                << Describe(control) << " leaves the content area";
        }
        for (size_t i = 0; i < texts.size(); ++i) {
            for (const GWControl* picture : pictures) {
                EXPECT_FALSE(Overlap(Bounds(texts[i]), Bounds(picture)))
                    << Describe(texts[i]) << " runs under " << Describe(picture);
            }
            // Stopping at i compares a pair of texts once and keeps a text from being compared
            // with itself.
            for (size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(Overlap(Bounds(texts[i]), Bounds(texts[j])))
                    << Describe(texts[i]) << " runs into " << Describe(texts[j]);
            }
        }
    }
}

TEST_F(HelpDialogTest, ShowingTwiceKeepsTheTopicAndReopeningReturnsToTheFirst)
{
    RefPtr<HelpDialog> dialog = MakeDialog();
    dialog->Show();
    ClickControl(TopicLabel(*dialog, "Score"));
    EXPECT_EQ(std::string(dialog->GetTitle()->GetText().GetText()), "Score");
    // The repaint count and the title must both stay as they are, so a second Show does nothing at
    // all while the dialog is up.
    const int repaints = app.GetRepaintCount();
    dialog->Show();
    EXPECT_EQ(std::string(dialog->GetTitle()->GetText().GetText()), "Score");
    EXPECT_EQ(app.GetRepaintCount(), repaints);

    dialog->Hide();
    EXPECT_FALSE(OnBothStacks(*dialog));
    // Hiding drops the controls and the group, so the pictures are not held while the dialog is
    // closed.
    EXPECT_TRUE(dialog->GetContent().empty());
    EXPECT_EQ(dialog->GetImageGroup(), nullptr);
    // A second Hide must be harmless and must not keep the next Show from working.
    dialog->Hide();
    dialog->Show();
    EXPECT_EQ(std::string(dialog->GetTitle()->GetText().GetText()), "Glorp Brixel");
}

TEST_F(HelpDialogTest, TopicClicksRebuildTheContentThroughANewGroup)
{
    RefPtr<HelpDialog> dialog = MakeDialog();
    dialog->Show();
    AssetGroup* first = dialog->GetImageGroup();
    ASSERT_NE(first, nullptr);

    // A topic without pictures holds an empty group and no picture control.
    ClickControl(TopicLabel(*dialog, "Records"));
    EXPECT_EQ(ContentTexts(*dialog), (std::vector<std::string>{DEFAULT_HELP_TOPICS[5].texts[0].text}));
    ASSERT_NE(dialog->GetImageGroup(), nullptr);
    // Begin equal to end means the group exists but holds no assets.
    EXPECT_EQ(dialog->GetImageGroup()->GetBegin(), dialog->GetImageGroup()->GetEnd());

    ClickControl(TopicLabel(*dialog, "Spider Mode"));
    AssetGroup* spider = dialog->GetImageGroup();
    // Four texts and three pictures make 7. The count staying at 7 after the second click shows
    // that old controls are replaced, not added to.
    EXPECT_EQ(ContentTexts(*dialog).size(), 7u);
    ClickControl(TopicLabel(*dialog, "Spider Mode"));
    // Clicking the topic already on display still builds a new group.
    EXPECT_NE(dialog->GetImageGroup(), spider);
    EXPECT_EQ(ContentTexts(*dialog).size(), 7u);
    for (const RefPtr<GWControl>& control : dialog->GetContent()) {
        if (dynamic_cast<GWImage*>(control.Get()) != nullptr) {
            // The topic's size wins over the decoder's 40 by 30.
            EXPECT_EQ(control->GetSize(), Size(200, 100));
        }
    }
}

TEST_F(HelpDialogTest, TopicLabelsStackDownTheColumnAndLightUpUnderTheMouse)
{
    // Topics with and without tall letters and tails ("Score", "Danger",
    // "Hints & Tips") stand on baselines one line (16) and the spacing apart.
    RefPtr<InkFont> ink;
    ink.Own(new InkFont());
    // Set before the dialog is made, so the labels are measured in this font.
    graphics.fontMade = ink;
    RefPtr<HelpDialog> dialog = MakeDialog();
    dialog->Show();
    for (int i = 0; i < DEFAULT_HELP_TOPIC_COUNT; ++i) {
        const char* name = DEFAULT_HELP_TOPICS[i].name;
        GWLabel* label = TopicLabel(*dialog, name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->GetPosition().x, 60);
        // Baselines sit 26 apart, a line of 16 plus a spacing of 10: topic 3 has its baseline at
        // 130 + 12 + 78 = 220. A label's top is that less its own text's baseline, so titles
        // without tall letters start lower, and comparing tops alone would not work.
        EXPECT_EQ(label->GetPosition().y + static_cast<float>(ink->GetStringBaseline(name)), 130 + 12 + 26 * i)
            << name;
    }
    // Eleven topics end at 130 + 286 = 416, well above 510, where the search for labels stops.
    EXPECT_LE(130 + 26 * DEFAULT_HELP_TOPIC_COUNT, 510);

    GWLabel* danger = TopicLabel(*dialog, "Danger");
    app.GetStacks().DispatchMouseMoved(&app, 61, static_cast<int>(danger->GetPosition().y) + 1, 0, 0);
    graphics.Clear();
    dialog->GetPanel()->OnDraw(&app, &graphics);
    EXPECT_EQ(graphics.FindText("Danger")->color, Color::Green);
    EXPECT_EQ(graphics.FindText("Score")->color, Color::Yellow);
    // Away from the column, so the colour must go back once the mouse leaves the label.
    app.GetStacks().DispatchMouseMoved(&app, 5, 5, 0, 0);
    graphics.Clear();
    dialog->GetPanel()->OnDraw(&app, &graphics);
    EXPECT_EQ(graphics.FindText("Danger")->color, Color::Yellow);
}

TEST_F(HelpDialogTest, InputBelowIsBlockedAndOnlyCloseHelpCloses)
{
    RefPtr<HelpDialog> dialog = MakeDialog();
    dialog->Show();
    app.GetStacks().DispatchKeyPressed(&app, KEY_ESCAPE, 0, 0);
    app.GetStacks().DispatchKeyReleased(&app, KEY_ESCAPE, 0, 0);
    Click(20, 20);
    Click(700, 560);
    // The message is evaluated only when the check fails, which means the log has an entry, so
    // front() is not called on an empty vector.
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_TRUE(dialog->IsShown());

    // Just inside the Close Help button at the foot of the topic column.
    Click(61, 511);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_FALSE(OnBothStacks(*dialog));
    Click(20, 20);
    // The same click at (20, 20) that was blocked before now gets through.
    EXPECT_EQ(log, (std::vector<std::string>{"below mouse"}));
}

TEST_F(HelpDialogTest, APictureThatCannotBeLoadedIsLeftOut)
{
    const HelpText text[] = {{Vec3(5, 5, 0), Color::White, "text"}};
    const HelpImage images[] = {
        {Vec3(0, 0, 0), Size(0, 0), "Images/help/not-in-the-package.png"},
        {Vec3(10, 10, 0), Size(0, 0), "Images/help/drop.png"},
    };
    // The missing picture comes before the good one, so giving up at the first failure would lose
    // both.
    const HelpTopic topics[] = {{"Broken", 1, text, 2, images}};
    RefPtr<HelpDialog> dialog = MakeDialog(1, topics);
    dialog->Show();
    ASSERT_TRUE(dialog->IsShown());
    graphics.Clear();
    dialog->GetPanel()->OnDraw(&app, &graphics);
    // The single "picture" at the end is the good one. The failed load leaves no control behind,
    // while the backdrop and the three parts of the button are drawn as usual.
    EXPECT_EQ(graphics.ImageNames(), (std::vector<std::string>{"blue", "btn_end", "btn_middle", "btn_end", "picture"}));
}

TEST_F(HelpDialogTest, DestroyingAShownDialogTakesItsPanelOffBothStacks)
{
    RefPtr<HelpDialog> dialog = MakeDialog();
    dialog->Show();
    // Keeps the panel alive past the dialog, so the searches below compare against a live address.
    RefPtr<GWPanel> panel = dialog->GetPanel();
    // Drops the reference held here, which destroys the dialog while it is still shown.
    dialog = nullptr;
    EXPECT_FALSE(Holds(app.GetStacks().GetDrawHandlers(), panel.Get()));
    EXPECT_FALSE(Holds(app.GetStacks().GetInputHandlers(), panel.Get()));
}

}  // namespace
