/*
 * Turns clicks and held buttons into edits of the current piece or changes of the page shown. The
 * edits of a part share one path: fetch the part, give up if there is none, change it and hand it
 * back through AddGlorpPart. A press on a move or resize button registers a HeldStepAgent, whose
 * updates call the event's Step until the hold ends. The tab and page-turn handlers clear the old
 * buttons before they set up those of the new page.
 */
#include "builder/screen/GlorpBuilderEvents.h"

#include "app/Application.h"
#include "builder/CustomGlorp.h"
#include "builder/CustomGlorpPart.h"
#include "builder/screen/CustomGlorpSetFileHandler.h"
#include "builder/screen/GlorpBuilder.h"
#include "builder/screen/GlorpBuilderPage.h"
#include "builder/screen/LeaveGlorpBuilder.h"

namespace {

// The part of the current feature of the current piece, or null.
CustomGlorpPart* CurrentPart(GlorpBuilder* builder)
{
    CustomGlorp* piece = builder->GetCurrentCustomGlorp();
    return piece != nullptr ? piece->GetCustomGlorpPart(builder->GetCurrentFeatureSet()) : nullptr;
}

}  // namespace

ChangeGlorpFeatureEvent::ChangeGlorpFeatureEvent(GlorpBuilder* builder, int variant, Image* large, Image* small,
                                                 BuilderAssetName largeName, BuilderAssetName smallName,
                                                 Builder::FeatureIndex feature)
    : m_builder(builder), m_variant(variant), m_large(large), m_small(small), m_largeName(largeName),
      m_smallName(smallName), m_feature(feature)
{
}

void ChangeGlorpFeatureEvent::OnClick(Application*, MouseButton)
{
    CustomGlorp* piece = m_builder->GetCurrentCustomGlorp();
    // Uses the feature this button was made for, not the builder's current one, so the images and
    // the part they go into belong to the same feature.
    CustomGlorpPart* part = piece != nullptr ? piece->GetCustomGlorpPart(m_feature) : nullptr;
    if (part == nullptr) {
        return;
    }
    part->SetLargeImage(m_large);
    part->SetSmallImage(m_small);
    part->SetSmallName(m_smallName);
    part->SetLargeName(m_largeName);
    part->SetVariant(m_variant);
    part->SetFeature(m_feature);
    piece->AddGlorpPart(m_feature, part);
}

ChangeFeatureSetEvent::ChangeFeatureSetEvent(GlorpBuilder* builder, GlpBldrPgCollection* collection, int rows,
                                             int cols)
    : m_builder(builder), m_collection(collection), m_rows(rows), m_cols(cols)
{
}

void ChangeFeatureSetEvent::OnClick(Application*, MouseButton)
{
    GlorpBuilderPage* first = m_collection->GetPage(0);
    // A tab without pages changes nothing: the old buttons, page index and current feature all
    // stay.
    if (first == nullptr) {
        return;
    }
    m_builder->ClearFeatureButtons();
    // A later page turn finds its collection by the current feature and its page by this index, so
    // both have to move to the new tab in the same click.
    m_builder->SetPageIndex(0);
    m_builder->SetUpFeatureButtons(first, m_rows, m_cols);
    m_builder->SetCurrentFeatureSet(first->GetFeatureIndex());
}

void ChangeColorEvent::OnClick(Application*, MouseButton)
{
    CustomGlorpPart* part = CurrentPart(m_builder);
    // GlorpBuilderView draws eyes in white whatever their part's colour is, so a tint set here
    // would not show in the large preview.
    if (m_builder->GetCurrentFeatureSet() == Builder::FEATURE_EYES || part == nullptr) {
        return;
    }
    part->SetColor(m_color);
    m_builder->GetCurrentCustomGlorp()->AddGlorpPart(m_builder->GetCurrentFeatureSet(), part);
}

void HeldStepEvent::OnMouseOut(Application*)
{
    m_pressed = false;
}

void HeldStepEvent::OnMousePressed(Application* application, MouseButton)
{
    m_pressed = true;
    RefPtr<HeldStepAgent> agent = MakeRef<HeldStepAgent>(this);
    // The local reference ends with this call, so the application has to keep the agent. The agent
    // keeps this event alive in turn.
    application->AddUpdateHandler(agent.Get());
}

