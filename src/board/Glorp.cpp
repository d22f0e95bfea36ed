/*
 * Defines the shared empty piece, kind 0 with the plain expression, that cleared cells are set to.
 */
#include "board/Glorp.h"

const Glorp Glorp::NULL_GLORP;
