/*
 * Keeps each group from Load until its load is over and the page no longer needs it. Detach frees
 * the idle groups; after it, OnGroupLoaded frees the others as they finish.
 */
#include "prefs/PageLoadHandler.h"

#include <algorithm>

#include "asset/AssetGroup.h"
#include "asset/AssetLoader.h"

PageLoadHandler::~PageLoadHandler() = default;

void PageLoadHandler::Load(AssetLoader* loader, AssetGroup* group)
{
    m_groups.emplace_back(group);
    loader->LoadGroup(group, this);
}

void PageLoadHandler::Detach()
{
    m_attached = false;
    // Free erases from m_groups, which would invalidate the loop's iterators, so the idle groups
    // are collected first.
    std::vector<AssetGroup*> idle;
    for (const std::unique_ptr<AssetGroup>& group : m_groups) {
        if (!group->IsPending()) {
            idle.push_back(group.get());
        }
    }
    for (AssetGroup* group : idle) {
        Free(group);
    }
}

void PageLoadHandler::OnGroupLoaded(AssetGroup* group)
{
    OnLoaded(group);
    if (!m_attached && !group->IsPending()) {
        Free(group);
    }
}

void PageLoadHandler::Free(AssetGroup* group)
{
    auto owned = std::find_if(m_groups.begin(), m_groups.end(),
                              [group](const std::unique_ptr<AssetGroup>& held) { return held.get() == group; });
    if (owned != m_groups.end()) {
        m_groups.erase(owned);
    }
}
