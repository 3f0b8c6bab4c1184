// The picture dialog: bitmap 9666 in a dialog of its size.
#include "shell/picture_dialog.h"

#include "core/app_state.h"
#include "core/bitmap_cache.h"
#include "resources/pictures.h"

namespace {

// The bitmap, kept in the dialog's own extra bytes (the dialog manager uses the first eight).
constexpr int kBitmapWord = 8;

HBITMAP pictureOf(HWND dialog) { return HBITMAP(GetWindowWord(dialog, kBitmapWord)); }

// The dialog keeps its top left corner and takes the bitmap's size, with room for the caption.
BOOL onInitDialog(HWND dialog) {
    const HBITMAP bitmap = LoadBitmap(app.instance, MAKEINTRESOURCE(BITMAP_KESTREL));
    SetWindowWord(dialog, kBitmapWord, bitmap.value);
    BITMAP info;
    if (bitmap && GetObject(bitmap, sizeof info, &info) != 0) {
        RECT r;
        GetWindowRect(dialog, &r);
        MoveWindow(dialog, r.left, r.top, info.bmWidth, info.bmHeight + GetSystemMetrics(SM_CYCAPTION), FALSE);
    }
    return TRUE;
}

BOOL onPaint(HWND dialog) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    DrawBitmapAt(dc, 0, 0, pictureOf(dialog));
    EndPaint(dialog, &ps);
    return TRUE;
}

void end(HWND dialog) {
    if (const HBITMAP bitmap = pictureOf(dialog)) DeleteObject(bitmap);
    SetWindowWord(dialog, kBitmapWord, 0);
    EndDialog(dialog, 1);
}

}  // namespace

BOOL AUTORDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return onInitDialog(dialog);
    case WM_PAINT: return onPaint(dialog);
    case WM_LBUTTONUP: end(dialog); return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL) return FALSE;
        end(dialog);
        return TRUE;
    default: return FALSE;
    }
}
