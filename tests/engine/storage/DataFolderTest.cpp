/*
 * Takes away the sources of the data path one at a time, from the override down to HOME, and
 * checks which one DataFolder::Path uses.
 */
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

using eng::DataFolder;

TEST(DataFolder, PrefersTheOverrideThenTheEnvironmentThenXdg) {
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    unsetenv("COLAKICK_DATA_DIR");
    EXPECT_EQ(DataFolder::Path(), "/tmp/xdg/colakick");
    setenv("COLAKICK_DATA_DIR", "/tmp/own", 1);
    EXPECT_EQ(DataFolder::Path(), "/tmp/own");
    DataFolder::SetOverride("/tmp/test");
    EXPECT_EQ(DataFolder::Path(), "/tmp/test");
    // An empty path clears the override; left set, it would hide the sources checked below.
    DataFolder::SetOverride({});
    unsetenv("COLAKICK_DATA_DIR");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(DataFolder::Path(), "/home/p/.local/share/colakick");
}
