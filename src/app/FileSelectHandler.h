#pragma once

// Receives the outcome of an open or save panel; exactly one of the two
// operations is called per panel.

#include "util/RefCounter.h"
#include "util/SString.h"

class FileSelectHandler : public virtual RefCounter {
public:
    // The chosen file's full path.
    virtual void OnFileSelected(SString path) = 0;
    virtual void OnFileSelectCancel() = 0;

protected:
    FileSelectHandler() = default;
    ~FileSelectHandler() override = default;
};
