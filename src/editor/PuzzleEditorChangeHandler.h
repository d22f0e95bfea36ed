#pragma once

// Told of every change of the puzzle editor that the screen must show.

#include "util/RefCounter.h"

class PuzzleEditor;

class PuzzleEditorChangeHandler : public virtual RefCounter {
public:
    virtual void OnPuzzleEditorChanged(PuzzleEditor* editor) = 0;

protected:
    PuzzleEditorChangeHandler() = default;
    ~PuzzleEditorChangeHandler() override = default;
};
