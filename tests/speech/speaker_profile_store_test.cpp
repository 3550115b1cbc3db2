// Speaker profiles in folders: the link the recognizer reads follows the chosen profile, an old
// single profile folder becomes a profile of its own, and backups restore exactly what they hold
// or nothing.

#include "speech/recognition/speaker_profile.h"
#include "speech/recognition/speaker_profile_store.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace speech {
namespace {

namespace fs = std::filesystem;
using P = ProfileProblem;

// One phrase with a single value-initialized frame is content enough here, since the tests tell
// profiles apart by their warp.
SpeakerProfile profileWithWarp(double warp) { return {warp, {{"打开记事本", {CepstralFrame{}}}}}; }

// A folder with no loadable profile gives 0, a warp no test saves, so a missing profile fails the
// comparison instead of dereferencing nothing.
double warpIn(const fs::path& folder) {
  auto profile = loadSpeakerProfile(folder);
  return profile ? profile->warp : 0;
}

TEST(SpeakerProfileStore, TheRecognizersFolderFollowsTheChosenProfile) {
  testing_support::TempFolder root;
  SpeakerProfileStore store(root.path());
  EXPECT_EQ(store.names(), (std::vector<std::string>{"默认用户"}));
  EXPECT_EQ(store.chosen(), "默认用户");
  ASSERT_TRUE(saveSpeakerProfile(root / "speaker", profileWithWarp(1.1))); // training writes here

  EXPECT_EQ(store.create("小明"), P::none);
  EXPECT_EQ(store.create("小明"), P::exists);
  EXPECT_EQ(store.choose("小明"), P::none);
  EXPECT_FALSE(loadSpeakerProfile(root / "speaker")) << "小明 has learned nothing yet";
  // This save goes through the same path as the first, but 小明 is now chosen. Reading 1.1 after
  // switching back shows that 0.9 landed in another profile.
  ASSERT_TRUE(saveSpeakerProfile(root / "speaker", profileWithWarp(0.9)));
  EXPECT_EQ(store.choose("默认用户"), P::none);
  EXPECT_DOUBLE_EQ(warpIn(root / "speaker"), 1.1);

  // The chosen profile cannot be removed. 小明 can be, because the choice has just moved away from
  // it.
  EXPECT_EQ(store.remove("默认用户"), P::inUse);
  EXPECT_EQ(store.remove("小明"), P::none);
  EXPECT_EQ(store.names(), (std::vector<std::string>{"默认用户"}));
  for (const char* bad : {"..", "../x", "a/b", ".x", ""}) {
    EXPECT_EQ(store.create(bad), P::badName) << bad;
    EXPECT_EQ(store.remove(bad), P::notFound) << bad;
  }
  EXPECT_TRUE(fs::exists(root.path())) << "nothing outside the profiles was touched";
}

TEST(SpeakerProfileStore, AnOldSingleProfileFolderBecomesTheDefaultProfile) {
  testing_support::TempFolder root;
  // Saved before the store is constructed, so the constructor finds the old layout and has to
  // convert it.
  ASSERT_TRUE(saveSpeakerProfile(root / "speaker", profileWithWarp(1.2)));
  SpeakerProfileStore store(root.path());
  EXPECT_EQ(store.names(), (std::vector<std::string>{"默认用户"}));
  EXPECT_TRUE(fs::is_symlink(root / "speaker"));
  EXPECT_DOUBLE_EQ(warpIn(root / "speaker"), 1.2);
}

TEST(SpeakerProfileStore, BackupsRestoreWhatTheyHoldAndDamagedOnesNothing) {
  testing_support::TempFolder root, elsewhere;
  SpeakerProfileStore store(root.path());
  ASSERT_EQ(store.create("小明"), P::none);
  ASSERT_EQ(store.choose("小明"), P::none);
  ASSERT_TRUE(saveSpeakerProfile(root / "speaker", profileWithWarp(0.95)));
  const fs::path archive = elsewhere / "all.speakers";
  ASSERT_EQ(store.backUp(archive), P::none);

  ASSERT_EQ(store.choose("默认用户"), P::none);
  ASSERT_EQ(store.remove("小明"), P::none);
  // 默认用户 was empty when the backup was made, so this 1.3 must be gone after the restore: restoring
  // replaces a profile's content as well as adding absent profiles.
  ASSERT_TRUE(saveSpeakerProfile(root / "speaker", profileWithWarp(1.3)));
  ASSERT_EQ(store.restore(archive), P::none);
  EXPECT_EQ(store.names(), (std::vector<std::string>{"小明", "默认用户"}));
  EXPECT_DOUBLE_EQ(warpIn(root / "speakers" / "小明"), 0.95);
  EXPECT_FALSE(loadSpeakerProfile(root / "speakers" / "默认用户")) << "the backup's 默认用户 had learned nothing";
  // 小明 was chosen when the backup was made, yet the choice in force before the restore stays.
  EXPECT_EQ(store.chosen(), "默认用户");

  std::ifstream in(archive, std::ios::binary);
  const std::string good{std::istreambuf_iterator<char>(in), {}};
  // The handmade entries follow a header line with a name, a size and that many bytes, as in 5 and
  // "hello". The twenty-digit size is also above 18446744073709551615, the largest unsigned 64-bit
  // value.
  const std::string bad[] = {
      "",
      "not a backup",
      good.substr(0, good.size() - 3),                                        // cut short
      "orvanta-speakers-1\n../evil\n0\n",                                     // a name that leaves the folder
      "orvanta-speakers-1\nx\n99999999999999999999\n",                        // a size past the end
      "orvanta-speakers-1\nx\n5\nhello",                                      // no profile inside
      "orvanta-speakers-1\nx\n0\nx\n0\n",                                     // the same name twice
  };
  for (const std::string& damaged : bad) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // restore opens the file.
    std::ofstream(elsewhere / "bad.speakers", std::ios::binary) << damaged;
    EXPECT_EQ(store.restore(elsewhere / "bad.speakers"), P::badArchive) << damaged;
  }
  EXPECT_EQ(store.names(), (std::vector<std::string>{"小明", "默认用户"}));
  // From the speakers folder, "../evil" would resolve to this path.
  EXPECT_FALSE(fs::exists(root / "evil"));
  EXPECT_EQ(store.restore(elsewhere / "missing"), P::badArchive);
  EXPECT_EQ(store.backUp(elsewhere / "no such folder" / "x.speakers"), P::cannotWrite);
}

} // namespace
} // namespace speech
