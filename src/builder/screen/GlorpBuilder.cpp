/*
 * Builds the builder screen and keeps the state its buttons work on: the set, the current piece,
 * the feature tab and the page. InitializeBuilder takes or makes the pieces, then creates the
 * controls; Show and Hide put the screen on the application's stacks and take it off. One group of
 * item buttons serves all the feature tabs, so a change of page means clearing those buttons and
 * filling them from another page. Unsaved work is found by comparing the pieces' saved records
 * with a snapshot taken at the start and after each successful save.
 */
#include "builder/screen/GlorpBuilder.h"

#include "app/Application.h"
#include "asset/Theme.h"
#include "builder/BuilderSetFile.h"
#include "builder/CustomGlorp.h"
#include "builder/CustomGlorpPart.h"
#include "builder/CustomGlorpSet.h"
#include "builder/screen/BuilderSelectorButton.h"
#include "builder/screen/CustomGlorpSetFileHandler.h"
#include "builder/screen/GlorpBuilderAppMenu.h"
#include "builder/screen/GlorpBuilderEvents.h"
#include "builder/screen/GlorpBuilderPage.h"
#include "builder/screen/GlorpBuilderView.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "gw/GWButton.h"
#include "gw/GWImageButton.h"
#include "gw/GWPanel.h"
#include "util/MathConstants.h"
#include "util/Rect.h"

const Color BUILDER_DEFAULT_COLORS[BUILDER_PALETTE_SIZE] = {
    Color(241, 179, 4, 255), Color(25, 181, 25, 255),  Color(194, 194, 194, 255), Color(2, 92, 227, 255),
    Color(215, 19, 24, 255), Color(162, 26, 207, 255), Color(29, 208, 206, 255),
};

namespace {

struct BasicPart {
    Builder::FeatureIndex feature;
    BuilderAssetName smallName;
    BuilderAssetName largeName;
    int palette;  // -1: white
};

// In the part order.
const BasicPart BASIC_PARTS[Builder::FEATURE_COUNT] = {
    {Builder::FEATURE_HEAD, BUILDER_FACE_SMALL, BUILDER_FACE_LARGE, 0},
    {Builder::FEATURE_MOUTH, BUILDER_MOUTH_SMALL, BUILDER_MOUTH_LARGE, 4},
    {Builder::FEATURE_EYES, BUILDER_EYES_SMALL, BUILDER_EYES_LARGE, -1},
    {Builder::FEATURE_NOSE, BUILDER_NOSE_SMALL, BUILDER_NOSE_LARGE, 5},
    {Builder::FEATURE_EYEBROWS, BUILDER_EYEBROWS_SMALL, BUILDER_EYEBROWS_LARGE, 2},
    {Builder::FEATURE_HAIR, BUILDER_HAIR_SMALL, BUILDER_HAIR_LARGE, 1},
};

// Width and height that each basic part starts with.
const float BASIC_PART_SIZE = 128;

// Three looks of an image button's background: normal, rollover, down.
struct Looks {
    Color normal;
    Color rollover;
    Color down;
};

const Looks GREEN_ARROW_LOOKS = {Color(0, 153, 63, 255), Color(123, 255, 0, 255), Color(85, 204, 63, 255)};
const Looks RESIZE_LOOKS = {Color(70, 255, 51, 255), Color(153, 255, 51, 255), Color(119, 255, 51, 255)};
const Looks START_OVER_LOOKS = {Color(153, 0, 0, 255), Color(255, 0, 0, 255), Color(186, 0, 0, 255)};
const Looks SAVE_LOOKS = {Color(0, 153, 0, 255), Color(0, 255, 0, 255), Color(0, 186, 0, 255)};
const Looks TAB_LOOKS = {Color(219, 134, 7, 255), Color(255, 240, 35, 255), Color(255, 134, 7, 255)};

// The halves are whole pixels: an image 25 wide gives 12. Without an image the result is a default
// vector, so a theme lacking an image does not stop the controls from being built.
Vec3 CentreOf(const Image* image)
{
    if (image == nullptr) {
        return Vec3();
    }
    return Vec3(static_cast<float>(image->GetWidth() / 2), static_cast<float>(image->GetHeight() / 2), 0);
}

// Source rectangles are in fractions of the image, not in pixels.
const Rect WHOLE_IMAGE(0, 0, 1, 1);

// One row of a feature tab's pages.
struct TabLayout {
    // The first names of two parallel runs: InitTab adds the same offset, from 0 to count - 1, to
    // both, so the small and the large run must list their images in the same order.
    BuilderAssetName smallBase;
    BuilderAssetName largeBase;
    Builder::FeatureIndex feature;
    int count;
    int icon;
};

// In the order the tabs' pages are built; the tabs stand by feature number.
const TabLayout TAB_LAYOUTS[Builder::FEATURE_COUNT] = {
    {BUILDER_FACE_SMALL, BUILDER_FACE_LARGE, Builder::FEATURE_HEAD, 14, BuilderImage::HEAD_ICON},
    {BUILDER_HAIR_SMALL, BUILDER_HAIR_LARGE, Builder::FEATURE_HAIR, 10, BuilderImage::HAIR_ICON},
    {BUILDER_EYEBROWS_SMALL, BUILDER_EYEBROWS_LARGE, Builder::FEATURE_EYEBROWS, 10, BuilderImage::EYEBROWS_ICON},
    {BUILDER_EYES_SMALL, BUILDER_EYES_LARGE, Builder::FEATURE_EYES, 8, BuilderImage::EYES_ICON},
    {BUILDER_MOUTH_SMALL, BUILDER_MOUTH_LARGE, Builder::FEATURE_MOUTH, 10, BuilderImage::MOUTH_ICON},
    {BUILDER_NOSE_SMALL, BUILDER_NOSE_LARGE, Builder::FEATURE_NOSE, 10, BuilderImage::NOSE_ICON},
};

// The item number modulo this is the item's variant: item 7 has variant 2.
const int VARIANT_COUNT = 5;

}  // namespace

