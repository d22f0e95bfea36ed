/*
 * Range-checks a game type and moves it to and from a file, where writer and reader must keep the
 * same field order.
 */
#include "records/GameType.h"

#include "util/FileValue.h"

bool GameType::IsValid() const {
    return playerMode >= PLAYER_SINGLE && playerMode <= PLAYER_MULTI &&
           mode >= MODE_SINGLE_GAME && mode <= MODE_TOURNAMENT &&
           difficulty >= DIFF_CHILD && difficulty <= DIFF_CUSTOM;
}

void WriteGameType(FILE* file, const GameType& type) {
    WriteInt(file, type.playerMode);
    WriteInt(file, type.mode);
    WriteInt(file, type.difficulty);
}

GameType ReadGameType(FILE* file, bool* ok) {
    bool readOk = true;
    GameType type;
    type.playerMode = PlayerMode(ReadInt(file, &readOk));
    type.mode = GameMode(ReadInt(file, &readOk));
    type.difficulty = DifficultyMode(ReadInt(file, &readOk));
    // Only ever lowers the flag, so one flag can gather several reads if the caller starts it as
    // true.
    if (!readOk && ok)
        *ok = false;
    return type;
}
