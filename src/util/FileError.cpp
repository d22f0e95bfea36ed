/*
 * Turns a stored file error into text.
 */
#include "util/FileError.h"

#include <cstring>

SString FileError::Describe() const
{
    if (m_damaged) {
        // Clearing the flag on a copy ends the recursion after one step.
        FileError why = *this;
        why.m_damaged = false;
        return SString("damaged, and no copy could be kept: ") + why.Describe();
    }
    if (m_number == NOT_REGULAR) {
        return "not a regular file";
    }
    return m_number == 0 ? SString::blank : SString(std::strerror(m_number));
}
