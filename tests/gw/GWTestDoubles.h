#pragma once

// Doubles for widget and screen tests: a handler and a control that log
// what reaches them into one shared EventLog, in order, and a fixture
// holding the fake application, the recording graphics, a fake theme with
// the push button's bar images and a fake font.
//
//   EventLog log;
//   RefPtr<LoggingHandler> ok = MakeRef<LoggingHandler>(&log, "ok");
//   ok->then = [&](const std::string& event) { if (event == "click") ... };
//   button->AddEventHandler(ok.Get());
//   ... drive a panel: log == {"ok over", "ok press 1", "ok release 1", "ok click 1"}
//
// Events are logged as "<name> over", "out", "press <button>",
// "release <button>", "click <button>", "changed"; a TestControl also logs
// "<name> moved <x> <y>" and "<name> destroyed", a LoggingHandler
// "<name> handler destroyed".

#include <functional>
#include <string>
#include <vector>

#include "app/FakeApplication.h"
#include "app/FakeFont.h"
#include "app/FakeTheme.h"
#include "app/InputHandler.h"
#include "app/RecordingGraphics.h"
#include "gw/GWControl.h"
#include "gw/GWEventHandler.h"
#include "util/RefPtr.h"

using EventLog = std::vector<std::string>;

class LoggingHandler final : public GWEventHandler {
public:
    LoggingHandler(EventLog* log, std::string name) : m_log(log), m_name(std::move(name)) {}

    // Runs after each callback has been logged, with its event word
    // ("over", "out", "press", "release", "click", "changed").
    std::function<void(const std::string& event)> then;

    void OnMouseOver(Application*) override { Event("over", ""); }
    void OnMouseOut(Application*) override { Event("out", ""); }
    void OnMousePressed(Application*, MouseButton button) override { Event("press", Button(button)); }
    void OnMouseReleased(Application*, MouseButton button) override { Event("release", Button(button)); }
    void OnClick(Application*, MouseButton button) override { Event("click", Button(button)); }
    void OnChanged() override { Event("changed", ""); }

private:
    ~LoggingHandler() override { m_log->push_back(m_name + " handler destroyed"); }

    static std::string Button(MouseButton button) { return " " + std::to_string(button); }
    void Event(const std::string& event, const std::string& detail)
    {
        m_log->push_back(m_name + " " + event + detail);
        if (then) {
            // Copied: the action may clear or drop this handler's owner.
            std::function<void(const std::string&)> action = then;
            action(event);
        }
    }

    EventLog* m_log;
    std::string m_name;
};

// A plain control that logs every mouse call the panel makes on it (then
// lets the base notify its handlers) and draws a white rectangle over its
// hit box.
class TestControl final : public GWControl {
public:
    TestControl(EventLog* log, std::string name, Vec3 position, Size size) : m_log(log), m_name(std::move(name))
    {
        SetPosition(position);
        SetSize(size);
    }

    void MouseOver(Application* application) override
    {
        Log("over");
        GWControl::MouseOver(application);
    }
    void MouseOut(Application* application) override
    {
        Log("out");
        GWControl::MouseOut(application);
    }
    void Click(Application* application, MouseButton button) override
    {
        Log("click " + std::to_string(button));
        GWControl::Click(application, button);
    }
    void MousePressed(Application* application, MouseButton button) override
    {
        Log("press " + std::to_string(button));
        GWControl::MousePressed(application, button);
    }
    void MouseReleased(Application* application, MouseButton button) override
    {
        Log("release " + std::to_string(button));
        GWControl::MouseReleased(application, button);
    }
    void MouseMoved(Application*, int x, int y) override
    {
        Log("moved " + std::to_string(x) + " " + std::to_string(y));
    }
    void Draw(Application*, Graphics* graphics) override
    {
        graphics->DrawRect(Color::White, GetBoundOffset(), GetSize());
    }

private:
    ~TestControl() override { Log("destroyed"); }
    void Log(const std::string& event) { m_log->push_back(m_name + " " + event); }

    EventLog* m_log;
    std::string m_name;
};

// The screen under a dialog or panel: logs what gets past everything
// above it ("below pressed 13", "below released 27", "below mouse") and
// takes it.
class BelowRecorder final : public InputHandler {
public:
    explicit BelowRecorder(EventLog* log) : m_log(log) {}
    bool OnKeyPressed(Application*, KeyCode key, char, KeyModifier) override
    {
        m_log->push_back("below pressed " + std::to_string(key));
        return true;
    }
    bool OnKeyReleased(Application*, KeyCode key, char, KeyModifier) override
    {
        m_log->push_back("below released " + std::to_string(key));
        return true;
    }
    bool OnMousePressed(Application*, MouseButton, KeyModifier) override
    {
        m_log->push_back("below mouse");
        return true;
    }

private:
    ~BelowRecorder() override = default;

    EventLog* m_log;
};

// What most widget tests start from: one log for every logging handler and
// control, the application, the graphics, a theme holding the push
// button's bar (FakeTheme::AddButtonImages) and a font of 7 units per byte
// and 13 high. Derive a test fixture from it.
struct WidgetFixture {
    WidgetFixture()
    {
        theme->AddButtonImages();
        app.SetTheme(theme.Get());
        app.SetGraphics(&graphics);
    }

    // The application goes first, with the panels its stacks still hold:
    // their controls may still log.
    EventLog log;
    RefPtr<FakeTheme> theme = MakeRef<FakeTheme>();
    RefPtr<FakeFont> font = MakeRef<FakeFont>("caption");
    RecordingGraphics graphics;
    FakeApplication app;
};
