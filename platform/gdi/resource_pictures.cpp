// LoadBitmap, and the icon and cursor resources of modules, over the resource registry.
//
// Icons are looked up as RT_ICON and cursors as RT_CURSOR directly by their name (there are no
// group directories: each picture exists in one size). Icons and cursors loaded from a module
// are shared, as Windows shares them: loading one again gives the same handle.
#include <cctype>
#include <map>
#include <string>
#include <tuple>

#include "platform/gdi/icon_cursor.h"
#include "platform/gdi/pictures.h"
#include "platform/gdi/resource_pictures.h"
#include "platform/win16/gdi.h"
#include "platform/win16/module.h"

namespace {

// The id a display records for a resource: its number, -1 for a named one.
int idOf(LPCSTR name) { return IS_INTRESOURCE(name) ? int(reinterpret_cast<uintptr_t>(name)) : -1; }

std::string keyOf(LPCSTR name) {
    if (IS_INTRESOURCE(name)) return "#" + std::to_string(idOf(name));
    std::string key = name ? name : "";
    for (char& c : key) c = char(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

// Calls `make` on the bytes of the module's resource; 0 when there is none.
template <class Make>
auto fromResource(HINSTANCE instance, LPCSTR name, LPCSTR type, Make make) -> decltype(make(nullptr, 0)) {
    if (!name) return 0;
    const HRSRC found = FindResource(instance, name, type);
    if (!found) return 0;
    const HGLOBAL loaded = LoadResource(instance, found);
    const void* data = LockResource(loaded);
    const DWORD size = SizeofResource(instance, found);
    auto made = data ? make(data, size) : decltype(make(nullptr, 0))(0);
    FreeResource(loaded);  // the picture keeps its own copy of the pixels
    return made;
}

using CacheKey = std::tuple<uint16_t, int, std::string>;  // instance, kind (1 cursor, 3 icon), name

std::map<CacheKey, uint16_t>& cache() {
    static auto* c = new std::map<CacheKey, uint16_t>;  // lives for the whole run
    return *c;
}

}  // namespace

HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) {
    if (!instance) return 0;  // the predefined OBM_ bitmaps are not ours
    return fromResource(instance, name, RT_BITMAP, [](const void* d, size_t n) { return gdiBitmapFromDib(d, n); });
}

HICON gdiLoadIconResource(HINSTANCE instance, LPCSTR name) {
    const CacheKey key{instance.value, 3, keyOf(name)};
    auto& c = cache();
    if (auto it = c.find(key); it != c.end() && gdi::pictures().icons.find(it->second)) return it->second;
    const HICON icon = fromResource(instance, name, RT_ICON,
                                    [&](const void* d, size_t n) { return gdiIconFromResource(d, n, idOf(name)); });
    if (gdi::Icon* i = gdi::pictures().icons.find(icon.value)) {
        i->shared = true;
        c[key] = icon.value;
    }
    return icon;
}

HCURSOR gdiLoadCursorResource(HINSTANCE instance, LPCSTR name) {
    const CacheKey key{instance.value, 1, keyOf(name)};
    auto& c = cache();
    if (auto it = c.find(key); it != c.end() && gdi::pictures().cursors.find(it->second)) return it->second;
    const HCURSOR cursor = fromResource(
        instance, name, RT_CURSOR, [&](const void* d, size_t n) { return gdiCursorFromResource(d, n, idOf(name)); });
    if (gdi::Cursor* k = gdi::pictures().cursors.find(cursor.value)) {
        k->shared = true;
        c[key] = cursor.value;
    }
    return cursor;
}
