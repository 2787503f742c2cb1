#pragma once
// Network reachability from the machine's own interfaces: reachable over the
// local network while a non-loopback interface is up with an address. Nothing is
// sent; a desktop cannot tell a carrier network apart, so it never reports one.
#include "engine/platform/Reachability.h"

namespace fe {

class InterfaceReachability final : public eng::Reachability {
public:
    Status NetworkReachability() const override;
};

}  // namespace fe
