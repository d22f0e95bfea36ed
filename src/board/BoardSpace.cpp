/*
 * Defines the shared "no cell" address, equal to a default-constructed BoardSpace.
 */
#include "board/BoardSpace.h"

const BoardSpace BoardSpace::Invalid(-1, -1);
