/*
 * Drives SaveFile against real files in a temp folder, mostly by writing through one object and
 * reading back through a fresh one, so that a check sees the disk and not memory. Damage is made
 * by rewriting the raw bytes in between. The tests tell apart the states a file can open in, Ok,
 * Missing, Unreadable and Newer, and follow the copies SaveFile sets aside before it replaces a
 * file. One test kills a forked writer at random moments to show that a write is all or nothing.
 */
#include "engine/storage/SaveFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "engine/storage/FileIO.h"
#include "support/TempFolder.h"

using namespace eng;
using testing_support::TempFolder;

namespace {

SaveFileOptions FastOptions(std::string password = "qopr7742") {
    SaveFileOptions o;
    o.password = std::move(password);
    o.kdfIterations = 1;  // the production count is exercised by the benchmarks
    o.sync = false;
    return o;
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& p) { return FileIO::Read(p).bytes; }

void WriteBytes(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()),
                                                                 static_cast<std::streamsize>(bytes.size()));
}

class SaveFileTest : public ::testing::Test {
protected:
    // Declared before path, which is built from it; members are initialised in this order.
    TempFolder dir;
    std::filesystem::path path = dir / "Save.orv";
};

TEST_F(SaveFileTest, EveryValueTypeSurvivesARestart) {
    const SaveValues values = {
        {"int", -42},
        {"float", 0.25f},
        {"text", std::string("可乐 cola")},
        {"time", DateTime(2024, 2, 29, 23, 59, 58)},
        {"colour", Color(0.1f, 0.2f, 0.3f, 0.4f)},
        {"ints", IntList{1, -2, 3}},
        {"texts", TextList{"", "a", "乙"}},
        {"intArrays", IntArrayList{{1, 2}, {}, {3, 4, 5}}},
        {"textArrays", TextArrayList{{"x", "y"}, {}}},
        {"map", IntMap{{2000011, 700}, {-1, 0}}},
    };
    {
        SaveFile f(path, FastOptions());
        // The batch needs a name: an unnamed one would end at once and each Set would write on its
        // own. Declared after f, it ends first, while f is still alive.
        auto batch = f.BeginBatch();
        for (const auto& [k, v] : values) f.Set(k, v);
    }
    SaveFile again(path, FastOptions());
    ASSERT_EQ(again.Status(), SaveFileStatus::Ok);
    EXPECT_EQ(again.Values(), values);
    EXPECT_EQ(again.Get<int>("int"), -42);
    EXPECT_EQ(again.Get<std::string>("text"), "可乐 cola");
}

TEST_F(SaveFileTest, MissingUnreadableAndWrongTypeAreToldApart) {
    SaveFile f(path, FastOptions());
    EXPECT_EQ(f.Status(), SaveFileStatus::Missing);
    EXPECT_FALSE(f.Has("x"));
    f.Set("x", 1);

    SaveFile wrongPassword(path, FastOptions("other"));
    EXPECT_EQ(wrongPassword.Status(), SaveFileStatus::Unreadable);
    EXPECT_FALSE(wrongPassword.LastError().empty());

    SaveFile same(path, FastOptions());
    EXPECT_EQ(same.Get<float>("x"), std::nullopt);  // holds an int
    EXPECT_TRUE(Log::Contains("holds int, not float"));
}

TEST_F(SaveFileTest, EveryBitFlipAndEveryTruncationIsDetected) {
    {
        SaveFile f(path, FastOptions());
        f.Set("CurPlayerIndex", 0);
        f.Set("Pets", IntList{1});
    }
    const auto good = ReadBytes(path);
    // Each byte costs eight rewrites and openings, so this bound keeps the loop below under 1600
    // flips.
    ASSERT_LT(good.size(), 200u);
    for (size_t i = 0; i < good.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            auto bad = good;
            bad[i] ^= static_cast<uint8_t>(1 << bit);
            WriteBytes(path, bad);
            SaveFile f(path, FastOptions());
            // A flip in the format version reads as a file of a newer version when it counts up.
            const int version = bad[4] | bad[5] << 8;
            // Bytes 4 and 5 hold the format version, low byte first, so flipping bit 0 of byte 5
            // changes it by 256. A flip elsewhere leaves the version as it was and must read as
            // Unreadable.
            const auto expected =
                version > SaveFile::kFormatVersion ? SaveFileStatus::Newer : SaveFileStatus::Unreadable;
            ASSERT_EQ(f.Status(), expected) << "byte " << i << " bit " << bit;
        }
    }
    // Starts at 0: a file that exists but is empty is Unreadable, not Missing.
    for (size_t n = 0; n < good.size(); ++n) {
        WriteBytes(path, std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)));
        SaveFile f(path, FastOptions());
        ASSERT_EQ(f.Status(), SaveFileStatus::Unreadable) << "length " << n;
    }
}

TEST_F(SaveFileTest, AnUnreadableFileIsKeptBeforeTheFirstWrite) {
    WriteBytes(path, {'j', 'u', 'n', 'k'});
    SaveFile f(path, FastOptions());
    ASSERT_EQ(f.Status(), SaveFileStatus::Unreadable);
    // This write first sets the junk aside under .unreadable, then puts a good file in its place,
    // which turns the status to Ok.
    ASSERT_TRUE(f.Set("x", 1));
    EXPECT_EQ(ReadBytes(path.string() + ".unreadable"), (std::vector<uint8_t>{'j', 'u', 'n', 'k'}));
    EXPECT_EQ(f.Status(), SaveFileStatus::Ok);
    EXPECT_EQ(SaveFile(path, FastOptions()).Get<int>("x"), 1);

    // A second damaged file does not replace the first kept copy.
    WriteBytes(path, {'b', 'a', 'd'});
    SaveFile g(path, FastOptions());
    g.Set("y", 2);
    EXPECT_TRUE(std::filesystem::exists(path.string() + ".unreadable.2"));
}

