#include "app/DataFileReport.h"

#include "util/Platform.h"

void DataFileReport::Add(const char* name, const FileError& error)
{
    if (error.IsSet()) {
        m_entries.push_back(Entry{name, error});
    }
}

bool DataFileReport::Contains(const char* name) const
{
    for (const Entry& entry : m_entries) {
        if (entry.name == name) {
            return true;
        }
    }
    return false;
}

void DataFileReport::Tell(const char* title, const char* intro) const
{
    if (m_entries.empty()) {
        return;
    }
    SString message = intro;
    for (const Entry& entry : m_entries) {
        message = message + "\n" + m_folder + entry.name + ": " + entry.error.Describe();
    }
    SystemErrorMessage(title, message);
}
