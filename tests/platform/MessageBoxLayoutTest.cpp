// The message box's layout and line wrapping, as pure arithmetic: a fake
// measure of 10 pixels a byte stands in for the font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/MessageBoxLayout.h"

namespace {

// Counts bytes, not characters, so a two-byte character measures 20 pixels.
int TenPixelsAByte(const std::string& text) {
  return 10 * int(text.size());
}

// True when inner lies within outer; shared edges count as inside.
bool Inside(Rect inner, Rect outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.Right() <= outer.Right() &&
         inner.Bottom() <= outer.Bottom();
}

// A box to lay out: the screen it is centred on, the pixel size of its text block, its buttons and
// its icon.
struct LayoutCase {
  const char* name;
  Point screen;
  Point text;
  MessageButtons buttons;
  MessageIcon icon;
};

class MessageBoxLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MessageBoxLayoutTest, CentresTheBoxAndKeepsEveryPartInItsPlace) {
  const LayoutCase& c = GetParam();
  const MessageBoxLayout layout = LayOutMessageBox(c.screen, c.text, c.buttons, c.icon);
  const Rect& box = layout.box;

  // Twice the left margin plus the width equals the screen width to within a pixel, which allows
  // either rounding of an odd difference. On a 1024-wide screen, a 401-wide box may start at 311
  // or at 312.
  EXPECT_LE(std::abs(2 * box.left + box.width - c.screen.x), 1);
  EXPECT_LE(std::abs(2 * box.top + box.height - c.screen.y), 1);
  EXPECT_TRUE(Inside(layout.caption, box));
  EXPECT_TRUE(Inside(layout.sheet, box));
  // The caption sits above the sheet and the text block keeps the exact size asked for; an icon
  // lies to the left of the text.
  EXPECT_GE(layout.sheet.top, layout.caption.Bottom());
  EXPECT_TRUE(Inside(layout.text, layout.sheet));
  EXPECT_EQ(layout.text.width, c.text.x);
  EXPECT_EQ(layout.text.height, c.text.y);
  if (c.icon == MessageIcon::None) {
    EXPECT_TRUE(layout.icon.IsEmpty());
  } else {
    EXPECT_FALSE(layout.icon.IsEmpty());
    EXPECT_TRUE(Inside(layout.icon, layout.sheet));
    EXPECT_LE(layout.icon.Right(), layout.text.left);
  }

  // A YesNo box must give Yes then No, in that order from left to right; every other box gives a
  // single OK.
  const bool question = c.buttons == MessageButtons::YesNo;
  ASSERT_EQ(layout.buttonCount, question ? 2 : 1);
  const std::vector<MessageAnswer> answers =
      question ? std::vector{MessageAnswer::Yes, MessageAnswer::No}
               : std::vector{MessageAnswer::Ok};
  const std::vector<std::string> labels =
      question ? std::vector<std::string>{"Yes", "No"} : std::vector<std::string>{"OK"};
  // The row's extent starts inverted so that the first button's edges replace both bounds.
  int rowLeft = box.Right();
  int rowRight = box.left;
  for (int i = 0; i < layout.buttonCount; ++i) {
    const MessageBoxButton& button = layout.buttons[size_t(i)];
    EXPECT_EQ(button.answer, answers[size_t(i)]);
    EXPECT_EQ(button.label, labels[size_t(i)]);
    EXPECT_TRUE(Inside(button.rect, box));
    // Buttons sit below the sheet, not on it.
    EXPECT_GE(button.rect.top, layout.sheet.Bottom());
    rowLeft = std::min(rowLeft, button.rect.left);
    rowRight = std::max(rowRight, button.rect.Right());
  }
  if (question) {
    EXPECT_LT(layout.buttons[0].rect.Right(), layout.buttons[1].rect.left);
  }
  // The row of buttons is centred under the sheet.
  EXPECT_LE(std::abs((rowLeft - box.left) - (box.Right() - rowRight)), 1);
}

// The cases cover both button sets, both icons and none, desktop-sized and scene-sized screens,
// and texts at the width limit for their icon, which is the widest text the layout has to hold.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxLayoutTest,
    ::testing::Values(
        LayoutCase{
            "ShortOkOnTheDesktop", {1024, 768}, {120, 17}, MessageButtons::Ok, MessageIcon::None},
        LayoutCase{"WideQuestionWithStopOnTheScaledScene",
                   {640, 480},
                   {MessageTextWidthLimit(MessageIcon::Stop), 85},
                   MessageButtons::YesNo,
                   MessageIcon::Stop},
        LayoutCase{"OneLineWithExclamationBesideATallerIcon",
                   {1024, 768},
                   {300, 17},
                   MessageButtons::Ok,
                   MessageIcon::Exclamation},
        LayoutCase{"WidestTextWithoutIcon",
                   {800, 600},
                   {MessageTextWidthLimit(MessageIcon::None), 34},
                   MessageButtons::YesNo,
                   MessageIcon::None}),
    [](const auto& info) { return std::string(info.param.name); });

