// Lays every image of a member list onto a few large review sheets, each
// image on a checkerboard (so transparency shows) with its member name below.
// usage: glorp_contact_sheet_tool <list file> <output folder>

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const int kSheetWidth = 2400;
const int kSheetHeight = 2000;
const int kGap = 14;
const int kLabel = 16;

struct Entry {
    std::string name;
    cairo_surface_t* image;
    int x, y;
};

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
        if (tab == std::string::npos || line.size() < 4 || line.compare(line.size() - 4, 4, ".png") != 0)
            continue;
        cairo_surface_t* img = cairo_image_surface_create_from_png(line.substr(tab + 1).c_str());
        if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "cannot read %s\n", line.c_str());
            cairo_surface_destroy(img);
            return 1;
        }
        all.push_back({line.substr(0, tab), img, 0, 0});
    }

    // Shelf packing in list order, starting a new sheet when one is full.
    int sheetNo = 0, x = kGap, y = kGap, shelf = 0;
    std::vector<Entry> current;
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
        int cell = std::max(w, std::min(labelWidth, 220));
        if (x + cell > kSheetWidth - kGap) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        if (y + h > kSheetHeight - kGap && !current.empty()) {
            if (!flush())
                return 1;
        }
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