TEST_F(SaveFileTest, ABatchWritesOnceAtItsEnd) {
    SaveFile f(path, FastOptions());
    {
        auto batch = f.BeginBatch();
        f.Set("a", 1);
        f.Set("b", 2);
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    EXPECT_EQ(SaveFile(path, FastOptions()).Values().size(), 2u);
}

TEST_F(SaveFileTest, BackupCopiesOnlyAGoodFileAndRestoreKeepsTheReplacedOne) {
    SaveFile f(path, FastOptions());
    f.Set("v", 1);
    ASSERT_TRUE(f.Backup());
    f.Set("v", 2);
    // The backup holds v = 1. Restoring puts it in place and keeps the file with v = 2 as
    // .replaced, so neither state is lost.
    ASSERT_TRUE(f.RestoreBackup());
    EXPECT_EQ(f.Get<int>("v"), 1);
    EXPECT_EQ(SaveFile(path.string() + ".replaced", FastOptions()).Get<int>("v"), 2);

    WriteBytes(path, {'x'});
    SaveFile damaged(path, FastOptions());
    EXPECT_FALSE(damaged.Backup());
    // The backup can be read while the save itself is broken; restoring it then keeps the broken
    // file as .unreadable.
    ASSERT_TRUE(damaged.ReadBackup());
    EXPECT_EQ(damaged.ReadBackup()->at("v"), SaveValue(1));
    ASSERT_TRUE(damaged.RestoreBackup());
    EXPECT_EQ(damaged.Get<int>("v"), 1);
    EXPECT_TRUE(std::filesystem::exists(path.string() + ".unreadable"));
}

TEST_F(SaveFileTest, ADamagedBackupIsNotRestored) {
    SaveFile f(path, FastOptions());
    f.Set("v", 1);
    // Only the backup is damaged, so the refused restore must leave the good save in place.
    WriteBytes(f.BackupPath(), {'x'});
    EXPECT_FALSE(f.ReadBackup());
    EXPECT_FALSE(f.RestoreBackup());
    EXPECT_EQ(SaveFile(path, FastOptions()).Get<int>("v"), 1);
}

TEST_F(SaveFileTest, DeleteLeavesNoFile) {
    SaveFile f(path, FastOptions());
    f.Set("v", 1);
    ASSERT_TRUE(f.Delete());
    EXPECT_FALSE(f.Exists());
    EXPECT_EQ(f.Status(), SaveFileStatus::Missing);
    EXPECT_FALSE(f.Has("v"));
}

// A writer killed at any moment leaves the old state or the new one.
TEST_F(SaveFileTest, AWriterKilledAtRandomLeavesTheOldOrTheNewState) {
    std::mt19937 rng(12345);
    SaveFileOptions options = FastOptions();
    options.sync = true;
    IntArrayList backpack;
    for (int i = 0; i < 200; ++i) backpack.push_back({3000000 + i, i});
    for (int run = 0; run < 200; ++run) {
        {
            SaveFile f(path, options);
            // Even numbers mark the parent's state and odd ones the child's: run 3 may end with 6
            // or 7. The block ends this SaveFile before the fork, so the child does not inherit
            // it.
            f.Set("state", run * 2);
            f.Set("PackageItems", backpack);
        }
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveFile f(path, options);
            // The loop has no way out; a child that left it would go on to run the rest of the
            // tests.
            for (int k = 0;; ++k) {
                auto batch = f.BeginBatch();
                f.Set("state", run * 2 + 1);
                f.Set("PackageItems", backpack);
                // Varies the length of the file from one write to the next, with 0 to 49 items.
                f.Set("filler", IntList(static_cast<size_t>(k % 50), k));
            }
        }
        // A short delay can kill the child before its first write, a longer one in the middle of a
        // later write. The seed fixes the delays, not where they land.
        usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(rng));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so nothing writes while the file is checked.
        waitpid(child, &status, 0);
        SaveFile f(path, options);
        ASSERT_EQ(f.Status(), SaveFileStatus::Ok) << "run " << run << ": " << f.LastError();
        auto state = f.Get<int>("state");
        ASSERT_TRUE(state == run * 2 || state == run * 2 + 1) << "run " << run;
        EXPECT_EQ(f.Get<IntArrayList>("PackageItems"), backpack);
    }
}

TEST_F(SaveFileTest, AFileOfANewerFormatIsToldApartAndKept) {
    { SaveFile(path, FastOptions()).Set("coins", 5); }
    auto newer = ReadBytes(path);
    // Only the version's low byte changes. The file must read as Newer, and the next write keeps
    // these exact bytes under .newer.
    newer[4] = SaveFile::kFormatVersion + 1;
    WriteBytes(path, newer);
    SaveFile f(path, FastOptions());
    EXPECT_EQ(f.Status(), SaveFileStatus::Newer);
    EXPECT_NE(f.LastError().find("newer version"), std::string::npos) << f.LastError();
    ASSERT_TRUE(f.Set("coins", 6));
    EXPECT_EQ(ReadBytes(path.string() + ".newer"), newer);
}

}  // namespace
