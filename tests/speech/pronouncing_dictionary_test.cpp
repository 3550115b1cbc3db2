// The pronouncing dictionary: every reading of a word in the file's order, wherever the file
// lists it, and one copy for all who hold it.

#include "speech/pronunciation/pronouncing_dictionary.h"

#include <gtest/gtest.h>

#include <fstream>

namespace speech {
namespace {

// Writes a small dictionary to a temporary file to check lookups by word, then takes the installed
// one through shared() to check that holders get the same copy.
TEST(PronouncingDictionary, FindsEveryReadingOfAWordInTheOrderListed) {
  auto file = std::filesystem::temp_directory_path() / "pronouncing_dictionary_test.dict";
  // The stream is a temporary, closed at the end of this statement, so load finds the whole file.
  // The CRLF must not end up in zebra's reading.
  std::ofstream(file) << "zebra Z IY B R AH\r\n"
                         "one W AH N\n"
                         "one(2) HH W AH N\n"
                         "one's W AH N Z\n"
                         "apple AE P AH L\n"
                         "one(3) W AA N\n"
                         "broken\n"
                         " AH\n";
  auto dictionary = PronouncingDictionary::load(file);
  ASSERT_TRUE(dictionary);
  EXPECT_EQ(dictionary->readings("one"), (std::vector<std::string>{"W AH N", "HH W AH N", "W AA N"}));
  EXPECT_EQ(dictionary->readings("zebra"), std::vector<std::string>{"Z IY B R AH"});
  EXPECT_TRUE(dictionary->knows("one's"));
  // Near misses of listed words, a line without phones, and the empty word, which the line
  // starting with a space must not supply.
  for (const char* unknown : {"on", "ones", "broken", "", "one(2)"}) EXPECT_FALSE(dictionary->knows(unknown)) << unknown;
  EXPECT_TRUE(dictionary->readings("apples").empty());
  std::filesystem::remove(file);
  EXPECT_FALSE(PronouncingDictionary::load(file));
}

TEST(PronouncingDictionary, OneCopyServesAllWhoHoldItAtOnce) {
  auto first = PronouncingDictionary::shared();
  ASSERT_TRUE(first) << "the acoustic model's dictionary is installed";
  EXPECT_EQ(PronouncingDictionary::shared(), first);
  EXPECT_EQ(first->readings("start")[0], "S T AA R T");
  // A weak_ptr does not own the copy: it expires after the reset only if shared() keeps no owning
  // reference.
  std::weak_ptr<const PronouncingDictionary> held = first;
  first.reset();
  EXPECT_TRUE(held.expired()) << "let go when nobody holds it";
  EXPECT_FALSE(PronouncingDictionary::shared("/nonexistent/cmudict"));
}

} // namespace
} // namespace speech
