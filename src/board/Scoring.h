#pragma once

// The points and danger of clearing and dropping pieces.

const int GLORP_CLEAR_COUNT = 3;  // a same-kind group this large clears
const int MAX_CLEAR_SCORE = 10000;
const int MAX_DROP_SCORE = 10000;

int ClearScore(int count);
int DropScore(int count);
int DropDanger(int count);
// The bonus for pieces left over at the end of a level; at least 100.
int GlorpUseBonus(int leftOver);
