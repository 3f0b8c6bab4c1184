// The system icons (32x32, 16 colours) and cursors (32x32, black and white) in the Windows 3.1
// look, drawn from small shapes and pixel art.
#include <cmath>
#include <cstring>

#include "platform/gdi/icon_cursor.h"

namespace gdi {

namespace {

// Draws the stock icons and cursors in code when they are asked for, with no resource to load.
// makeSystemIcon and makeSystemCursor each start from an empty 32x32 canvas, choose shapes and
// pixel art by id, and let the canvas's finish() write the result into the caller's object. Icon
// shapes paint over what is already there, so the order of the drawing calls is part of the
// picture. An unknown id gives false and leaves the caller's object untouched.
constexpr int kSize = 32;

// ---------------------------------------------------------------------------------------------
// Icons

// A 32x32 picture being drawn: colours and which pixels are opaque.
struct IconCanvas {
    uint32_t color[kSize * kSize] = {};
    bool opaque[kSize * kSize] = {};

    // Pixels off the canvas are dropped, so shapes may run over the edge; a later call wins over
    // an earlier one at the same pixel.
    void set(int x, int y, uint32_t c) {
        if (x < 0 || y < 0 || x >= kSize || y >= kSize) return;
        color[y * kSize + x] = c;
        opaque[y * kSize + x] = true;
    }
    // A filled disc with a one-pixel outline.
    void disc(double cx, double cy, double r, uint32_t fill, uint32_t outline) {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // The added halves measure from the pixel's centre. With disc(16, 16, 15) pixel
                // (16, 1) lies 14.51 away and becomes outline, while (16, 2) at 13.51 is fill.
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                if (d <= r - 1) set(x, y, fill);
                else if (d <= r) set(x, y, outline);
            }
    }
    // Pixel art: each character is a pixel, `ink` where it is not '.'.
    void art(int x0, int y0, const char* const* rows, int count, uint32_t ink) {
        // `count` is the only bound on the rows, so it must not exceed the table's length; each
        // row ends at its own terminator.
        for (int y = 0; y < count; ++y)
            for (int x = 0; rows[y][x]; ++x)
                if (rows[y][x] != '.') set(x0 + x, y0 + y, ink);
    }
    void finish(Icon& icon, int id) const {
        icon.width = kSize;
        icon.height = kSize;
        icon.id = id;
        icon.image.assign(color, color + kSize * kSize);
        icon.andMask.resize(kSize * kSize);
        // Pixels never set get a white mask and a black image, which under the usual AND-then-XOR
        // drawing of icons leave the screen as it was; a black mask lets the image's colour
        // through unchanged.
        for (int i = 0; i < kSize * kSize; ++i) {
            icon.andMask[size_t(i)] = opaque[i] ? 0 : 0xFFFFFF;
            if (!opaque[i]) icon.image[size_t(i)] = 0;
        }
    }
};

// clang-format off
constexpr uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kYellow = 0xFFFF00,
                   kBlue = 0x0000FF, kNavy = 0x000080, kGreen = 0x008000;

// A speech balloon: a disc with a small tail at its lower left.
void balloon(IconCanvas& c, uint32_t fill) {
    // The tail comes first, so that the disc covers its upper right part and the two join. It
    // widens downwards: row 24 is black from x 6 to 9 with fill at 7 and 8, row 29 black from 1 to
    // 7 with fill from 2 to 6.
    for (int i = 0; i < 6; ++i) {
        for (int x = 6 - i; x <= 9 - i / 2; ++x) c.set(x, 24 + i, kBlack);
        for (int x = 7 - i; x <= 8 - i / 2; ++x) c.set(x, 24 + i, fill);
    }
    c.disc(16, 14, 13.5, fill, kBlack);
}

const char* const kQuestion[] = {
    "..XXXXXX..", ".XXXXXXXX.", "XXX....XXX", "XXX....XXX", "......XXX.", ".....XXX..", "....XXX...",
    "....XXX...", "....XXX...", "..........", "....XXX...", "....XXX...",
};
const char* const kExclaim[] = {
    "XXXX", "XXXX", "XXXX", "XXXX", "XXXX", ".XX.", ".XX.", ".XX.", "....", ".XX.", "XXXX", ".XX.",
};
const char* const kInfo[] = {
    "..XX.", "..XX.", ".....", "XXXX.", ".XXX.", ".XXX.", ".XXX.", ".XXX.", ".XXX.", "XXXXX",
};
const char* const kStop[] = {
    ".XXX.XXXX..XX..XXX.",
    "X.....XX..X..X.X..X",
    "X.....XX..X..X.X..X",
    ".XX...XX..X..X.XXX.",
    "...X..XX..X..X.X...",
    "...X..XX..X..X.X...",
    "XXX...XX...XX..X...",
};

void drawIcon(int id, IconCanvas& c) {
    switch (id) {
        case 32512:  // IDI_APPLICATION: an empty window
            for (int y = 3; y < 29; ++y)
                for (int x = 2; x < 30; ++x) {
                    // Row 8 closes the title bar: inside the frame rows 4 to 7 are navy and rows 9
                    // to 27 white.
                    const bool frame = x == 2 || x == 29 || y == 3 || y == 28 || y == 8;
                    c.set(x, y, frame ? kBlack : y < 8 ? kNavy : kWhite);
                }
            break;
        case 32513:  // IDI_HAND: a stop sign
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x) {
                    const double dx = std::fabs(x + 0.5 - 16), dy = std::fabs(y + 0.5 - 16);
                    // Taking the largest of the distances to the straight and the slanted sides
                    // (1.42 is about the square root of 2) makes the bands octagons. Pixel (2, 16)
                    // has dx 13.5 and dy 0.5 and falls in the white band; (4, 4) gives 23 / 1.42 =
                    // 16.2 and stays transparent.
                    const double edge = std::max(std::max(dx, dy), (dx + dy) / 1.42);
                    if (edge <= 13) c.set(x, y, kRed);
                    else if (edge <= 14) c.set(x, y, kWhite);
                    else if (edge <= 15) c.set(x, y, kBlack);
                }
            c.art(7, 13, kStop, 7, kWhite);
            break;
        case 32514:  // IDI_QUESTION
            balloon(c, kWhite);
            c.art(11, 8, kQuestion, 12, kGreen);
            break;
        case 32515:  // IDI_EXCLAMATION
            c.disc(16, 16, 15, kYellow, kBlack);
            c.art(14, 9, kExclaim, 12, kBlack);
            break;
        case 32516:  // IDI_ASTERISK: information
            balloon(c, kWhite);
            c.art(14, 8, kInfo, 10, kBlue);
            break;
        default: break;
    }
}

