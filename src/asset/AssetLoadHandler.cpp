/*
 * Passes the path of a failed entry to the group's loader, which ends the program.
 */
#include "asset/AssetLoadHandler.h"

#include "asset/AssetGroup.h"
#include "asset/AssetLoader.h"

void AssetLoadHandler::OnLoadFail(AssetGroup* group, SString path)
{
    group->GetLoader()->FatalLoadFailure(path);
}
