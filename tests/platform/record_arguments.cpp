// Test helper: records how it was started. argv[1] is a file to write; it receives the other
// arguments, each followed by a NUL byte, then a line with the descriptors open at start.
// The file appears complete or not at all.

#include <dirent.h>
#include <fstream>
#include <string>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::string descriptors;
  if (DIR* listing = opendir("/proc/self/fd")) {
    int own = dirfd(listing);
    while (const dirent* entry = readdir(listing)) {
      std::string name = entry->d_name;
      if (name == "." || name == ".." || name == std::to_string(own)) continue;
      descriptors += name + " ";
    }
    closedir(listing);
  }
  std::string file = argv[1];
  {
    std::ofstream out(file + ".part", std::ios::binary);
    for (int i = 2; i < argc; ++i) out << argv[i] << '\0';
    out << descriptors << '\n';
  }
  return std::rename((file + ".part").c_str(), file.c_str()) == 0 ? 0 : 1;
}
