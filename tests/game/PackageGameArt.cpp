/*
 * Loads the gameplay theme images first, then joins three piece sets numbered 1 to 12 into one and
 * loads their images together with a background. The constructor waits after each of the two
 * loads, so it returns with the art ready to draw.
 */
#include "game/PackageGameArt.h"

#include "app/Application.h"
#include "asset/AssetLoader.h"
#include "asset/Theme.h"
#include "game/CompositeGlorpSet.h"
#include "game/SingleImageGlorpSet.h"

PackageGameArt::PackageGameArt(Application* application)
{
    AssetLoader* loader = application->GetAssetLoader();
    AssetGroup* gameImages = application->GetTheme()->GetAssetGroup(STATE_GAMEPLAY);
    loader->LoadGroup(gameImages, nullptr);
    loader->WaitForLoad(gameImages);

    set = MakeRef<CompositeGlorpSet>();
    set->AddSet(MakeRef<SingleImageGlorpSet>(loader, DEFAULT_GLORP_SET_PATH, 8, true).Get(), 1, 8);
    set->AddSet(MakeRef<SingleImageGlorpSet>(loader, "Themes/default/Images/magic_default.png", 3, true).Get(), 9,
                11);
    set->AddSet(MakeRef<SingleImageGlorpSet>(loader, "Themes/default/Images/spider64x64.png", 1, true).Get(), 12);
    group = loader->CreateGroup();
    // The pieces and the background share this group, so both go in before LoadGroup, and the
    // handle is looked up after the wait.
    set->PreloadAssets(group);
    int handle = group->Add("Images/backgrounds/classic/bluerug_512.png", AssetGroup::PACKAGE_MEMBER);
    loader->LoadGroup(group, nullptr);
    loader->WaitForLoad(group);
    background = loader->GetImage(handle);
}

PackageGameArt::~PackageGameArt()
{
    delete group;
}
