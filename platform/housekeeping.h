#pragma once
// Tidying up after the user: the list of recently used documents and old temporary files.

namespace platform {

class Housekeeping {
public:
  virtual ~Housekeeping() = default;

  // Empties the desktop's list of recently used documents. True on success (also when there
  // was no list).
  virtual bool clearRecentDocuments() = 0;
  // Deletes the user's own files in the temporary folder that nobody touched for a day.
  // True when every such file was deleted.
  virtual bool deleteTemporaryFiles() = 0;
};

} // namespace platform
