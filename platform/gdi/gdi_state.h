// The GDI's objects and device contexts, held in handle tables. Platform-internal.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/handle_table.h"
#include "platform/gdi/region.h"
#include "platform/win16/gdi.h"

namespace gdi {

class FontFace;

struct Pen {
    UINT style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
};

struct Brush {
    UINT style = BS_SOLID;
    COLORREF color = 0;
};

struct Font {
    FontFace* face = nullptr;  // owned by the font registry
};

// Pixels 0x00RRGGBB, row by row. A monochrome bitmap holds only 0 and 0xFFFFFF.
struct Bitmap {
    int width = 0;
    int height = 0;
    bool mono = false;
    std::vector<uint32_t> pixels;
    HDC selectedInto;  // the memory DC that holds it, 0 when none
};

struct GdiObject {
    enum class Kind { Pen, Brush, Font, Bitmap };
    Kind kind = Kind::Pen;
    bool stock = false;
    int selections = 0;  // DCs that have it selected now
    Pen pen;
    Brush brush;
    Font font;
    Bitmap bitmap;
};

// What SaveDC keeps.
struct DcState {
    HPEN pen;
    HBRUSH brush;
    HFONT font;
    HBITMAP bitmap;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    POINT position;
};

struct DeviceContext {
    enum class Kind {
        Screen,  // the screen surface, clipped to `clip` (screen DCs of the window manager, CreateDC)
        Memory,  // the selected bitmap
        Info,    // draws nothing
    };
    Kind kind = Kind::Info;
    POINT origin;  // device position of logical (0, 0)
    Region clip;   // device coordinates; only for screen DCs that are not `wholeScreen`
    bool wholeScreen = false;
    bool windowDC = false;  // made by the window manager (gdiCreateScreenDC); DeleteDC refuses it
    DcState state;
    std::vector<DcState> saved;
};

// The stock slot (unused by Windows) of the 1x1 monochrome bitmap of new memory DCs.
constexpr int kDefaultBitmap = 9;

struct GdiState {
    HandleTable<GdiObject> objects{0x0100};
    HandleTable<DeviceContext> dcs{0x0100};
    uint16_t stock[17] = {};
};

// The state of the run; stock objects exist from the first call on.
GdiState& state();

GdiObject* findObject(uint16_t handle);
GdiObject* findObject(uint16_t handle, GdiObject::Kind kind);
DeviceContext* findDC(HDC dc);
Pen* findPen(HPEN pen);
Brush* findBrush(HBRUSH brush);
Bitmap* findBitmap(HBITMAP bitmap);
FontFace& fontOf(const DeviceContext& dc);

// A DC with the default objects selected and default colours.
HDC newDC(DeviceContext::Kind kind);
// Deselects the DC's objects and frees it.
void destroyDC(HDC dc);

// A brush argument resolved: a brush handle or COLOR_x + 1. False for a null brush or none.
bool brushColor(HBRUSH brush, COLORREF& color);

}  // namespace gdi
