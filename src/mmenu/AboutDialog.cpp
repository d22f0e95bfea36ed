/*
 * Scrolls a fixed list of credit rows through a clipped area and swaps the music for as long as
 * the screen is up. Show puts one handler on the draw, input and update lists and remembers the
 * current stream. From then on OnUpdate turns elapsed time into an offset, OnDraw places the rows
 * from it, and a release leads to Hide, which undoes what Show did. The row count sets both the
 * drawing loop and the length of one scroll, so it has to be known before the handler is made.
 */
#include "mmenu/AboutDialog.h"

#include "app/Application.h"
#include "asset/Theme.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "sound/SoundPlayer.h"
#include "util/Rect.h"

namespace {

const char* const HEADER_TEXT = "About Glorp Brixel";
const char* const CREDIT_FONT_FACE = "VeraBd.ttf";
const char* const MUSIC_RESOURCE = "BGM/Rumo's Glide.ogg";
const ThemeAssetName BACKGROUND_IMAGE = 53;
const Vec3 BG_POS(70, 50, 0);
const Size BG_SIZE(700, 500);
const Rect CREDIT_AREA(100, 130, 700, 500);
const Vec3 SHADOW_OFFSET(2, 2, 0);
const Vec3 HEADER_SHADOW_OFFSET(3, 3, 0);
const float SCROLL_RATE = 70.0f;  // pixels per second
// Between rows, and the height of the fade bands at the area's edges.
const float LINE_SPACING = 30.0f;

int CountLines()
{
    // Stops at the first of two empty rows in succession and counts that one too. For "A", "", ""
    // it stops at row 1 and returns 2; a single empty row with text after it is passed over.
    int row = 0;
    while (CREDITS_ROWS[row][0] != '\0' || CREDITS_ROWS[row + 1][0] != '\0') {
        ++row;
    }
    return row + 1;
}

}  // namespace

// The two empty rows at the end are the terminator that CountLines looks for; without them it
// would read past the array. Two empty rows together anywhere earlier would cut the list short
// there.
const char* const CREDITS_ROWS[] = {
    "Glorp Brixel",
    "",
    "Technical Lead",
    "Otto Brackwater",
    "",
    "Programming",
    "Otto Brackwater",
    "Minna Quellstone",
    "Ravi Tumbleford",
    "",
    "Artwork",
    "Lise Pennyworth",
    "Hobart Greenlaw",
    "",
    "Music / SFX",
    "Dario Fenwick",
    "",
    "Project Management",
    "Greta Holloway",
    "",
    "Business Development",
    "Samuel Ashgrove",
    "",
    "Web Demo",
    "Ines Marlowe",
    "",
    "Testing / QA",
    "Pavel Drummond",
    "Yuki Thornbury",
    "Clara Whitlock",
    "Benedikt Oare",
    "Naomi Felton",
    "Arturo Lindqvist",
    "Fern Castellane",
    "",
    "Special Thanks",
    "The Brackwater Family",
    "Marigold Finch",
    "Tobias Rennick",
    "Eliza Crumb",
    "Hugo Barrowman",
    "Petra Vasquez-Lyle",
    "Oskar Windle",
    "Juniper Hale",
    "Cosmo Tarrant",
    "Wren Albright",
    "Matthias Soe",
    "Delphine Oakes",
    "Rufus Kettering",
    "Ada Moorcroft",
    "",
    "And Glorp Fans Everywhere!",
    "",
    "",
};

AboutDialogHandler::AboutDialogHandler(AboutDialog* dialog) : m_dialog(dialog)
{
    const float area = CREDIT_AREA.bottom - CREDIT_AREA.top;
    // Milliseconds to scroll every row plus the area's own height. The 53 counted rows take 1590
    // pixels, about 22.7 seconds at 70 pixels a second, before the height is added.
    m_period = static_cast<unsigned>((dialog->GetLineCount() * LINE_SPACING + area) / SCROLL_RATE * 1000.0f);
}

void AboutDialogHandler::OnUpdate(Application* application, unsigned int elapsed)
{
    // The offset is replaced, not added to, so elapsed is taken as a running total in milliseconds
    // and not as the time of one frame.
    m_scrollOffset = elapsed % m_period;
    application->Repaint();
}

// A wheel tick is no click: the credits stay.
bool AboutDialogHandler::OnMouseReleased(Application*, MouseButton button, KeyModifier)
{
    if (!IsWheelButton(button)) {
        m_dialog->Hide();
    }
    return true;
}

bool AboutDialogHandler::OnKeyReleased(Application*, KeyCode, char, KeyModifier)
{
    // The dialog keeps its own reference to this handler, so taking it off the lists from within
    // its own callback does not end its life.
    m_dialog->Hide();
    return true;
}

