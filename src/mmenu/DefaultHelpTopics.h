#pragma once

// The game's own help book: eleven topics, "Glorp Brixel" first. Constant
// data for the whole run; each menu bar that offers help makes its own
// HelpData over it.

#include "mmenu/HelpTopic.h"

extern const int DEFAULT_HELP_TOPIC_COUNT;
extern const HelpTopic DEFAULT_HELP_TOPICS[];