// Text at the width limit for its icon gives the same box width with a stop icon as without one,
// so the room the icon takes comes out of the text limit.
TEST(MessageBoxLayout, TheWidestTextMakesTheWidestBoxWhateverTheIcon) {
  const int widest = LayOutMessageBox({1024, 768}, {MessageTextWidthLimit(MessageIcon::None), 17},
                                      MessageButtons::Ok, MessageIcon::None)
                         .box.width;
  EXPECT_EQ(LayOutMessageBox({1024, 768}, {MessageTextWidthLimit(MessageIcon::Stop), 17},
                             MessageButtons::Ok, MessageIcon::Stop)
                .box.width,
            widest);
  EXPECT_LE(widest, 480) << "the box leaves the 640-pixel scene room around it";
  // A short text still gets a box wide enough for two buttons and the caption.
  const MessageBoxLayout narrow =
      LayOutMessageBox({1024, 768}, {10, 17}, MessageButtons::YesNo, MessageIcon::None);
  // The box is wider than two buttons side by side plus 40 pixels, even for 10 pixels of text.
  EXPECT_GT(narrow.box.width, 2 * narrow.buttons[0].rect.width + 40);
}

// MessageButtonAt returns the button's index, or -1 when the point is on none. Left and top edges
// hit; right and bottom edges, the gap between the buttons and the text all miss.
TEST(MessageBoxLayout, ButtonsAreHitInsideTheirEdgesOnly) {
  const MessageBoxLayout layout =
      LayOutMessageBox({640, 480}, {200, 34}, MessageButtons::YesNo, MessageIcon::Stop);
  const Rect yes = layout.buttons[0].rect;
  const Rect no = layout.buttons[1].rect;
  const struct {
    Point at;
    int button;
  } cases[] = {{{yes.left, yes.top}, 0},
               {{yes.Right() - 1, yes.Bottom() - 1}, 0},
               {{yes.left - 1, yes.top}, -1},
               {{yes.Right(), yes.top}, -1},
               {{yes.left, yes.Bottom()}, -1},
               {{no.left + no.width / 2, no.top + no.height / 2}, 1},
               {{(yes.Right() + no.left) / 2, yes.top + 5}, -1},
               {{layout.text.left, layout.text.top}, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(MessageButtonAt(layout, c.at), c.button) << c.at.x << "," << c.at.y;
  }
}

// A text, the pixel limit per line, and the lines it must wrap into.
struct WrapCase {
  const char* name;
  std::string text;
  int limit;
  std::vector<std::string> lines;
};

class WrapMessageTextTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapMessageTextTest, BreaksWhereTheTextDoesAndWrapsWhatIsTooWide) {
  const WrapCase& c = GetParam();
  const std::vector<std::string> lines = WrapMessageText(c.text, c.limit, TenPixelsAByte);
  EXPECT_EQ(lines, c.lines);
  // Whatever the case, no line may measure wider than the limit.
  for (const std::string& line : lines) EXPECT_LE(TenPixelsAByte(line), c.limit) << line;
}

// At 10 pixels a byte, a limit of 80 holds eight bytes. "aaa bbb" fits, the space before "ccc" is
// dropped at the break, and "ccc  ddd" keeps its inner double space at exactly eight. A limit of
// 40 cuts "abcdefghij" into four, four and two bytes. A limit of 50 holds two of the two-byte
// characters but not a third.
INSTANTIATE_TEST_SUITE_P(
    Texts, WrapMessageTextTest,
    ::testing::Values(
        WrapCase{"CrLfEndsEachLine", "one\r\ntwo\r\nthree", 200, {"one", "two", "three"}},
        WrapCase{"LoneLfAndLoneCrToo", "one\ntwo\rthree", 200, {"one", "two", "three"}},
        WrapCase{"BlankLinesStay", "one\r\n\r\ntwo", 200, {"one", "", "two"}},
        WrapCase{"FittingLineKeepsItsSpaces", " Please  select", 200, {" Please  select"}},
        WrapCase{"WrapsBetweenWordsDroppingTheSpacesThere",
                 "aaa bbb ccc  ddd eee",
                 80,
                 {"aaa bbb", "ccc  ddd", "eee"}},
        WrapCase{"LeadingSpaceStaysWithTheFirstWord", " aaa bbb ccc", 80, {" aaa bbb", "ccc"}},
        WrapCase{"EachParagraphWrapsOnItsOwn",
                 "aaa bbb ccc\r\nddd eee",
                 70,
                 {"aaa bbb", "ccc", "ddd eee"}},
        WrapCase{"AWordWiderThanALineIsCut", "abcdefghij kl", 40, {"abcd", "efgh", "ij", "kl"}},
        WrapCase{"ACutNeverSplitsACharacter",
                 "\xC3\xA9\xC3\xA9\xC3\xA9",  // three two-byte characters
                 50,
                 {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
        WrapCase{"TrailingSpacesOfAWrappedLineGo", "aaa bbb   ", 50, {"aaa", "bbb"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A 5-pixel limit is half of one byte's 10, so nothing fits, yet the wrap must still move forward
// one character per line rather than stall.
TEST(WrapMessageText, NothingNarrowerThanOneCharacterStopsIt) {
  // Even a limit narrower than every character gives one character a line.
  EXPECT_EQ(WrapMessageText("abc", 5, TenPixelsAByte), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
