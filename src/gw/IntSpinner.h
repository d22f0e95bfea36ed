#pragma once

// Binds a spinner to an int variable of its owner: each change of the
// spinner is copied into the variable. The variable must outlive the
// handler and keeps the owner's value until the first change.

#include "gw/GWEventHandler.h"

class GWSpinner;

class IntSpinner : public GWEventHandler {
public:
    IntSpinner(GWSpinner* spinner, int& variable);

    void OnChanged() override;
    int GetValue() const { return m_variable; }

protected:
    ~IntSpinner() override;

    GWSpinner* m_spinner;  // holds this handler
    int& m_variable;
};

// Also makes another spinner's maximum follow the value plus an offset,
// which may clamp that spinner and so run its handlers: starting rows stay
// below rows.
class UpperBoundIntSpinner final : public IntSpinner {
public:
    UpperBoundIntSpinner(GWSpinner* spinner, int& variable, GWSpinner* other, int offset);

    void OnChanged() override;

private:
    ~UpperBoundIntSpinner() override;

    GWSpinner* m_other;  // lives in the same dialog
    int m_offset;
};
