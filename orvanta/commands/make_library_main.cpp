// Build step: creates the command library from the seed unless the library already exists.
#include "orvanta/commands/library_seed.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s LIBRARY SEED\n", argv[0]);
    return 2;
  }
  std::filesystem::path library = argv[1];
  if (std::filesystem::exists(library)) return 0;
  std::string problem = orvanta::createLibraryFromSeed(library, argv[2]);
  if (!problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
  }
  return 0;
}
