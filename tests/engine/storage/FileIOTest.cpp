// What a hostile data folder can plant must not make the game write elsewhere,
// hang, or widen who can read the player's files.
#include "engine/storage/FileIO.h"

#include <gtest/gtest.h>
#include <linux/fs.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "engine/storage/FolderLock.h"
#include "engine/storage/SaveFile.h"
#include "support/TempFolder.h"

using namespace eng;
namespace fs = std::filesystem;
using testing_support::TempFolder;

namespace {

SaveFileOptions FastOptions() {
    SaveFileOptions o;
    o.password = "qopr7742";
    o.kdfIterations = 1;
    o.sync = false;
    return o;
}

std::string Contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class FileIOTest : public ::testing::Test {
protected:
    TempFolder dir;
    fs::path path = dir / "Save.orv";
    fs::path victim = dir / "victim.txt";
    void SetUp() override { std::ofstream(victim) << "not the game's"; }
};

TEST_F(FileIOTest, APlantedLinkIsNeverWrittenThrough) {
    // The link sits first at the save's path plus .tmp, then at the save's own path. Either way a
    // plain file must end up as the save, with the link's target untouched.
    for (const std::string planted : {".tmp", ""}) {
        SCOPED_TRACE("link at Save.orv" + planted);
        // The first round leaves a real save here, and create_symlink throws when the name is
        // taken.
        fs::remove(path);
        fs::create_symlink(victim, path.string() + planted);
        SaveFile f(path, FastOptions());
        EXPECT_TRUE(f.Set("coins", 500));
        EXPECT_EQ(Contents(victim), "not the game's");
        EXPECT_FALSE(fs::is_symlink(path));
        EXPECT_EQ(SaveFile(path, FastOptions()).Get<int>("coins"), 500);
        fs::remove(path.string() + planted);
    }
}

TEST_F(FileIOTest, ALinkInPlaceOfTheSaveIsNotRead) {
    { SaveFile(dir / "elsewhere.orv", FastOptions()).Set("coins", 9); }
    // The target is a good save under the same password, so only the link itself can make this
    // read fail.
    fs::create_symlink(dir / "elsewhere.orv", path);
    SaveFile f(path, FastOptions());
    EXPECT_EQ(f.Status(), SaveFileStatus::Unreadable);
    EXPECT_NE(f.LastError().find("a link"), std::string::npos) << f.LastError();
}

TEST_F(FileIOTest, APipeOrAFolderReadsAsUnreadableWithoutWaiting) {
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a blocking
    // open would hang the test.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    for (const char* name : {"pipe", "folder"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FileIO::Read(dir / name).status, FileIO::ReadStatus::Failed);
        EXPECT_EQ(SaveFile(dir / name, FastOptions()).Status(), SaveFileStatus::Unreadable);
    }
}

TEST_F(FileIOTest, NewFoldersAreTheOwnersOnlyWhateverTheUmask) {
    const fs::path folder = dir / "share" / "colakick";
    // With the umask at 0 nothing is masked off, so the owner-only mode must come from
    // WriteAtomic. The old mask is put back before the ASSERT, which could otherwise return and
    // leave it changed for later tests.
    const mode_t old = ::umask(0);
    const bool written = FileIO::WriteAtomic(folder / "Save.orv", {1, 2, 3}, false);
    ::umask(old);
    ASSERT_TRUE(written);
    for (const fs::path& p : {folder, folder.parent_path()})
        EXPECT_EQ(fs::status(p).permissions(), fs::perms::owner_all) << p;
}

