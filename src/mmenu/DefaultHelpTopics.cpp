/*
 * Holds the built-in help as constant data: for each topic an array of placed, coloured texts and,
 * where it has pictures, an array of placed images. The topic table at the end joins them by
 * pointer and count, so a reader needs nothing but that table and its length. The layout is done
 * by hand in pixels, and a text that grows by a line can run into whatever stands below it. The
 * texts also state rules and numbers of the game, which nothing here derives, so a change of those
 * rules has to be carried over by hand.
 */
#include "mmenu/DefaultHelpTopics.h"

namespace {

// White is for running text; the other colours set off headings, the score table and lines that
// should stand out. An entry has one colour, so a coloured heading always needs an entry of its
// own.
constexpr Color WHITE(1.0f, 1.0f, 1.0f, 1.0f);
constexpr Color CYAN(0.0f, 1.0f, 1.0f, 1.0f);
constexpr Color LIGHT_RED(1.0f, 0.4f, 0.4f, 1.0f);
constexpr Color GREEN(0.0f, 1.0f, 0.0f, 1.0f);
constexpr Color YELLOW(1.0f, 1.0f, 0.0f, 1.0f);

// Every text keeps to the lines its place in the layout leaves it.
const HelpText GENERAL_HELP_TEXT[] = {
    {Vec3(5, 5, 0), WHITE,
     "Welcome to the help of Glorp Brixel! Click the topics on the left\n"
     "to move around."},
    {Vec3(5, 50, 0), CYAN, "The goal of the game is to free all the Glorps."},
    {Vec3(5, 80, 0), WHITE, "There are two ways to do it:"},
    {Vec3(250, 135, 0), WHITE,
     "1. Join three or more Glorps\n"
     "of one kind. Joined together,\n"
     "they transport themselves\n"
     "to safety."},
    {Vec3(5, 280, 0), WHITE,
     "2. Glorps that are no longer\n"
     "connected to the top of the\n"
     "playfield drop away."},
};
// The first picture spans x 20 to 220 and y 120 to 265. That keeps it clear of the text beside it
// at x 250 and of the one below at y 280.
const HelpImage GENERAL_HELP_IMAGES[] = {
    {Vec3(20, 120, 0), Size(200, 145), "Images/help/transport.png"},
    {Vec3(285, 240, 0), Size(0, 0), "Images/help/drop.png"},
};

const HelpText PLAYING_HELP_TEXT[] = {
    {Vec3(5, 5, 0), WHITE,
     "Move the mouse left and right to aim the Glorp-O-Matic Cannon.\n"
     "Click the mouse to launch the Glorp.\n"
     "\n"
     "Glorps bounce off the side walls, so check every angle\n"
     "before you shoot."},
    {Vec3(5, 300, 0), LIGHT_RED,
     "Press Esc during a game to pause it: you get the mouse cursor\n"
     "back and the other controls."},
};
// The five lines above start at y 5 and have 80 pixels before this picture. At about 15 pixels a
// line they just fit, so a sixth would run into it.
const HelpImage PLAYING_HELP_IMAGES[] = {
    {Vec3(100, 85, 0), Size(0, 0), "Images/help/cannon.png"},
};

// The two rules work together: a launch that drops three Glorps moves the bar by 1 - 6 = -5 steps.
const HelpText DANGER_HELP_TEXT[] = {
    {Vec3(5, 5, 0), WHITE,
     "Every launch raises the danger bar by one step.\n"
     "When the bar reaches the top, the whole playfield\n"
     "shifts down."},
    {Vec3(220, 155, 0), WHITE,
     "Dropping Glorps lowers the\n"
     "danger level: it goes down\n"
     "two steps for every Glorp\n"
     "that you drop off the\n"
     "screen."},
};
// Stands left of the second text, which is moved to x 220 to make room for it.
const HelpImage DANGER_HELP_IMAGES[] = {
    {Vec3(50, 105, 0), Size(0, 0), "Images/help/danger.png"},
};

// The table is three separate texts side by side, and its rows line up only because each has a
// heading and eight numbers. A row added to one column must be added to all three. Dropping n
// Glorps gives 10 * n * n, so 3 give 90; transporting n gives n * n + 1 from three on, so 3 give
// 10 and 8 give 65. One or two give 0, as a group needs three.
const HelpText SCORE_HELP_TEXT[] = {
    {Vec3(5, 5, 0), WHITE, "Points are scored according to the table below."},
    {Vec3(35, 30, 0), GREEN, "Glorps\n1\n2\n3\n4\n5\n6\n7\n8"},
    {Vec3(135, 30, 0), GREEN, "Transported\n0\n0\n10\n17\n26\n37\n50\n65"},
    {Vec3(255, 30, 0), GREEN, "Dropped\n10\n40\n90\n160\n250\n360\n490\n640"},
    {Vec3(5, 300, 0), WHITE,
     "Completion Bonus\n"
     "    1000 points for each level you complete.\n"
     "Glorp Bonus\n"
     "    The fewer Glorps you shoot, the bigger the bonus."},
};

// Hints of two lines get 40 pixels and the one of three lines gets 55, so each added line means
// moving everything below it down by about 15. The two leading spaces set continued lines under
// the text and not under the star.
const HelpText HINTS_HELP_TEXT[] = {
    {Vec3(5, 5, 0), WHITE,
     "* The next Glorp waits on the elevator, so you can\n"
     "  plan ahead."},
    {Vec3(5, 45, 0), WHITE,
     "* The robot mostly stops handing out kinds that are gone\n"
     "  from the board, but it takes a little while to notice."},
    {Vec3(5, 85, 0), WHITE,
     "* A Glorp you cannot use is best hung from a pair of\n"
     "  another kind, so that it drops easily when the pair\n"
     "  goes."},
    {Vec3(5, 140, 0), WHITE,
     "* Skull Glorps are never launched: you have to drop\n"
     "  them."},
    {Vec3(200, 190, 0), YELLOW, "Magic Glorps"},
    {Vec3(5, 215, 0), WHITE,
     "Three magic kinds turn up now and then to help you: the stone,\n"
     "the wildcard and the rowbuilder. How often they appear can be\n"
     "set in the preferences.\n"
     ""},
};
const HelpImage HINTS_HELP_IMAGES[] = {
    {Vec3(100, 300, 0), Size(0, 0), "Images/help/magic.png"},
};

// One entry with a blank line inside, so the gap between its paragraphs follows the font and needs
// no position.
const HelpText RECORDS_HELP_TEXT[] = {
    {Vec3(5, 5, 0), WHITE,
     "Glorp Brixel keeps personal records. Each user of the computer\n"
     "has their own preferences, records, saved games and settings.\n"
     "\n"
     "Choose a character profile in the Player menu to track your\n"
     "personal statistics."},
};

const HelpText TOURNAMENT_HELP_TEXT[] = {
    {Vec3(5, 5, 0), LIGHT_RED,
     "To hold a tournament, choose Multiplayer on the main menu,\n"
     "then Tournament mode."},
    {Vec3(5, 45, 0), WHITE,
     "* Choose the number of players and of rounds for each\n"
     "  tournament."},
    {Vec3(5, 85, 0), WHITE,
     "* In each round every player starts from the same layout\n"
     "  and gets the same sequence of Glorps from the cannon,\n"
     "  so the best player wins."},
};
// The last text starts at y 85 and its three lines need about 55 pixels, which ends them just
// above this picture at y 150.
const HelpImage TOURNAMENT_HELP_IMAGES[] = {
    {Vec3(100, 150, 0), Size(0, 0), "Images/help/tourney.png"},
};

// Each body starts 20 pixels under its heading: 5 and 25, then 150 and 170. Moving a heading means
// moving its body too.
const HelpText GAMETYPE_HELP_TEXT[] = {
    {Vec3(5, 5, 0), LIGHT_RED, "Puzzle Levels"},
    {Vec3(5, 25, 0), WHITE,
     "Puzzle levels are built to be hard. Play goes on from level\n"
     "to level until you lose or finish them all.\n"
     "\n"
     "If you quit, you come back at the start of the level\n"
     "where you left off.\n"
     "\n"
     ""},
    {Vec3(5, 150, 0), LIGHT_RED, "Armageddon Mode"},
    {Vec3(5, 170, 0), WHITE,
     "A race against the clock: when the danger bar fills, a new\n"
     "row is added at the top. The bar keeps filling even when you\n"
     "do not shoot, and every Glorp you fire makes it fill faster.\n"
     "\n"
     "Speed up as the game goes on!\n"
     "\n"
     ""},
};

// The sections at y 145 and 220 are 75 pixels apart: 15 for the heading, the rest for two lines of
// text and a gap.
const HelpText OPTIONS_HELP_TEXT[] = {
    {Vec3(5, 5, 0), WHITE,
     "Pause the game at any time with Esc or P. The preferences\n"
     "give you access to several features, including the\n"
     "following:"},
    {Vec3(5, 65, 0), CYAN, "* Background Chooser"},
    {Vec3(5, 85, 0), WHITE,
     "  Switch off the backgrounds you do not want, and add\n"
     "  images from your computer to the list of backgrounds.\n"
     ""},
    {Vec3(5, 145, 0), CYAN, "* Glorp Set Appearance"},
    {Vec3(5, 160, 0), WHITE,
     "  Import a classic Glorp set image, or make your own\n"
     "  Glorps with the Glorp Builder.\n"
     ""},
    {Vec3(5, 220, 0), CYAN, "* Puzzle Set Selection"},
    {Vec3(5, 235, 0), WHITE,
     "  Import a puzzle set made by you or a friend. The puzzle\n"
     "  editor is on the main menu when Puzzle mode is\n"
     "  selected.\n"
     ""},
};

// A section with two lines of text takes 75 pixels, as from y 30 to 105, and one with three takes
// 90, as from 105 to 195. The last text points to the Spider Mode topic by its title, so the two
// have to be renamed together.
const HelpText FEATURES_HELP_TEXT[] = {
    {Vec3(5, 5, 0), WHITE, "Glorp Brixel brings a number of new features for its fans."},
    {Vec3(5, 30, 0), CYAN, "* Glorp Builder!"},
    {Vec3(5, 45, 0), WHITE,
     "  Make your own Glorps, no artistic skill needed, with the\n"
     "  Glorp Builder on the Appearance tab of the preferences.\n"
     ""},
    {Vec3(5, 105, 0), CYAN, "* Puzzle Editor!"},
    {Vec3(5, 120, 0), WHITE,
     "  Make your own puzzle levels: select Puzzle mode, then the\n"
     "  puzzle-editing option of the main menu. Share them with\n"
     "  your friends.\n"
     ""},
    {Vec3(5, 195, 0), CYAN, "* Enhanced Journey Mode!"},
    {Vec3(5, 210, 0), WHITE,
     "  Journey mode leads you through 18 progressively harder\n"
     "  levels.\n"
     ""},
    {Vec3(5, 270, 0), CYAN, "* Spider Multiplayer Mode!"},
    {Vec3(5, 285, 0), WHITE,
     "  Two players work together to free the Glorps. The Spider\n"
     "  Mode topic tells you more.\n"
     ""},
};

// Texts and pictures change sides on the way down: the texts at x 250 stand beside pictures on the
// left, and the one at x 5 beside the picture on the right.
const HelpText SPIDER_HELP_TEXT[] = {
    {Vec3(5, 5, 0), WHITE,
     "One player works the cannon as usual, while the second\n"
     "steers a robotic spider with the arrow keys across the\n"
     "board.\n"},
    {Vec3(250, 75, 0), WHITE,
     "The arrow keys aim the spider's\n"
     "web at a Glorp. Press the Space\n"
     "bar to swap places with it.\n"
     ""},
    {Vec3(5, 190, 0), WHITE,
     "Swap Glorps into groups that\n"
     "transport. The two players\n"
     "compete for a high score."},
    {Vec3(250, 300, 0), WHITE,
     "Swap into an empty space and the\n"
     "spider places a new Glorp there.\n"
     "The spider's next Glorp shows in\n"
     "the lower left corner.\n"
     ""},
};
// The pictures on the left end at x 220, short of the texts at 250. The first ends at y 165 and
// the third starts at 290, which leaves the left side free for the text at y 190.
const HelpImage SPIDER_HELP_IMAGES[] = {
    {Vec3(20, 65, 0), Size(200, 100), "Images/help/spider-move.png"},
    {Vec3(270, 170, 0), Size(200, 100), "Images/help/spider-clear.png"},
    {Vec3(20, 290, 0), Size(200, 100), "Images/help/spider-emptyswap.png"},
};

// Takes the array by reference so that its length is deduced: GENERAL_HELP_TEXT gives 5. A plain
// pointer does not compile here, so a count cannot silently be wrong, and entries can be added
// without touching the topic table.
template <class T, int N>
constexpr int Count(const T (&)[N])
{
    return N;
}

}  // namespace

