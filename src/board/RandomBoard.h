#pragma once

// Fills a new board at random from the game's generator: `startRows` full
// rows of normal kinds, then `skulls` skulls placed over them. The order of
// the draws is what makes a game number replay the same board.

class GlorpBoard;
class Random;

void GenerateRandomBoard(GlorpBoard* board, Random* random, int startRows, int skulls);
