/*
 * Invokes one event twice to check that a throwing listener is logged without stopping the others,
 * and that copying an event leaves its listeners behind.
 */
#include "engine/ui/UiEvent.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using namespace eng;

TEST(UiEventTest, AFailingListenerIsLoggedAndChangesDuringACallApplyToTheNext) {
    UiEvent<int> changed;
    std::vector<std::string> heard;
    changed.AddListener([](int) { throw std::runtime_error("bad handler"); });
    auto id = changed.AddListener([&](int v) { heard.push_back("a" + std::to_string(v)); });
    changed.AddListener([&](int v) {
        heard.push_back("b" + std::to_string(v));
        // The call in progress keeps the list it started with: b removes everything and adds c
        // during Invoke(1), but c first hears 2.
        changed.RemoveAllListeners();
        changed.AddListener([&](int w) { heard.push_back("c" + std::to_string(w)); });
    });
    changed.Invoke(1);
    changed.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "c2"}));
    EXPECT_TRUE(Log::Contains("an interface listener failed: bad handler"));

    changed.RemoveListener(id);  // no longer there: nothing happens
    EXPECT_EQ(changed.listenerCount(), 1u);
    UiEvent<int> copy = changed;
    EXPECT_EQ(copy.listenerCount(), 0u);
}