// ---------------------------------------------------------------------------------------------
// Cursors

struct CursorArt {
    const char* const* rows;
    int count;
    int hotX, hotY;  // inside the art
};

const char* const kArrow[] = {
    "B...........", "BB..........", "BWB.........", "BWWB........", "BWWWB.......", "BWWWWB......",
    "BWWWWWB.....", "BWWWWWWB....", "BWWWWWWWB...", "BWWWWWWWWB..", "BWWWWWBBBBB.", "BWWBWWB.....",
    "BWB.BWWB....", "BB..BWWB....", "B....BWWB...", ".....BWWB...", "......BWWB..", "......BWWB..",
    ".......BB...",
};
const char* const kWait[] = {
    "BBBBBBBBBBBBBBB", "BWWWWWWWWWWWWWB", "BBBBBBBBBBBBBBB", ".BWWWWWWWWWWWB.", ".BWWWWWWWWWWWB.",
    ".BWBWBWBWBWBWB.", "..BWBWBWBWBWB..", "...BWBWBWBWB...", "....BWBWBWB....", ".....BWBWB.....",
    "......BWB......", "......BWB......", ".....BWWWB.....", "....BWWBWWB....", "...BWWWWWWWB...",
    "..BWWWBWBWWWB..", ".BWWBWBWBWBWWB.", ".BWBWBWBWBWBWB.", ".BWWWWWWWWWWWB.", "BBBBBBBBBBBBBBB",
    "BWWWWWWWWWWWWWB", "BBBBBBBBBBBBBBB",
};
// Built of inverting cells alone, so the beam shows on light and dark backgrounds alike.
const char* const kIbeam[] = {
    "^^^.^^^", "...^...", "...^...", "...^...", "...^...", "...^...", "...^...", "...^...",
    "...^...", "...^...", "...^...", "...^...", "...^...", "...^...", "...^...", "^^^.^^^",
};
const char* const kUpArrow[] = {
    ".....B.....", "....BWB....", "...BWWWB...", "..BWWWWWB..", ".BWWWWWWWB.", "BBBBWWWBBBB",
    "...BWWWB...", "...BWWWB...", "...BWWWB...", "...BWWWB...", "...BWWWB...", "...BWWWB...",
    "...BWWWB...", "...BWWWB...", "...BWWWB...", "...BBBBB...",
};
const char* const kSizeNS[] = {
    "....B....", "...BWB...", "..BWWWB..", ".BWWWWWB.", "BWWWWWWWB", "BBBBWBBBB", "...BWB...",
    "...BWB...", "...BWB...", "...BWB...", "...BWB...", "...BWB...", "...BWB...", "...BWB...",
    "...BWB...", "...BWB...", "BBBBWBBBB", "BWWWWWWWB", ".BWWWWWB.", "..BWWWB..", "...BWB...",
    "....B....",
};
// The rows must be equally long, since mirroring turns each row round by its own length but the
// hot spot by that of the first row.
const char* const kSizeNESW[] = {
    "........BBBBBBBB", ".........BWWWWWB", "..........BWWWWB", ".........BWWWWWB", "........BWWWBWWB",
    ".......BWWWB.BWB", "......BWWWB...BB", ".....BWWWB......", "......BWWWB.....", "BB...BWWWB......",
    "BWB.BWWWB.......", "BWWBWWWB........", "BWWWWWB.........", "BWWWWB..........", "BWWWWWB.........",
    "BBBBBBBB........",
};
// clang-format on