GlorpBuilder::GlorpBuilder(Application* application) : m_application(application)
{
    // White only holds until the first InitBasicGlorp or InitThisGlorp, which both load the
    // default colours.
    for (Color& color : m_palette) {
        color = Color(1.0f, 1.0f, 1.0f, 1.0f);
    }
}

// The header only forward-declares classes held by its RefPtr members, so the destructor is
// defined here, after the includes.
GlorpBuilder::~GlorpBuilder() = default;

void GlorpBuilder::SetCustomGlorpSet(CustomGlorpSet* set)
{
    m_set = set;
}

CustomGlorpSet* GlorpBuilder::GetCustomGlorpSet() const
{
    return m_set.Get();
}

void GlorpBuilder::SetCurrentCustomGlorp(CustomGlorp* piece)
{
    m_current = piece;
}

CustomGlorp* GlorpBuilder::GetCurrentCustomGlorp() const
{
    return m_current.Get();
}

GlpBldrPgCollection* GlorpBuilder::GetGlorpBuilderPgCollection(Builder::FeatureIndex feature) const
{
    // The range check comes before the array access. A valid feature also gives null until InitTab
    // has stored its collection.
    return Builder::IsFeature(feature) ? m_collections[feature].Get() : nullptr;
}

void GlorpBuilder::SetGlorpBuilderAppMenu(GlorpBuilderAppMenu* menu)
{
    m_menu = menu;
}

GWPanel* GlorpBuilder::GetPanel() const
{
    return m_panel.Get();
}

// Null when the application has no theme, so code that reads an image's size has to check it
// first, as CentreOf and SizeToImage do.
Image* GlorpBuilder::GetThemeImage(int name) const
{
    Theme* theme = m_application->GetTheme();
    return theme != nullptr ? theme->GetThemeImage(name) : nullptr;
}

void GlorpBuilder::ResetPalette()
{
    for (int i = 0; i < BUILDER_PALETTE_SIZE; ++i) {
        m_palette[i] = BUILDER_DEFAULT_COLORS[i];
    }
}