bool AboutDialogHandler::OnDraw(Application* application, Graphics* graphics)
{
    Image* background = application->GetTheme()->GetThemeImage(BACKGROUND_IMAGE);
    if (background != nullptr) {
        graphics->DrawImage(background, Vec3(-BG_POS.x, -BG_POS.y, 0), BG_SIZE, Graphics::FLIP_NONE, Color::White);
    }

    const float height = CREDIT_AREA.bottom - CREDIT_AREA.top;
    // The y of row 0, measured down from the area's top. It starts at the bottom edge and has
    // risen 70 pixels after 1000 ms. At the end of the period the last counted row stands at -30,
    // out of sight, so the jump back to the start does not show.
    const float base = height - static_cast<float>(m_scrollOffset) * SCROLL_RATE / 1000.0f;
    Font* font = m_dialog->GetFont();
    graphics->PushTransform();
    graphics->SetClip(CREDIT_AREA);
    graphics->Translate(Vec3((CREDIT_AREA.left + CREDIT_AREA.right) / 2, CREDIT_AREA.top, 0));
    for (int i = 0; i < m_dialog->GetLineCount(); ++i) {
        const SString text(CREDITS_ROWS[i]);
        if (text.IsEmpty()) {
            continue;
        }
        const float y = LINE_SPACING * static_cast<float>(i) + base;
        if (y < -LINE_SPACING || y > height + LINE_SPACING) {
            continue;
        }
        // Rows fade out into the top band and in out of the bottom one.
        float alpha = 1;
        const float textHeight = static_cast<float>(font->GetStringHeight(text));
        // At the top the fade follows the row's y, so y = 15 gives alpha 0.5. At the bottom it
        // follows the text's lower edge, which gives 0.5 when that edge is 15 pixels above the
        // area's end.
        if (y < LINE_SPACING) {
            alpha = y / LINE_SPACING;
        } else if (y > height - LINE_SPACING - textHeight) {
            alpha = (height - y - textHeight) / LINE_SPACING;
        }
        // The shadow goes first so that the white text covers it, and both share one alpha so that
        // they fade together.
        graphics->DrawStringCentered(text, font, Color(0.0f, 0.0f, 0.0f, alpha),
                                     Vec3(-SHADOW_OFFSET.x, -(y + SHADOW_OFFSET.y), 0));
        graphics->DrawStringCentered(text, font, Color(1.0f, 1.0f, 1.0f, alpha), Vec3(0, -y, 0));
    }
    // The header stands above the credit area, so it would be cut away if the clip were still set.
    graphics->ClearClip();

    Font* headerFont = m_dialog->GetHeaderFont();
    graphics->Translate(Vec3(0, -static_cast<float>(headerFont->GetStringHeight(HEADER_TEXT)) - LINE_SPACING, 0));
    graphics->DrawStringCentered(HEADER_TEXT, headerFont, Color::Black,
                                 Vec3(-HEADER_SHADOW_OFFSET.x, -HEADER_SHADOW_OFFSET.y, 0));
    graphics->DrawStringCentered(HEADER_TEXT, headerFont, Color::Yellow, Vec3(0, 0, 0));
    graphics->PopTransform();
    return false;
}

AboutDialog::AboutDialog(Application* application) : m_application(application), m_lineCount(CountLines())
{
    Graphics* graphics = application->GetGraphics();
    m_headerFont.Own(graphics->CreateFont(CREDIT_FONT_FACE, 24));
    m_font.Own(graphics->CreateFont(CREDIT_FONT_FACE, 16));
    // Made in the body because the handler's constructor asks for the line count, which the
    // initializer list has set by now.
    m_handler = MakeRef<AboutDialogHandler>(this);
}

AboutDialog::~AboutDialog()
{
    // The handler holds a plain pointer to this dialog, so it has to leave the lists before the
    // dialog goes.
    Hide();
}

void AboutDialog::Show()
{
    // A second pass would push the handlers twice and would remember the credits' own music as the
    // one to bring back.
    if (m_shown) {
        return;
    }
    m_application->PushDrawHandler(m_veil.Get());
    m_application->PushDrawHandler(m_handler.Get());
    m_application->PushInputHandler(m_handler.Get());
    m_application->AddUpdateHandler(m_handler.Get());
    m_shown = true;
    SoundPlayer* sound = m_application->GetSoundPlayer();
    // All three are read before PlayStream replaces the stream they describe.
    m_previousMusic = sound->GetActiveStreamPath();
    m_previousLooping = sound->IsStreamLooping();
    m_previousPaused = sound->IsStreamPaused();
    sound->PlayStream(MUSIC_RESOURCE, true);
    m_application->Repaint();
}

void AboutDialog::Hide()
{
    if (!m_shown) {
        return;
    }
    m_application->RemoveDrawHandler(m_handler.Get());
    m_application->RemoveInputHandler(m_handler.Get());
    m_application->RemoveUpdateHandler(m_handler.Get());
    m_application->RemoveDrawHandler(m_veil.Get());
    m_shown = false;
    SoundPlayer* sound = m_application->GetSoundPlayer();
    sound->StopStream();
    // An empty path means there is nothing to bring back, and the screen closes into silence.
    if (!m_previousMusic.IsEmpty()) {
        sound->PlayStream(m_previousMusic, m_previousLooping);
        // Music paused under a paused game stays paused.
        if (m_previousPaused) {
            sound->PauseStream();
        }
    }
    m_application->Repaint();
}