// A cursor being drawn on a 32x32 grid of characters: '.' transparent, 'B' black, 'W' white,
// '^' inverting.
struct CursorCanvas {
    char cell[kSize][kSize];
    CursorCanvas() { std::memset(cell, '.', sizeof cell); }

    // Places art with its hot spot at (16, 16) - (hotX, hotY) offsets, over what is there; white
    // wins over black where two shapes meet, so crossing shafts join.
    void place(const CursorArt& a, int x0, int y0, bool transpose = false, bool mirror = false) {
        for (int y = 0; y < a.count; ++y) {
            const int w = int(std::strlen(a.rows[y]));
            for (int x = 0; x < w; ++x) {
                const char ch = a.rows[y][mirror ? w - 1 - x : x];
                if (ch == '.') continue;
                // Swapping the axes turns the north-south arrow into the west-east one.
                const int cx = x0 + (transpose ? y : x), cy = y0 + (transpose ? x : y);
                if (cx < 0 || cy < 0 || cx >= kSize || cy >= kSize) continue;
                char& c = cell[cy][cx];
                // In the four-way cursor, cell (15, 16) is black from the upright arrow's edge and
                // then turns white from the level arrow's shaft, while the white cell (16, 15)
                // holds against the level arrow's black edge. An inverting cell lands only on a
                // transparent one.
                if (c == '.' || ch == 'W') c = ch;
            }
        }
    }
    // Black lines of the cross, with a white outline.
    void cross() {
        // The lines run from 1 to 29, centred on 15, hence the hot spot (15, 15); cells 0 and 30
        // stay free for the white outline at the ends.
        for (int i = 1; i < 30; ++i) {
            cell[15][i] = 'B';
            cell[i][15] = 'B';
        }
        outline();
    }
    // A ring with a slash through it (no entry), black with a white outline.
    void noEntry() {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const double dx = x + 0.5 - 16, dy = y + 0.5 - 16, d = std::hypot(dx, dy);
                const bool ring = d >= 9 && d <= 12;
                // The halves cancel, so dx - dy is x - y and the limit 2.2 admits differences up
                // to 2: a band five cells wide in a row, from upper left to lower right. d < 9
                // keeps it inside the ring.
                const bool slash = d < 9 && std::fabs(dx - dy) <= 2.2;
                if (ring || slash) cell[y][x] = 'B';
            }
        outline();
    }
    // An empty square outline (the cursor of a dragged icon).
    void square() {
        for (int i = 8; i < 24; ++i) cell[8][i] = cell[23][i] = cell[i][8] = cell[i][23] = 'B';
        outline();
    }
    // Turns white each transparent cell that touches a black one, diagonally too; cells already
    // drawn stay. It must run after the last black cell is set, as black added later gets no
    // border.
    void outline() {
        char copy[kSize][kSize];
        std::memcpy(copy, cell, sizeof cell);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                if (copy[y][x] != '.') continue;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx >= 0 && ny >= 0 && nx < kSize && ny < kSize && copy[ny][nx] == 'B') cell[y][x] = 'W';
                    }
            }
    }
    // The hot spot is stored as given, not derived from the art, so the caller must pass the cell
    // on which it placed the art's own hot spot.
    void finish(Cursor& c, int id, int hotX, int hotY) const {
        c.width = kSize;
        c.height = kSize;
        c.hotX = hotX;
        c.hotY = hotY;
        c.id = id;
        c.pixels.resize(kSize * kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const char ch = cell[y][x];
                c.pixels[size_t(y * kSize + x)] = ch == 'B'   ? kCursorBlack
                                                  : ch == 'W' ? kCursorWhite
                                                  : ch == '^' ? kCursorInvert
                                                              : 0;
            }
    }
};

