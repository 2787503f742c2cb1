/*
 * Keeps a map of values in memory and mirrors it to one encrypted file. Access by key goes through
 * EnsureLoaded, which reads and decodes the file once; Set and Remove change the map, raise dirty_
 * and, outside a batch, go through Commit to Write, which encodes the whole map and replaces the
 * file. Loading, Backup, ReadBackup and RestoreBackup share Decode, so one check decides what
 * counts as readable. keepOldAs_ carries what loading found to the next write, as the suffix for
 * the old file.
 */
#include "engine/storage/SaveFile.h"

#include <openssl/crypto.h>

#include <string.h>

#include <algorithm>
#include <cstring>

#include "engine/storage/SaveCodec.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr uint8_t kMagic[4] = {'C', 'K', 'S', 'F'};
constexpr size_t kMaxKeys = 4;

}  // namespace

SaveFile::SaveFile(fs::path path, SaveFileOptions options) : path_(std::move(path)), options_(std::move(options)) {}

SaveFile::~SaveFile() {
    // Nothing but plain memory here: a static owner ends after the crypto library's own clean-up.
    for (auto& [salt, key] : keys_) explicit_bzero(key.data(), key.size());
}

bool SaveFile::Exists() const {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path_, ec));  // a link there is something, even one to nowhere
}

bool SaveFile::Fail(std::string error) {
    error_ = std::move(error);
    Log::Error("save file " + path_.filename().string() + ": " + error_);
    return false;
}

bool SaveFile::FailWrite(std::string error) {
    writeFault_ = FileIO::LastWriteFault();
    return Fail(std::move(error));
}

// Derivation is slow on purpose, so keys are kept by salt, and a file and a backup with different
// salts can be read in turn without deriving again. Password and round count are fixed at
// construction, so the salt alone identifies a key.
std::optional<SaveCipher::Key> SaveFile::KeyFor(const SaveCipher::Salt& salt) {
    for (const auto& [s, key] : keys_)
        if (s == salt) return key;
    auto key = SaveCipher::DeriveKey(options_.password, salt, options_.kdfIterations);
    if (!key) return std::nullopt;
    // The list is in order of derivation, not of use: a fifth salt pushes out the oldest key,
    // wiped before its slot is given up.
    if (keys_.size() >= kMaxKeys) {
        OPENSSL_cleanse(keys_.front().second.data(), keys_.front().second.size());
        keys_.erase(keys_.begin());
    }
    keys_.emplace_back(salt, *key);
    return key;
}

SaveFile::Decoded SaveFile::Decode(std::span<const uint8_t> bytes) {
    Decoded d;
    // Covers every fixed offset read below: 4 magic + 2 version + 16 salt + 12 nonce = 34 header
    // bytes, plus the tag that even an empty payload carries.
    if (bytes.size() < kHeaderSize + SaveCipher::kTagSize) {
        d.error = "file too short";
        return d;
    }
    if (!std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin())) {
        d.error = "not a save file";
        return d;
    }
    // Low byte first: 01 00 reads as 1, 01 02 as 513. Judged before any key work, so a later
    // format is recognised without decrypting it.
    const uint16_t version = static_cast<uint16_t>(bytes[4] | bytes[5] << 8);
    if (version != kFormatVersion) {
        const bool newer = version > kFormatVersion;
        if (newer) d.status = SaveFileStatus::Newer;
        d.error = std::string(newer ? "written by a newer version of the game" : "unknown file format") +
                  " (file format " + std::to_string(version) + ")";
        return d;
    }
    SaveCipher::Nonce nonce;
    std::copy_n(bytes.begin() + 6, d.salt.size(), d.salt.begin());
    std::copy_n(bytes.begin() + 6 + static_cast<std::ptrdiff_t>(d.salt.size()), nonce.size(), nonce.begin());
    auto key = KeyFor(d.salt);
    if (!key) {
        d.error = "cannot derive the key";
        return d;
    }
    // The header goes in as authenticated data, so a changed salt or nonce byte fails here just as
    // a wrong password does; the message has to name both causes.
    auto plain = SaveCipher::Open(*key, nonce, bytes.first(kHeaderSize), bytes.subspan(kHeaderSize));
    if (!plain) {
        d.error = "damaged file or wrong password";
        return d;
    }
    std::string why;
    auto values = SaveCodec::Decode(*plain, &why);
    // Wiped before the result is looked at, so the early return below is covered too.
    OPENSSL_cleanse(plain->data(), plain->size());
    if (!values) {
        d.error = "damaged contents: " + why;
        return d;
    }
    d.values = std::move(*values);
    d.status = SaveFileStatus::Ok;
    return d;
}

