/*
 * Packs and unpacks gzip data with zlib. The text functions wrap the byte functions in Base64, and
 * DecompressText undoes CompressText step by step, under the default size limit. Decompress works
 * in small chunks so that it can stop as soon as the output grows past its limit.
 */
#include "data/GZipHelper.h"

#include <zlib.h>

#include "engine/storage/Base64.h"

namespace {

constexpr int kGzipWindow = 15 + 16;  // zlib's window bits plus 16: a gzip wrapper
constexpr size_t kChunk = 1024;

void SetError(std::string* error, std::string why) {
    if (error) *error = std::move(why);
}

}  // namespace

// An empty result means failure, since even empty input packs to a gzip header and trailer.
std::vector<uint8_t> GZipHelper::Compress(const std::vector<uint8_t>& bytes) {
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH can complete
    // the stream.
    std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(bytes.size())));
    // zlib's input pointer is not const, but deflate only reads through it.
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    int r = deflate(&z, Z_FINISH);
    out.resize(r == Z_STREAM_END ? z.total_out : 0);
    deflateEnd(&z);
    return out;
}

std::optional<std::vector<uint8_t>> GZipHelper::Decompress(const std::vector<uint8_t>& bytes, std::string* error,
                                                           size_t maxSize) {
    z_stream z{};
    if (inflateInit2(&z, kGzipWindow) != Z_OK) {
        SetError(error, "cannot start gzip");
        return std::nullopt;
    }
    std::vector<uint8_t> out;
    uint8_t chunk[kChunk];
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(bytes.size());
    int r = Z_OK;
    while (true) {
        z.next_out = chunk;
        z.avail_out = kChunk;
        r = inflate(&z, Z_NO_FLUSH);
        // Only the filled part of the chunk is kept: 2500 bytes arrive as 1024, 1024 and 452.
        out.insert(out.end(), chunk, chunk + (kChunk - z.avail_out));
        // Checked after each chunk, so out exceeds the limit by at most one chunk before the work
        // stops.
        if (out.size() > maxSize) {
            inflateEnd(&z);
            SetError(error, "unpacks to more than " + std::to_string(maxSize) + " bytes");
            return std::nullopt;
        }
        if (r == Z_STREAM_END) {
            // Concatenated gzip members decompress one after the other.
            if (z.avail_in == 0) break;
            // The reset keeps the input position, so the next round starts at the byte after the
            // finished member. Bytes there that are no gzip member fail the whole call.
            if (inflateReset(&z) != Z_OK) break;
            continue;
        }
        if (r != Z_OK) break;
        // Input used up with room left in the chunk means the stream was cut off. A full chunk
        // proves nothing, as zlib may still hold output, so the loop goes round again.
        if (z.avail_in == 0 && z.avail_out != 0) {
            r = Z_DATA_ERROR;  // ends in the middle of the stream
            break;
        }
    }
    inflateEnd(&z);
    if (r != Z_STREAM_END) {
        SetError(error, "not gzip data or cut short");
        return std::nullopt;
    }
    return out;
}

std::string GZipHelper::CompressText(std::string_view text) {
    if (text.empty()) return "";
    return eng::Base64::Encode(Compress(std::vector<uint8_t>(text.begin(), text.end())));
}

std::optional<std::string> GZipHelper::DecompressText(std::string_view text, std::string* error) {
    if (text.empty()) return std::string();
    auto packed = eng::Base64::Decode(text);
    if (!packed) {
        SetError(error, "not Base64 text");
        return std::nullopt;
    }
    auto bytes = Decompress(*packed, error);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}
