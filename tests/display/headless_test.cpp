// The headless display: input queue and feeder, virtual clock, records, PNG snapshots.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>

#include "platform/display/headless_display.h"
#include "platform/display/png_writer.h"
#include "platform/gdi/surface.h"
#include "platform/win16/gdi.h"
#include "platform/win16/user.h"

namespace {

// Sets just the type and the virtual key; the other fields keep the defaults of InputEvent.
InputEvent key(int vk) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.vk = vk;
    return e;
}

// A press of the left button with no matching release.
InputEvent click(int x, int y) {
    InputEvent e;
    e.type = InputEvent::Type::ButtonDown;
    e.button = InputEvent::Left;
    e.x = x;
    e.y = y;
    return e;
}

TEST(HeadlessDisplay, EventsComeInOrderAndNeverWait) {
    HeadlessDisplay d(640, 480);
    d.push(key(0x41));
    d.push(click(30, 40));
    InputEvent e;
    ASSERT_TRUE(d.nextEvent(e, 0));
    EXPECT_EQ(e.vk, 0x41);
    EXPECT_FALSE(d.inputEnded()) << "one event is still queued";
    ASSERT_TRUE(d.nextEvent(e, 0));
    EXPECT_EQ(e.type, InputEvent::Type::ButtonDown);
    int x = 0, y = 0;
    // The click also leaves its coordinates behind as the mouse position.
    d.mousePosition(x, y);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
    // With the queue empty and no feeder set, even an endless wait returns false at once; a wait
    // that blocked would hang the test.
    EXPECT_FALSE(d.nextEvent(e, Display::kWaitForever));
    EXPECT_TRUE(d.inputEnded());
}

TEST(HeadlessDisplay, FeederRunsOneStepWhenTheQueueIsEmpty) {
    HeadlessDisplay d(100, 100);
    int steps = 0;
    // A script of three steps: a key, a wait of 500 ms that pushes nothing, a key; then the end.
    d.setFeeder([&] {
        // Counts calls, not finished steps: calls 1 to 3 return true, and the fourth does nothing
        // but return false, which ends the input. That is why steps stands at 4 below.
        ++steps;
        if (steps == 1) d.push(key(1));
        if (steps == 2) d.advance(500);
        if (steps == 3) d.push(key(3));
        return steps <= 3;
    });
    d.push(key(0));
    InputEvent e;
    ASSERT_TRUE(d.nextEvent(e, 0));
    EXPECT_EQ(e.vk, 0);
    EXPECT_EQ(steps, 0) << "the feeder waits until the queue is empty";
    ASSERT_TRUE(d.nextEvent(e, 0));
    EXPECT_EQ(e.vk, 1);
    // The wait step brings nothing: no event, the clock moved only by the step itself.
    EXPECT_FALSE(d.nextEvent(e, 100));
    // The 500 come from advance alone; adding the timeout of 100 as well would give 600.
    EXPECT_EQ(d.now(), 500u);
    EXPECT_FALSE(d.inputEnded());
    ASSERT_TRUE(d.nextEvent(e, 100));
    EXPECT_EQ(e.vk, 3);
    // The feeder has ended: waits now pass in virtual time, and it is not asked again.
    EXPECT_FALSE(d.nextEvent(e, 100));
    EXPECT_TRUE(d.inputEnded());
    EXPECT_EQ(steps, 4);
    // 500 from the script's wait plus the 100 of this timeout. The endless wait that follows has
    // no length to add, so the clock stays at 600.
    EXPECT_EQ(d.now(), 600u);
    EXPECT_FALSE(d.nextEvent(e, Display::kWaitForever));
    EXPECT_EQ(d.now(), 600u);
    EXPECT_EQ(steps, 4);
}

TEST(HeadlessDisplay, RecordsWhatWouldReachTheHost) {
    installDisplay(std::make_unique<HeadlessDisplay>(320, 200));
    // Ownership went to installDisplay, so this is a borrowed pointer, good until the display is
    // replaced at the end of the test. The cast holds because the line before installed this very
    // type.
    auto* d = static_cast<HeadlessDisplay*>(currentDisplay());
    EXPECT_EQ(screenSurface().width, 320) << "the screen surface follows the display";
    EXPECT_EQ(screenSurface().height, 200);

    MessageBeep(0x30);
    MessageBeep(0xFFFF);
    EXPECT_EQ(d->beeps(), (std::vector<unsigned>{0x30, 0xFFFF}));

    d->setClipboardText("c:\\zan");
    EXPECT_EQ(d->clipboardText(), "c:\\zan");
    d->setMinimized(true);
    EXPECT_TRUE(d->minimized());

    // Set by hand so that the first present counts; it clears the flag, and the second call finds
    // nothing to do.
    screenSurface().changed = true;
    d->present(screenSurface());
    d->present(screenSurface());
    EXPECT_EQ(d->presentCount(), 1) << "presented only when changed";
    EXPECT_FALSE(screenSurface().changed);

    // A resize by the host takes effect at once in width and is also queued as an event.
    d->hostResize(400, 300);
    EXPECT_EQ(d->width(), 400);
    InputEvent e;
    ASSERT_TRUE(d->nextEvent(e, 0));
    EXPECT_EQ(e.type, InputEvent::Type::Resize);
    EXPECT_EQ(e.width, 400);
    // Takes the display out of the global slot for the tests that follow; d must not be used from
    // here on.
    installDisplay(nullptr);
    EXPECT_EQ(currentDisplay(), nullptr);
}

TEST(Png, WrittenSurfaceReadsBackPixelExact) {
    Surface s;
    s.resize(7, 3);
    // Each channel gets its own pattern without carrying into the next: x = 2, y = 1 gives
    // 0x4A0000 + 0x003300 + 3 * 0x11 = 0x4A3333. The top byte stays 0, so a pixel can be compared
    // with three bytes read back.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x) s.row(y)[x] = uint32_t(x * 0x250000 + y * 0x003300 + (x ^ y) * 0x11);
    const std::string path = (std::filesystem::temp_directory_path() / "zan_png_test.png").string();
    ASSERT_TRUE(writePng(s, path));

    // libpng's simplified reader wants the structure zeroed and its version set before the first
    // call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    EXPECT_EQ(image.width, 7u);
    EXPECT_EQ(image.height, 3u);
    // The format has to be chosen before the buffer is sized, as PNG_IMAGE_SIZE depends on it: 7 *
    // 3 pixels of 3 bytes make 63.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x) {
            // Rows are packed without padding: x = 2, y = 1 starts at byte (7 + 2) * 3 = 27.
            const size_t i = (size_t(y) * 7 + size_t(x)) * 3;
            EXPECT_EQ(uint32_t(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]), s.row(y)[x]);
        }
    // Removed before the failing writes, so that the last check proves the empty surface left no
    // file at this path.
    std::remove(path.c_str());

    EXPECT_FALSE(writePng(s, "/nonexistent-dir/x.png"));
    EXPECT_FALSE(writePng(Surface{}, path)) << "an empty surface is no picture";
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