// Fills the given piece in place; the returned reference is what keeps a newly made piece alive
// until the caller stores it.
RefPtr<CustomGlorp> GlorpBuilder::InitBasicGlorp(CustomGlorp* piece)
{
    RefPtr<CustomGlorp> result = piece;
    if (!result) {
        result = MakeRef<CustomGlorp>();
    }
    // Has to come before the loop, which takes the part colours from the palette: the head has
    // index 0 and gets Color(241, 179, 4, 255), while the eyes have -1 and get white.
    ResetPalette();
    for (const BasicPart& part : BASIC_PARTS) {
        const Color color = part.palette < 0 ? Color::White : m_palette[part.palette];
        result->AddGlorpPart(part.feature, GetThemeImage(BuilderMappings[size_t(part.largeName)].themeImage),
                             GetThemeImage(BuilderMappings[size_t(part.smallName)].themeImage), part.smallName,
                             part.largeName, 0, color, Size(BASIC_PART_SIZE, BASIC_PART_SIZE), Vec3(0, 0, 0));
    }
    return result;
}

// The piece must not be null, as it is used unchecked; InitializeBuilder makes sure of that with
// IsCompleteSet.
RefPtr<CustomGlorp> GlorpBuilder::InitThisGlorp(CustomGlorp* piece)
{
    RefPtr<CustomGlorp> result = piece;
    ResetPalette();
    for (Builder::FeatureIndex feature : Builder::PART_ORDER) {
        CustomGlorpPart* part = piece->GetCustomGlorpPart(feature);
        // Both names index BuilderMappings below, so they are checked first. A part with an
        // unknown name is passed over and its images stay as they are.
        if (part == nullptr || !IsBuilderAssetName(part->GetLargeName()) || !IsBuilderAssetName(part->GetSmallName())) {
            continue;
        }
        part->SetLargeImage(GetThemeImage(BuilderMappings[size_t(part->GetLargeName())].themeImage));
        part->SetSmallImage(GetThemeImage(BuilderMappings[size_t(part->GetSmallName())].themeImage));
        piece->AddGlorpPart(feature, part);
    }
    return result;
}

// The piece is refilled rather than replaced because the set, its selector button and that
// button's event were all given this same object; a new one would leave them with the old piece.
void GlorpBuilder::ResetCurrentGlorp()
{
    if (m_current) {
        InitBasicGlorp(m_current.Get());
    }
}

