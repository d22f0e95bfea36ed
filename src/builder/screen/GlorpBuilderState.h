#pragma once

// Game state 5, the piece builder, entered from the preferences window's
// "Game" tab ("New Set", "Edit Set") and left through its "Preferences"
// button back to the main menu. Every entry builds a new controller; only
// what was saved to a file survives a visit.

#include <memory>

#include "app/GameState.h"
#include "util/RefPtr.h"
#include "util/SString.h"

class AssetGroup;
class GlorpBuilder;

class GlorpBuilderState final : public GameState {
public:
    explicit GlorpBuilderState(Application* application);
    ~GlorpBuilderState() override;

    // A new builder; when the settings store says the current piece set is
    // being edited, it gets the set read from that entry's file (none when
    // the file cannot be read or holds no builder set: seven basic pieces,
    // and Activate says so).
    void Preload(Application* application, GameStateArgs* args) override;
    AssetGroup* GetAssetGroup() override { return m_assetGroup.get(); }
    // Hides the preferences window, builds and shows the screen, installs
    // the "File" menu and takes the quit requests.
    void Activate(Application* application) override;
    // The menu bar stays until the next state installs its own.
    void Deactivate(Application* application) override;

    // Null before the first visit.
    GlorpBuilder* GetBuilder() const;

private:
    std::unique_ptr<AssetGroup> m_assetGroup;
    RefPtr<GlorpBuilder> m_builder;
    // Why the set to edit could not be read, until Activate tells it.
    SString m_unreadSet;
};
