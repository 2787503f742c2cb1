/*
 * Walks the system's interface list and stops at the first non-loopback IPv4 or IPv6 entry that is
 * both up and running; a failed query counts as not reachable.
 */
#include "frontend/InterfaceReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace fe {

eng::Reachability::Status InterfaceReachability::NetworkReachability() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return Status::NotReachable;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        // An entry may carry no address, so this test must come before the family is read.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK)) continue;
        int family = a->ifa_addr->sa_family;
        up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) &&
             (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return up ? Status::ViaLocalArea : Status::NotReachable;
}

}  // namespace fe
