#pragma once

// The controller of the piece-builder screen: the seven custom pieces being
// composed, the piece, feature tab and page shown, the palette, and the
// exclusive panel holding every control of the screen over the view that
// draws the background and the large preview. A new one is made for every
// visit of the builder.

#include <vector>

#include "builder/BuilderMappings.h"
#include "builder/CustomSavingGlorp.h"
#include "util/Color.h"
#include "util/FileError.h"
#include "util/RefCounter.h"
#include "util/RefPtr.h"
#include "util/SString.h"
#include "util/Size.h"
#include "util/Vec3.h"

class Application;
class CustomGlorp;
class CustomGlorpSet;
class GlorpBuilderAppMenu;
class GlorpBuilderPage;
class GlorpBuilderView;
class GlpBldrPgCollection;
class GWImageButton;
class GWPanel;
class HeldStepEvent;
class Image;

inline constexpr const char* GLORP_BUILDER_TITLE = "Glorp Builder";
inline constexpr const char* GLORP_BUILDER_DESC = "Glorp Builder Files (*.gbd)";
inline constexpr const char* GLORP_BUILDER_PATTERN = "gbd";
inline constexpr const char* BUILDER_PREFERENCES_TEXT = "Preferences";
inline constexpr const char* GLORP_BUILDER_FONT = "VeraBd.ttf";
inline constexpr int GLORP_BUILDER_FONT_SIZE = 12;
inline constexpr int BUILDER_PALETTE_SIZE = 7;

// The builder's theme images (group 5).
namespace BuilderImage {
inline constexpr int ITEM_BUTTON = 82;
inline constexpr int COLOR_BUTTON = 83;
inline constexpr int FEATURE_TAB = 84;
inline constexpr int MOVE_BUTTON = 85;
inline constexpr int SAVE_BUTTON = 86;
inline constexpr int RESIZE_BUTTON = 87;
inline constexpr int ARROW_ICON = 88;
inline constexpr int BIG_SMALL_ICON = 90;
inline constexpr int HEAD_ICON = 92;
inline constexpr int HAIR_ICON = 93;
inline constexpr int NOSE_ICON = 94;
inline constexpr int EYES_ICON = 95;
inline constexpr int EYEBROWS_ICON = 96;
inline constexpr int MOUTH_ICON = 97;
inline constexpr int GLASS_MARKER = 239;
}  // namespace BuilderImage

// The seven colours of the palette, and so of the colour buttons.
extern const Color BUILDER_DEFAULT_COLORS[BUILDER_PALETTE_SIZE];

class GlorpBuilder : public virtual RefCounter {
public:
    static constexpr int ITEM_BUTTON_COUNT = 8;

    explicit GlorpBuilder(Application* application);

    // True: InitializeBuilder edits the set given with SetCustomGlorpSet
    // (seven basic pieces when none was given); false: seven basic pieces.
    void SetIsEditing(bool editing) { m_editing = editing; }
    bool IsEditing() const { return m_editing; }
    void SetCustomGlorpSet(CustomGlorpSet* set);
    CustomGlorpSet* GetCustomGlorpSet() const;
    void SetCurrentCustomGlorp(CustomGlorp* piece);
    CustomGlorp* GetCurrentCustomGlorp() const;
    void SetCurrentFeatureSet(Builder::FeatureIndex feature) { m_feature = feature; }
    Builder::FeatureIndex GetCurrentFeatureSet() const { return m_feature; }
    void SetPageIndex(int index) { m_pageIndex = index; }
    int GetPageIndex() const { return m_pageIndex; }
    GlpBldrPgCollection* GetGlorpBuilderPgCollection(Builder::FeatureIndex feature) const;
    // Keeps the menu bar's objects alive as long as the builder.
    void SetGlorpBuilderAppMenu(GlorpBuilderAppMenu* menu);
    const Color& GetPaletteColor(int index) const { return m_palette[index]; }
    GWPanel* GetPanel() const;
    // Item button 4 x column + row, null before InitializeBuilder.
    GWImageButton* GetItemButton(int index) const { return m_itemButtons[index]; }

    // Builds the pieces, the view, the panel and every control; once, before Show.
    void InitializeBuilder();
    // Pushes the view, then the panel, on the draw stack and the panel on
    // the input stack; Hide takes them off again and ends any held move or
    // resize, so no step runs while the screen is gone.
    void Show();
    void Hide();

    // The piece (a new one when null) given the basic parts; the palette
    // goes back to the default colours.
    RefPtr<CustomGlorp> InitBasicGlorp(CustomGlorp* piece);
    // The piece read from a file given its part images again.
    RefPtr<CustomGlorp> InitThisGlorp(CustomGlorp* piece);
    // The current piece becomes the basic piece, in place.
    void ResetCurrentGlorp();

    void InitTab(BuilderAssetName smallBase, BuilderAssetName largeBase, Builder::FeatureIndex feature, int rows,
                 int count, Vec3 itemPosition, Size itemSize, bool show);
    void SetUpFeatureButtons(GlorpBuilderPage* page, int rows, int cols);
    void ClearFeatureButtons();

    // Writes the set to the path; false, with `error` saying why when the
    // file could not be written, and the old file unchanged.
    bool SaveCustomGlorpSet(SString path, FileError* error = nullptr);
    // True once a piece differs from the set as InitializeBuilder made or
    // loaded it, or as it was last saved: what leaving now would lose.
    bool HasUnsavedChanges() const;

    // Called by the move and resize buttons' events once they exist.
    void AddHeldStepEvent(HeldStepEvent* event);

protected:
    ~GlorpBuilder() override;

private:
    void ResetPalette();
    Image* GetThemeImage(int name) const;
    void AddItemButtonBackground(GWImageButton* button) const;
    void CreateControls();
    // Every piece's saved records, piece by piece in the part order.
    std::vector<CustomSavingGlorpPart> SavedForms() const;

    RefPtr<GWPanel> m_panel;
    RefPtr<GlorpBuilderView> m_view;
    Application* m_application;
    GWImageButton* m_itemButtons[ITEM_BUTTON_COUNT] = {};
    RefPtr<GlpBldrPgCollection> m_collections[Builder::FEATURE_COUNT];
    Color m_palette[BUILDER_PALETTE_SIZE];
    RefPtr<CustomGlorp> m_current;
    RefPtr<CustomGlorpSet> m_set;
    Builder::FeatureIndex m_feature = Builder::FEATURE_HEAD;
    RefPtr<GlorpBuilderAppMenu> m_menu;
    int m_pageIndex = 0;
    bool m_editing = false;
    std::vector<RefPtr<HeldStepEvent>> m_heldEvents;
    std::vector<CustomSavingGlorpPart> m_savedForms;  // as last loaded or saved
};