void SaveFile::EnsureLoaded() {
    if (loaded_) return;
    // Set before the read, so a missing or unreadable file is not read again at each access; only
    // Reload clears it.
    loaded_ = true;
    values_.clear();
    dirty_ = false;
    keepOldAs_.clear();
    auto read = FileIO::Read(path_);
    if (read.status == FileIO::ReadStatus::Missing) {
        status_ = SaveFileStatus::Missing;
        return;
    }
    if (read.status == FileIO::ReadStatus::Failed) {
        status_ = SaveFileStatus::Unreadable;
        keepOldAs_ = ".unreadable";
        Fail(read.error);
        return;
    }
    Decoded d = Decode(read.bytes);
    status_ = d.status;
    if (d.status != SaveFileStatus::Ok) {
        keepOldAs_ = d.status == SaveFileStatus::Newer ? ".newer" : ".unreadable";
        Fail(d.error);
        return;
    }
    values_ = std::move(d.values);
    salt_ = d.salt;
    error_.clear();
}

SaveFileStatus SaveFile::Status() {
    EnsureLoaded();
    return status_;
}

// Loading again clears values_ and dirty_, so changes not yet written are dropped; Flush first to
// keep them.
SaveFileStatus SaveFile::Reload() {
    loaded_ = false;
    return Status();
}

bool SaveFile::Has(std::string_view key) { return Find(key) != nullptr; }

// The pointer leads into values_ and goes stale when the key is removed or the map is cleared or
// replaced, as by Reload, Delete or StartOver.
const SaveValue* SaveFile::Find(std::string_view key) {
    EnsureLoaded();
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

const SaveValues& SaveFile::Values() {
    EnsureLoaded();
    return values_;
}

bool SaveFile::Set(std::string key, SaveValue value) {
    EnsureLoaded();
    values_.insert_or_assign(std::move(key), std::move(value));
    dirty_ = true;
    // In a batch, true only means the change is in memory; the result of the write comes from
    // Batch::End.
    return batchDepth_ > 0 || Commit();
}

bool SaveFile::Remove(std::string_view key) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return true;
    values_.erase(it);
    dirty_ = true;
    return batchDepth_ > 0 || Commit();
}

bool SaveFile::Batch::End() {
    if (!file_) return true;
    // Letting go of file_ first makes a second call do nothing, such as the destructor's after an
    // explicit End.
    SaveFile* f = std::exchange(file_, nullptr);
    // The count drops before dirty_ is looked at, so it stays balanced. With two nested batches
    // the inner End goes from 2 to 1 and returns true unwritten; the outer one reaches 0 and
    // commits.
    if (--f->batchDepth_ > 0 || !f->dirty_) return true;
    return f->Commit();
}

// Does not look at batchDepth_, so it writes even inside an open batch.
bool SaveFile::Flush() { return !dirty_ || Commit(); }

std::optional<std::vector<uint8_t>> SaveFile::Encode() {
    if (!salt_) {
        SaveCipher::Salt salt;
        if (!SaveCipher::Random(salt)) return std::nullopt;
        salt_ = salt;
    }
    SaveCipher::Nonce nonce;
    auto key = KeyFor(*salt_);
    if (!key || !SaveCipher::Random(nonce)) return std::nullopt;
    std::vector<uint8_t> out(std::begin(kMagic), std::end(kMagic));
    out.push_back(static_cast<uint8_t>(kFormatVersion & 0xff));
    out.push_back(static_cast<uint8_t>(kFormatVersion >> 8));
    out.insert(out.end(), salt_->begin(), salt_->end());
    out.insert(out.end(), nonce.begin(), nonce.end());
    std::vector<uint8_t> plain = SaveCodec::Encode(values_);
    // At this point out holds exactly the header, the same bytes Decode hands to Open; the sealed
    // part may be appended only afterwards.
    auto sealed = SaveCipher::Seal(*key, nonce, out, plain);
    OPENSSL_cleanse(plain.data(), plain.size());
    if (!sealed) return std::nullopt;
    out.insert(out.end(), sealed->begin(), sealed->end());
    return out;
}

