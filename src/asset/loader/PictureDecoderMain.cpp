// The helper that decodes one picture the player chose (see PictureHelper.h).

#include "asset/loader/PictureHelper.h"

int main()
{
    return RunPictureHelper();
}
