#pragma once

// Hears "Ok" and "Cancel" of the puzzle size dialog; the dialog stays up
// until the handler hides it.

#include "util/RefCounter.h"

class NewPuzzleDialog;

class NewPuzzleHandler : public virtual RefCounter {
public:
    virtual void OnNewPuzzle(NewPuzzleDialog* dialog) = 0;
    virtual void OnCancelNewPuzzle(NewPuzzleDialog* dialog) = 0;

protected:
    NewPuzzleHandler() = default;
    ~NewPuzzleHandler() override = default;
};
