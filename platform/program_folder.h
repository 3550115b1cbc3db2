#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The folder that holds the running executable; the programs keep their files there.
std::filesystem::path programFolder();

// The running executable's file name, without its folder.
std::string executableName();

} // namespace platform
