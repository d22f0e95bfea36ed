#pragma once

// The help screen: a modal panel over whatever is on screen, with the
// book's topic titles down the left, the shown topic's title above its
// texts and pictures, and a "Close Help" button. Show always opens on the
// book's first topic; the pictures of the shown topic are loaded, in a
// group of their own, each time a topic is displayed.

#include <list>
#include <memory>

#include "asset/AssetGroup.h"
#include "graphics/Font.h"
#include "gw/DialogPresence.h"
#include "gw/GWLabel.h"
#include "gw/GWPanel.h"
#include "mmenu/HelpData.h"
#include "util/RefCounter.h"
#include "util/RefPtr.h"
#include "util/SString.h"

class Application;

class HelpDialog : public RefCounter {
public:
    // Hidden at first; the book must hold at least one topic.
    HelpDialog(Application* application, HelpData* data);
    // Hides the dialog if it is shown.
    ~HelpDialog() override;

    // Pushes the panel on the draw and input stacks and displays the first
    // topic; nothing when already shown.
    void Show();
    // Takes the panel off both stacks and drops the topic's pictures and
    // controls; nothing when hidden.
    void Hide();
    bool IsShown() const { return m_presence.IsShown(); }

    // Replaces what the content area shows by the named topic; an unknown
    // name leaves it empty and the title as it was.
    void DisplayTopic(const SString& name);

    GWPanel* GetPanel() const { return m_panel.Get(); }
    GWLabel* GetTitle() const { return m_title.Get(); }
    // The shown topic's texts, then its pictures, in the order added.
    const std::list<RefPtr<GWControl>>& GetContent() const { return m_content; }
    // The group of the shown topic's pictures; null while hidden.
    AssetGroup* GetImageGroup() const { return m_imageGroup.get(); }

private:
    void ClearContent();
    // Waits for the new group, then lets the old one go, so a picture that
    // both name stays loaded.
    void ReplaceImageGroup(AssetGroup* group);

    Application* m_application;
    RefPtr<HelpData> m_data;
    RefPtr<GWPanel> m_panel;
    std::unique_ptr<AssetGroup> m_imageGroup;
    DialogPresence m_presence;
    RefPtr<GWLabel> m_title;
    std::list<RefPtr<GWControl>> m_content;
    RefPtr<Font> m_topicFont;
    RefPtr<Font> m_textFont;
};
