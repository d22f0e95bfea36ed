#pragma once

// Saving a builder set, shared by the screen's "Save" button and the menu's
// "Save": the save panel, then the chosen file written and, once it is
// written, its entry added to the list of piece sets and stored.

#include "app/FileSelectHandler.h"
#include "util/SString.h"

class Application;
class GlorpBuilder;

// The path a set is saved to: the chosen one when it ends in "gbd" (with or
// without the dot, case-sensitive), otherwise the chosen one with ".gbd"
// appended. The save panel already gives names ending in ".gbd", and asks
// about replacing exactly the name it gives.
SString BuilderSetSavePath(const SString& chosen);

class CustomGlorpSetFileHandler final : public FileSelectHandler {
public:
    CustomGlorpSetFileHandler(GlorpBuilder* builder, Application* application)
        : m_builder(builder), m_application(application)
    {
    }

    // Writes the set; only a written file joins the list of piece sets, and
    // only when no entry has its path yet; the settings file is then
    // written too. A failed write says why in a message box.
    void OnFileSelected(SString path) override;
    void OnFileSelectCancel() override {}

private:
    ~CustomGlorpSetFileHandler() override = default;
    GlorpBuilder* m_builder;
    Application* m_application;
};

// The save panel for builder sets, reporting to `handler`.
void ShowBuilderSaveDialog(Application* application, CustomGlorpSetFileHandler* handler);
