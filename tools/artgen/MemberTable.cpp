/*
 * Builds the list of images to generate, each entry pairing a member path and a pixel size with a
 * callable that paints it. Four helpers append to one shared vector, one for each group of files,
 * and AllImageMembers runs them in turn and returns the result. Nothing is drawn while the list is
 * built; a painter runs only when a caller invokes an entry's paint. For that reason the lambdas
 * capture their arguments by value, as the locals and tables they come from are gone by then.
 * Painters that already take a context, a width and a height are stored directly.
 */
#include "MemberTable.h"

#include "BackgroundArt.h"
#include "BuilderArt.h"
#include "GameArt.h"
#include "HelpArt.h"
#include "MenuArt.h"
#include "PieceArt.h"
#include "WidgetArt.h"

namespace {

// These strings are built at program start, in the order written, so kTheme must stay above
// kBuilder. For the same reason AllImageMembers should not be called from another file's static
// initialiser, which may run before them.
const std::string kTheme = "Themes/default/Images/";
const std::string kBuilder = kTheme + "glorpbuilder/";

using Paint = std::function<void(cairo_t*, int, int)>;

// Adapts a painter that ignores the size.
template <typename F>
Paint Fixed(F f) {
    // Keeps a copy of f and drops the two sizes, so the size in the table never reaches the
    // painter. Changing that size alone does not scale what f draws.
    return [f](cairo_t* cr, int, int) { f(cr); };
}

// Adds the images under the theme folder: loading panel, menu, widgets, preferences, pieces, game
// screen and puzzle editor. The file argument may hold a subfolder, as in "dialog/" or "part/".
void AddTheme(std::vector<ImageMember>& out) {
    auto add = [&](const std::string& file, int w, int h, Paint p) {
        // The prefix is joined here, so callers give only the part below the theme folder. p is
        // the lambda's own parameter, so moving it avoids a second copy of the stored callable.
        out.push_back({kTheme + file, w, h, std::move(p)});
    };
    using namespace widgets;

    // Both loading panels come from one painter and must keep the same size, because only the flag
    // may differ between them. The name with "light" passes true.
    add("loading_dark.png", 256, 64, [](cairo_t* cr, int w, int h) { menu::LoadingPanel(cr, w, h, false); });
    add("loading_light.png", 256, 64, [](cairo_t* cr, int w, int h) { menu::LoadingPanel(cr, w, h, true); });

    // Main menu.
    add("bkgrnd512x512.png", 512, 512, menu::MenuBackdrop);
    add("blackcolumn_line.png", 16, 64, menu::ColumnLine);
    add("silver_window.png", 360, 128, menu::LogoWindow);
    add("gradient_line.png", 8, 6, menu::InnerShadow);
    add("black_corner.png", 10, 10, menu::WindowCorner);
    add("prefs_backgrnd.png", 366, 330, menu::OptionsBackdrop);
    add("grnglorp_hiliter.png", 40, 40, menu::GreenHiliter);
    // File stem and caption are listed apart because they differ, as in "prefs" for "Preferences".
    // Each row yields two images, so these 17 rows make 34 entries.
    const struct {
        const char* file;
        const char* caption;
    } captions[] = {
        {"startgame", "Start Game"},   {"prefs", "Preferences"},   {"singleplayer", "Single Player"},
        {"multiplayer", "Multiplayer"}, {"singlegame", "Single Game"}, {"spider", "Spider"},
        {"armageddon", "Armageddon"},  {"puzzle", "Puzzle"},        {"journey", "Journey"},
        {"tournament", "Tournament"},  {"child", "Child"},          {"easy", "Easy"},
        {"medium", "Medium"},          {"hard", "Hard"},            {"evil", "Evil"},
        {"custom", "Custom"},          {"edit", "Edit Puzzles"},
    };
    for (const auto& c : captions) {
        // The painter keeps its own string, because c and the captions array end with this
        // function while the lambda lives on in the list. c_str() is then taken afresh at paint
        // time.
        std::string text = c.caption;
        add(std::string(c.file) + ".png", 220, 44,
            [text](cairo_t* cr, int w, int h) { MenuCaption(cr, w, h, text.c_str(), false); });
        // The highlighted file has the plain one's size and text and differs only in the last
        // flag, so one can replace the other without a shift in layout.
        add(std::string(c.file) + "_hl.png", 220, 44,
            [text](cairo_t* cr, int w, int h) { MenuCaption(cr, w, h, text.c_str(), true); });
    }
    add("arrow.png", 28, 40, [](cairo_t* cr, int w, int h) { MenuArrow(cr, w, h, false); });
    add("arrow_hl.png", 28, 40, [](cairo_t* cr, int w, int h) { MenuArrow(cr, w, h, true); });
    add("gearbutton.png", 128, 128, [](cairo_t* cr, int w, int h) { menu::GearBadge(cr, w, h, false); });
    add("gearbutton_hl.png", 128, 128, [](cairo_t* cr, int w, int h) { menu::GearBadge(cr, w, h, true); });

    // Shared widgets.
    const char* states[3] = {"", "_ro", "_dwn"};
    // s picks the file suffix and is also cast to ButtonState, so the suffixes must stand in the
    // order of the enum's values. For s = 1 the files are btn_end_ro.png and btn_middle_ro.png,
    // both painted with ButtonState(1).
    for (int s = 0; s < 3; ++s) {
        add(std::string("btn_end") + states[s] + ".png", 12, 28,
            [s](cairo_t* cr, int w, int h) { ButtonCap(cr, w, h, ButtonState(s)); });
        add(std::string("btn_middle") + states[s] + ".png", 8, 28,
            [s](cairo_t* cr, int w, int h) { ButtonMiddle(cr, w, h, ButtonState(s)); });
    }
    // Sizes must agree where pieces meet: the top row is 36 high, the bottom row 12 high, and the
    // left and right pieces 12 wide. When one of them changes, change its neighbours along that
    // edge too.
    const struct {
        const char* file;
        int w, h;
        DialogPart part;
    } dialog[] = {
        {"dialog_topleft", 12, 36, DialogPart::TopLeft},   {"dialog_topmid", 16, 36, DialogPart::TopMid},
        {"dialog_topright", 12, 36, DialogPart::TopRight}, {"dialog_midleft", 12, 16, DialogPart::MidLeft},
        {"dialog_mid", 32, 32, DialogPart::Mid},           {"dialog_midright", 12, 16, DialogPart::MidRight},
        {"dialog_botleft", 12, 12, DialogPart::BotLeft},   {"dialog_botmid", 16, 12, DialogPart::BotMid},
        {"dialog_botright", 12, 12, DialogPart::BotRight},
    };
    for (const auto& d : dialog) {
        // Copied to a local so that the lambda captures the enum value and not the loop's
        // reference d.
        DialogPart part = d.part;
        add(std::string("dialog/") + d.file + ".png", d.w, d.h,
            [part](cairo_t* cr, int w, int h) { DialogPiece(cr, w, h, part); });
    }
    add("spinwindow_edge.png", 6, 36, FieldEdge);
    add("spinwindow_middle.png", 8, 36, FieldMiddle);
    // The first flag is true for the up arrow and false for the down arrow; the second is true for
    // the "_ro" files.
    add("spinup.png", 16, 16, [](cairo_t* cr, int w, int h) { SpinArrow(cr, w, h, true, false); });
    add("spinup_ro.png", 16, 16, [](cairo_t* cr, int w, int h) { SpinArrow(cr, w, h, true, true); });
    add("spindown.png", 16, 16, [](cairo_t* cr, int w, int h) { SpinArrow(cr, w, h, false, false); });
    add("spindown_ro.png", 16, 16, [](cairo_t* cr, int w, int h) { SpinArrow(cr, w, h, false, true); });
    add("btn_square.png", 24, 24, [](cairo_t* cr, int w, int h) { CheckBox(cr, w, h, false); });
    add("btn_square_hl.png", 24, 24, [](cairo_t* cr, int w, int h) { CheckBox(cr, w, h, true); });
    add("btn_round.png", 24, 24, [](cairo_t* cr, int w, int h) { RadioButton(cr, w, h, false); });
    add("btn_round_hl.png", 24, 24, [](cairo_t* cr, int w, int h) { RadioButton(cr, w, h, true); });
    add("scrollbar_end.png", 13, 13, ScrollEnd);
    // One pixel high is enough for a piece that is to be stretched or repeated lengthwise. Its
    // width has to equal the 13 of scrollbar_end.png for the two to join flush.
    add("scrollbar_middle.png", 13, 1, ScrollMiddle);
    add("scroll_ball.png", 21, 21, ScrollBall);
    add("menuframe/scorebox_corner.png", 12, 12, BoxCorner);
    add("menuframe/scorebox_topedge.png", 8, 12, BoxTopEdge);
    add("menuframe/scorebox_sideedge.png", 12, 8, BoxSideEdge);
    add("menuframe/scorebox_middle.png", 32, 32, BoxMiddle);
    // Corner and edge piece share a thickness of 5, so a frame put together from them has no step
    // at the joint.
    add("frame_corner.png", 5, 5, FrameCorner);
    add("frame_piece.png", 32, 5, FramePiece);
    add("blue_backgrnd.png", 512, 512, menu::BluePanel);
    add("cheese_icon.png", 32, 28, menu::CheeseIcon);

    // Preferences.
    add("prefs_header.png", 320, 60,
        [](cairo_t* cr, int w, int h) { menu::Header(cr, w, h, "Preferences"); });
    add("icon.png", 64, 64, menu::GameIcon);
    // Short and long tabs use the same painter and the same height, 24, and only the width
    // differs, 120 against 200. The flag is true for the "_fore" files.
    add("tabshort_back.png", 120, 24, [](cairo_t* cr, int w, int h) { Tab(cr, w, h, false); });
    add("tabshort_fore.png", 120, 24, [](cairo_t* cr, int w, int h) { Tab(cr, w, h, true); });
    add("tablong_back.png", 200, 24, [](cairo_t* cr, int w, int h) { Tab(cr, w, h, false); });
    add("tablong_fore.png", 200, 24, [](cairo_t* cr, int w, int h) { Tab(cr, w, h, true); });
    add("glorpbldr_btn.png", 96, 32, [](cairo_t* cr, int w, int h) { menu::BuilderLink(cr, w, h, ButtonState::Normal); });
    add("glorpbldr_btn_dwn.png", 96, 32, [](cairo_t* cr, int w, int h) { menu::BuilderLink(cr, w, h, ButtonState::Down); });
    add("glorpbldr_btn_ro.png", 96, 32, [](cairo_t* cr, int w, int h) { menu::BuilderLink(cr, w, h, ButtonState::Rollover); });
    add("appearwindow_sml.png", 220, 152, InsetWindow);
    add("appearwindow_big.png", 436, 152, InsetWindow);
    add("backgroundX.png", 100, 100, menu::DisabledCross);

    // Pieces.
    add("glorps_default.png", 512, 256, Fixed(pieces::PaintGlorpSheet));
    add("glorps_default2.png", 512, 256, Fixed(pieces::PaintGlorpSheetFlat));
    add("magic_default.png", 192, 256, Fixed(pieces::PaintMagicSheet));
    add("spider64x64.png", 64, 64, Fixed(pieces::PaintSpiderSheet));

    // Game screen.
    add("title_score.png", 120, 30, [](cairo_t* cr, int w, int h) { game::HudTitle(cr, w, h, "SCORE"); });
    add("score_window.png", 140, 44, game::ScoreWindow);
    add("ingame_logo.png", 150, 56, game::HudLogo);
    add("title_danger.png", 140, 48, game::DangerTitle);
    // Track and border are both 60 by 280, so they cover each other exactly. The bar is 24
    // narrower and 20 shorter, which leaves 12 at each side and 10 at each end when it is centred.
    add("meter_red.png", 60, 280, game::MeterTrack);
    add("meter_yellowbar.png", 36, 260, game::MeterBar);
    add("meter_border.png", 60, 280, game::MeterBorder);
    add("gunbarrel_anim.png", 220, 128, game::GunBarrel);
    add("robot.png", 392, 88, game::Robot);
    add("globe_glass.png", 56, 88, game::GlobeGlass);
    // gun_glass.png and gun_window.png share one size, as do globe_glass.png and glorp_globe.png
    // at 56 by 88. Keep each pair equal so that its layers can be laid over each other.
    add("gun_glass.png", 82, 82, game::GunGlass);
    add("gun_window.png", 82, 82, game::GunWindow);
    add("redblocks.png", 64, 64, game::HazardBricks);
    add("silver_bar.png", 512, 64, game::SilverBar);
    add("glorp_globe.png", 56, 88, game::GlobeStand);
    add("metalpress.png", 512, 40, game::PressPlate);
    add("screw.png", 32, 32, game::Screw);
    add("gamepaused.png", 400, 300, game::PausedPanel);
    add("bonus_popup.png", 480, 320, game::BonusPanel);
    add("hilite.png", 64, 64, game::Hilite);
    add("web_background.png", 512, 512, game::WebBackdrop);
    add("web_shoot.png", 96, 48, game::WebShoot);
    add("tournament_hdr.png", 300, 50,
        [](cairo_t* cr, int w, int h) { menu::Header(cr, w, h, "Tournament Results"); });
    add("web_icon.png", 96, 96, game::WebIcon);
    add("cannon_icon.png", 96, 96, game::CannonIcon);
    add("corner_web.png", 64, 64, game::CornerWeb);
    add("part/rocks.png", 96, 32, game::RockChips);
    add("part/smoke.png", 128, 64, game::SmokePuffs);
    add("part/gradcircle.png", 16, 16, game::GradCircle);
    add("part/plaincircle.png", 32, 32, game::PlainCircle);

    // Puzzle editor.
    add("marker_hl.png", 64, 64, game::MarkerRing);
    add("eraser.png", 64, 64, game::Eraser);
}

// Adds the images under the glorpbuilder folder: first the window and its controls, then the part
// images in two sizes. Its own add lambda differs from the theme's only in the prefix.
void AddBuilder(std::vector<ImageMember>& out) {
    auto add = [&](const std::string& file, int w, int h, Paint p) {
        out.push_back({kBuilder + file, w, h, std::move(p)});
    };
    using namespace builder;
    using widgets::ButtonState;
    add("topfeature_btn.png", 90, 52, [](cairo_t* cr, int w, int h) { TintButton(cr, w, h, 14, ButtonState::Normal); });
    add("topfeature_btn_hl.png", 90, 52, [](cairo_t* cr, int w, int h) { TintButton(cr, w, h, 14, ButtonState::Rollover); });
    add("backgrnd.png", 512, 384, Backdrop);
    add("header.png", 400, 80, [](cairo_t* cr, int w, int h) { menu::Header(cr, w, h, "Glorp Builder"); });
    add("yellowbox_middle.png", 64, 64, YellowTile);
    // The builder's controls stand at fixed places; the button window's left
    // edge follows the face window's width (48 + w + 40 = 372), so that it
    // frames the piece selectors (x 390 to 730, y 500 to 540) with the
    // current piece's glass, and it reaches down to the panel's bottom (544).
    // The face window keeps an opening of w - 80 = 204 for parts of 192.
    add("facewindow.png", 284, 300, FaceWindow);
    // With the left edge at 372 and the bottom at 544, this size puts the right edge at 748, 18
    // past the selectors' end at 730, and the top at 179. A new width for the face window moves
    // the left edge, so this width must be worked out again.
    add("btnwindow.png", 376, 365, ButtonWindow);
    add("grey_btn.png", 64, 46, [](cairo_t* cr, int w, int h) { TintButton(cr, w, h, 10, ButtonState::Normal); });
    add("paintbtn_grey.png", 44, 40, PaintBlob);
    // Same call and size as topfeature_btn.png above. A change meant for both looks has to be made
    // in both lines.
    add("topfeature_grey_btn.png", 90, 52, [](cairo_t* cr, int w, int h) { TintButton(cr, w, h, 14, ButtonState::Normal); });
    add("greybtn_small.png", 56, 44, [](cairo_t* cr, int w, int h) { TintButton(cr, w, h, 10, ButtonState::Normal); });
    add("save_grey_btn.png", 64, 48, [](cairo_t* cr, int w, int h) { TintButton(cr, w, h, 10, ButtonState::Normal); });
    add("greybtn_lg.png", 64, 56, [](cairo_t* cr, int w, int h) { TintButton(cr, w, h, 10, ButtonState::Normal); });
    add("arrow_icon.png", 20, 26, [](cairo_t* cr, int w, int h) { ArrowIcon(cr, w, h, false); });
    add("arrow_icon_hl.png", 20, 26, [](cairo_t* cr, int w, int h) { ArrowIcon(cr, w, h, true); });
    add("bigsmall_icon.png", 32, 32, [](cairo_t* cr, int w, int h) { GrowIcon(cr, w, h, false); });
    add("bigsmall_icon_hl.png", 32, 32, [](cairo_t* cr, int w, int h) { GrowIcon(cr, w, h, true); });
    // tabs and tabNames are read with the same index, so their order must match: entry 3 gives
    // topeyes_icon.png painted as Feature::Eyes. The loop bound of 6 has to follow when a feature
    // is added.
    const Feature tabs[6] = {Feature::Head, Feature::Hair, Feature::Nose, Feature::Eyes, Feature::Eyebrows, Feature::Mouth};
    const char* tabNames[6] = {"tophead", "tophair", "topnose", "topeyes", "topeyebrow", "topmouth"};
    for (int i = 0; i < 6; ++i) {
        Feature f = tabs[i];
        add(std::string(tabNames[i]) + "_icon.png", 40, 40, [f](cairo_t* cr, int w, int h) { FeatureIcon(cr, w, h, f); });
    }

    // Part images: one 64- or 128-pixel frame, or four rows of expressions.
    auto part = [&](const std::string& file, Feature f, int variant, int size, bool rows) {
        // With rows set, the image is four frames high, so a 128-pixel part becomes 128 by 512.
        // The painter ignores the size passed to it and works from the captured size and rows, so
        // the member's dimensions and those two values must be derived together, as here.
        add(file, size, rows ? size * 4 : size,
            [f, variant, size, rows](cairo_t* cr, int, int) { PaintPart(cr, f, variant, size, rows); });
    };
    // The head variants 1 to 14 come out twice, here at 64 pixels and in the next loop at 128.
    // face_3_64.png and body3.png therefore show the same variant.
    for (int k = 1; k <= 14; ++k)
        part("face_" + std::to_string(k) + "_64.png", Feature::Head, k, 64, false);
    for (int k = 1; k <= 14; ++k)
        part("body" + std::to_string(k) + ".png", Feature::Head, k, 128, false);
    // The name patterns are spelled out because small and large differ in more than the number:
    // mouth_ against mouths_, nose_ against noses_. rows marks the families painted with four
    // expressions.
    const struct {
        Feature feature;
        const char* small;
        const char* large;
        bool rows;
    } families[] = {
        {Feature::Hair, "hair_%d_64.png", "hair_%d_128.png", false},
        {Feature::Eyebrows, "eyebrows_%d_64.png", "eyebrows_%d_128.png", true},
        {Feature::Eyes, "eyes_%d_64.png", "eyes_%d_128.png", true},
        {Feature::Mouth, "mouth_%d_64.png", "mouths_%d_128.png", true},
        {Feature::Nose, "nose_%d_64.png", "noses_%d_128.png", false},
    };
    // One buffer serves for every name. The call to part turns it into a std::string first, so the
    // next snprintf may overwrite it. The longest result, eyebrows_10_128.png, takes 19 characters
    // and the terminator, well within 64.
    char name[64];
    for (const auto& fam : families) {
        for (int k = 1; k <= 10; ++k) {
            // The table entry is the format string itself, so each pattern must hold exactly one
            // %d, matching the int k.
            std::snprintf(name, sizeof name, fam.small, k);
            part(name, fam.feature, k, 64, fam.rows);
        }
    }
    // A second pass rather than a second call in the first loop, so that all 50 small images come
    // before the 50 large ones. Merging the loops would change the order of the list.
    for (const auto& fam : families) {
        for (int k = 1; k <= 10; ++k) {
            std::snprintf(name, sizeof name, fam.large, k);
            part(name, fam.feature, k, 128, fam.rows);
        }
    }
}

void AddBackgrounds(std::vector<ImageMember>& out) {
    for (const backgrounds::Pattern& p : backgrounds::BuiltInPatterns()) {
        // The lambda needs a whole Pattern of its own, because p ends with this loop while
        // copy.paint is called later. A pattern with folder "a" and name "b" gives
        // Images/backgrounds/a/b_512.png.
        backgrounds::Pattern copy = p;
        out.push_back({"Images/backgrounds/" + p.folder + "/" + p.name + "_512.png", 512, 512,
                       [copy](cairo_t* cr, int w, int h) { copy.paint(cr, w, h); }});
    }
    out.push_back({"Images/backgrounds/new/blank_64.png", 64, 64, backgrounds::Blank});
    // Levels count from 0, so the files run from bg0.png to bg17.png, and the number in the name
    // is the one handed to the painter.
    for (int level = 0; level < 18; ++level) {
        out.push_back({"Images/journey/bg" + std::to_string(level) + ".png", 512, 512,
                       [level](cairo_t* cr, int w, int h) { backgrounds::JourneyScene(cr, w, h, level); }});
    }
    out.push_back({"Images/journey/map.png", 450, 450, backgrounds::JourneyMap});
    // The map and both trails have the same size, so the three can be laid over each other without
    // scaling. The two trail files differ only in the flag, true for the glow.
    out.push_back({"Images/journey/lines.png", 450, 450,
                   [](cairo_t* cr, int w, int h) { backgrounds::JourneyTrail(cr, w, h, false); }});
    out.push_back({"Images/journey/lines_glow.png", 450, 450,
                   [](cairo_t* cr, int w, int h) { backgrounds::JourneyTrail(cr, w, h, true); }});
}

// The help painters take width and height themselves and so go into the list without a wrapper.
// The three spider pictures share one size.
void AddHelp(std::vector<ImageMember>& out) {
    auto add = [&](const std::string& file, int w, int h, Paint p) {
        out.push_back({"Images/help/" + file, w, h, std::move(p)});
    };
    add("transport.png", 200, 145, help::Transport);
    add("drop.png", 220, 130, help::Drop);
    add("cannon.png", 320, 200, help::Cannon);
    add("danger.png", 150, 190, help::Danger);
    add("magic.png", 320, 80, help::Magic);
    add("tourney.png", 320, 200, help::Tourney);
    add("spider-move.png", 200, 100, help::SpiderMove);
    add("spider-clear.png", 200, 100, help::SpiderClear);
    add("spider-emptyswap.png", 200, 100, help::SpiderEmptySwap);
}

}  // namespace

// The order of the four calls is the order of the list, so a new group placed in the middle shifts
// all entries after it. Each call builds a fresh vector that the caller owns. Names are not
// compared, so two entries with the same path would both stay in.
std::vector<ImageMember> AllImageMembers() {
    std::vector<ImageMember> members;
    AddTheme(members);
    AddBuilder(members);
    AddBackgrounds(members);
    AddHelp(members);
    return members;
}
