#pragma once

// Doubles for the settings store's tests: a sound player that records the
// settings it is given, and screens that record what the store asks of them.

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "records/PreferenceServices.h"
#include "sound/SoundPlayer.h"

// The texts of the store's warning at OK.
inline constexpr const char* CHEESY_WARNING_TEXT = "Your current preference settings will earn you a cheesy score.  ";
inline constexpr const char* PROFILE_WARNING_TEXT =
    "You are using a player statistics set.  All scores will be recorded in this set until changed.  ";
inline constexpr const char* BOTH_WARNINGS_TEXT =
    "You are using a player statistics set and your current preference settings will earn you a cheesy "
    "score.  ";

// Records the four setting calls as text ("SetMusicVolume 0.4"), and the
// music calls apart ("PlayStream BGM/Lirra Breeze.ogg 1", "StopStream",
// "PauseStream"); the rest of the player does nothing.
class RecordingSoundPlayer : public SoundPlayer {
public:
    std::vector<std::string> calls;
    std::vector<std::string> streamCalls;

    void SetEffectVolume(float gain) override { calls.push_back("SetEffectVolume " + Number(gain)); }
    void SetEffectEnabled(bool on) override { calls.push_back(std::string("SetEffectEnabled ") + (on ? "1" : "0")); }
    void SetMusicVolume(float gain) override { calls.push_back("SetMusicVolume " + Number(gain)); }
    void SetMusicEnabled(bool on) override { calls.push_back(std::string("SetMusicEnabled ") + (on ? "1" : "0")); }

    void RegisterStreamerFactory(SString, SoundStreamerFactory*) override {}
    void PlaySound(Sound*, const Vec3&) override {}
    void PlayStream(SString path, bool loop) override {
        streamCalls.push_back(std::string("PlayStream ") + path.GetText() + (loop ? " 1" : " 0"));
    }
    void StopStream() override { streamCalls.push_back("StopStream"); }
    SString GetActiveStreamPath() override { return SString(); }
    bool IsStreamLooping() override { return false; }
    void UpdateStream() override {}
    void PauseStream() override { streamCalls.push_back("PauseStream"); }
    void ResumeStream() override {}
    bool IsStreamPaused() override { return false; }
    Sound* CreateSound(unsigned char* pcm, unsigned long, unsigned int, unsigned int) override {
        delete[] pcm;
        return nullptr;
    }

private:
    static std::string Number(float value) {
        char text[32];
        snprintf(text, sizeof(text), "%g", double(value));
        return text;
    }
};

// Rows, states and menus are opaque to the store: the double hands out
// distinct addresses of its own for them and never dereferences one.
template <class T>
T* Handle(const void* address) {
    return reinterpret_cast<T*>(const_cast<void*>(address));
}

class RecordingServices : public PreferenceServices {
public:
    struct Message {
        std::string title;
        std::string text;
    };

    std::vector<Message> messages;
    std::vector<PrefGlorpItem*> glorpRows;
    std::vector<GlorpBuilderListBoxItem*> removedGlorpRows;
    std::vector<std::string> puzzleRowNames;
    int selectedPuzzleRow = -1;  // index into the rows made, -1 for none
    std::string musicName = "Random";
    int stateName = 0;
    std::vector<std::string> menuCalls;
    std::vector<std::string> windowCalls;

    StringListBoxItem* PuzzleRow(size_t index) const { return Handle<StringListBoxItem>(&m_rowSlots.at(index)); }
    static MainMenuState* Menu() { return Handle<MainMenuState>(&s_menuSlot); }
    static GameState* State() { return Handle<GameState>(&s_stateSlot); }

    void ShowMessageBox(const SString& title, const SString& message) override {
        messages.push_back({title.GetText(), message.GetText()});
    }
    void ShowWindow() override { windowCalls.push_back("Show"); }
    void ShowWindow(const SString& tab) override { windowCalls.push_back(std::string("Show ") + tab.GetText()); }
    void HideWindow() override { windowCalls.push_back("Hide"); }
    void AddToListBox(PrefGlorpItem* item) override { glorpRows.push_back(item); }
    void RemovePrefGlorpItem(GlorpBuilderListBoxItem* row) override { removedGlorpRows.push_back(row); }
    StringListBoxItem* AddToPuzzleListBox(const SString& name) override {
        puzzleRowNames.push_back(name.GetText());
        m_rowSlots.push_back(0);
        return PuzzleRow(puzzleRowNames.size() - 1);
    }
    StringListBoxItem* GetSelectedPuzzleSet() override {
        return selectedPuzzleRow < 0 ? nullptr : PuzzleRow(size_t(selectedPuzzleRow));
    }
    SString GetMusicName() override { return musicName.c_str(); }
    int GetStateName(GameState* state) override { return state == State() ? stateName : -1; }
    void ShowGlorpGear(MainMenuState* menu) override { menuCalls.push_back(menu == Menu() ? "Show" : "?"); }
    void HideGlorpGear(MainMenuState* menu) override { menuCalls.push_back(menu == Menu() ? "Hide" : "?"); }
    void UpdateMusicTitle(MainMenuState* menu) override { menuCalls.push_back(menu == Menu() ? "Title" : "?"); }

private:
    std::deque<char> m_rowSlots;  // stable addresses, one per row
    static inline char s_menuSlot = 0;
    static inline char s_stateSlot = 0;
};
