/*
 * Draws one selectable row of pieces from a sheet that may still be loading. LoadImage adds the
 * sheet to the page's group and keeps the handle; later draws ask the loader for that handle until
 * an image comes, and then build the piece set once. SetFailed ends the asking.
 */
#include "prefs/GlorpBuilderListBoxItem.h"

#include "app/Application.h"
#include "asset/AssetLoader.h"
#include "game/SingleImageGlorpSet.h"
#include "graphics/Graphics.h"
#include "records/PrefGlorpItem.h"

namespace {

// A sheet's columns: piece kinds 1 to 7 and the skull.
const int SHEET_COLUMNS = 8;
// The eight pieces start at 0, 51 and so on to 357, which leaves 57 of the row's 414 for the last.
const float PIECE_STEP = 51;
const float PIECE_SCALE = 0.57f;

}  // namespace

GlorpBuilderListBoxItem::GlorpBuilderListBoxItem(GWListBox* listBox, Application* application, PrefGlorpItem* entry)
    : GWListBoxItem(listBox), m_entry(entry), m_application(application)
{
    GWControl::SetSize(Size(WIDTH, HEIGHT));
    SetItemSize(Size(WIDTH, HEIGHT));
}

GlorpBuilderListBoxItem::~GlorpBuilderListBoxItem() = default;

void GlorpBuilderListBoxItem::LoadImage(AssetGroup* group)
{
    m_handle = group->Add(m_entry->GetCustomGlorpPath(),
                          m_entry->IsRelativePath() ? AssetGroup::PACKAGE_MEMBER : AssetGroup::DISK_FILE);
}

void GlorpBuilderListBoxItem::OnDraw(Application*, Graphics* graphics)
{
    if (IsHovered()) {
        graphics->DrawRect(Color::Red, Vec3::Origin, Size(WIDTH, HEIGHT));
    }
    DrawNonBuilderGlorps(graphics);
}

void GlorpBuilderListBoxItem::DrawNonBuilderGlorps(Graphics* graphics)
{
    if (!m_failed && !m_glorpSet) {
        m_image = m_application->GetAssetLoader()->GetImage(m_handle);
        if (m_image == nullptr) {
            return;
        }
        m_glorpSet = MakeRef<SingleImageGlorpSet>(m_image, SHEET_COLUMNS);
    }
    // A failed row shows its selection too, so the player sees what
    // "Remove Set" will take.
    if (IsSelected()) {
        graphics->DrawRect(Color(Color::Blue.r, Color::Blue.g, Color::Blue.b, 0.4f), Vec3::Origin,
                           Size(WIDTH, HEIGHT));
    }
    if (m_failed) {
        return;
    }
    // m_glorpSet is set here: a row that has not failed either made it above or returned. The push
    // and pop around each piece keep offsets and scales from adding up.
    for (int kind = 1; kind <= SHEET_COLUMNS; ++kind) {
        graphics->PushTransform();
        graphics->Translate(Vec3(PIECE_STEP * static_cast<float>(kind - 1), 0, 0));
        graphics->Scale(Vec3(PIECE_SCALE, PIECE_SCALE, 1));
        m_glorpSet->DrawGlorp(graphics, Vec3::Origin, static_cast<signed char>(kind), GLORP_STATE_PLAIN, 1.0f);
        graphics->PopTransform();
    }
}