void HeldStepEvent::OnMouseReleased(Application*, MouseButton)
{
    m_pressed = false;
}

void HeldStepAgent::OnUpdate(Application* application, unsigned int)
{
    // The hold is checked before the step, so a press and release that both fall between two
    // updates move nothing.
    if (!m_event->IsPressed()) {
        // The application may hold the last reference; nothing runs after this.
        application->RemoveUpdateHandler(this);
        return;
    }
    m_event->Step(application);
}

void MoveGlorpPartEvent::Step(Application* application)
{
    CustomGlorpPart* part = CurrentPart(m_builder);
    if (m_builder->GetCurrentFeatureSet() == Builder::FEATURE_HEAD || part == nullptr) {
        return;
    }
    Vec3 position = part->GetPosition();
    switch (m_direction) {
    case 0: position.x += 1; break;
    case 1: position.x -= 1; break;
    case 2: position.y -= 1; break;
    case 3: position.y += 1; break;
    // An unlisted direction leaves the copy as it was; the same position is then written back and
    // the screen repainted.
    default: break;
    }
    part->SetPosition(position);
    m_builder->GetCurrentCustomGlorp()->AddGlorpPart(m_builder->GetCurrentFeatureSet(), part);
    application->Repaint();
}

void ResizeGlorpPartEvent::Step(Application* application)
{
    CustomGlorpPart* part = CurrentPart(m_builder);
    if (m_builder->GetCurrentFeatureSet() == Builder::FEATURE_HEAD || part == nullptr) {
        return;
    }
    Size size = part->GetSize();
    // Only the height is tested, and the width changes by the same 1, so the difference between
    // the two is kept. Growing takes a height of 191 to 192 and stops there. Shrinking still steps
    // from 32, which gives 31, and stops there.
    if (m_sizeDirection == 0 && size.height < BUILDER_MAX_PART_SIZE) {
        size = Size(size.width + 1, size.height + 1);
    } else if (m_sizeDirection == 1 && size.height >= BUILDER_MIN_PART_SIZE) {
        size = Size(size.width - 1, size.height - 1);
    }
    part->SetSize(size);
    m_builder->GetCurrentCustomGlorp()->AddGlorpPart(m_builder->GetCurrentFeatureSet(), part);
    application->Repaint();
}

void ChooseCustomGlorpEvent::OnMouseReleased(Application*, MouseButton)
{
    m_builder->SetCurrentCustomGlorp(m_piece);
}

SaveCustomGlorpEvent::SaveCustomGlorpEvent(GlorpBuilder* builder, CustomGlorpSetFileHandler* handler)
    : m_builder(builder), m_handler(handler)
{
}

SaveCustomGlorpEvent::~SaveCustomGlorpEvent() = default;

void SaveCustomGlorpEvent::OnClick(Application* application, MouseButton)
{
    ShowBuilderSaveDialog(application, m_handler.Get());
}

void StartCustomGlorpOverEvent::OnClick(Application*, MouseButton)
{
    m_builder->ResetCurrentGlorp();
}

void NextCustomGlorpPgEvent::OnClick(Application*, MouseButton)
{
    GlpBldrPgCollection* collection = m_builder->GetGlorpBuilderPgCollection(m_builder->GetCurrentFeatureSet());
    if (collection == nullptr) {
        return;
    }
    const int index = m_builder->GetPageIndex();
    const bool next = m_turn == NEXT;
    GlorpBuilderPage* target = next ? collection->GetNextPg(index) : collection->GetPrevPg(index);
    // At either end the collection answers with page index itself. With three pages and index 2,
    // NEXT gets page 2 back and returns here; without this test the index would become 3, where
    // there is no page.
    if (target == nullptr || target == collection->GetPage(index)) {
        return;
    }
    m_builder->ClearFeatureButtons();
    m_builder->SetPageIndex(next ? index + 1 : index - 1);
    m_builder->SetUpFeatureButtons(target, collection->GetRows(), collection->GetCols());
}

void ReturnToPrefEvent::OnMouseReleased(Application* application, MouseButton)
{
    // This may only put up a question, so the screen can still be in place when the call returns.
    LeaveGlorpBuilder(application, m_builder, BuilderExit::TO_PREFERENCES);
}