bool SaveFile::Commit() {
    const bool ok = Write();
    if (onWrite) onWrite(ok);
    return ok;
}

bool SaveFile::Write() {
    auto bytes = Encode();
    if (!bytes) return Fail("cannot encrypt");
    std::string why;
    if (!FileIO::WriteAtomic(path_, *bytes, options_.sync, &why, keepOldAs_)) return FailWrite(why);
    if (!keepOldAs_.empty())
        Log::Warning("save file " + path_.filename().string() + " replaced; the old one is kept as " +
                     path_.filename().string() + keepOldAs_);
    // Reached only once the file is replaced. After a failure dirty_ and keepOldAs_ stay, so the
    // next attempt still writes the changes and still keeps the old file.
    keepOldAs_.clear();
    status_ = SaveFileStatus::Ok;
    dirty_ = false;
    error_.clear();
    writeFault_ = FileIO::WriteFault::None;
    return true;
}

bool SaveFile::Delete() {
    std::string why;
    if (!FileIO::Remove(path_, &why)) return FailWrite(why);
    loaded_ = true;
    status_ = SaveFileStatus::Missing;
    values_.clear();
    dirty_ = false;
    keepOldAs_.clear();
    return true;
}

void SaveFile::StartOver() {
    EnsureLoaded();
    // An unreadable or newer file already got its suffix from EnsureLoaded, and a missing one has
    // nothing to keep.
    if (status_ == SaveFileStatus::Ok) keepOldAs_ = ".replaced";
    values_.clear();
    salt_.reset();
    dirty_ = true;
}

bool SaveFile::HasBackup() const {
    std::error_code ec;
    return fs::exists(BackupPath(), ec);
}

bool SaveFile::Backup(bool keepOldBackup) {
    // Pending changes go out first so that the backup has them; the bytes are then read back from
    // disk and copied as they are, still sealed.
    if (!Flush()) return false;
    auto read = FileIO::Read(path_);
    if (read.status != FileIO::ReadStatus::Ok) return Fail("nothing to back up: " + read.error);
    Decoded d = Decode(read.bytes);
    if (d.status != SaveFileStatus::Ok) return Fail("not backing up a damaged file: " + d.error);
    std::string why;
    if (!FileIO::WriteAtomic(BackupPath(), read.bytes, options_.sync, &why, keepOldBackup ? ".replaced" : ""))
        return FailWrite(why);
    return true;
}

std::optional<SaveValues> SaveFile::ReadBackup() {
    auto read = FileIO::Read(BackupPath());
    if (read.status != FileIO::ReadStatus::Ok) return std::nullopt;
    Decoded d = Decode(read.bytes);
    if (d.status != SaveFileStatus::Ok) {
        Log::Warning("save file backup " + BackupPath().filename().string() + ": " + d.error);
        return std::nullopt;
    }
    return std::move(d.values);
}

bool SaveFile::RestoreBackup() {
    auto backup = FileIO::Read(BackupPath());
    if (backup.status != FileIO::ReadStatus::Ok) return Fail("no backup: " + backup.error);
    Decoded d = Decode(backup.bytes);
    if (d.status != SaveFileStatus::Ok) return Fail("backup damaged: " + d.error);

    std::string why;
    auto current = FileIO::Read(path_);
    std::string keepOldAs;
    if (current.status == FileIO::ReadStatus::Ok && Decode(current.bytes).status == SaveFileStatus::Ok) {
        // The copy is made before the main file is touched, so a failure here leaves that file
        // unchanged.
        if (!FileIO::WriteAtomic(path_.string() + ".replaced", current.bytes, options_.sync, &why))
            return FailWrite("cannot keep the replaced file: " + why);
    } else if (current.status != FileIO::ReadStatus::Missing) {
        keepOldAs = ".unreadable";
    }
    if (!FileIO::WriteAtomic(path_, backup.bytes, options_.sync, &why, keepOldAs)) return FailWrite(why);
    // Memory follows only after the write succeeded. The backup's salt comes along, so later
    // writes go on with the key already derived for it.
    loaded_ = true;
    status_ = SaveFileStatus::Ok;
    values_ = std::move(d.values);
    salt_ = d.salt;
    dirty_ = false;
    keepOldAs_.clear();
    error_.clear();
    return true;
}

}  // namespace eng
