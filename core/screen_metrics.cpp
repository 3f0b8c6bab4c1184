// The display font's metrics and the cell sizes of the drive buttons and the symbol column.
#include "core/screen_metrics.h"

#include <algorithm>

#include "bitmaplib/bitmap_ids.h"
#include "core/app_state.h"
#include "core/bitmap_cache.h"
#include "resources/string_ids.h"

namespace {

SIZE pictureSize(int id) {
    BITMAP bm;
    if (HBITMAP bitmap = GetBarBitmap(id)) GetObject(bitmap, sizeof bm, &bm);
    return SIZE{bm.bmWidth, bm.bmHeight};
}

}  // namespace

void MeasureScreenMetrics() {
    char device[16];
    LoadString(app.instance, STR_DISPLAY_DEVICE, device, sizeof device);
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
    // The drive buttons are as high as the fixed disk picture, the symbol column as wide as the
    // directory symbol.
    const SIZE drive = pictureSize(BMP_DRIVE_FIXED);
    const int lineHeight = app.metrics.lineHeight;
    app.driveCell.cx = drive.cx + 2 * app.metrics.charWidth + 1;
    app.driveCell.cy = std::max(lineHeight + lineHeight / 2, static_cast<int>(drive.cy)) + 4;
    app.symbolCellWidth = static_cast<WORD>(pictureSize(BMP_SYMBOL_DIRECTORY).cx + 2);
}
