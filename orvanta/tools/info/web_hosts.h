#pragma once
// The hosts of the outside services the program links to. Paths and queries belong to the
// windows that use them.

#include <string_view>

namespace orvanta::hosts {

// The package pages of the Debian release the program is built for: kDebianPackages + "/" + name.
inline constexpr std::string_view kDebianPackages = "https://packages.debian.org/bookworm";

} // namespace orvanta::hosts
