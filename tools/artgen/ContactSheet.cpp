// Lays every image of a member list onto a few large review sheets, each
// image on a checkerboard (so transparency shows) with its member name below.
// usage: glorp_contact_sheet_tool <list file> <output folder>

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

const int kSheetWidth = 2400;
const int kSheetHeight = 2000;
const int kGap = 14;
// Height of the strip kept below each image for its name; it is counted into the row height when
// packing.
const int kLabel = 16;

// One image with its place on a sheet. Copies share the surface pointer, and main destroys each
// surface once at the end.
struct Entry {
    std::string name;
    cairo_surface_t* image;
    int x, y;
};

// Squares are counted from the image's own corner, so every image starts with a light one. The
// clip trims the last row and column: a width of 20 gives squares at 0, 8 and 16, the last cut to
// 4 pixels.
void Checker(cairo_t* cr, int x, int y, int w, int h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int cy = y; cy < y + h; cy += 8)
        for (int cx = x; cx < x + w; cx += 8) {
            bool dark = ((cx - x) / 8 + (cy - y) / 8) % 2;
            cairo_rectangle(cr, cx, cy, 8, 8);
            cairo_set_source_rgb(cr, dark ? 0.55 : 0.7, dark ? 0.55 : 0.7, dark ? 0.58 : 0.73);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

// Draws entries at positions already chosen by the packing loop. The caller passes the height, so
// the last sheet can be shorter than a full one.
bool WriteSheet(const std::vector<Entry>& entries, int height, const std::string& path) {
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSheetWidth, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
    for (const Entry& e : entries) {
        int w = cairo_image_surface_get_width(e.image), h = cairo_image_surface_get_height(e.image);
        Checker(cr, e.x, e.y, w, h);
        cairo_set_source_surface(cr, e.image, e.x, e.y);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.8);
        // Text is placed by its baseline; 12 pixels below the image keeps it inside the kLabel
        // strip of 16.
        cairo_move_to(cr, e.x, e.y + h + 12);
        std::string label = e.name;
        std::string prefix = "Themes/default/Images/";
        if (label.compare(0, prefix.size(), prefix) == 0)
            label = label.substr(prefix.size());
        cairo_show_text(cr, label.c_str());
    }
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return ok;
}

// Draws member images the way the game puts them together, so seams between
// tiles and caps show at a glance.
class Assembly {
public:
    // Keeps references to the context's drawing and to the map, so both must outlive this object.
    Assembly(cairo_t* c, const std::map<std::string, cairo_surface_t*>& m) : cr(c), images(m) {}

    // The image stretched to (w, h); 0 keeps the natural size. Flips mirror it in place.
    void Draw(const std::string& name, double x, double y, double w = 0, double h = 0, bool flipX = false,
              bool flipY = false) {
        cairo_surface_t* img = Find(name);
        // A name missing from the list is skipped silently, and W and H return 0 for it, so the
        // rest of the sheet is still drawn.
        if (!img)
            return;
        double iw = cairo_image_surface_get_width(img), ih = cairo_image_surface_get_height(img);
        if (w == 0) w = iw;
        if (h == 0) h = ih;
        cairo_save(cr);
        // A flip moves the origin to the far edge and scales by a negative factor. With x 100 and
        // w 20, image column 0 lands at 120 and the right edge at 100, so the image covers the
        // same rectangle mirrored.
        cairo_translate(cr, x + (flipX ? w : 0), y + (flipY ? h : 0));
        cairo_scale(cr, (flipX ? -w : w) / iw, (flipY ? -h : h) / ih);
        cairo_set_source_surface(cr, img, 0, 0);
        // The filter belongs to the source pattern, so it has to be set after the source; setting
        // a new source would drop it.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_rectangle(cr, 0, 0, iw, ih);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The image repeated at natural size over (x, y, w, h).
    void Tile(const std::string& name, double x, double y, double w, double h) {
        cairo_surface_t* img = Find(name);
        if (!img)
            return;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // The source is set after the translation, which pins the repeat to the corner of the area
        // rather than to the sheet's origin.
        cairo_set_source_surface(cr, img, 0, 0);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    int W(const std::string& name) { cairo_surface_t* i = Find(name); return i ? cairo_image_surface_get_width(i) : 0; }
    int H(const std::string& name) { cairo_surface_t* i = Find(name); return i ? cairo_image_surface_get_height(i) : 0; }

private:
    cairo_surface_t* Find(const std::string& name) {
        // Callers use names relative to the image folder, while the map is keyed by the full
        // member name.
        auto it = images.find("Themes/default/Images/" + name);
        return it == images.end() ? nullptr : it->second;
    }
    cairo_t* cr;
    const std::map<std::string, cairo_surface_t*>& images;
};

// The point (x, y) is the left end of the text's baseline, not its top. A grey of 0 is black and 1
// is white.
void Label(cairo_t* cr, double x, double y, const char* text, double size = 13, double grey = 0) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_set_source_rgb(cr, grey, grey, grey);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text);
}

