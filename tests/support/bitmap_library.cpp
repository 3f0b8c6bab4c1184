// The bitmap library of the tests.
#include "bitmap_library.h"

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "core/bitmap_cache.h"
#include "core/screen_metrics.h"
#include "platform/kernel/module_paths.h"

namespace testsupport {

// Lends tests the bitmap library: setUp points the module search at the build tree before loading
// and measuring, and tearDown undoes it in reverse.
void LoadedBitmapLibrary::findBesideTheProgram() { module::setModuleSearchFolder(ZANBMP_FOLDER); }

void LoadedBitmapLibrary::forget() { module::setModuleSearchFolder(""); }

void LoadedBitmapLibrary::setUp() {
    findBesideTheProgram();
    app.bitmapLibrary = LoadLibrary("ZANBMP.DLL");
    // LoadLibrary reports failure as a value below 32, not only as zero.
    ASSERT_GE(static_cast<int>(app.bitmapLibrary), 32);
    MeasureScreenMetrics();
    MeasureCellSizes();
}

void LoadedBitmapLibrary::tearDown() {
    // The cached bitmaps go while their library is still loaded.
    ReleaseAllBarBitmaps();
    if (static_cast<int>(app.bitmapLibrary) >= 32) FreeLibrary(app.bitmapLibrary);
    app.bitmapLibrary = HINSTANCE();
    forget();
}

}  // namespace testsupport
