#pragma once

#include "platform/fake/fake_journal.h"
#include "platform/housekeeping.h"

namespace platform {

class FakeHousekeeping : public Housekeeping, public JournalingFake {
public:
  bool recentClearingSucceeds = true;
  bool temporaryDeletingSucceeds = true;
  int recentClearings = 0;
  int temporaryDeletings = 0;

  bool clearRecentDocuments() override {
    note("housekeeping.clearRecentDocuments");
    ++recentClearings;
    return recentClearingSucceeds;
  }
  bool deleteTemporaryFiles() override {
    note("housekeeping.deleteTemporaryFiles");
    ++temporaryDeletings;
    return temporaryDeletingSucceeds;
  }
};

} // namespace platform
