/*
 * Checks the conversion of Windows file filters to wxWidgets wildcards: lower-case patterns gain
 * an upper-case twin, *.* becomes *, unpaired descriptions are dropped, and a filter with no pair
 * gives *.
 */
#include "ui/wx/file_filter.h"

#include <gtest/gtest.h>

using ui::wx::toWxWildcard;

TEST(FileFilter, WindowsFiltersBecomeGtkWildcards) {
  struct Case {
    const char* windows;
    const char* wx;
  } cases[] = {
      {"文本文件(*.txt)|*.txt|所有文件(*.*)|*.*", "文本文件(*.txt)|*.txt;*.TXT|所有文件(*.*)|*"},
      {"图片(*.jpg;*.bmp)|*.jpg; *.bmp|", "图片(*.jpg;*.bmp)|*.jpg;*.JPG;*.bmp;*.BMP"},
      {"声音文件|*.WAV", "声音文件|*.WAV"},
      {"", "*"},
      {"只有说明", "*"},
      {"文本|*.txt|多余", "文本|*.txt;*.TXT"},
  };
  for (const auto& c : cases) EXPECT_EQ(toWxWildcard(c.windows), c.wx) << c.windows;
}
