/*
 * Gathers failed and damaged files in two lists, which Tell joins into one message for
 * SystemErrorMessage. Add and AddDamaged can be called for every file, since they skip one without
 * trouble.
 */
#include "app/DataFileReport.h"

#include "util/DataFile.h"
#include "util/Platform.h"

void DataFileReport::Add(const char* name, const FileError& error)
{
    if (error.IsSet()) {
        m_entries.push_back(Entry{name, error});
    }
}

void DataFileReport::AddDamaged(const char* name, bool damaged)
{
    if (damaged) {
        m_damaged.push_back(name);
    }
}

// Looks at the failed files alone, so GameMain still saves over a file that was merely damaged.
bool DataFileReport::Contains(const char* name) const
{
    for (const Entry& entry : m_entries) {
        if (entry.name == name) {
            return true;
        }
    }
    return false;
}

void DataFileReport::Tell(const Texts& errors, const Texts& damaged) const
{
    if (IsEmpty()) {
        return;
    }
    SString message;
    if (!m_entries.empty()) {
        message = errors.intro;
        for (const Entry& entry : m_entries) {
            message = message + "\n" + m_folder + entry.name + ": " + entry.error.Describe();
        }
    }
    // The default null texts of `damaged` are read only if AddDamaged noted a file.
    if (!m_damaged.empty()) {
        message = message + (m_entries.empty() ? "" : "\n\n") + damaged.intro;
        for (const SString& name : m_damaged) {
            message = message + "\n" + m_folder + name + ": damaged, kept as " + name + DAMAGED_COPY_SUFFIX;
        }
    }
    SystemErrorMessage(m_entries.empty() ? damaged.title : errors.title, message);
}
