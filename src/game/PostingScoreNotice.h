#pragma once

// What the screen shows while a score is posted. The exchange holds the
// main thread for up to its deadline, so the notice is drawn at once, not
// at the next frame, over a screen from which the name entry is gone; when
// it goes, the input that queued meanwhile is dropped, so nothing pressed
// during the wait answers whatever comes up next.

#include "util/RefPtr.h"

class Application;
class GWDialog;

extern const char* const POSTING_SCORE_TEXT;

class PostingScoreNotice {
public:
    // Shows the notice and draws the screen.
    explicit PostingScoreNotice(Application* application);
    // Takes the notice down and drops the queued input.
    ~PostingScoreNotice();
    PostingScoreNotice(const PostingScoreNotice&) = delete;
    PostingScoreNotice& operator=(const PostingScoreNotice&) = delete;

private:
    Application* m_application;
    RefPtr<GWDialog> m_dialog;
};
