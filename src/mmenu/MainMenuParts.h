#pragma once

// What the main menu opens that other parts of the game provide: the
// custom and tournament setup dialogs and the menu bar of each visit, and
// the web browser. Each
// operation stands for the one named beside it. Until a part is in the
// game its operation does nothing, and the setup values are the ones the
// dialogs start with.

#include "util/SString.h"

class Application;
class MainMenuState;

class MainMenuParts {
public:
    virtual ~MainMenuParts() = default;

    // new CustomSetupDialog, TourneySetupDialog and MainMenuAppMenu(app,
    // menu), the bar installed: every visit starts from the defaults.
    virtual void CreateVisitParts(Application*, MainMenuState*) {}
    // Deletes them again, whatever of them is shown.
    virtual void DeleteVisitParts() {}

    // TourneySetupDialog::Show, GetRoundCount, GetPlayerCount.
    virtual void ShowTourneySetupDialog() {}
    virtual int GetRoundCount() { return 3; }
    virtual int GetPlayerCount() { return 2; }

    // CustomSetupDialog::Show and its five values.
    virtual void ShowCustomSetupDialog() {}
    virtual int GetRows() { return 14; }
    virtual int GetCols() { return 10; }
    virtual int GetGlorpRows() { return 7; }
    virtual int GetSkullCount() { return 0; }
    virtual int GetDangerSteps() { return 10; }

    // OpenBrowserURL.
    virtual void OpenBrowserURL(const SString& url);
};
