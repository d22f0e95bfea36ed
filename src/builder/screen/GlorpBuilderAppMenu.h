#pragma once

// The piece builder's menu bar: "File" with "Save" (the save panel, as the
// screen's "Save" button) and "Exit Glorp" (a quit request, which the
// builder's screen answers by asking first when changes are not saved).

#include "util/RefCounter.h"
#include "util/RefPtr.h"

class AppMenuBar;
class Application;
class GlorpBuilder;
class GlorpBuilderState;

inline constexpr const char* S_BUILDER_FILE_MENU_TEXT = "File";
inline constexpr const char* S_BUILDER_SAVE_TEXT = "Save";
inline constexpr const char* S_BUILDER_EXIT_TEXT = "Exit Glorp";

class GlorpBuilderAppMenu : public virtual RefCounter {
public:
    GlorpBuilderAppMenu(Application* application, GlorpBuilderState* state, GlorpBuilder* builder);

    AppMenuBar* GetMenuBar() const { return m_bar.Get(); }

protected:
    ~GlorpBuilderAppMenu() override;

private:
    void BuildAppMenu(Application* application);

    GlorpBuilderState* m_state;
    GlorpBuilder* m_builder;
    RefPtr<AppMenuBar> m_bar;
};
