// A score post keeps the tables in the per-user folder first, so these
// tests write there: run by hand, they would replace the developer's own
// high scores. The process gets a folder of its own before any test runs
// (the per-user folder is fixed at its first use), removed at the end.

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "records/RecordsTestFiles.h"

namespace {

class PrivateDataFolder : public testing::Environment {
public:
    void SetUp() override
    {
        m_folder = std::make_unique<TempFolder>();
        setenv("XDG_DATA_HOME", m_folder->Path().GetText(), 1);
    }
    void TearDown() override { m_folder.reset(); }

private:
    std::unique_ptr<TempFolder> m_folder;
};

testing::Environment* const g_privateDataFolder = testing::AddGlobalTestEnvironment(new PrivateDataFolder);

}  // namespace
