#pragma once

// The modal "Puzzle Size" dialog: rows (5 to 20) and columns (3 to 20) of a
// level's board, with "Ok" and "Cancel" reported to one handler. The size
// chosen last is offered again the next time it is shown.

#include "gw/DialogPresence.h"
#include "util/RefPtr.h"

class Application;
class GWDialog;
class GWSpinner;
class NewPuzzleHandler;

class NewPuzzleDialog {
public:
    static constexpr int DEFAULT_ROWS = 10;
    static constexpr int DEFAULT_COLUMNS = 7;

    explicit NewPuzzleDialog(Application* application);
    ~NewPuzzleDialog();
    NewPuzzleDialog(const NewPuzzleDialog&) = delete;
    NewPuzzleDialog& operator=(const NewPuzzleDialog&) = delete;

    void Show();
    void Hide();
    bool IsShown() const { return m_presence.IsShown(); }
    void SetNewPuzzleHandler(NewPuzzleHandler* handler);
    NewPuzzleHandler* GetNewPuzzleHandler() const { return m_handler.Get(); }
    int GetRows() const { return m_rows; }
    int GetColumns() const { return m_columns; }
    GWDialog* GetDialog() const { return m_dialog.Get(); }

private:
    RefPtr<GWDialog> m_dialog;
    RefPtr<NewPuzzleHandler> m_handler;
    DialogPresence m_presence;
    int m_rows = DEFAULT_ROWS;
    int m_columns = DEFAULT_COLUMNS;
};
