#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "platform/WindowInternal.h"
#include "support/HeadlessTest.h"

namespace {

using CursorTest = HeadlessTest;

TEST_F(CursorTest, ShowAndHideKeepADisplayCount) {
  EXPECT_EQ(ShowPointer(false), -1);
  EXPECT_EQ(ShowPointer(false), -2);
  EXPECT_EQ(ShowPointer(true), -1);
  EXPECT_EQ(ShowPointer(true), 0);
  EXPECT_EQ(ShowPointer(true), 1);
}

TEST_F(CursorTest, ConfinementHoldsThePointerInsideItsRectangle) {
  ConfinePointer(Rect{192, 354, 640, 270});
  SetPointerPosition(100, 100);
  EXPECT_EQ(PointerPosition().x, 192);
  EXPECT_EQ(PointerPosition().y, 354);
  SetPointerPosition(5000, 5000);
  EXPECT_EQ(PointerPosition().x, 831);  // right and bottom edges are outside
  EXPECT_EQ(PointerPosition().y, 623);
  ReleasePointer();
  SetPointerPosition(100, 100);
  EXPECT_EQ(PointerPosition().x, 100);
}

// Every pointer the game shows has a place for its cursor, the last one too
// (the dummy driver makes no cursors, so the places stay empty here).
TEST_F(CursorTest, EveryPointerHasAPlaceForItsCursor) {
  ASSERT_EQ(Internals().cursors.size(), size_t(kPointerCount));
  for (int pointer = 0; pointer < kPointerCount; ++pointer) {
    SCOPED_TRACE(pointer);
    ShowPointerImage(Pointer(pointer));
    EXPECT_EQ(Internals().currentPointer, Pointer(pointer));
  }
}

using DisplayTest = HeadlessTest;

TEST_F(DisplayTest, ListsTheDesktopAndTheScaledSceneThenStops) {
  DisplayMode mode;
  ASSERT_TRUE(ListDisplayMode(0, mode));
  EXPECT_EQ(mode.width, 1024);
  ASSERT_TRUE(ListDisplayMode(1, mode));
  EXPECT_EQ(mode.width, 640);
  EXPECT_EQ(mode.height, 480);
  EXPECT_FALSE(ListDisplayMode(2, mode));
  EXPECT_EQ(mode.width, 640);  // the record keeps the last mode listed
}

TEST_F(DisplayTest, ChangesOnlyToSizesItCanShow) {
  const uint32_t size = kDisplayFieldWidth | kDisplayFieldHeight;
  const struct {
    DisplayMode mode;
    bool changes;
    int widthAfter;
  } cases[] = {{{640, 480, 0, 0, size}, true, 640},
               {{800, 600, 0, 0, size}, false, 640},
               {{1024, 768, 0, 0, size}, true, 1024},
               {{640, 480, 0, 0, 0}, false, 1024},
               {{1024, 768, 0, 0, size}, true, 1024}};
  for (const auto& c : cases) {
    EXPECT_EQ(ChangeDisplayMode(c.mode), c.changes) << c.mode.width;
    EXPECT_EQ(ScreenWidth(), c.widthAfter) << c.mode.width;
  }
  SetDisplayChangesRefused(true);
  EXPECT_FALSE(ChangeDisplayMode({640, 480, 0, 0, size}));
  EXPECT_EQ(ScreenWidth(), 1024);
}

// The scene is centred on the unscaled screen (at 192,144 on 1024x768) and at
// the origin of the scaled one: a confinement set in the shooting scene stays
// on the same scene pixels across a change, and so does the pointer.
TEST_F(DisplayTest, ConfinementAndPointerMoveWithTheScene) {
  const uint32_t size = kDisplayFieldWidth | kDisplayFieldHeight;
  ConfinePointer(Rect{192 + 100, 144 + 50, 640, 270});
  SetPointerPosition(192 + 300, 144 + 200);
  ASSERT_TRUE(ChangeDisplayMode({640, 480, 0, 0, size}));
  EXPECT_EQ(PointerPosition().x, 300);
  EXPECT_EQ(PointerPosition().y, 200);
  EXPECT_EQ(PointerSentToCorner().x, 100);
  EXPECT_EQ(PointerSentToCorner().y, 50);
  ASSERT_TRUE(ChangeDisplayMode({1024, 768, 0, 0, size}));
  EXPECT_EQ(PointerSentToCorner().x, 192 + 100);
  EXPECT_EQ(PointerSentToCorner().y, 144 + 50);
}

}  // namespace
