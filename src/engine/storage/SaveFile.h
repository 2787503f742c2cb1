#pragma once
// An encrypted file of typed values by key.
//
// On disk: magic "CKSF", format version (u16), salt (16 bytes), nonce (12 bytes),
// then the values (SaveCodec) sealed with AES-256-GCM, the header being
// authenticated too. The key comes from the password by PBKDF2 and is derived
// once per salt; a file keeps its salt for life and every write takes a fresh
// nonce.
//
// Values are cached after the first read. Each Set writes the whole file
// atomically unless a Batch is open, which writes once at its end. A value whose
// write failed stays pending and goes out with the next write or Flush; the
// destructor writes nothing (a file owned by a static would write after the
// crypto library's exit-time clean-up), so owners flush at shutdown. A file that
// exists but cannot be read is never overwritten: the write that replaces it
// keeps it as "<file>.unreadable" ("<file>.newer" for a file of a newer
// format), and only once the new file is safely written.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/FileIO.h"
#include "engine/storage/SaveCipher.h"
#include "engine/storage/SaveValue.h"

namespace eng {

// Newer: a file of a later format version, written by a newer build of the game.
enum class SaveFileStatus { Ok, Missing, Unreadable, Newer };

struct SaveFileOptions {
    static constexpr int kDefaultKdfIterations = 100'000;
    std::string password;
    int kdfIterations = kDefaultKdfIterations;
    bool sync = true;  // flush to disk on every write
};

class SaveFile {
public:
    static constexpr uint16_t kFormatVersion = 1;
    static constexpr size_t kHeaderSize = 4 + 2 + SaveCipher::kSaltSize + SaveCipher::kNonceSize;

    SaveFile(std::filesystem::path path, SaveFileOptions options);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path BackupPath() const { return path_.string() + ".bak"; }
    const SaveFileOptions& Options() const { return options_; }
    bool Exists() const;

    // State of the file as last read; reads it on first use.
    SaveFileStatus Status();
    // Drops the cache and reads the file again.
    SaveFileStatus Reload();
    // Why the last read or write failed.
    const std::string& LastError() const { return error_; }
    // What stopped the last failed write (full disk, no permission, ...).
    FileIO::WriteFault writeFault() const { return writeFault_; }
    // True while changes wait for a write that succeeds.
    bool pending() const { return dirty_; }
    // Told after every write of the whole file whether it succeeded.
    std::function<void(bool ok)> onWrite;

    bool Has(std::string_view key);
    const SaveValue* Find(std::string_view key);
    // The value when the key exists and holds a T; a value of another type is
    // reported in the log and reads as missing.
    template <class T>
    std::optional<T> Get(std::string_view key) {
        const SaveValue* v = Find(key);
        if (!v) return std::nullopt;
        if (const T* p = std::get_if<T>(v)) return *p;
        Log::Warning("save file " + path_.filename().string() + ": key " + std::string(key) + " holds " +
                     std::string(SaveValueTypeName(*v)) + ", not " +
                     std::string(SaveValueTypeName(SaveValue(T{}))));
        return std::nullopt;
    }
    const SaveValues& Values();

    // False when the value could not be written (it stays set in memory and is
    // written with the next successful write).
    bool Set(std::string key, SaveValue value);
    bool Remove(std::string_view key);

    class Batch {
    public:
        explicit Batch(SaveFile& file) : file_(&file) { ++file_->batchDepth_; }
        Batch(Batch&& o) noexcept : file_(std::exchange(o.file_, nullptr)) {}
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch() { End(); }
        // Ends the batch now and writes; the result of that write.
        bool End();

    private:
        SaveFile* file_;
    };
    Batch BeginBatch() { return Batch(*this); }
    // Writes pending changes now; true when nothing is pending afterwards.
    bool Flush();

    // Removes the file; the values read as missing afterwards.
    bool Delete();
    // Drops every value: the file starts afresh, and the write that replaces
    // the old file keeps it as "<file>.replaced".
    void StartOver();
    // Copies the file beside itself, only when it reads correctly, so a good
    // backup is never replaced by a damaged file. keepOldBackup keeps the
    // backup it replaces as "<backup>.replaced".
    bool Backup(bool keepOldBackup = false);
    bool HasBackup() const;
    // The backup's values when it passes the same check as the file.
    std::optional<SaveValues> ReadBackup();
    // Replaces the file by its backup when the backup reads correctly. The
    // replaced file is kept as "<file>.replaced" (or moved aside as unreadable).
    // A failed write leaves the file as it was.
    bool RestoreBackup();

    struct Decoded {
        SaveFileStatus status = SaveFileStatus::Unreadable;  // or Ok, or Newer
        SaveValues values;
        SaveCipher::Salt salt{};
        std::string error;
    };
    // Checks and decrypts the bytes of a whole file.
    Decoded Decode(std::span<const uint8_t> bytes);

private:
    void EnsureLoaded();
    std::optional<SaveCipher::Key> KeyFor(const SaveCipher::Salt& salt);
    std::optional<std::vector<uint8_t>> Encode();
    bool Commit();  // Write, then tells onWrite
    bool Write();
    bool Fail(std::string error);
    bool FailWrite(std::string error);

    std::filesystem::path path_;
    SaveFileOptions options_;
    bool loaded_ = false;
    SaveFileStatus status_ = SaveFileStatus::Missing;
    SaveValues values_;
    std::optional<SaveCipher::Salt> salt_;
    std::vector<std::pair<SaveCipher::Salt, SaveCipher::Key>> keys_;  // derived keys by salt
    int batchDepth_ = 0;
    bool dirty_ = false;
    std::string error_;
    FileIO::WriteFault writeFault_ = FileIO::WriteFault::None;
    std::string keepOldAs_;  // the file on disk is kept under this suffix when next replaced
};

}  // namespace eng
