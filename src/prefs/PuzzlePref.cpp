/*
 * Lays out the page's controls and keeps one path for making rows: stored sets and browsed files
 * both go through the store's AddToPzSetList, which gives back the row. Initialize has to come
 * first, because it makes the list box and the row font that the other methods use unchecked.
 * After that, Browse opens a file dialog whose handler passes the chosen path to the same store
 * call.
 */
#include "prefs/PuzzlePref.h"

#include "app/Application.h"
#include "asset/Theme.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "gw/GWButton.h"
#include "gw/GWImageFrame.h"
#include "gw/GWLabel.h"
#include "gw/GWListBox.h"
#include "gw/GWPanel.h"
#include "gw/GWScrollArrow.h"
#include "gw/GWScrollbar.h"
#include "gw/GWTab.h"
#include "gw/ImageFrame.h"
#include "gw/StringListBoxItem.h"
#include "prefs/PreferenceWindow.h"
#include "records/Preference.h"
#include "records/PuzzleSetInfo.h"

namespace {

// Shared by the list box and its rows, so a highlight spans the whole box; 176 + 224 = 400, which
// matches the frame's Rect.
const float ROW_WIDTH = 224;

Color WithAlpha(const Color& color, float alpha) { return Color(color.r, color.g, color.b, alpha); }

}  // namespace

PuzzlePref::PuzzlePref() = default;

PuzzlePref::~PuzzlePref() = default;

void PuzzlePref::Initialize(Application* application, GWPanel* panel, GWTab* tab)
{
    Theme* theme = application->GetTheme();
    Graphics* graphics = application->GetGraphics();
    Preference* store = application->GetPreference();

    ImageFrame frame;
    frame.SetImages(theme->GetThemeImage(49), theme->GetThemeImage(50), theme->GetThemeImage(51),
                    theme->GetThemeImage(52));
    RefPtr<GWImageFrame> listFrame;
    listFrame.Own(new GWImageFrame(frame, Rect(176, 200, 400, 400)));
    tab->Add(listFrame.Get());

    // Kept in a member because rows are still made after this method returns, when a browsed file
    // is added; the note font serves only the controls made here.
    m_rowFont.Own(graphics->CreateFont(PREFERENCE_FONT, 16));
    RefPtr<Font> noteFont;
    noteFont.Own(graphics->CreateFont(PREFERENCE_FONT, 14));

    RefPtr<GWLabel> title;
    title.Own(new GWLabel(m_rowFont.Get(), Color::White, "Puzzle Set"));
    title->SetPosition(Vec3(240, 160, 1));
    tab->Add(title.Get());

    // Made before the loop over the stored sets below, since a row can only be added to a list box
    // that exists.
    m_listBox.Own(new GWListBox(application, panel, Vec3(176, 200, 1), Size(ROW_WIDTH, 200)));
    m_listBox->SetMaxColumns(1);
    m_listBox->SetMaxRowsSeen(4);
    m_listBox->SetSpacingVecRow(Vec3(0, 24, 0));
    m_listBox->SetSpacingVecCol(Vec3(0, 0, 0));
    tab->Add(m_listBox.Get());

    if (PreferenceWindow::IsInGame(application)) {
        RefPtr<GWLabel> note;
        note.Own(new GWLabel(noteFont.Get(), Color::White, IN_GAME_PREF_MSG));
        note->SetPosition(Vec3(200, 480, 0));
        tab->Add(note.Get());
    }

    // The row of the selected set is found by the set itself: two sets may
    // share a name, or even a path.
    for (const RefPtr<PuzzleSetInfo>& entry : store->GetPzSetStoreList()) {
        // An entry that yields no row is passed over, and if it was the selected set, nothing is
        // selected here.
        StringListBoxItem* row = store->AddToPzSetList(entry->GetPath(), entry->IsBuiltIn());
        if (row != nullptr && entry.Get() == store->GetSelectedPuzzleSet()) {
            m_listBox->SetSelected(row);
        }
    }

    RefPtr<GWScrollbar> bar;
    bar.Own(new GWScrollbar(application));
    bar->SetScrollable(m_listBox.Get());
    bar->ChangeScrollbarLengthAndPosition(Vec3(430, 200, 0), Size(13, 200));
    bar->SetIncrementAmount(0.005f);
    tab->Add(bar.Get());
    tab->Add(bar->GetGWScrollArrowDown());
    tab->Add(bar->GetGWScrollArrowUp());

    RefPtr<GWButton> browse;
    browse.Own(new GWButton(theme, noteFont.Get()));
    browse->SetText("Browse");
    browse->SetPosition(Vec3(460, 360, 1));
    // The temporary reference ends with this statement; from then on the button keeps the handler
    // alive.
    browse->AddEventHandler(MakeRef<OpenPuzzleSetHandler>(application).Get());
    tab->Add(browse.Get());

    panel->AddControl(tab);
}

StringListBoxItem* PuzzlePref::AddToPuzzleListBox(const SString& name)
{
    // The height is measured on a fixed "H" rather than on the name, so rows are equally tall
    // whatever they show: a string height of 16 gives rows of 26.
    Size size(ROW_WIDTH, static_cast<float>(m_rowFont->GetStringHeight("H") + 10));
    RefPtr<StringListBoxItem> row;
    row.Own(new StringListBoxItem(m_listBox.Get(), name, m_rowFont.Get(), Color::White, size));
    row->SetSelectedColor(WithAlpha(Color::Green, 0.4f));
    row->SetOverColor(WithAlpha(Color::Red, 0.4f));
    m_listBox->AddGWListBoxItem(row.Get());
    // Laying out shows the rows; on a page behind another they would take
    // its clicks unseen. Showing the page lays the list out.
    if (m_listBox->IsVisible()) {
        m_listBox->SetUpList();
    }
    // The list box and its panel hold the row.
    return row.Get();
}

StringListBoxItem* PuzzlePref::GetSelectedPuzzleSet() const
{
    // The cast holds because the rows added here are StringListBoxItems; an item of another type
    // put in through GetListBox would break it. Null passes through unchanged.
    return static_cast<StringListBoxItem*>(m_listBox->GetSelected());
}

void PuzzleFileSelectHandler::OnFileSelected(SString path)
{
    // The false marks the set as not built in. The returned row is ignored, so the selection stays
    // where it was.
    m_application->GetPreference()->AddToPzSetList(path, false);
}

OpenPuzzleSetHandler::OpenPuzzleSetHandler(Application* application)
{
    // Made once and reused for each click, so it lives as long as the button's handler does.
    m_fileHandler = MakeRef<PuzzleFileSelectHandler>(application);
}

OpenPuzzleSetHandler::~OpenPuzzleSetHandler() = default;

void OpenPuzzleSetHandler::OnMouseReleased(Application* application, MouseButton)
{
    application->ShowFileOpenDialog(PUZZLE_SET_FILE_DESC, PUZZLE_SET_EXT, m_fileHandler.Get());
}
