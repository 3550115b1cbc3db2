#pragma once

#include <filesystem>

namespace platform {

// The folder that holds the running executable; the programs keep their files there.
std::filesystem::path programFolder();

} // namespace platform
