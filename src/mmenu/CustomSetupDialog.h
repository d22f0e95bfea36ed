#pragma once

// The "Custom Difficulty Setup" dialog: five spinners for the board rows
// and columns, the starting rows of pieces, the skulls and the danger
// steps, and an "Ok" that closes it. Every change counts at once; the
// main menu makes a new dialog at each visit, so the values start from
// their defaults again.

#include "gw/DialogPresence.h"
#include "util/RefPtr.h"

class Application;
class GWDialog;
class GWSpinner;

class CustomSetupDialog {
public:
    enum Field { ROWS, COLS, GLORP_ROWS, SKULLS, DANGER_STEPS, FIELD_COUNT };

    explicit CustomSetupDialog(Application* application);
    // Hides the dialog first when it is shown.
    ~CustomSetupDialog();
    CustomSetupDialog(const CustomSetupDialog&) = delete;
    CustomSetupDialog& operator=(const CustomSetupDialog&) = delete;

    // Each does nothing when the dialog already is so.
    void Show();
    void Hide();
    bool IsShown() const { return m_presence.IsShown(); }

    int GetRows() const { return m_rows; }
    int GetCols() const { return m_cols; }
    int GetGlorpRows() const { return m_glorpRows; }
    int GetSkullCount() const { return m_skulls; }
    int GetDangerSteps() const { return m_dangerSteps; }
    GWDialog* GetDialog() const { return m_dialog.Get(); }
    GWSpinner* GetSpinner(Field field) const { return m_spinners[field].Get(); }

private:
    void BuildDialog();

    Application* m_application;
    DialogPresence m_presence;
    RefPtr<GWDialog> m_dialog;
    RefPtr<GWSpinner> m_spinners[FIELD_COUNT];
    int m_rows = 14;
    int m_cols = 10;
    int m_glorpRows = 7;
    int m_skulls = 0;
    int m_dangerSteps = 10;
};
