// Every image the game loads must be in the generated art, decode the way the
// game decodes it (SDL_image from memory), keep an alpha channel, and have
// the size and sheet layout its drawing code relies on.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// These are prefixes of package member names, not folders on disk; the generated list maps the
// full names to real paths. Both end in a slash so that a file name can be appended directly.
// kSheets is built from kTheme at start-up, so kTheme has to stay defined above it.
const std::string kTheme = "Themes/default/Images/";
const std::string kBuilder = kTheme + "glorpbuilder/";

// Lets a unique_ptr release surfaces through SDL, so a test that leaves early at a failed ASSERT
// still frees its image.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Reads lines of the form member, tab, path, splitting at the first tab. Lines without a tab are
// skipped and a repeated member keeps its last path. A list that cannot be opened gives an empty
// map, which ListLinesNameExistingPngFiles reports.
std::map<std::string, std::string> ReadList() {
    std::map<std::string, std::string> members;
    std::ifstream in(ARTGEN_LIST_FILE);
    std::string line;
    while (std::getline(in, line)) {
        size_t tab = line.find('\t');
        if (tab != std::string::npos)
            members[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return members;
}

const std::map<std::string, std::string>& Members() {
    // The list is read on the first call and kept for the whole run, so the reference and the
    // iterators taken from it stay valid.
    static const std::map<std::string, std::string> members = ReadList();
    return members;
}

// Decodes a member as the game does: the whole file from memory.
Surface Decode(const std::string& name) {
    auto it = Members().find(name);
    // An unlisted name, an empty or unreadable file and a failed decode all come back as null, so
    // callers must check before they touch the surface.
    if (it == Members().end())
        return nullptr;
    std::ifstream in(it->second, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string data = bytes.str();
    if (data.empty())
        return nullptr;
    // SDL_RWFromConstMem does not copy the bytes, so data has to live until the decode is over.
    // The final 1 makes SDL_image close the memory stream itself, also on failure.
    return Surface(IMG_Load_RW(SDL_RWFromConstMem(data.data(), int(data.size())), 1));
}

// One image the generated list must hold. Width decides whether the size is checked at all, so a
// fixed size needs both numbers.
struct Expected {
    std::string name;
    int width;   // 0: no size is fixed
    int height;
};

// Every image member: the theme table (without its sounds), the images loaded
// by path, the backgrounds, the journey and the help pictures.
std::vector<Expected> ExpectedImages() {
    std::vector<Expected> out;
    // Without sizes the entry keeps 0 by 0, so the image only has to exist, decode with alpha and
    // stay within the size limit.
    auto theme = [&](const char* file, int w = 0, int h = 0) { out.push_back({kTheme + file, w, h}); };
    auto builder = [&](const std::string& file, int w = 0, int h = 0) { out.push_back({kBuilder + file, w, h}); };

    for (const char* f : {"loading_dark.png", "loading_light.png", "bkgrnd512x512.png", "blackcolumn_line.png",
                          "silver_window.png", "gradient_line.png", "black_corner.png", "prefs_backgrnd.png",
                          "grnglorp_hiliter.png", "arrow.png", "arrow_hl.png", "gearbutton.png",
                          "gearbutton_hl.png", "cheese_icon.png", "prefs_header.png", "icon.png",
                          "tabshort_back.png", "tabshort_fore.png", "tablong_back.png", "tablong_fore.png",
                          "glorpbldr_btn.png", "glorpbldr_btn_dwn.png", "glorpbldr_btn_ro.png",
                          "appearwindow_sml.png", "appearwindow_big.png", "btn_square.png", "btn_square_hl.png",
                          "btn_round.png", "btn_round_hl.png", "scroll_ball.png", "frame_piece.png",
                          "frame_corner.png", "spinwindow_edge.png", "spinwindow_middle.png", "spinup.png",
                          "spinup_ro.png", "spindown.png", "spindown_ro.png", "btn_end.png", "btn_end_ro.png",
                          "btn_end_dwn.png", "btn_middle.png", "btn_middle_ro.png", "btn_middle_dwn.png",
                          "menuframe/scorebox_corner.png", "menuframe/scorebox_topedge.png",
                          "menuframe/scorebox_sideedge.png", "menuframe/scorebox_middle.png",
                          "glorps_default2.png", "title_score.png", "score_window.png", "ingame_logo.png",
                          "title_danger.png", "meter_red.png", "meter_yellowbar.png", "meter_border.png",
                          "gunbarrel_anim.png", "robot.png", "globe_glass.png", "glorp_globe.png",
                          "redblocks.png", "silver_bar.png", "metalpress.png", "screw.png", "gamepaused.png",
                          "bonus_popup.png", "hilite.png", "web_background.png", "web_shoot.png",
                          "tournament_hdr.png", "web_icon.png", "cannon_icon.png", "corner_web.png",
                          "part/rocks.png", "part/smoke.png", "part/gradcircle.png", "part/plaincircle.png",
                          "eraser.png"})
        theme(f);
    // The nine pieces of the dialog frame: four corners, four edges and the middle. Their sizes
    // are left open here, but FramePiecesAgreeOnTheirMargins ties them to each other.
    for (const char* d : {"topleft", "topmid", "topright", "midleft", "mid", "midright", "botleft", "botmid",
                          "botright"})
        out.push_back({kTheme + "dialog/dialog_" + d + ".png", 0, 0});
    // Each caption has a plain and a lit picture, so these 17 names give 34 entries. Their common
    // size is checked in ImagesDrawnInOnePlaceShareTheirSize.
    for (const char* c : {"startgame", "prefs", "singleplayer", "multiplayer", "singlegame", "spider",
                          "armageddon", "puzzle", "journey", "tournament", "child", "easy", "medium", "hard",
                          "evil", "custom", "edit"}) {
        theme((std::string(c) + ".png").c_str());
        theme((std::string(c) + "_hl.png").c_str());
    }
    theme("scrollbar_end.png", 13, 13);
    theme("scrollbar_middle.png", 13, 1);
    theme("blue_backgrnd.png", 512, 512);
    theme("backgroundX.png", 100, 100);
    theme("gun_window.png", 82, 82);
    theme("gun_glass.png", 82, 82);
    theme("marker_hl.png", 64, 64);
    // Fixed sheet sizes hold the grid of 64-pixel cells the later tests step through: 512 by 256
    // is 8 columns of 4 rows, and 192 by 256 is 3 columns of 4 rows.
    theme("glorps_default.png", 512, 256);
    theme("magic_default.png", 192, 256);
    theme("spider64x64.png", 64, 64);

    for (const char* f : {"topfeature_btn.png", "topfeature_btn_hl.png", "backgrnd.png", "header.png",
                          "facewindow.png", "btnwindow.png", "grey_btn.png", "paintbtn_grey.png",
                          "topfeature_grey_btn.png", "greybtn_small.png", "save_grey_btn.png", "greybtn_lg.png",
                          "arrow_icon.png", "arrow_icon_hl.png", "bigsmall_icon.png", "bigsmall_icon_hl.png",
                          "tophead_icon.png", "tophair_icon.png", "topnose_icon.png", "topeyes_icon.png",
                          "topeyebrow_icon.png", "topmouth_icon.png"})
        builder(f);
    builder("yellowbox_middle.png", 64, 64);
    // Faces come only at 64 pixels and bodies only at 128, and the body names carry no size. The
    // numbers run from 1 to 14, while the other parts stop at 10.
    for (int k = 1; k <= 14; ++k) {
        builder("face_" + std::to_string(k) + "_64.png", 64, 64);
        builder("body" + std::to_string(k) + ".png", 128, 128);
    }
    // Hair and noses are single pictures, while eyebrows, eyes and mouths stack four expressions:
    // 64 by 256 is four frames of 64, and 128 by 512 four of 128. The names are not regular: the
    // large noses and mouths use the plural, the small ones the singular.
    for (int k = 1; k <= 10; ++k) {
        std::string n = std::to_string(k);
        builder("hair_" + n + "_64.png", 64, 64);
        builder("hair_" + n + "_128.png", 128, 128);
        builder("nose_" + n + "_64.png", 64, 64);
        builder("noses_" + n + "_128.png", 128, 128);
        builder("eyebrows_" + n + "_64.png", 64, 256);
        builder("eyebrows_" + n + "_128.png", 128, 512);
        builder("eyes_" + n + "_64.png", 64, 256);
        builder("eyes_" + n + "_128.png", 128, 512);
        builder("mouth_" + n + "_64.png", 64, 256);
        builder("mouths_" + n + "_128.png", 128, 512);
    }

    // The names leave out the shared ending, which is added below. The blank background ends in
    // _64 instead, so it is listed on its own after the loop.
    for (const char* b : {"classic/blackgrid", "classic/bluekaleidscope", "classic/bluerug", "classic/bluevertical",
                          "classic/darkblue", "classic/graystone", "classic/greengrid", "classic/marbletile",
                          "classic/purpleflowers", "classic/purplegrid", "classic/purpleplaid", "classic/redplaid",
                          "classic/turquoise", "seasonal/fall", "seasonal/spring", "seasonal/summer",
                          "seasonal/winter", "new/aquazoom", "new/bluefoil", "new/chromefoil", "new/circuitboard",
                          "new/footballs", "new/galaxy", "new/grass", "new/marble", "new/pink",
                          "new/purplecurtain", "new/redsplatter", "new/sky", "new/starburst", "new/water"})
        out.push_back({std::string("Images/backgrounds/") + b + "_512.png", 0, 0});
    out.push_back({"Images/backgrounds/new/blank_64.png", 0, 0});
    // Journey levels count from zero, so the 18 backgrounds are bg0 to bg17.
    for (int level = 0; level < 18; ++level)
        out.push_back({"Images/journey/bg" + std::to_string(level) + ".png", 0, 0});
    for (const char* j : {"map.png", "lines.png", "lines_glow.png"})
        out.push_back({std::string("Images/journey/") + j, 0, 0});
    out.push_back({"Images/help/transport.png", 200, 145});
    out.push_back({"Images/help/spider-move.png", 200, 100});
    out.push_back({"Images/help/spider-clear.png", 200, 100});
    out.push_back({"Images/help/spider-emptyswap.png", 200, 100});
    for (const char* h : {"drop.png", "cannon.png", "danger.png", "magic.png", "tourney.png"})
        out.push_back({std::string("Images/help/") + h, 0, 0});
    return out;
}

// Reads one pixel's alpha, from 0 for clear to 255 for opaque. The surface must have 4 bytes per
// pixel and the point must lie inside it, as neither is checked here.
Uint8 AlphaAt(SDL_Surface* s, int x, int y) {
    // Rows are pitch bytes apart, which may be more than width times 4 because SDL can pad them.
    const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 pixel;
    std::memcpy(&pixel, row + x * 4, 4);
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
    return a;
}

// Gives the pixel packed in the surface's own format. Two values from one surface can be compared
// directly, but the colour channels must be unpacked through that surface's format.
Uint32 PixelAt(SDL_Surface* s, int x, int y) {
    const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 pixel;
    std::memcpy(&pixel, row + x * 4, 4);
    return pixel;
}

// Size of an image that decodes, or (0, 0).
std::pair<int, int> SizeOf(const std::string& name) {
    Surface s = Decode(name);
    return s ? std::make_pair(s->w, s->h) : std::make_pair(0, 0);
}

}  // namespace

TEST(ArtgenMembers, EveryImageIsListedDecodesWithAlphaAndFitsTheTexture) {
    std::set<std::string> seen;
    for (const Expected& e : ExpectedImages()) {
        SCOPED_TRACE(e.name);
        // insert reports false when the name is already in the set, so a member added by two of
        // the loops shows up here.
        EXPECT_TRUE(seen.insert(e.name).second) << "listed twice in the expectations";
        // These two ASSERTs end the test at the first missing or broken image, since the checks
        // after them need a surface. The EXPECTs let the remaining images be checked too.
        ASSERT_TRUE(Members().count(e.name)) << "missing from the generated list";
        Surface s = Decode(e.name);
        ASSERT_TRUE(s) << IMG_GetError();
        // Without an alpha channel the game keys black out of the image.
        EXPECT_EQ(s->format->BytesPerPixel, 4);
        EXPECT_NE(s->format->Amask, 0u);
        EXPECT_LE(s->w, 512);
        EXPECT_LE(s->h, 512);
        // Images without a fixed size have width 0 and skip the exact comparison.
        if (e.width > 0) {
            EXPECT_EQ(s->w, e.width);
            EXPECT_EQ(s->h, e.height);
        }
    }
}

TEST(ArtgenMembers, ListLinesNameExistingPngFiles) {
    // An empty map would let the loop below pass without checking anything, so an unreadable list
    // has to fail here.
    ASSERT_FALSE(Members().empty()) << "cannot read " << ARTGEN_LIST_FILE;
    for (const auto& [name, path] : Members()) {
        SCOPED_TRACE(name);
        // substr below would start before the beginning of a shorter name and throw, so the length
        // is settled first.
        ASSERT_GE(name.size(), 4u);
        EXPECT_EQ(name.substr(name.size() - 4), ".png");  // decoders match lower case only
        EXPECT_EQ(name.find('\n'), std::string::npos);
        // An absolute path opens the same file whatever folder the test is run from.
        EXPECT_EQ(path.front(), '/');
        std::ifstream file(path, std::ios::binary);
        EXPECT_TRUE(file.good());
    }
}

TEST(ArtgenLayout, ImagesDrawnInOnePlaceShareTheirSize) {
    // Normal / lit / pressed twins, and tiles that must line up with each other.
    const std::vector<std::vector<std::string>> groups = {
        {"btn_end.png", "btn_end_ro.png", "btn_end_dwn.png"},
        {"btn_middle.png", "btn_middle_ro.png", "btn_middle_dwn.png"},
        {"loading_dark.png", "loading_light.png"},
        {"arrow.png", "arrow_hl.png"},
        {"gearbutton.png", "gearbutton_hl.png"},
        {"spinup.png", "spinup_ro.png", "spindown.png", "spindown_ro.png"},
        {"btn_square.png", "btn_square_hl.png"},
        {"btn_round.png", "btn_round_hl.png"},
        {"tabshort_back.png", "tabshort_fore.png"},
        {"tablong_back.png", "tablong_fore.png"},
        {"glorpbldr_btn.png", "glorpbldr_btn_dwn.png", "glorpbldr_btn_ro.png"},
        {"meter_red.png", "meter_border.png"},
        {"globe_glass.png", "glorp_globe.png"},
        {"glorps_default.png", "glorps_default2.png"},
        {"glorpbuilder/topfeature_grey_btn.png", "glorpbuilder/topfeature_btn.png", "glorpbuilder/topfeature_btn_hl.png"},
        {"glorpbuilder/arrow_icon.png", "glorpbuilder/arrow_icon_hl.png"},
        {"glorpbuilder/bigsmall_icon.png", "glorpbuilder/bigsmall_icon_hl.png"},
    };
    for (const auto& group : groups) {
        auto first = SizeOf(kTheme + group[0]);
        for (const std::string& name : group) {
            SCOPED_TRACE(name);
            // Images that fail to decode all measure (0, 0) and would agree with each other, so a
            // real width is required besides the equal size.
            EXPECT_NE(SizeOf(kTheme + name).first, 0);
            EXPECT_EQ(SizeOf(kTheme + name), first);
        }
    }
    // Every menu caption, plain and lit, has the size of the picker it sits in.
    auto caption = SizeOf(kTheme + "startgame.png");
    for (const char* c : {"prefs", "singleplayer", "multiplayer", "singlegame", "spider", "armageddon", "puzzle",
                          "journey", "tournament", "child", "easy", "medium", "hard", "evil", "custom", "edit"}) {
        EXPECT_EQ(SizeOf(kTheme + c + ".png"), caption) << c;
        EXPECT_EQ(SizeOf(kTheme + c + "_hl.png"), caption) << c;
    }
    auto map = SizeOf("Images/journey/map.png");
    EXPECT_GE(map.first, 393);  // the reveal regions reach (392, 392)
    EXPECT_GE(map.second, 393);
    EXPECT_EQ(SizeOf("Images/journey/lines.png"), map);
    EXPECT_EQ(SizeOf("Images/journey/lines_glow.png"), map);
}

TEST(ArtgenLayout, FramePiecesAgreeOnTheirMargins) {
    auto d = [](const char* part) { return SizeOf(kTheme + "dialog/dialog_" + part + ".png"); };
    // Three corners give the frame's four margins: the top left one its top and left, the top
    // right one its right, the bottom left one its bottom. The other pieces are held to these
    // numbers, so that the edges meet without a step.
    int top = d("topleft").second, left = d("topleft").first, right = d("topright").first, bottom = d("botleft").second;
    EXPECT_GE(top, 34) << "the title is drawn 14 px below the frame top";
    EXPECT_EQ(d("topmid").second, top);
    EXPECT_EQ(d("topright").second, top);
    EXPECT_EQ(d("midleft").first, left);
    EXPECT_EQ(d("botleft").first, left);
    EXPECT_EQ(d("midright").first, right);
    EXPECT_EQ(d("botright").first, right);
    EXPECT_EQ(d("botmid").second, bottom);
    EXPECT_EQ(d("botright").second, bottom);

    auto b = [](const char* part) { return SizeOf(kTheme + part); };
    // A strip and its end piece stand side by side, so only their heights have to agree.
    EXPECT_EQ(b("btn_middle.png").second, b("btn_end.png").second);
    EXPECT_EQ(b("spinwindow_middle.png").second, b("spinwindow_edge.png").second);
    EXPECT_GE(b("spinwindow_middle.png").second, 34) << "text baseline 25, caret down to 30";
    auto corner = b("menuframe/scorebox_corner.png");
    EXPECT_EQ(b("menuframe/scorebox_topedge.png").second, corner.second);
    EXPECT_EQ(b("menuframe/scorebox_sideedge.png").first, corner.first);
    auto frame = b("frame_corner.png");
    // The corner is square and the edge piece is as thick as the corner is wide, so the one piece
    // also fits when it is turned to run down a side.
    EXPECT_EQ(frame.first, frame.second);
    EXPECT_EQ(b("frame_piece.png").second, frame.first);
    EXPECT_LE(b("ingame_logo.png").second, 58) << "the HUD text at y 60 lies below it";
    EXPECT_LE(b("title_danger.png").second, 55) << "the meter starts at y 130";
    // The meter hangs from y 130, which leaves its border at most 290 pixels of height before the
    // score title.
    EXPECT_LE(130 + b("meter_border.png").second, 420) << "the score title starts at y 420";
}

// A list clips its rows at its own area. The preferences' framed lists draw
// the box frame twice (inside their area and around it): its face must hide
// the inner copy, so the only edge showing is the list's own; the piece-set
// window's sunken face must fill exactly the list's area, (10, 15) to
// (420, 137) of the window, its edge lines just outside.
TEST(ArtgenLayout, ListFramesShowTheirEdgeWhereTheListClips) {
    for (const char* part : {"menuframe/scorebox_middle.png", "menuframe/scorebox_topedge.png",
                             "menuframe/scorebox_sideedge.png"}) {
        Surface s = Decode(kTheme + part);
        ASSERT_TRUE(s) << part;
        // The face: everything past the rim, the inner side of an edge.
        const int x = s->w - 1, y = s->h - 1;
        // The bottom right pixel is on the inner side of both a top edge and a left edge, and
        // anywhere will do for the middle piece. It must be fully opaque, as even a slight
        // transparency would let the frame beneath show.
        EXPECT_EQ(AlphaAt(s.get(), x, y), 255) << part << ": the inner copy shows through";
    }

    Surface window = Decode(kTheme + "appearwindow_big.png");
    ASSERT_TRUE(window);
    // L and T are the first column and row inside the area, R and B the first ones outside it. The
    // last row inside is therefore B - 1, which is 136.
    const int L = 10, T = 15, R = 420, B = 137;
    // The mean of the three channels scaled by alpha, as the pixel would look over black. Opaque
    // white gives 255 and white at alpha 128 gives 128, so an edge made by transparency alone is
    // noticed as well.
    auto lightness = [&](int x, int y) {
        Uint8 r, g, b, a;
        SDL_GetRGBA(PixelAt(window.get(), x, y), window->format, &r, &g, &b, &a);
        return (r + g + b) / 3.0 * a / 255.0;
    };
    // Along each edge of the list's area: the face just inside is plain, the
    // edge line just outside stands apart from it.
    int plain = 0, edged = 0, samples = 0;
    // Starting and stopping 20 pixels short of the corners keeps their drawing out of the count.
    // With these bounds x runs from 30 to 390, which makes 37 samples.
    for (int x = L + 20; x < R - 20; x += 10) {
        ++samples;
        // A column counts as plain only when both ends are: rows 15 and 19 at the top and rows 136
        // and 132 at the bottom must differ by less than 6.
        plain += std::abs(lightness(x, T) - lightness(x, T + 4)) < 6 &&
                 std::abs(lightness(x, B - 1) - lightness(x, B - 5)) < 6;
        // Here one side is enough: row 14 against 15, or row 137 against 136, has to jump by more
        // than 12. The gap between the limits 6 and 12 keeps soft shading from passing as an edge.
        edged += std::abs(lightness(x, T - 1) - lightness(x, T)) > 12 ||
                 std::abs(lightness(x, B) - lightness(x, B - 1)) > 12;
    }
    EXPECT_EQ(plain, samples) << "an edge runs inside the list's area";
    // The face must be plain at every sample, but the edge line may be missing at some: of 37
    // samples, 27 are enough, as the division rounds down.
    EXPECT_GE(edged, samples * 3 / 4) << "no edge where the list clips its rows";
}

namespace {

// How a picture is cut into frames. The frame size is not stored; it follows from dividing the
// decoded picture by these counts.
struct Sheet {
    std::string name;
    int columns;
    int rows;  // frames stacked in each column
};

// The piece sets and sprites with their grids; rows of piece sets follow the
// game's rule trunc(h / w x columns).
const Sheet kSheets[] = {
    {kTheme + "glorps_default.png", 8, 4}, {kTheme + "glorps_default2.png", 8, 4},
    {kTheme + "magic_default.png", 3, 4},  {kTheme + "spider64x64.png", 1, 1},
    {kTheme + "gunbarrel_anim.png", 5, 1}, {kTheme + "robot.png", 7, 1},
    {kTheme + "web_shoot.png", 3, 1},      {kTheme + "part/rocks.png", 3, 1},
    {kTheme + "part/smoke.png", 2, 1},
};

// Stops at the first pixel with alpha above 64, so a faint haze alone does not count as a picture.
// The cell must lie wholly inside the surface.
bool CellHasContent(SDL_Surface* s, int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (AlphaAt(s, x, y) > 64)
                return true;
    return false;
}

}  // namespace

TEST(ArtgenLayout, SheetsSplitIntoWholeFramesThatAllHoldAPicture) {
    for (const Sheet& sheet : kSheets) {
        SCOPED_TRACE(sheet.name);
        Surface s = Decode(sheet.name);
        ASSERT_TRUE(s);
        // A remainder would make the frame size below round down, and each later frame would be
        // cut a little further off its place.
        EXPECT_EQ(s->w % sheet.columns, 0);
        EXPECT_EQ(s->h % sheet.rows, 0);
        int fw = s->w / sheet.columns, fh = s->h / sheet.rows;
        for (int r = 0; r < sheet.rows; ++r)
            for (int c = 0; c < sheet.columns; ++c)
                EXPECT_TRUE(CellHasContent(s.get(), c * fw, r * fh, fw, fh)) << "frame " << c << "," << r;
    }
    // Repeats the row rule in float and truncates as the rule does, since a result just under a
    // whole number would lose a row. For 512 by 256 with 8 columns it is 0.5 x 8 = 4.
    auto pieceRows = [](const std::string& name, int columns) {
        auto size = SizeOf(name);
        return int(float(size.second) / float(size.first) * float(columns));
    };
    EXPECT_EQ(pieceRows(kTheme + "glorps_default.png", 8), 4);
    EXPECT_EQ(pieceRows(kTheme + "magic_default.png", 3), 4);
    EXPECT_EQ(pieceRows(kTheme + "spider64x64.png", 1), 1);
    // The barrel turns about (22, 118) of its frame: 44-px frames centre it.
    EXPECT_EQ(SizeOf(kTheme + "gunbarrel_anim.png").first / 5, 44);
    // Row 118 exists only if the picture is at least 119 pixels high, as rows count from zero.
    EXPECT_GE(SizeOf(kTheme + "gunbarrel_anim.png").second, 119);
}

TEST(ArtgenPieces, CellsKeepATransparentRimSoRotatedPiecesDoNotBleed) {
    for (const char* name : {"glorps_default.png", "glorps_default2.png", "magic_default.png", "spider64x64.png"}) {
        Surface s = Decode(kTheme + name);
        ASSERT_TRUE(s) << name;
        // Steps through the cells by their top left corners; an 8 by 4 piece set has 32. The rim
        // is read up to 63 pixels further on, so both sides of the sheet must be multiples of 64.
        for (int cy = 0; cy < s->h; cy += 64)
            for (int cx = 0; cx < s->w; cx += 64)
                for (int i = 0; i < 64; ++i) {
                    // One step along the cell gives a point on its top, bottom, left and right
                    // side. Over 64 steps the whole rim is covered, with each corner read twice.
                    const int rim[4][2] = {{cx + i, cy}, {cx + i, cy + 63}, {cx, cy + i}, {cx + 63, cy + i}};
                    for (const auto& p : rim)
                        ASSERT_EQ(AlphaAt(s.get(), p[0], p[1]), 0)
                            << name << " cell (" << cx / 64 << ", " << cy / 64 << ") at " << p[0] << "," << p[1];
                }
    }
}

namespace {

// Share of the cell's pixels where the two cells differ in whether they are
// covered, or (for `colour`) in their colour.
double Difference(SDL_Surface* s, int ax, int ay, int bx, int by, int size, bool colour) {
    int differ = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // A pixel counts as covered from just over half opacity, so small changes in the soft
            // outer edge do not make two shapes differ.
            bool a = AlphaAt(s, ax + x, ay + y) > 128, b = AlphaAt(s, bx + x, by + y) > 128;
            // A difference in cover counts in both modes. With colour set, covered or not, the
            // packed pixels must also be identical, alpha included.
            if (a != b || (colour && PixelAt(s, ax + x, ay + y) != PixelAt(s, bx + x, by + y)))
                ++differ;
        }
    return double(differ) / (size * size);
}

}  // namespace

TEST(ArtgenPieces, NormalKindsDifferInSilhouetteNotOnlyInColour) {
    // Players who cannot tell the colours apart tell the kinds by shape.
    Surface s = Decode(kTheme + "glorps_default.png");
    ASSERT_TRUE(s);
    // Compares each pair once, 28 in all, using only the top row of the sheet. More than 3 percent
    // of a cell's 4096 pixels must differ, which means at least 123.
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b)
            EXPECT_GT(Difference(s.get(), a * 64, 0, b * 64, 0, 64, false), 0.03)
                << "kinds " << a + 1 << " and " << b + 1 << " have nearly the same outline";
}

