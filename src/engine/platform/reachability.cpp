/*
 * Answers from the forced value if there is one, and otherwise from a look at the network
 * interfaces, kept for two seconds between looks.
 */
#include "engine/platform/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/engine.h"

namespace boleia {
namespace {

constexpr std::chrono::seconds kLookPeriod{2};

bool AnyInterfaceUp() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  constexpr unsigned kWorking = IFF_UP | IFF_RUNNING;
  bool found = false;
  for (const ifaddrs* each = first; each; each = each->ifa_next) {
    // Up and running must both be set and loopback clear, so an interface without a working link
    // does not count.
    found |= (each->ifa_flags & (kWorking | IFF_LOOPBACK)) == kWorking;
  }
  freeifaddrs(first);
  return found;
}

}  // namespace

Reachability::Reachability(Engine& engine) : forced(engine.options.online) {}

bool Reachability::Online() {
  if (forced) return *forced;
  if (const auto now = std::chrono::steady_clock::now(); now >= nextLook_) {
    nextLook_ = now + kLookPeriod;
    online_ = AnyInterfaceUp();
  }
  return online_;
}

}  // namespace boleia