namespace {

// A set given for editing is used only when it holds all seven pieces with
// all their parts; anything less starts a new set.
bool IsCompleteSet(const CustomGlorpSet* set)
{
    if (set == nullptr) {
        return false;
    }
    // After a true result, InitializeBuilder can pass each of the pieces to InitThisGlorp without
    // a null check.
    for (int i = 0; i < CUSTOM_GLORP_COUNT; ++i) {
        const CustomGlorp* piece = set->GetCustomGlorp(i);
        if (piece == nullptr) {
            return false;
        }
        for (Builder::FeatureIndex feature : Builder::PART_ORDER) {
            if (piece->GetCustomGlorpPart(feature) == nullptr) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

void GlorpBuilder::InitializeBuilder()
{
    m_panel = MakeRef<GWPanel>();
    // An incomplete set is not repaired: it is replaced as a whole by seven basic pieces.
    if (m_editing && IsCompleteSet(m_set.Get())) {
        m_current = m_set->GetCustomGlorp(0);
        for (int i = 0; i < CUSTOM_GLORP_COUNT; ++i) {
            // The return value can be dropped, since the set already holds the piece and the work
            // is done in place.
            InitThisGlorp(m_set->GetCustomGlorp(i));
        }
    } else {
        m_current = InitBasicGlorp(nullptr);
        m_set = MakeRef<CustomGlorpSet>();
        m_set->AddCustomGlorp(0, m_current.Get());
        for (int i = 1; i < CUSTOM_GLORP_COUNT; ++i) {
            // The temporary reference ends with this statement, so the set has to take its own
            // during the call.
            m_set->AddCustomGlorp(i, InitBasicGlorp(nullptr).Get());
        }
    }
    m_view = MakeRef<GlorpBuilderView>(m_application, this);
    m_feature = Builder::FEATURE_HEAD;
    m_pageIndex = 0;
    m_panel->SetExclusive(true);
    // Needs the panel, the set and the palette to be ready: it adds controls to the first, binds
    // selectors to the pieces of the second and colours buttons from the third.
    CreateControls();
    m_set->SetLoaded(true);
    // Taken once the pieces are final, so a screen just opened has no unsaved changes, even when
    // it started from basic pieces.
    m_savedForms = SavedForms();
}

// Shared by CreateControls and ClearFeatureButtons, so an emptied button looks the same as a new
// one. It goes on before the item's own image, which SetUpFeatureButtons adds later.
void GlorpBuilder::AddItemButtonBackground(GWImageButton* button) const
{
    Image* background = GetThemeImage(BuilderImage::ITEM_BUTTON);
    button->AddImage(background, GWButton::STATE_NORMAL, Vec3(), Vec3(), Graphics::FLIP_NONE,
                     Color(195, 214, 244, 255), 0);
    button->AddImage(background, GWButton::STATE_DOWN, Vec3(), Vec3(), Graphics::FLIP_NONE, Color::Blue, 0);
    button->AddImage(background, GWButton::STATE_ROLLOVER, Vec3(), Vec3(), Graphics::FLIP_NONE, Color::Red, 0);
}

namespace {

// Without an image the control keeps the size it had.
void SizeToImage(GWControl* control, const Image* image)
{
    if (image != nullptr) {
        control->SetSize(Size(static_cast<float>(image->GetWidth()), static_cast<float>(image->GetHeight())));
    }
}

// The three states share one image and differ only in tint.
void AddLooks(GWImageButton* button, Image* background, const Looks& looks)
{
    button->AddImage(background, GWButton::STATE_NORMAL, Vec3(), Vec3(), Graphics::FLIP_NONE, looks.normal, 0);
    button->AddImage(background, GWButton::STATE_ROLLOVER, Vec3(), Vec3(), Graphics::FLIP_NONE, looks.rollover, 0);
    button->AddImage(background, GWButton::STATE_DOWN, Vec3(), Vec3(), Graphics::FLIP_NONE, looks.down, 0);
}

}  // namespace

// Order matters here: the item buttons must exist before InitTab fills them with the first head
// page, and the tabs' collections must exist before the tab buttons are bound to them.
void GlorpBuilder::CreateControls()
{
    Theme* theme = m_application->GetTheme();
    Graphics* graphics = m_application->GetGraphics();
    RefPtr<Font> font;
    font.Own(graphics->CreateFont(GLORP_BUILDER_FONT, GLORP_BUILDER_FONT_SIZE));
    Image* itemImage = GetThemeImage(BuilderImage::ITEM_BUTTON);
    Image* colorImage = GetThemeImage(BuilderImage::COLOR_BUTTON);
    Image* tabImage = GetThemeImage(BuilderImage::FEATURE_TAB);
    Image* moveImage = GetThemeImage(BuilderImage::MOVE_BUTTON);
    Image* saveImage = GetThemeImage(BuilderImage::SAVE_BUTTON);
    Image* resizeImage = GetThemeImage(BuilderImage::RESIZE_BUTTON);
    Image* arrow = GetThemeImage(BuilderImage::ARROW_ICON);
    Image* bigSmall = GetThemeImage(BuilderImage::BIG_SMALL_ICON);
    auto makeButton = [&](Vec3 position, Image* background) {
        RefPtr<GWImageButton> button = MakeRef<GWImageButton>(theme, font.Get());
        button->SetPosition(position);
        SizeToImage(button.Get(), background);
        return button;
    };
    // Release gives up the reference the handler was created with, leaving it to the control. Pass
    // only handlers made with plain new; one still held by a RefPtr would be released once too
    // often.
    auto attach = [&](GWControl* control, GWEventHandler* handler) {
        control->AddEventHandler(handler);
        handler->Release();
        m_panel->AddControl(control);
    };

    // Selectors stand 50 apart and are 40 wide, from x 390 to x 690 for the seventh. Each event is
    // bound to a piece object, not to an index.
    for (int i = 0; i < CUSTOM_GLORP_COUNT; ++i) {
        CustomGlorp* piece = m_set->GetCustomGlorp(i);
        RefPtr<BuilderSelectorButton> selector = MakeRef<BuilderSelectorButton>(
            this, piece, Vec3(static_cast<float>(390 + 50 * i), 500, 0), Size(40, 40));
        attach(selector.Get(), new ChooseCustomGlorpEvent(this, piece));
    }

    for (int column = 0; column < 2; ++column) {
        for (int row = 0; row < 4; ++row) {
            RefPtr<GWImageButton> button =
                makeButton(Vec3(static_cast<float>(405 + 70 * column), static_cast<float>(235 + 50 * row), 0),
                           itemImage);
            AddItemButtonBackground(button.Get());
            // Numbered down the columns: column 1, row 2 is button 6, at x 475 and y 335. The
            // array holds plain pointers, so they stay valid only as long as the panel keeps the
            // buttons.
            m_itemButtons[4 * column + row] = button.Get();
            m_panel->AddControl(button.Get());
        }
    }

    RefPtr<GWImageButton> pageTurns[2];
    for (int i = 0; i < 2; ++i) {
        pageTurns[i] = makeButton(Vec3(static_cast<float>(405 + 70 * i), 435, 0), itemImage);
        AddLooks(pageTurns[i].Get(), itemImage, GREEN_ARROW_LOOKS);
        // The loop index becomes the PageTurn value, so the enum's values 0 and 1 must match the
        // left and right button.
        attach(pageTurns[i].Get(), new NextCustomGlorpPgEvent(this, static_cast<NextCustomGlorpPgEvent::PageTurn>(i)));
    }
    // Both arrows get the same quarter turn; the flip alone makes the first point the other way.
    for (int i = 0; i < 2; ++i) {
        pageTurns[i]->AddImage4AllStates(arrow, CentreOf(itemImage), CentreOf(arrow), WHOLE_IMAGE,
                                         i == 0 ? Graphics::FLIP_VERTICAL : Graphics::FLIP_NONE, Color::White,
                                         PI * 0.5f);
    }

    for (int i = 0; i < BUILDER_PALETTE_SIZE; ++i) {
        RefPtr<GWImageButton> button = makeButton(Vec3(static_cast<float>(398 + 50 * i), 182, 0), colorImage);
        // The normal colour comes from the palette and the other two from the defaults. They agree
        // here because the palette was reset while the pieces were being prepared.
        button->AddImage(colorImage, GWButton::STATE_NORMAL, Vec3(), Vec3(), Graphics::FLIP_NONE, m_palette[i], 0);
        button->AddImage(colorImage, GWButton::STATE_ROLLOVER, Vec3(), Vec3(), Graphics::FLIP_NONE,
                         BUILDER_DEFAULT_COLORS[i], 0);
        button->AddImage(colorImage, GWButton::STATE_DOWN, Vec3(), Vec3(), Graphics::FLIP_NONE,
                         BUILDER_DEFAULT_COLORS[i], 0);
        attach(button.Get(), new ChangeColorEvent(this, m_palette[i]));
    }

    const float w = itemImage != nullptr ? static_cast<float>(itemImage->GetWidth()) : 0;
    const float h = itemImage != nullptr ? static_cast<float>(itemImage->GetHeight()) : 0;
    // Halved as whole numbers to stay on pixels: a width of 45 gives 22.
    const float w2 = static_cast<float>(static_cast<int>(w) / 2);
    const float h2 = static_cast<float>(static_cast<int>(h) / 2);
    // Matched by index with TAB_LAYOUTS, so the order is head, hair, eyebrows, eyes, mouth, nose,
    // and not the feature numbers. Whoever reorders one table must reorder the other.
    const Vec3 itemPositions[Builder::FEATURE_COUNT] = {
        Vec3(w2, h2, 0), Vec3(w2, h, 0), Vec3(w2, h2 + 10, 0), Vec3(w2, h2 + 5, 0), Vec3(w2 + 1, 0, 0),
        Vec3(w2, h2 - 2, 0),
    };
    for (int i = 0; i < Builder::FEATURE_COUNT; ++i) {
        const TabLayout& tab = TAB_LAYOUTS[i];
        // Only the head tab fills the item buttons now, which agrees with the feature and page
        // that InitializeBuilder has just set.
        const float itemSize = tab.feature == Builder::FEATURE_HEAD ? 32 : 64;
        InitTab(tab.smallBase, tab.largeBase, tab.feature, Builder::GetExpressionRows(tab.feature), tab.count,
                itemPositions[i], Size(itemSize, itemSize), tab.feature == Builder::FEATURE_HEAD);
    }

    for (int feature = 0; feature < Builder::FEATURE_COUNT; ++feature) {
        int icon = 0;
        // The buttons are placed by feature number, feature 3 at x 453, but the layouts are in
        // another order, so the icon is looked up by feature.
        for (const TabLayout& tab : TAB_LAYOUTS) {
            if (tab.feature == feature) {
                icon = tab.icon;
            }
        }
        Image* iconImage = GetThemeImage(icon);
        RefPtr<GWImageButton> button = makeButton(Vec3(static_cast<float>(168 + 95 * feature), 105, 0), tabImage);
        AddLooks(button.Get(), tabImage, TAB_LOOKS);
        // Counts on the button states being numbered 0, 1 and 2.
        for (int state = 0; state < 3; ++state) {
            button->AddImage(iconImage, state, CentreOf(tabImage), CentreOf(iconImage), Graphics::FLIP_NONE,
                             Color::White, 0);
        }
        // Used without a null check, so TAB_LAYOUTS has to name every feature.
        GlpBldrPgCollection* collection = m_collections[feature].Get();
        attach(button.Get(), new ChangeFeatureSetEvent(this, collection, collection->GetRows(), collection->GetCols()));
    }

    struct Move {
        Vec3 position;
        int direction;
        Graphics::FlipType flip;
        float rotation;
    };
    // The four buttons form a cross. Direction 2 is at the top, 0 at the right, 3 at the bottom
    // and 1 at the left; the number is what the event receives, so it must stay with its position.
    const Move moves[4] = {
        {Vec3(623, 225, 0), 2, Graphics::FLIP_NONE, 0},
        {Vec3(685, 275, 0), 0, Graphics::FLIP_NONE, PI * 0.5f},
        {Vec3(623, 325, 0), 3, Graphics::FLIP_VERTICAL, 0},
        {Vec3(560, 275, 0), 1, Graphics::FLIP_VERTICAL, PI * 0.5f},
    };
    for (const Move& move : moves) {
        RefPtr<GWImageButton> button = makeButton(move.position, moveImage);
        AddLooks(button.Get(), moveImage, GREEN_ARROW_LOOKS);
        button->AddImage4AllStates(arrow, CentreOf(moveImage), CentreOf(arrow), WHOLE_IMAGE, move.flip, Color::White,
                                   move.rotation);
        // Shared by the button and the held-event list, and kept in a RefPtr, so it does not go
        // through attach.
        RefPtr<MoveGlorpPartEvent> event = MakeRef<MoveGlorpPartEvent>(this, move.direction);
        AddHeldStepEvent(event.Get());
        button->AddEventHandler(event.Get());
        m_panel->AddControl(button.Get());
    }

    auto resizeButton = [&](Vec3 position, int sizeDirection) {
        RefPtr<GWImageButton> button = makeButton(position, resizeImage);
        AddLooks(button.Get(), resizeImage, RESIZE_LOOKS);
        // One pair of images serves both buttons: size direction 1 shows the arrow and the icon
        // flipped, 0 shows them as drawn.
        const Graphics::FlipType flip = sizeDirection == 1 ? Graphics::FLIP_VERTICAL : Graphics::FLIP_NONE;
        button->AddImage4AllStates(arrow, Vec3(3, 5, 0), Vec3(), WHOLE_IMAGE, flip, Color::White, 0);
        button->AddImage4AllStates(bigSmall, Vec3(27, 5, 0), Vec3(), WHOLE_IMAGE, flip, Color::White, 0);
        RefPtr<ResizeGlorpPartEvent> event = MakeRef<ResizeGlorpPartEvent>(this, sizeDirection);
        AddHeldStepEvent(event.Get());
        button->AddEventHandler(event.Get());
        m_panel->AddControl(button.Get());
    };
    // Takes over the handler through attach, so callers pass one made with new. Text positions are
    // offsets within the button.
    auto textButton = [&](Vec3 position, const Looks& looks, GWEventHandler* handler,
                          std::initializer_list<std::pair<const char*, Vec3>> texts) {
        RefPtr<GWImageButton> button = makeButton(position, saveImage);
        AddLooks(button.Get(), saveImage, looks);
        for (int state = 0; state < 3; ++state) {
            for (const auto& text : texts) {
                button->AddText(text.first, state, text.second, Vec3(), Graphics::FLIP_NONE, Color::White, 0);
            }
        }
        attach(button.Get(), handler);
    };
    resizeButton(Vec3(584, 375, 0), 0);
    textButton(Vec3(584, 440, 0), START_OVER_LOOKS, new StartCustomGlorpOverEvent(this),
               {{"Start", Vec3(10, 13, 0)}, {"Over", Vec3(10, 28, 0)}});
    resizeButton(Vec3(654, 375, 0), 1);
    textButton(Vec3(654, 440, 0), SAVE_LOOKS,
               new SaveCustomGlorpEvent(this, MakeRef<CustomGlorpSetFileHandler>(this, m_application).Get()),
               {{"Save", Vec3(12, 18, 0)}});

    RefPtr<GWButton> preferences = MakeRef<GWButton>(theme, font.Get());
    preferences->SetText(BUILDER_PREFERENCES_TEXT);
    const int centre = graphics->GetDisplayWidth() / 2;
    // Centres the button: on a display 800 wide, a button 100 wide starts at 350. The text is set
    // beforehand so that the size read here is that of the labelled button.
    preferences->SetPosition(Vec3(static_cast<float>(centre) - 0.5f * preferences->GetSize().width, 565, 0));
    attach(preferences.Get(), new ReturnToPrefEvent(this));
}

// Walks the two name runs together, makes one event per item and spreads the items over pages. The
// rows are only stored in the collection here; the tab button's event gets them from there.
void GlorpBuilder::InitTab(BuilderAssetName smallBase, BuilderAssetName largeBase, Builder::FeatureIndex feature,
                           int rows, int count, Vec3 itemPosition, Size itemSize, bool show)
{
    RefPtr<GlpBldrPgCollection> collection = MakeRef<GlpBldrPgCollection>(rows, 1);
    RefPtr<GlorpBuilderPage> page = MakeRef<GlorpBuilderPage>(feature);
    // Kept because page moves on to later pages, while show needs the first one.
    RefPtr<GlorpBuilderPage> first = page;
    int items = 0;
    for (int i = 0; i < count; ++i) {
        const BuilderAssetName smallName = smallBase + i;
        const BuilderAssetName largeName = largeBase + i;
        // The first offset that is no longer a valid name ends the tab, so it may hold fewer than
        // count items. The check also protects the BuilderMappings lookups below.
        if (!IsBuilderAssetName(smallName) || !IsBuilderAssetName(largeName)) {
            break;
        }
        Image* small = GetThemeImage(BuilderMappings[size_t(smallName)].themeImage);
        Image* large = GetThemeImage(BuilderMappings[size_t(largeName)].themeImage);
        const int variant = i % VARIANT_COUNT;
        RefPtr<ChangeGlorpFeatureEvent> event =
            MakeRef<ChangeGlorpFeatureEvent>(this, variant, large, small, largeName, smallName, feature);
        // A full page is stored only when another item needs room, so no empty page follows the
        // last one. Were a page to hold 5, then 10 items would give two pages: one stored here,
        // the other after the loop.
        if (items == BUILDER_PAGE_ITEMS) {
            collection->AddPage(page.Get());
            page = MakeRef<GlorpBuilderPage>(feature);
            items = 0;
        }
        page->AddGlpBldItm(small, large, event.Get(), variant, itemPosition, itemSize);
        ++items;
    }
    if (items > 0) {
        collection->AddPage(page.Get());
    }
    if (show) {
        SetUpFeatureButtons(first.Get(), 1, 1);
    }
    m_collections[feature] = collection;
}

// Puts item k of the page on button k. It only adds images and handlers, so buttons already in use
// must go through ClearFeatureButtons first, or the earlier page's items would remain. Buttons
// beyond the page's last item are left untouched.
void GlorpBuilder::SetUpFeatureButtons(GlorpBuilderPage* page, int rows, int cols)
{
    if (page == nullptr) {
        return;
    }
    const std::vector<GlpBldrPgItm> items = page->GetPgItmList();
    for (size_t k = 0; k < items.size() && k < size_t(ITEM_BUTTON_COUNT); ++k) {
        const GlpBldrPgItm& item = items[k];
        GWImageButton* button = m_itemButtons[k];
        if (button == nullptr) {
            continue;
        }
        // Rows and columns are divisors below, so zero must not get through. An item without an
        // image still gets its handler.
        if (item.smallImage != nullptr && rows > 0 && cols > 0) {
            const float imageWidth = static_cast<float>(item.smallImage->GetWidth());
            const float imageHeight = static_cast<float>(item.smallImage->GetHeight());
            const float cellWidth = static_cast<float>(item.smallImage->GetWidth() / cols);
            // Whole-pixel division, and the source below always starts at the top row: an image
            // 130 high with 4 rows gives a cell of 32, so the source ends at 32/130, about 0.246.
            const float cellHeight = static_cast<float>(item.smallImage->GetHeight() / rows);
            const float variant = static_cast<float>(item.variant);
            const Rect source(variant * cellWidth / imageWidth, 0, (variant + 1) * cellWidth / imageWidth,
                              cellHeight / imageHeight);
            // Half the item's size as origin puts the middle of the image on the item's position.
            button->AddImage4AllStates(item.smallImage, item.position,
                                       Vec3(item.size.width * 0.5f, item.size.height * 0.5f, 0), item.size, source,
                                       Graphics::FLIP_NONE, Color::White, 0);
        }
        button->AddEventHandler(item.handler.Get());
    }
    m_application->Repaint();
}

void GlorpBuilder::ClearFeatureButtons()
{
    for (GWImageButton* button : m_itemButtons) {
        if (button == nullptr) {
            continue;
        }
        // This removes the background along with the item's image, which is why the background is
        // added again below.
        button->ClearAllButtonInfo();
        // Otherwise a click would also run the event of the item shown before.
        button->ClearEventHandlers();
        AddItemButtonBackground(button);
    }
}

void GlorpBuilder::Show()
{
    // Before InitializeBuilder there is nothing to show, and Hide returns early in the same way.
    if (!m_panel) {
        return;
    }
    m_application->PushDrawHandler(m_view.Get());
    m_application->PushDrawHandler(m_panel.Get());
    m_application->PushInputHandler(m_panel.Get());
    m_application->Repaint();
}

void GlorpBuilder::Hide()
{
    if (!m_panel) {
        return;
    }
    // Done while the panel still gets input: once it is off the stack, it would not hear the
    // button being let go. The panel and the view are kept, so Show can bring them back.
    for (const RefPtr<HeldStepEvent>& event : m_heldEvents) {
        event->EndHold();
    }
    m_application->RemoveDrawHandler(m_view.Get());
    m_application->RemoveDrawHandler(m_panel.Get());
    m_application->RemoveInputHandler(m_panel.Get());
}

void GlorpBuilder::AddHeldStepEvent(HeldStepEvent* event)
{
    // Adds a reference of the builder's own, so Hide can reach the event whatever happens to its
    // button.
    m_heldEvents.push_back(RefPtr<HeldStepEvent>(event));
}

bool GlorpBuilder::SaveCustomGlorpSet(SString path, FileError* error)
{
    // With no set, the error is left as the caller passed it; otherwise the writer is given it to
    // fill in.
    if (!m_set || !WriteCustomGlorpSet(m_set.Get(), path, error)) {
        return false;
    }
    // The snapshot moves on only after a successful write, so changes still count as unsaved when
    // saving fails.
    m_savedForms = SavedForms();
    return true;
}

// The records lie in a fixed order, so equal positions in two snapshots mean the same part of the
// same piece. With six parts to a piece, the third piece starts at index 12. Without a set the
// list is empty.
std::vector<CustomSavingGlorpPart> GlorpBuilder::SavedForms() const
{
    std::vector<CustomSavingGlorpPart> forms;
    for (int i = 0; m_set && i < CUSTOM_GLORP_COUNT; ++i) {
        const CustomGlorp* piece = m_set->GetCustomGlorp(i);
        for (Builder::FeatureIndex feature : Builder::PART_ORDER) {
            // A missing piece adds default records instead of none, which keeps the later pieces
            // at their positions.
            forms.push_back(piece != nullptr ? piece->GetCustomSavingGlorp()->GetCustomSavingGlorpPart(feature)
                                             : CustomSavingGlorpPart());
        }
    }
    return forms;
}

// Compares contents instead of keeping a changed flag, so a part put back exactly as it was no
// longer counts as a change.
bool GlorpBuilder::HasUnsavedChanges() const
{
    return SavedForms() != m_savedForms;
}