// Root writes anywhere, so only a folder marked immutable refuses it for real.
class ReadOnlyFolder {
public:
    // The descriptor stays open because Release needs it to clear the flag. If the open fails, fd_
    // is -1 and set_ stays false.
    explicit ReadOnlyFolder(const fs::path& folder) : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {
        int flags = 0;
        if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            // Adds one bit to the flags just read, so the folder's others survive; set_ turns true
            // only if the system accepted the change.
            flags |= FS_IMMUTABLE_FL;
            set_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~ReadOnlyFolder() { Release(); }
    bool set() const { return set_; }
    // Can be called again, as the destructor does after an early Release, because set_ and fd_ are
    // reset on the way. Until it runs, no entry in the folder can be added, renamed or removed.
    void Release() {
        if (set_) {
            int flags = 0;
            ::ioctl(fd_, FS_IOC_GETFLAGS, &flags);
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
            set_ = false;
        }
        if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    }

private:
    int fd_;
    bool set_ = false;
};

TEST_F(FileIOTest, AReadOnlyFolderKeepsTheFileAndTheChangeWaitsForTheNextWrite) {
    SaveFile f(path, FastOptions());
    ASSERT_TRUE(f.Set("coins", 1));
    ReadOnlyFolder readOnly(dir.path());
    if (!readOnly.set()) GTEST_SKIP() << "this file system cannot mark a folder read-only";
    // Set returns false, but f keeps 501 in memory as pending; a fresh SaveFile still reads 1
    // until Flush writes it out.
    EXPECT_FALSE(f.Set("coins", 501));
    EXPECT_EQ(f.writeFault(), FileIO::WriteFault::NoPermission);
    EXPECT_TRUE(f.pending());
    readOnly.Release();
    EXPECT_EQ(SaveFile(path, FastOptions()).Get<int>("coins"), 1);
    ASSERT_TRUE(f.Flush());
    EXPECT_EQ(SaveFile(path, FastOptions()).Get<int>("coins"), 501);
}

TEST_F(FileIOTest, ASimulatedFaultFailsEveryWriteWithItsReason) {
    struct Case {
        int error;
        FileIO::WriteFault fault;
    };
    for (const Case c : {Case{ENOSPC, FileIO::WriteFault::NoSpace}, Case{EROFS, FileIO::WriteFault::NoPermission},
                         Case{EIO, FileIO::WriteFault::Other}}) {
        SCOPED_TRACE(c.error);
        SaveFile f(path, FastOptions());
        f.Set("coins", 1);
        // The simulated error is shared state that stays on until it is set back to 0. A failing
        // ASSERT in between would return with it still on, while EXPECT carries on to the reset.
        FileIO::SimulateWriteFailure(c.error);
        EXPECT_FALSE(f.Set("coins", 2));
        EXPECT_EQ(f.writeFault(), c.fault);
        EXPECT_FALSE(f.Delete());
        FileIO::SimulateWriteFailure(0);
        EXPECT_EQ(SaveFile(path, FastOptions()).Get<int>("coins"), 1);
    }
}

TEST_F(FileIOTest, AnUnreadableFileStaysInPlaceWhenItsReplacementCannotBeWritten) {
    std::ofstream(path) << "junk";
    SaveFile f(path, FastOptions());
    ASSERT_EQ(f.Status(), SaveFileStatus::Unreadable);
    FileIO::SimulateWriteFailure(ENOSPC);
    EXPECT_FALSE(f.Set("coins", 1));
    FileIO::SimulateWriteFailure(0);
    EXPECT_EQ(Contents(path), "junk");
    // The junk is set aside only along with a write that goes through, so a full disk must leave
    // it under its own name.
    EXPECT_FALSE(fs::exists(path.string() + ".unreadable"));
    ASSERT_TRUE(f.Flush());
    EXPECT_EQ(Contents(path.string() + ".unreadable"), "junk");
}

TEST_F(FileIOTest, AFolderIsLockedByOneHolderAtATime) {
    std::unique_ptr<FolderLock> first, second, other;
    std::string why;
    ASSERT_EQ(FolderLock::Acquire(dir.path(), first, why), FolderLock::Result::Locked) << why;
    // The lock also holds between two holders in one process. Busy leaves the pointer empty, and
    // resetting the first holder frees the folder.
    EXPECT_EQ(FolderLock::Acquire(dir.path(), second, why), FolderLock::Result::Busy);
    EXPECT_FALSE(second);
    TempFolder otherDir;
    EXPECT_EQ(FolderLock::Acquire(otherDir.path(), other, why), FolderLock::Result::Locked);
    first.reset();
    EXPECT_EQ(FolderLock::Acquire(dir.path(), second, why), FolderLock::Result::Locked);
}

}  // namespace
