/*
 * Sets up a piece-set entry; a path alone means a disk file.
 */
#include "records/PrefGlorpItem.h"

PrefGlorpItem::PrefGlorpItem(const SString& path, bool relative) : m_path(path), m_relative(relative) {}

PrefGlorpItem::PrefGlorpItem(const SString& path) : PrefGlorpItem(path, false) {}
