#pragma once

// The real game under the test display, driven from its main menu. The
// per-user folder is the test's own and lasts for the whole test, so a
// restart finds what the run before it wrote.
//
//   TEST_F(GameWindowFixture, Something) {
//       Launch();
//       Click(400, 270);  // game-area coordinates (800 x 600)
//       Quit();
//   }

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "E2eSupport.h"

using Points = std::vector<std::pair<int, int>>;
using Pixels = std::vector<std::string>;

// Window points of a grid over a rectangle of the game area, every `step`
// pixels; a few hundred at most, which one probe reads at once.
Points Grid(int left, int top, int right, int bottom, int step);
bool AllAlike(const Pixels& pixels);

class GameWindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the game, with "NAME=value" settings added to its
    // environment, and waits for its main menu's first look. The window
    // takes the keyboard focus first: on the test display a first focus
    // given later reaches the game as a lost focus and pauses it.
    void Launch(const std::vector<std::string>& environment = {});
    // Waits for the main menu's look (after the loading screen).
    void WaitForTheMenu();
    // Quits with the game's shortcut; the test fails unless it exits with 0.
    void Quit();

    // The pixels once two probes in a row agree: a fade or an opening
    // panel has come to rest.
    Pixels WaitForSteady(const Points& points);
    Pixels Now(const Points& points) { return PixelsOf(window, points); }

    // Game-area coordinates. The move and the click go in one command: the
    // display keeps their order, and each test waits for what a click does.
    void Click(int x, int y) { ClickInWindow(x, y + STRIP); }
    void ClickOn(const std::pair<int, int>& at) { Click(at.first, at.second); }
    // Clicks and waits until `area` shows the click's effect; the test fails
    // when nothing there changed.
    Pixels ClickAndWait(const std::pair<int, int>& at, const Points& area);
    void Move(int x, int y) { MoveTo(geometry.x + x, geometry.y + STRIP + y); }
    // A menu of the strip, then its entry: window coordinates.
    void ChooseFromStrip(int titleX, int entryY);
    // Answers the platform's open or save panel with `path`.
    void AnswerFilePanel(const std::string& titlePattern, const std::string& path);

    // A file of the game's per-user folder, "" when there is none.
    std::string DataFile(const std::string& name) const;
    // The folder for files the test makes itself (removed with the rest).
    std::string Scratch() const { return m_dataHome; }

    std::unique_ptr<RunningProgram> game;
    unsigned long window = 0;
    WindowGeometry geometry;

private:
    void ClickInWindow(int x, int y);

    std::string m_dataHome;
};
