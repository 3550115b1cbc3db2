#include "common/gbk.h"

#include <gtest/gtest.h>

#include <random>

using common::gbkToUtf8;
using common::utf8ToGbk;

TEST(Gbk, ConvertsChineseBothWays) {
  const std::string gbk = "\xD3\xEF\xD2\xF4\xC0\xCA\xB6\xC1"; // 语音朗读
  EXPECT_EQ(gbkToUtf8(gbk), "语音朗读");
  EXPECT_EQ(utf8ToGbk("语音朗读"), gbk);
  EXPECT_EQ(utf8ToGbk("真"), "\xD5\xE6");
  EXPECT_EQ(gbkToUtf8("abc=1\r\n"), "abc=1\r\n");
  EXPECT_EQ(gbkToUtf8("\x80"), "€"); // the euro sign of code page 936
}

TEST(Gbk, EveryByteSequenceRoundTrips) {
  std::vector<std::string> samples = {
      "\x81",                 // a lead byte at the end
      "\x81\x30",             // a lead byte before a byte that cannot follow it
      "\xFF\xFE\xFF",         // bytes that start nothing
      "\xA1\x7F",             // 0x7F never trails
      std::string("\0\x81\0", 3),
  };
  std::mt19937 random(7);
  for (int i = 0; i < 2000; ++i) {
    std::string s(random() % 40, '\0');
    for (char& c : s) c = static_cast<char>(random());
    samples.push_back(s);
  }
  for (const auto& s : samples) ASSERT_EQ(utf8ToGbk(gbkToUtf8(s)), s);
}

TEST(Gbk, EveryDoubleByteCodeRoundTrips) {
  for (int lead = 0x81; lead <= 0xFE; ++lead)
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      std::string s = {static_cast<char>(lead), static_cast<char>(trail)};
      ASSERT_EQ(utf8ToGbk(gbkToUtf8(s)), s) << std::hex << lead << " " << trail;
    }
}

TEST(Gbk, UnrepresentableTextBecomesQuestionMarks) {
  EXPECT_EQ(utf8ToGbk("a😀b"), "a?b");
  EXPECT_EQ(utf8ToGbk("a\xC3"), "a?");        // truncated sequence
  EXPECT_EQ(utf8ToGbk("\xED\xA0\x80x"), "???x"); // an encoded surrogate is not UTF-8
}