TEST(ArtgenPieces, EveryExpressionRowShowsADifferentFace) {
    // The frame size is written out because the sheets mix 64 and 128 pixel frames. Piece sets
    // have several columns and the face parts a single one, but all stack four rows.
    const struct {
        std::string name;
        int size;
    } sheets[] = {
        {kTheme + "glorps_default.png", 64}, {kTheme + "magic_default.png", 64},
        {kBuilder + "eyes_1_64.png", 64},    {kBuilder + "eyes_9_128.png", 128},
        {kBuilder + "mouth_4_64.png", 64},   {kBuilder + "mouths_10_128.png", 128},
        {kBuilder + "eyebrows_6_64.png", 64}, {kBuilder + "eyebrows_5_128.png", 128},
    };
    for (const auto& sheet : sheets) {
        Surface s = Decode(sheet.name);
        ASSERT_TRUE(s) << sheet.name;
        // Each column compares its four rows in six pairs. The limit of half a percent is low
        // because an expression may change only a small part of the face: 21 pixels are enough in
        // a 64-pixel frame and 82 in a 128-pixel one.
        for (int x = 0; x < s->w; x += sheet.size)
            for (int r = 0; r < 4; ++r)
                for (int q = r + 1; q < 4; ++q)
                    EXPECT_GT(Difference(s.get(), x, r * sheet.size, x, q * sheet.size, sheet.size, true), 0.005)
                        << sheet.name << " column " << x / sheet.size << ": rows " << r << " and " << q;
    }
}
