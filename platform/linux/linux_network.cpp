/*
 * Answers from the kernel's text routing table, read afresh on each call without sending any
 * packet; a table that cannot be read counts as not connected.
 */
#include "platform/linux/linux_network.h"

#include "common/atomic_file.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace platform {

bool LinuxNetwork::isConnected() {
  // Columns: Iface Destination Gateway Flags RefCnt Use Metric Mask ...; hex numbers.
  constexpr unsigned kRouteUp = 0x1;
  auto table = common::readWholeFile(routeTable_);
  if (!table) return false;
  std::istringstream lines(*table);
  std::string line;
  std::getline(lines, line); // header
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string interface, destination, gateway, flags, refCount, use, metric, mask;
    if (!(fields >> interface >> destination >> gateway >> flags >> refCount >> use >> metric >> mask)) continue;
    bool up = (std::strtoul(flags.c_str(), nullptr, 16) & kRouteUp) != 0;
    // Destination and mask both zero match every address, which makes a route the default; with
    // flags 0003 bit 0x1 is set and the row counts.
    if (up && destination == "00000000" && mask == "00000000") return true;
  }
  return false;
}

} // namespace platform
