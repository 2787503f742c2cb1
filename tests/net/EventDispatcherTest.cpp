// The event bus: when raised events and added or removed handlers take effect.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "net/EventDispatcher.h"

namespace {

// The bus is a single shared object, so it is emptied before and after each test. Deliveries are
// noted with the step they came in, which lets one list show both order and timing.
struct Bus : ::testing::Test {
    EventDispatcher& bus = EventDispatcher::Instance();
    std::vector<std::string> got;  // "name:step" per delivery
    int step = 0;

    void SetUp() override {
        bus.Reset();
        eng::Log::Clear();
    }
    void TearDown() override { bus.Reset(); }

    // The delivery is noted before the extra action runs, so a handler that removes itself still
    // leaves its own entry.
    ListenerHandle Listen(const std::string& name, std::function<void()> also = {}) {
        return bus.AddEventListener(name, [this, name, also](const EventMessage&) {
            got.push_back(name + ":" + std::to_string(step));
            if (also) also();
        });
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted up before the events are processed, so the first delivery is marked 1 and
            // anything delivered outside a step before that would show as 0.
            ++step;
            bus.ProcessEvents();
        }
    }
};

TEST_F(Bus, DeliversPayloadAtTheNextStepInOrderRaised) {
    std::vector<int> payloads;
    // The payload must hold exactly an int, as any_cast throws for any other type.
    bus.AddEventListener("A", [&](const EventMessage& m) { payloads.push_back(std::any_cast<int>(m.data)); });
    Listen("B");
    bus.DispatchEvent("A", 1);
    bus.DispatchEvent("B");
    bus.DispatchEvent("A", 2);
    EXPECT_TRUE(payloads.empty());
    Steps(1);
    EXPECT_EQ(payloads, (std::vector<int>{1, 2}));
    EXPECT_EQ(got, (std::vector<std::string>{"B:1"}));
}

// Each case sets up handlers, raises "A" once before step 1, and runs four steps.
struct TimingCase {
    // The expected list is compared as a whole, so a delivery too many fails as well. The log line
    // may be empty but not null, since its first character is read.
    const char* what;
    std::function<void(Bus&)> arrange;
    std::vector<std::string> expected;
    const char* logLine;  // expected in the log, or empty
};

TEST_F(Bus, TimingTable) {
    const TimingCase cases[] = {
        {"an event nobody listened for is lost, even if someone listens before the step",
         [](Bus& t) {
             t.bus.DispatchEvent("A");
             t.Listen("A");
         },
         {},
         ""},
        {"an event raised inside a handler arrives two steps later",
         [](Bus& t) {
             // B is raised during step 1 while events are being handed out, so it is held back,
             // taken in by step 2 and delivered in step 3.
             t.Listen("B");
             t.Listen("A", [&t] { t.bus.DispatchEvent("B"); });
             t.bus.DispatchEvent("A");
         },
         {"A:1", "B:3"},
         "Cannot dispatch event this moment!"},
        {"a handler added inside a handler hears events only after the next quiet step",
         [](Bus& t) {
             // Both the new handler and the event for it are held over, so C is not lost although
             // nobody listened for it when step 1 began.
             t.Listen("A", [&t] {
                 if (t.step == 1) t.Listen("C");
                 t.bus.DispatchEvent("C");
             });
             t.bus.DispatchEvent("A");
         },
         {"A:1", "C:3"},
         ""},
        {"a handler removed inside its own call hears nothing more",
         [](Bus& t) {
             // The handler needs its own handle, which exists only after it has been added, so
             // both share a slot that is filled afterwards.
             auto h = std::make_shared<ListenerHandle>();
             *h = t.Listen("A", [&t, h] {
                 t.bus.RemoveEventListener("A", *h);
                 t.bus.DispatchEvent("A");
             });
             t.bus.DispatchEvent("A");
             // A second event is already waiting when the first call removes the handler, and it
             // must not be delivered to it either.
             t.bus.DispatchEvent("A");
         },
         {"A:1"},
         ""},
        {"a handler removed by an earlier one in the same event is skipped",
         [](Bus& t) {
             // Handlers run in the order they were added, so the first one can remove the second
             // before its turn. The slot is filled only after both are added.
             auto second = std::make_shared<ListenerHandle>();
             t.Listen("A", [&t, second] { t.bus.RemoveEventListener("A", *second); });
             *second = t.bus.AddEventListener("A", [&t](const EventMessage&) { t.got.push_back("second"); });
             t.bus.DispatchEvent("A");
         },
         {"A:1"},
         ""},
        {"removing the last handler drops the name, so later raises are lost",
         [](Bus& t) {
             auto h = t.Listen("A");
             t.bus.RemoveEventListener("A", h);
             EXPECT_FALSE(t.bus.HasListeners("A"));
             t.bus.DispatchEvent("A");
         },
         {},
         ""},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.what);
        bus.Reset();
        eng::Log::Clear();
        got.clear();
        step = 0;
        c.arrange(*this);
        // The latest delivery expected comes in step 3, so a fourth step shows that nothing
        // follows it.
        Steps(4);
        EXPECT_EQ(got, c.expected);
        if (*c.logLine) {
            EXPECT_TRUE(eng::Log::Contains(c.logLine));
        }
    }
}

TEST_F(Bus, RemovedHandlerLeavesAfterTheStepAndTheNameGoesWithIt) {
    auto h = std::make_shared<ListenerHandle>();
    *h = Listen("A", [this, h] { bus.RemoveEventListener("A", *h); });
    bus.DispatchEvent("A");
    Steps(1);
    // A had only this one handler, so its name must be gone once the step has ended.
    EXPECT_FALSE(bus.HasListeners("A"));
}

TEST_F(Bus, DispatchMessageFlushesQueuedEventsFirst) {
    // A raises B during step 1, so B is still held back when the message is sent. Sending moves B
    // into the line ahead of the new A, and both arrive in step 2; without that, B would wait
    // until step 3.
    Listen("A", [this] { bus.DispatchEvent("B"); });
    Listen("B");
    bus.DispatchEvent("A");
    Steps(1);  // B is queued
    bus.DispatchMessage({"A", {}});
    Steps(1);
    EXPECT_EQ(got, (std::vector<std::string>{"A:1", "B:2", "A:2"}));
}

}  // namespace
