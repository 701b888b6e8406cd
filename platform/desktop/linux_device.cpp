/*
 * Answers questions about the computer from uname and the firmware's text files, and stores
 * whether a network is there. The constructor reads the interfaces once; poll() reads them again
 * and reports a change. Nothing else refreshes the stored answer, so it is as old as the last
 * check.
 */
#include "platform/desktop/linux_device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <fstream>
#include <utility>

#include "platform/c_handle.h"

namespace platform::desktop {
namespace {

constexpr std::chrono::seconds kCheckInterval{2};
constexpr const char* kUnknown = "Unknown";

// A missing file fails in getline() just as an empty one does, so both give kUnknown.
std::string firmwareText(const std::string& name) {
  std::ifstream file("/sys/class/dmi/id/" + name);
  std::string line;
  return std::getline(file, line) && !line.empty() ? line : kUnknown;
}

bool hasNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // Unknown: better to let a request try.
  const CHandle<ifaddrs, freeifaddrs> list(first);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // The loopback has both flags and fails the comparison; a running Ethernet card has just
    // IFF_RUNNING of the two and passes.
    const bool running = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    // An interface may be listed without an address, so ifa_addr can be null.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    if (running && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

}  // namespace

LinuxDevice::LinuxDevice(const Clock& clock) : clock_(clock), reachable_(hasNetwork()) {}

std::string LinuxDevice::os() const {
  utsname system{};
  return uname(&system) == 0 ? std::string(system.sysname) + " " + system.release : kUnknown;
}

std::string LinuxDevice::manufacturer() const { return firmwareText("sys_vendor"); }

std::string LinuxDevice::model() const { return firmwareText("product_name"); }

void LinuxDevice::poll() {
  if (clock_.sinceStart() - lastCheck_ < kCheckInterval) return;
  lastCheck_ = clock_.sinceStart();
  const bool before = std::exchange(reachable_, hasNetwork());
  if (reachable_ != before) reportReachability(reachable_);
}

}  // namespace platform::desktop
