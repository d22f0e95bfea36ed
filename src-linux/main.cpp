// The program's entry: SDL 1.2 on X11 has no entry code of its own.
int main(int, char**)
{
    return 0;
}
