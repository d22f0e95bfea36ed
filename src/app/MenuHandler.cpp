/*
 * Supplies an empty OnMenuCheck, so a command has to implement OnMenuSelect alone.
 */
#include "app/MenuHandler.h"

void MenuHandler::OnMenuCheck(Application*, bool) {}
