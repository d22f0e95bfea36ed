/*
 * Stores the item choices of a feature on pages, and the pages in the order they were added.
 * GetPage does the range check for the whole collection, and the two neighbour lookups rely on its
 * null answer to notice the ends.
 */
#include "builder/screen/GlorpBuilderPage.h"

#include "util/Verify.h"

void GlorpBuilderPage::AddGlpBldItm(Image* small, Image* large, GWEventHandler* handler, int variant,
                                    Vec3 position, Size size)
{
    VERIFY(static_cast<int>(m_items.size()) < BUILDER_PAGE_ITEMS);
    GlpBldrPgItm item;
    item.smallImage = small;
    item.largeImage = large;
    item.handler = handler;
    item.size = size;
    item.position = position;
    item.variant = variant;
    m_items.push_back(item);
}

void GlpBldrPgCollection::AddPage(GlorpBuilderPage* page)
{
    VERIFY(page != nullptr);
    m_pages.push_back(RefPtr<GlorpBuilderPage>(page));
}

GlorpBuilderPage* GlpBldrPgCollection::GetPage(int i) const
{
    return i >= 0 && i < GetPageCount() ? m_pages[size_t(i)].Get() : nullptr;
}

GlorpBuilderPage* GlpBldrPgCollection::GetPrevPg(int i) const
{
    GlorpBuilderPage* previous = GetPage(i - 1);
    return previous != nullptr ? previous : GetPage(i);
}

GlorpBuilderPage* GlpBldrPgCollection::GetNextPg(int i) const
{
    GlorpBuilderPage* next = GetPage(i + 1);
    // With three pages, GetNextPg(2) asks for page 3, gets null and answers page 2. In an empty
    // collection this fallback is null as well.
    return next != nullptr ? next : GetPage(i);
}
