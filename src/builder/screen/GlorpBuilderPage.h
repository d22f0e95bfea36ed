#pragma once

// The choices of one face feature, offered on pages of up to eight items,
// and the pages of one feature tab.

#include <vector>

#include "builder/BuilderMappings.h"
#include "gw/GWEventHandler.h"
#include "util/RefCounter.h"
#include "util/RefPtr.h"
#include "util/Size.h"
#include "util/Vec3.h"

class Image;

// One choice on a page: its part images, the handler its item button gets,
// and where the small image sits in the button.
struct GlpBldrPgItm {
    Image* smallImage = nullptr;  // the theme's
    Image* largeImage = nullptr;
    RefPtr<GWEventHandler> handler;
    Size size;
    Vec3 position;
    int variant = 0;  // the image column of the choice
};

inline constexpr int BUILDER_PAGE_ITEMS = 8;

class GlorpBuilderPage : public virtual RefCounter {
public:
    explicit GlorpBuilderPage(Builder::FeatureIndex feature) : m_feature(feature) {}

    void AddGlpBldItm(Image* small, Image* large, GWEventHandler* handler, int variant, Vec3 position, Size size);
    // A copy: the caller may walk it while the page changes.
    std::vector<GlpBldrPgItm> GetPgItmList() const { return m_items; }
    Builder::FeatureIndex GetFeatureIndex() const { return m_feature; }

protected:
    ~GlorpBuilderPage() override = default;

private:
    std::vector<GlpBldrPgItm> m_items;
    Builder::FeatureIndex m_feature;
};

class GlpBldrPgCollection : public virtual RefCounter {
public:
    // `rows` and `cols`: the frame grid of the items' small images.
    GlpBldrPgCollection(int rows, int cols) : m_rows(rows), m_cols(cols) {}

    void AddPage(GlorpBuilderPage* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    // Page i, or null outside 0 to the page count - 1.
    GlorpBuilderPage* GetPage(int i) const;
    // The neighbouring page, or page i itself when there is none that way:
    // the caller turns only when the answer differs from GetPage(i).
    GlorpBuilderPage* GetPrevPg(int i) const;
    GlorpBuilderPage* GetNextPg(int i) const;
    int GetRows() const { return m_rows; }
    int GetCols() const { return m_cols; }

protected:
    ~GlpBldrPgCollection() override = default;

private:
    std::vector<RefPtr<GlorpBuilderPage>> m_pages;
    int m_rows;
    int m_cols;
};