// Each block below sets its own origin and derives its layout from the measured image sizes, so
// changed art moves the seams with it. Later draws cover earlier ones. The result reports only
// whether the PNG was written, not whether every image was found.
bool WriteAssembled(const std::map<std::string, cairo_surface_t*>& images, const std::string& path) {
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1400, 700);
    cairo_t* cr = cairo_create(sheet);
    Assembly a(cr, images);
    a.Draw("bkgrnd512x512.png", 0, 0, 1400, 700);
    // Buttons in their three states.
    const char* states[3][2] = {{"btn_end.png", "btn_middle.png"}, {"btn_end_ro.png", "btn_middle_ro.png"},
                                {"btn_end_dwn.png", "btn_middle_dwn.png"}};
    for (int s = 0; s < 3; ++s) {
        // Each button is 150 wide in a column of 190. With caps of 20, the middle is tiled over
        // 150 - 40 = 110 pixels and the right cap, a mirrored left one, starts at 130.
        double x = 30 + s * 190, y = 30, cap = a.W(states[s][0]), h = a.H(states[s][0]);
        a.Draw(states[s][0], x, y);
        a.Tile(states[s][1], x + cap, y, 150 - 2 * cap, h);
        a.Draw(states[s][0], x + 150 - cap, y, 0, 0, true);
        Label(cr, x + 36, y + h / 2 + 5, "Continue");
    }
    // Dialog frame.
    {
        double x = 30, y = 90, w = 340, h = 200;
        // The left corners alone give the top and bottom heights, so the right corners must be
        // equally tall for the edges to meet.
        int l = a.W("dialog/dialog_topleft.png"), t = a.H("dialog/dialog_topleft.png");
        int r = a.W("dialog/dialog_topright.png"), b = a.H("dialog/dialog_botleft.png");
        a.Draw("dialog/dialog_topleft.png", x, y);
        a.Tile("dialog/dialog_topmid.png", x + l, y, w - l - r, t);
        a.Draw("dialog/dialog_topright.png", x + w - r, y);
        a.Tile("dialog/dialog_midleft.png", x, y + t, l, h - t - b);
        a.Tile("dialog/dialog_mid.png", x + l, y + t, w - l - r, h - t - b);
        a.Tile("dialog/dialog_midright.png", x + w - r, y + t, r, h - t - b);
        a.Draw("dialog/dialog_botleft.png", x, y + h - b);
        a.Tile("dialog/dialog_botmid.png", x + l, y + h - b, w - l - r, b);
        a.Draw("dialog/dialog_botright.png", x + w - r, y + h - b);
        // A white copy one pixel right and down goes under the black text, which makes the title
        // look engraved.
        Label(cr, x + 121, y + 24, "Dialog title", 14, 1);
        Label(cr, x + 120, y + 23, "Dialog title", 14, 0);
        Label(cr, x + 30, y + 80, "Black text on the dialog face.");
        // A spinner inside it.
        int e = a.W("spinwindow_edge.png"), fh = a.H("spinwindow_edge.png");
        double sx = x + 30, sy = y + 120, sw = 160;
        a.Draw("spinwindow_edge.png", sx, sy);
        // The spinner's middle is stretched to fill the gap, unlike the dialog edges, which are
        // tiled.
        a.Draw("spinwindow_middle.png", sx + e, sy, sw - 2 * e, fh);
        a.Draw("spinwindow_edge.png", sx + sw - e, sy, 0, 0, true);
        int uw = a.W("spinup.png"), uh = a.H("spinup.png");
        // The up arrow ends at the field's middle line and the down arrow starts there, both 3
        // pixels in from the right edge.
        a.Draw("spinup.png", sx + sw - 3 - uw, sy + fh / 2 - uh);
        a.Draw("spindown_ro.png", sx + sw - 3 - uw, sy + fh / 2);
        Label(cr, sx + 15, sy + 25, "42");
        a.Draw("btn_square_hl.png", x + 220, y + 120);
        a.Draw("btn_round.png", x + 260, y + 120);
    }
    // Menu box.
    {
        double x = 420, y = 90, w = 200, h = 200;
        // One corner image serves all four corners by flipping, and each edge image serves two
        // sides, so a shading that is wrong when mirrored shows up here.
        int c = a.W("menuframe/scorebox_corner.png"), t = a.H("menuframe/scorebox_corner.png");
        a.Tile("menuframe/scorebox_middle.png", x + c, y + t, w - 2 * c, h - 2 * t);
        a.Draw("menuframe/scorebox_corner.png", x, y);
        a.Draw("menuframe/scorebox_corner.png", x + w - c, y, 0, 0, true);
        a.Draw("menuframe/scorebox_corner.png", x, y + h - t, 0, 0, false, true);
        a.Draw("menuframe/scorebox_corner.png", x + w - c, y + h - t, 0, 0, true, true);
        a.Draw("menuframe/scorebox_topedge.png", x + c, y, w - 2 * c, t);
        a.Draw("menuframe/scorebox_topedge.png", x + c, y + h - t, w - 2 * c, t, false, true);
        a.Draw("menuframe/scorebox_sideedge.png", x, y + t, c, h - 2 * t);
        a.Draw("menuframe/scorebox_sideedge.png", x + w - c, y + t, c, h - 2 * t, true);
        Label(cr, x + 30, y + 40, "High Scores", 16, 1);
        a.Draw("cheese_icon.png", x + 30, y + 60);
    }
    // Board corner: frame, dead zone, floor, cannon and robot.
    {
        double x = 660, y = 30, w = 700, bh = 192;
        a.Draw("bkgrnd512x512.png", x, y, w, 440);
        int t = a.H("frame_piece.png");
        a.Tile("redblocks.png", x, y + 440 - bh, w, bh);
        a.Draw("silver_bar.png", x, y + 440 - 64, w, w * a.H("silver_bar.png") / a.W("silver_bar.png"));
        // The frame comes after the bricks and the floor bar, so its lower piece covers what the
        // bar leaves hanging just below the board.
        a.Draw("frame_piece.png", x, y - t, w, t);
        a.Draw("frame_corner.png", x - t, y - t);
        a.Draw("frame_piece.png", x, y + 440, w, t, false, true);
        double cx = x + w / 2, cy = y + 440 - 96;
        double s = 1.8181;
        int gw = a.W("gun_window.png");
        a.Draw("gun_window.png", cx - gw * s / 2, cy - gw * s / 2, gw * s, gw * s);
        // Robot frame 0 only, at its home beside the globe.
        double rx = cx + 160, ry = cy - 20 - 88 * 1.2 / 2;
        cairo_save(cr);
        // The sheet of seven 56-unit frames is drawn whole at scale 1.2, and the clip leaves the
        // first 67.2 units of it visible.
        cairo_rectangle(cr, rx, ry, 56 * 1.2, 88 * 1.2);
        cairo_clip(cr);
        a.Draw("robot.png", rx, ry, 392 * 1.2, 88 * 1.2);
        cairo_restore(cr);
        a.Draw("glorp_globe.png", x + w - 90, y + 440 - 88 * s + 20, 56 * s, 88 * s);
        // The glass uses exactly the stand's rectangle, so the sphere and its cup line up only if
        // both images share one layout.
        a.Draw("globe_glass.png", x + w - 90, y + 440 - 88 * s + 20, 56 * s, 88 * s);
        a.Draw("gun_glass.png", cx - gw * s / 2, cy - gw * s / 2, gw * s, gw * s);
        int mw = a.W("metalpress.png"), mh = a.H("metalpress.png");
        a.Tile("screw.png", x + w / 3 - 16, y, 32, 60);
        a.Tile("screw.png", x + 2 * w / 3 - 16, y, 32, 60);
        // The plate spans the board at its own aspect ratio, with its top where the 60-unit screws
        // end.
        a.Draw("metalpress.png", x, y + 60, w, w * mh / mw);
    }
    // The danger meter, the caption picker and the loading panel.
    {
        double x = 30, y = 320;
        a.Draw("title_danger.png", x + 75 - a.W("title_danger.png") / 2, y);
        double my = y + 55;
        a.Draw("meter_red.png", x + 75 - a.W("meter_border.png") / 2, my);
        int bw = a.W("meter_yellowbar.png"), bh = a.H("meter_yellowbar.png");
        // The bar is centred on the track's height. With a track of 200 and a bar of 160, its
        // bottom is at my + 100 + 80. The clip then keeps the lowest 60 percent, as for a danger
        // level of 0.6.
        double bottom = my + a.H("meter_red.png") / 2 + bh / 2;
        cairo_save(cr);
        cairo_rectangle(cr, x, bottom - bh * 0.6, 200, bh * 0.6);
        cairo_clip(cr);
        a.Draw("meter_yellowbar.png", x + 75 - bw / 2, bottom - bh);
        cairo_restore(cr);
        // The border goes on last so that its steel covers the edges of the track and bar.
        a.Draw("meter_border.png", x + 75 - a.W("meter_border.png") / 2, my);
        a.Draw("arrow.png", 220, 420, 0, 0, true);
        a.Draw("singlegame_hl.png", 248, 418);
        a.Draw("arrow_hl.png", 468, 420);
        a.Draw("grnglorp_hiliter.png", 200, 480);
        a.Draw("startgame.png", 248, 478);
        a.Draw("loading_dark.png", 220, 560);
        cairo_save(cr);
        // The light panel lies exactly over the dark one and is cut at 60 percent of the width,
        // which shows a loading bar in progress.
        cairo_rectangle(cr, 220, 560, a.W("loading_dark.png") * 0.6, 64);
        cairo_clip(cr);
        a.Draw("loading_light.png", 220, 560);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <list file> <output folder>\n", argv[0]);
        return 2;
    }
    std::ifstream list(argv[1]);
    if (!list) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::filesystem::create_directories(argv[2]);
    std::vector<Entry> all;
    std::string line;
    while (std::getline(list, line)) {
        size_t tab = line.find('\t');
        // Lines without a tab or without a .png ending are passed over. The size test comes first
        // because size() - 4 would wrap round on a shorter line.
        if (tab == std::string::npos || line.size() < 4 || line.compare(line.size() - 4, 4, ".png") != 0)
            continue;
        cairo_surface_t* img = cairo_image_surface_create_from_png(line.substr(tab + 1).c_str());
        // Cairo reports a failed load through the status of a surface object, not a null pointer,
        // and that object still has to be destroyed.
        if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "cannot read %s\n", line.c_str());
            cairo_surface_destroy(img);
            return 1;
        }
        all.push_back({line.substr(0, tab), img, 0, 0});
    }

    std::map<std::string, cairo_surface_t*> byName;
    for (const Entry& e : all)
        byName[e.name] = e.image;
    std::string assembled = std::string(argv[2]) + "/assembled.png";
    if (!WriteAssembled(byName, assembled))
        return 1;
    std::printf("%s\n", assembled.c_str());

    // Shelf packing in list order, starting a new sheet when one is full.
    int sheetNo = 0, x = kGap, y = kGap, shelf = 0;
    std::vector<Entry> current;
    // Writes the current sheet, then empties it and moves the cursor back to the top left. The
    // height must be worked out before y and shelf are reset.
    auto flush = [&] {
        char name[64];
        std::snprintf(name, sizeof name, "/sheet-%d.png", ++sheetNo);
        std::string path = std::string(argv[2]) + name;
        bool ok = WriteSheet(current, std::max(y + shelf + kGap, 64), path);
        std::printf("%s\n", path.c_str());
        current.clear();
        x = kGap;
        y = kGap;
        shelf = 0;
        return ok;
    };
    for (Entry& e : all) {
        int w = cairo_image_surface_get_width(e.image);
        int h = cairo_image_surface_get_height(e.image) + kLabel;
        int labelWidth = int(e.name.size() * 5.5);
        // A cell is widened for its name, estimated at 5.5 pixels a letter and capped at 220: a
        // 32-pixel icon with a 30-letter name takes 165.
        int cell = std::max(w, std::min(labelWidth, 220));
        // The wrap comes before the height test, since moving to a new shelf changes the y being
        // tested.
        if (x + cell > kSheetWidth - kGap) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        // The test for an empty sheet lets an image taller than a whole sheet through; flush then
        // makes that sheet as tall as needed.
        if (y + h > kSheetHeight - kGap && !current.empty()) {
            if (!flush())
                return 1;
        }
        // The position must be set before push_back, which stores a copy of the entry.
        e.x = x;
        e.y = y;
        current.push_back(e);
        x += cell + kGap;
        shelf = std::max(shelf, h);
    }
    if (!current.empty() && !flush())
        return 1;
    for (Entry& e : all)
        cairo_surface_destroy(e.image);
    return 0;
}
