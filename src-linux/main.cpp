// The program's entry: SDL 1.2 on X11 has no entry code of its own.

#include "app/GameMain.h"

int main(int argc, char** argv)
{
    return GameMain(argc, argv);
}
