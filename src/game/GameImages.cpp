/*
 * Looks up a theme image and stops on a missing one, so callers use the result unchecked.
 */
#include "game/GameImages.h"

#include "asset/Theme.h"
#include "util/Verify.h"

Image* GetGameImage(Theme* theme, ThemeAssetName name)
{
    Image* image = theme->GetThemeImage(name);
    VERIFY(image != nullptr);
    return image;
}
