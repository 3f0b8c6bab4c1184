// The display font's metrics and the cell sizes of the drive buttons and the symbol column.
#include "core/screen_metrics.h"

#include <algorithm>

#include "core/app_state.h"
#include "core/bitmap_cache.h"

namespace {

constexpr UINT DISPLAY_DEVICE_STRING = 18;  // "DISPLAY"

// The library's pictures whose sizes give the drive buttons and the symbol column.
constexpr int DRIVE_PICTURE = 2;
constexpr int SYMBOL_PICTURE = 9;

SIZE pictureSize(int id) {
    BITMAP bm;
    if (HBITMAP bitmap = GetBarBitmap(id)) GetObject(bitmap, sizeof bm, &bm);
    return SIZE{bm.bmWidth, bm.bmHeight};
}

}  // namespace

void MeasureScreenMetrics() {
    char device[16];
    LoadString(app.instance, DISPLAY_DEVICE_STRING, device, sizeof device);
    HDC ic = CreateIC(device, nullptr, nullptr, nullptr);
    TEXTMETRIC tm;
    GetTextMetrics(ic, &tm);
    DeleteDC(ic);
    app.metrics.charWidth = static_cast<WORD>(tm.tmAveCharWidth);
    const int line = tm.tmHeight + 1;
    app.metrics.lineHeight = static_cast<WORD>(line % 2 ? line + 1 : line);
    app.metrics.maxCharWidth = static_cast<WORD>(tm.tmMaxCharWidth);
}

void MeasureCellSizes() {
    const SIZE drive = pictureSize(DRIVE_PICTURE);
    const int lineHeight = app.metrics.lineHeight;
    app.driveCell.cx = drive.cx + 2 * app.metrics.charWidth + 1;
    app.driveCell.cy = std::max(lineHeight + lineHeight / 2, static_cast<int>(drive.cy)) + 4;
    app.symbolCellWidth = static_cast<WORD>(pictureSize(SYMBOL_PICTURE).cx + 2);
}
