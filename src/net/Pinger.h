#pragma once
// One ICMP echo to a host, checked without waiting. The game uses IcmpPinger;
// tests put in a fake that answers when they say.
#include <string>

class Pinger {
public:
    virtual ~Pinger() = default;
    // Sends the echo (a host name is looked up first). A pinger that cannot send
    // logs why and never completes.
    virtual void Start(const std::string& host) = 0;
    // Looks for the reply; true once it has arrived.
    virtual bool isDone() = 0;
    // Milliseconds from the echo to its reply; -1 until then.
    virtual int time() const = 0;
};