// N is deduced from the array, so the row count cannot drift from the table.
template <size_t N>
CursorArt artOf(const char* const (&rows)[N], int hotX, int hotY) {
    return CursorArt{rows, int(N), hotX, hotY};
}

}  // namespace

bool makeSystemIcon(int id, Icon& icon) {
    // Lets through just the ids drawIcon() handles; another id would otherwise yield a wholly
    // transparent icon and true.
    if (id < 32512 || id > 32516) return false;
    IconCanvas c;
    drawIcon(id, c);
    c.finish(icon, id);
    return true;
}

bool makeSystemCursor(int id, Cursor& cursor) {
    CursorCanvas c;
    // Centred shapes put their hot spot on (16, 16).
    auto centred = [&](const CursorArt& a, bool transpose = false, bool mirror = false) {
        // The hot spot has to follow the art's mirroring. The 16-wide diagonal arrow with hotX 8
        // mirrors to 16 - 1 - 8 = 7 and is placed at x 9, so its hot spot is still at 16.
        const int ax = mirror ? int(std::strlen(a.rows[0])) - 1 - a.hotX : a.hotX;
        // Transposed, the north-south arrow's (4, 11) becomes (11, 4), so its art starts at (5,
        // 12).
        const int hx = transpose ? a.hotY : ax, hy = transpose ? ax : a.hotY;
        c.place(a, 16 - hx, 16 - hy, transpose, mirror);
    };
    const CursorArt ns = artOf(kSizeNS, 4, 11), nesw = artOf(kSizeNESW, 8, 8);
    int hotX = 16, hotY = 16;
    switch (id) {
    case 32512:
        c.place(artOf(kArrow, 0, 0), 0, 0);
        hotX = hotY = 0;
        break;                                        // IDC_ARROW
    case 32513: centred(artOf(kIbeam, 3, 8)); break;  // IDC_IBEAM
    case 32514: centred(artOf(kWait, 7, 11)); break;  // IDC_WAIT
    case 32515:
        c.cross();
        hotX = hotY = 15;
        break;  // IDC_CROSS
    case 32516:
        // The tip is column 5 of the art, and 11 + 5 = 16 matches the unchanged hotX; only hotY
        // moves, to the top row.
        c.place(artOf(kUpArrow, 5, 0), 11, 0);
        hotY = 0;
        break;   // IDC_UPARROW
    case 32640:  // IDC_SIZE
    case 32646:  // IDC_SIZEALL
        centred(ns);
        centred(ns, true);
        break;
    case 32641: c.square(); break;                  // IDC_ICON
    case 32642: centred(nesw, false, true); break;  // IDC_SIZENWSE
    case 32643: centred(nesw); break;               // IDC_SIZENESW
    case 32644: centred(ns, true); break;           // IDC_SIZEWE
    case 32645: centred(ns); break;                 // IDC_SIZENS
    case 32648: c.noEntry(); break;                 // IDC_NO
    default: return false;
    }
    c.finish(cursor, id, hotX, hotY);
    return true;
}

}  // namespace gdi
