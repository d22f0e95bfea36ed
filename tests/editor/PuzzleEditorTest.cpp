/*
 * Checks the puzzle editor without a screen: edits are made by direct calls and judged by the
 * board, the stored levels, the saved flag and the bytes of the files written. The level being
 * edited lives on a working board apart from the stored list. Moving to another level or saving
 * copies it into the list, while selecting the same index again or opening a set drops it. The
 * index just past the stored levels is the slot for a new one, which has no board until one is
 * generated.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "app/FakeApplication.h"
#include "board/GlorpBoard.h"
#include "board/OnboardGlorpDesc.h"
#include "editor/EditorFiles.h"
#include "editor/PuzzleEditor.h"
#include "editor/PuzzleEditorChangeHandler.h"

namespace {

// Counts the notifications and notes the saved flag each one saw.
class CountingObserver : public PuzzleEditorChangeHandler {
public:
    void OnPuzzleEditorChanged(PuzzleEditor* editor) override
    {
        ++calls;
        savedSeen = editor->IsSaved();
    }
    int calls = 0;
    bool savedSeen = false;
};

// Needs a board: it follows the board pointer unchecked, so a caller that may have none must
// assert it first. An empty cell gives kind 0.
signed char KindAt(const PuzzleEditor& editor, int row, int col)
{
    return editor.GetCurrentBoard()->GetGlorpAt(row, col)->glorp.kind;
}

// The two levels of the documented example: 67 bytes in all.
const std::string EXAMPLE_BYTES = FileSet({FileLevel("a", 2, 3, std::string("\x01\x02\x03\x00\x08\x05", 6), 7, 500),
                                           FileLevel("bcd", 1, 1, "\x07", 3, 500)});

class PuzzleEditorTest : public EditorFolder {
protected:
    void SetUp() override
    {
        EditorFolder::SetUp();
        m_editor.AddEditorChangeHandler(m_observer.Get());
    }

    // Declared before the editor, which is built with its address: members are built in this order
    // and destroyed in reverse, so the application outlives the editor.
    FakeApplication m_app;
    PuzzleEditor m_editor{&m_app};
    RefPtr<CountingObserver> m_observer = MakeRef<CountingObserver>();
};

TEST_F(PuzzleEditorTest, AFreshEditorHasNoLevelAndNoBoard)
{
    EXPECT_EQ(m_editor.GetPuzzleCount(), 0);
    EXPECT_EQ(m_editor.GetCurrentPuzzle(), 0);
    EXPECT_EQ(m_editor.GetCurrentBoard(), nullptr);
    EXPECT_EQ(m_editor.GetCurrentRowCount(), -1);
    EXPECT_EQ(m_editor.GetCurrentColCount(), -1);
    EXPECT_TRUE(m_editor.GetCurrentName().IsEmpty());
    EXPECT_EQ(m_editor.GetCurrentDangerSteps(), 10);
    EXPECT_EQ(m_editor.GetGlorpBrush(), 1);
    EXPECT_TRUE(m_editor.IsSaved());
    EXPECT_EQ(m_editor.GetSpaceAt(10, 10), BoardSpace::Invalid);
    m_editor.PutGlorp(0, 0, 1);  // no board: nothing to put on
    EXPECT_TRUE(m_editor.IsSaved());
}

TEST_F(PuzzleEditorTest, GeneratingABoardMakesTheNewLevelCountBeforeItIsStored)
{
    m_editor.GenerateCurrentBoard(10, 7);
    // The count adds the working board on the new-level slot to the stored levels: 0 + 1 here.
    // After the save below it is 1 + 0, so the level is not counted twice.
    EXPECT_EQ(m_editor.GetPuzzleCount(), 1);
    EXPECT_TRUE(m_editor.GetLevels().empty());
    EXPECT_EQ(m_editor.GetCurrentRowCount(), 10);
    EXPECT_EQ(m_editor.GetCurrentColCount(), 7);
    EXPECT_EQ(m_observer->calls, 1);
    EXPECT_TRUE(m_observer->savedSeen);  // observers see the flag from before the change
    EXPECT_FALSE(m_editor.IsSaved());

    ASSERT_TRUE(m_editor.SavePuzzleSetAs(PathOf("one.gpz")));
    EXPECT_TRUE(m_editor.IsSaved());
    EXPECT_EQ(m_editor.GetPuzzleCount(), 1);
    std::string bytes = ReadFile(PathOf("one.gpz"));
    // Saving stores the working board: an unnamed level of 10 * 7 = 70 zero bytes for empty cells,
    // with the starting 10 danger steps and 500 pieces allowed.
    EXPECT_EQ(bytes, FileSet({FileLevel("", 10, 7, std::string(70, '\0'), 10, 500)}));
}

TEST_F(PuzzleEditorTest, PuttingAndErasingPieces)
{
    m_editor.GenerateCurrentBoard(5, 3);
    m_editor.PutGlorp(1, 1, 4);
    EXPECT_EQ(KindAt(m_editor, 1, 1), 4);
    m_editor.PutGlorp(BoardSpace(1, 1), 6);  // replaces the piece there
    EXPECT_EQ(KindAt(m_editor, 1, 1), 6);
    m_editor.PutGlorp(2, 2, PuzzleEditor::ERASER);  // an empty cell stays empty
    EXPECT_EQ(KindAt(m_editor, 2, 2), 0);
    EXPECT_EQ(m_editor.GetCurrentBoard()->GetGlorpsLeft(), 1);
    m_editor.PutGlorp(1, 1, PuzzleEditor::ERASER);
    EXPECT_EQ(m_editor.GetCurrentBoard()->GetGlorpsLeft(), 0);
    m_editor.PutGlorp(0, 0, 2);
    m_editor.RemoveGlorp(BoardSpace(0, 0));
    EXPECT_EQ(m_editor.GetCurrentBoard()->GetGlorpsLeft(), 0);
    EXPECT_EQ(m_observer->calls, 1);  // only the board's making told the observers
}

TEST_F(PuzzleEditorTest, EveryEditMarksASavedSetUnsaved)
{
    struct Case {
        const char* edit;
        // A plain function pointer, so the lambdas in the table can capture nothing and get the
        // editor as their argument.
        void (*run)(PuzzleEditor*);
        bool saved;
    };
    const Case cases[] = {
        {"put a piece", [](PuzzleEditor* e) { e->PutGlorp(0, 0, 3); }, false},
        {"erase a piece", [](PuzzleEditor* e) { e->PutGlorp(0, 1, PuzzleEditor::ERASER); }, false},
        {"remove a piece", [](PuzzleEditor* e) { e->RemoveGlorp(BoardSpace(0, 1)); }, false},
        {"erase an empty cell", [](PuzzleEditor* e) { e->PutGlorp(3, 0, PuzzleEditor::ERASER); }, true},
        {"change the danger steps", [](PuzzleEditor* e) { e->SetCurrentDangerSteps(20); }, false},
        {"set the same danger steps", [](PuzzleEditor* e) { e->SetCurrentDangerSteps(10); }, true},
        {"type a name", [](PuzzleEditor* e) { e->SetCurrentName("x"); }, false},
        {"choose a brush", [](PuzzleEditor* e) { e->SetGlorpBrush(5); }, true},
        {"move to the new-level slot", [](PuzzleEditor* e) { e->SetCurrentPuzzle(1); }, false},
    };
    for (const Case& c : cases) {
        PuzzleEditor editor(&m_app);
        // Each case starts from its own saved editor with one piece at (0, 1), so the flag read
        // afterwards depends on that one edit alone. The erase and remove cases need that piece,
        // because erasing an empty cell leaves the set saved.
        editor.GenerateCurrentBoard(5, 3);
        editor.PutGlorp(0, 1, 2);
        ASSERT_TRUE(editor.SavePuzzleSetAs(PathOf("edit.gpz")));
        c.run(&editor);
        EXPECT_EQ(editor.IsSaved(), c.saved) << c.edit;
    }
}

TEST_F(PuzzleEditorTest, MovingBetweenLevelsCommitsTheLevelLeft)
{
    m_editor.GenerateCurrentBoard(5, 4);
    m_editor.SetCurrentName("first");
    m_editor.PutGlorp(0, 0, 2);
    m_editor.SetCurrentDangerSteps(17);
    m_editor.SetCurrentPuzzle(1);  // onto the new-level slot: no board
    ASSERT_EQ(m_editor.GetLevels().size(), 1u);
    EXPECT_EQ(m_editor.GetCurrentBoard(), nullptr);
    EXPECT_TRUE(m_editor.GetCurrentName().IsEmpty());
    EXPECT_EQ(m_editor.GetCurrentDangerSteps(), 17);  // kept for the new level
    EXPECT_EQ(m_editor.GetPuzzleCount(), 1);

    m_editor.GenerateCurrentBoard(6, 3);
    m_editor.SetCurrentName("second");
    m_editor.SetCurrentDangerSteps(4);
    // Leaving the slot appends its board as index 1 before level 0 is loaded, so the name and
    // danger steps just set go to the second level.
    m_editor.SetCurrentPuzzle(0);
    ASSERT_EQ(m_editor.GetLevels().size(), 2u);
    EXPECT_EQ(m_editor.GetLevels()[1].dangerIncrements, 4);
    EXPECT_EQ(m_editor.GetLevels()[1].rows, 6);
    EXPECT_EQ(m_editor.GetCurrentName(), SString("first"));
    EXPECT_EQ(m_editor.GetCurrentDangerSteps(), 17);
    EXPECT_EQ(KindAt(m_editor, 0, 0), 2);

    // The same index reloads the stored copy and drops the board's edits.
    m_editor.PutGlorp(1, 1, 5);
    m_editor.SetCurrentPuzzle(0);
    // One piece, the stored kind 2 at (0, 0): reselecting does not store first, so kind 5 at (1,
    // 1) is gone.
    EXPECT_EQ(m_editor.GetCurrentBoard()->GetGlorpsLeft(), 1);
    // On the new-level slot the same index drops the board.
    m_editor.SetCurrentPuzzle(2);
    m_editor.GenerateCurrentBoard(5, 3);
    m_editor.SetCurrentPuzzle(2);
    EXPECT_EQ(m_editor.GetCurrentBoard(), nullptr);
    // The dropped board was not stored, so the count returns from 3 to 2.
    EXPECT_EQ(m_editor.GetPuzzleCount(), 2);
}

TEST_F(PuzzleEditorTest, TheExampleSetRoundTripsToTheSameBytes)
{
    // Made in the editor from scratch.
    m_editor.GenerateCurrentBoard(2, 3);
    m_editor.SetCurrentName("a");
    m_editor.SetCurrentDangerSteps(7);
    const char kinds[] = {1, 2, 3, 0, 8, 5};
    for (int i = 0; i < 6; ++i) {
        if (kinds[i] != 0) {
            // Cells run row by row, three to a row: i = 5 gives row 1, column 2, kind 5. The 0 at
            // i = 3 is skipped, which leaves that cell empty.
            m_editor.PutGlorp(i / 3, i % 3, kinds[i]);
        }
    }
    m_editor.SetCurrentPuzzle(1);
    m_editor.GenerateCurrentBoard(1, 1);
    m_editor.SetCurrentName("bcd");
    m_editor.SetCurrentDangerSteps(3);
    m_editor.PutGlorp(0, 0, 7);
    ASSERT_TRUE(m_editor.SavePuzzleSetAs(PathOf("made.gpz")));
    std::string made = ReadFile(PathOf("made.gpz"));
    // 4 bytes of magic, 4 of count and 8 of offsets make 16. Each level has five 4-byte numbers
    // besides its name and cells: 20 + 1 + 6 = 27 and 20 + 3 + 1 = 24, so 67 in all.
    EXPECT_EQ(made.size(), 67u);
    EXPECT_EQ(made, EXAMPLE_BYTES);

    // Opened and saved again unchanged.
    PuzzleEditor reopened(&m_app);
    ASSERT_TRUE(reopened.OpenPuzzleSet(WriteFile("example.gpz", EXAMPLE_BYTES)));
    EXPECT_TRUE(reopened.IsSaved());
    EXPECT_EQ(reopened.GetPuzzleCount(), 2);
    EXPECT_EQ(reopened.GetCurrentName(), SString("a"));
    EXPECT_EQ(reopened.GetCurrentDangerSteps(), 7);
    EXPECT_EQ(KindAt(reopened, 1, 2), 5);
    ASSERT_TRUE(reopened.SavePuzzleSetAs(PathOf("again.gpz")));
    EXPECT_EQ(ReadFile(PathOf("again.gpz")), EXAMPLE_BYTES);
}

TEST_F(PuzzleEditorTest, ShownLevelsKeepTheirOwnPiecesAllowed)
{
    const std::string set = FileSet({FileLevel("p", 1, 1, "\x01", 5, 40), FileLevel("q", 1, 1, "\x02", 6, 75)});
    ASSERT_TRUE(m_editor.OpenPuzzleSet(WriteFile("allowed.gpz", set)));
    // Both stored levels are shown and then left, so each is written back from the editor. The
    // editor has to carry each level's own limit through that, or 40 and 75 would come out as 500.
    m_editor.SetCurrentPuzzle(1);
    m_editor.SetCurrentPuzzle(2);
    m_editor.GenerateCurrentBoard(5, 3);  // a new level gets the usual value
    ASSERT_TRUE(m_editor.SavePuzzleSetAs(PathOf("allowed-out.gpz")));
    ASSERT_EQ(m_editor.GetLevels().size(), 3u);
    EXPECT_EQ(m_editor.GetLevels()[0].glorpsAllowed, 40);
    EXPECT_EQ(m_editor.GetLevels()[1].glorpsAllowed, 75);
    EXPECT_EQ(m_editor.GetLevels()[2].glorpsAllowed, 500);
}

TEST_F(PuzzleEditorTest, AnEmptySetIsWrittenAndReopenedWithoutABoard)
{
    ASSERT_TRUE(m_editor.SavePuzzleSetAs(PathOf("empty.gpz")));
    EXPECT_EQ(ReadFile(PathOf("empty.gpz")), FileSet({}));
    m_editor.GenerateCurrentBoard(5, 3);
    m_editor.SetCurrentName("lost");
    // Opening replaces the whole set without storing the working board, so the level named "lost"
    // vanishes and the count is 0, not 1.
    ASSERT_TRUE(m_editor.OpenPuzzleSet(PathOf("empty.gpz")));
    EXPECT_EQ(m_editor.GetCurrentBoard(), nullptr);
    EXPECT_EQ(m_editor.GetPuzzleCount(), 0);
    EXPECT_EQ(m_editor.GetCurrentPuzzle(), 0);
    EXPECT_TRUE(m_editor.GetCurrentName().IsEmpty());
    EXPECT_TRUE(m_editor.IsSaved());
    EXPECT_TRUE(m_editor.GetFilePath().IsEmpty());
}

TEST_F(PuzzleEditorTest, UnreadableAndHostileFilesLeaveTheEditorAsItWasAndSayWhy)
{
    const std::string cell(1, '\x01');
    const SString notASet = "not a puzzle set file";
    struct Case {
        const char* what;
        SString path;
        SString reason;
    };
    // A FIFO would hold a plain open until something wrote to it.
    ASSERT_EQ(mkfifo(PathOf("pipe.gpz").GetText(), 0600), 0);
    ASSERT_EQ(mkdir(PathOf("folder.gpz").GetText(), 0700), 0);
    // The files are written as this table is built. 0x10000 * 0x10000 is 2^32, which wraps to 0 in
    // 32 bits, so checking the product of rows and columns alone would not do. With one level the
    // header is 12 bytes, so in the name case offset 12 is right and only the length is wrong,
    // while offset 4000 points past the end of the file.
    const Case cases[] = {
        {"another magic", WriteFile("magic.gpz", "GPZ1" + FileInt(0)), notASet},
        {"a truncated header", WriteFile("short.gpz", "GPZ0"), notASet},
        {"rows x columns overflowing",
         WriteFile("overflow.gpz", FileSet({FileLevel("o", 0x10000, 0x10000, cell, 5, 500)})), notASet},
        {"100000 rows", WriteFile("rows.gpz", FileSet({FileLevel("r", 100000, 1, cell, 5, 500)})), notASet},
        {"a cell byte 100", WriteFile("cell100.gpz", FileSet({FileLevel("c", 1, 1, "\x64", 5, 500)})), notASet},
        {"a cell byte -1", WriteFile("cell-1.gpz", FileSet({FileLevel("c", 1, 1, "\xff", 5, 500)})), notASet},
        {"a huge name length", WriteFile("name.gpz", "GPZ0" + FileInt(1) + FileInt(12) + FileInt(0x7fffffff) + "abc"),
         notASet},
        {"an offset past the end",
         WriteFile("offset.gpz", "GPZ0" + FileInt(1) + FileInt(4000) + FileLevel("x", 1, 1, cell, 5, 500)), notASet},
        {"a level count of 100000", WriteFile("count.gpz", "GPZ0" + FileInt(100000)), notASet},
        {"a FIFO", PathOf("pipe.gpz"), "not a regular file"},
        {"a folder", PathOf("folder.gpz"), "not a regular file"},
        {"no file", PathOf("missing.gpz"), "No such file or directory"},
    };
    m_editor.GenerateCurrentBoard(5, 3);
    m_editor.SetCurrentName("kept");
    m_editor.PutGlorp(0, 0, 3);
    // Taken after the setup edits, so the comparison at the end counts only notices from the
    // refused opens.
    int calls = m_observer->calls;
    for (const Case& c : cases) {
        SString reason;
        EXPECT_FALSE(m_editor.OpenPuzzleSet(c.path, &reason)) << c.what;
        EXPECT_EQ(reason, c.reason) << c.what;
        EXPECT_EQ(m_editor.GetCurrentName(), SString("kept")) << c.what;
        // Ends the test if the board is lost, since KindAt on the next line would follow a null
        // pointer.
        ASSERT_NE(m_editor.GetCurrentBoard(), nullptr) << c.what;
        EXPECT_EQ(KindAt(m_editor, 0, 0), 3) << c.what;
        EXPECT_EQ(m_editor.GetPuzzleCount(), 1) << c.what;
    }
    EXPECT_EQ(m_observer->calls, calls);
    EXPECT_FALSE(m_editor.IsSaved());
}

// Kinds 9 to 12 (the magic pieces and the spider) are valid in a set but a
// puzzle board never draws them: the editor neither puts them nor opens a
// set that holds them, which it could only show wrongly.
TEST_F(PuzzleEditorTest, KindsBeyondThePaletteAreNeitherPutNorOpened)
{
    m_editor.GenerateCurrentBoard(5, 3);
    for (char kind : {9, 10, 11, 12}) {
        m_editor.PutGlorp(0, 0, kind);
        EXPECT_EQ(KindAt(m_editor, 0, 0), 0) << int(kind);
    }
    m_editor.PutGlorp(0, 0, 8);
    EXPECT_EQ(KindAt(m_editor, 0, 0), 8);

    for (const char* cells : {"\x09", "\x0a", "\x0b", "\x0c"}) {
        // The first level holds a kind the palette has, so one cell in the second is enough to
        // refuse the whole set; the reason counts levels from 1.
        const SString path = WriteFile("magic.gpz", FileSet({FileLevel("one", 1, 1, "\x08", 5, 500),
                                                             FileLevel("two", 1, 1, cells, 5, 500)}));
        SString reason;
        EXPECT_FALSE(m_editor.OpenPuzzleSet(path, &reason)) << int(cells[0]);
        EXPECT_EQ(reason, SString("level 2 holds magic pieces or the spider, which a puzzle board does not show"));
        EXPECT_EQ(KindAt(m_editor, 0, 0), 8);
    }
}

TEST_F(PuzzleEditorTest, AFailedSaveKeepsTheSetUnsavedAndSaysWhy)
{
    m_editor.GenerateCurrentBoard(5, 3);
    SString reason;
    // The folder does not exist, so the file cannot be created and the reason is the system's own
    // text; an empty name gets a reason from the editor instead.
    EXPECT_FALSE(m_editor.SavePuzzleSetAs(PathOf("no-such-folder/set.gpz"), &reason));
    EXPECT_EQ(reason, SString("No such file or directory"));
    EXPECT_FALSE(m_editor.IsSaved());
    EXPECT_FALSE(m_editor.SavePuzzleSetAs("", &reason));
    EXPECT_EQ(reason, SString("no file name"));
    EXPECT_FALSE(m_editor.IsSaved());
}

TEST_F(PuzzleEditorTest, PointsMapToPlayableCellsOnly)
{
    m_editor.GenerateCurrentBoard(5, 3);
    struct Case {
        int x, y;
        BoardSpace want;
    };
    // Cells are 64 pixels and the board is 3.5 of them wide: 3.5 * 64 = 224, so x = 223 still
    // counts as column 2, the last one, and 224 is outside. Five rows end at y = 5 * 64 - 1 = 319,
    // and 320 is already below them.
    const Case cases[] = {
        {10, 10, BoardSpace(0, 0)},
        {-1, 10, BoardSpace::Invalid},
        {10, -1, BoardSpace::Invalid},
        {223, 10, BoardSpace(0, 2)},          // inside 3.5 cells
        {224, 10, BoardSpace::Invalid},       // the half cell beyond ends it
        {10, 5 * 64 - 1, BoardSpace(4, 0)},  // the last playable row
        {10, 5 * 64, BoardSpace::Invalid},   // the spare rows below are not editable
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_editor.GetSpaceAt(c.x, c.y), c.want) << c.x << "," << c.y;
    }
}

}  // namespace