// Kept by hand and must equal the number of rows in the table below. Too low hides the last topics
// from a loop that uses it; too high sends that loop past the end.
const int DEFAULT_HELP_TOPIC_COUNT = 11;

// A topic without pictures gives 0 and a null pointer, so the image count has to be looked at
// before the pointer is used. Each array is named twice in its row, once for the count and once
// for the pointer, and both must name the same one.
const HelpTopic DEFAULT_HELP_TOPICS[] = {
    {"Glorp Brixel", Count(GENERAL_HELP_TEXT), GENERAL_HELP_TEXT, Count(GENERAL_HELP_IMAGES), GENERAL_HELP_IMAGES},
    {"Controls", Count(PLAYING_HELP_TEXT), PLAYING_HELP_TEXT, Count(PLAYING_HELP_IMAGES), PLAYING_HELP_IMAGES},
    {"Danger", Count(DANGER_HELP_TEXT), DANGER_HELP_TEXT, Count(DANGER_HELP_IMAGES), DANGER_HELP_IMAGES},
    {"Score", Count(SCORE_HELP_TEXT), SCORE_HELP_TEXT, 0, nullptr},
    {"Hints & Tips", Count(HINTS_HELP_TEXT), HINTS_HELP_TEXT, Count(HINTS_HELP_IMAGES), HINTS_HELP_IMAGES},
    {"Records", Count(RECORDS_HELP_TEXT), RECORDS_HELP_TEXT, 0, nullptr},
    {"Tournaments", Count(TOURNAMENT_HELP_TEXT), TOURNAMENT_HELP_TEXT, Count(TOURNAMENT_HELP_IMAGES),
     TOURNAMENT_HELP_IMAGES},
    {"Game Types", Count(GAMETYPE_HELP_TEXT), GAMETYPE_HELP_TEXT, 0, nullptr},
    {"Options", Count(OPTIONS_HELP_TEXT), OPTIONS_HELP_TEXT, 0, nullptr},
    {"Features", Count(FEATURES_HELP_TEXT), FEATURES_HELP_TEXT, 0, nullptr},
    {"Spider Mode", Count(SPIDER_HELP_TEXT), SPIDER_HELP_TEXT, Count(SPIDER_HELP_IMAGES), SPIDER_HELP_IMAGES},
};
