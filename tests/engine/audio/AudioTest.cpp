/*
 * Checks the audio code from raw header bytes up to components in a world. The header tests build
 * WAV and MP3 bytes in memory and parse them directly. The fixture tests drive a source, run the
 * world so that time passes, and read what sounded from the null backend, which lists played
 * sounds and counts active voices. The load test follows the whole path: files in a temporary
 * asset folder, a template that names a clip by key, an instance that starts playing, and the
 * cache that hands out the shared clip.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mp3Header.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/WavHeader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/TempAssets.h"

using namespace eng;

namespace {
// A power of two, so a quarter of a second is 16 steps with no rounding and the times compared
// below fall on whole frames.
constexpr float kDt = 1.0f / 64;

// Low byte first, as RIFF stores its numbers: 0x1234 becomes 34 12.
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(v & 0xFF);
    b.push_back(v >> 8);
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}
// The tag needs at least four characters; the closing zero of the literal is not written.
void PutTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

// A PCM WAV file: an odd-sized chunk before the format, as editors write them.
std::vector<uint8_t> Wav(int channels, int rate, int bits, uint32_t dataBytes) {
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    // The file size is not known yet; it is filled in at offset 4 once the data has been added.
    Put32(b, 0);
    PutTag(b, "WAVE");
    PutTag(b, "LIST");
    // A chunk size leaves out the pad byte: it says 3 although 4 bytes follow. A reader that skips
    // just 3 lands one byte before "fmt " and loses its place.
    Put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0});  // padded to even
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, static_cast<uint16_t>(channels));
    Put32(b, static_cast<uint32_t>(rate));
    // Bytes a second: 44100 frames of 2 channels with 16 bits give 176400. The frame size below is
    // 4 in that case.
    Put32(b, static_cast<uint32_t>(rate * channels * bits / 8));
    Put16(b, static_cast<uint16_t>(channels * bits / 8));
    Put16(b, static_cast<uint16_t>(bits));
    PutTag(b, "data");
    Put32(b, dataBytes);
    b.resize(b.size() + dataBytes);
    // The RIFF size does not count the first eight bytes, which are the tag and the size field
    // itself.
    uint32_t riff = static_cast<uint32_t>(b.size() - 8);
    std::memcpy(&b[4], &riff, 4);
    return b;
}

// Gives each test a fresh world with one enabled source, whose clip "beep" lasts one second. The
// two pointers are borrowed from that world and are not deleted here.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The cast yields null if another kind of backend is in place; the assertion then ends
        // SetUp and the test body is skipped, so no test reads through a null pointer.
        backend = dynamic_cast<NullAudioBackend*>(&world.GetSystem<AudioSystem>()->backend());
        ASSERT_NE(backend, nullptr) << "the null backend until a frontend installs one";
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->set_clip(AudioClip::Create("beep", 1));
    }
    void Run(float seconds) { world.RunFor(seconds, kDt); }
    World world;
    NullAudioBackend* backend = nullptr;
    AudioSource* source = nullptr;
};
}  // namespace

TEST(WavHeaderTest, ParsesGoodFilesAndRejectsBadOnesWithAReason) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* error;  // nullptr: parses
    };
    // The data chunk still declares 400 bytes while 300 are left.
    std::vector<uint8_t> truncated = Wav(2, 44100, 16, 400);
    truncated.resize(truncated.size() - 100);
    // Offset 8 holds the form type, after the RIFF tag and the size, so this file is proper RIFF
    // of another kind.
    std::vector<uint8_t> wrongMagic = Wav(1, 8000, 8, 80);
    std::memcpy(wrongMagic.data() + 8, "AVI ", 4);
    // With no sound data, the last eight bytes are the tag and size of the data chunk; cutting
    // them leaves a file that ends after its format.
    std::vector<uint8_t> noData = Wav(1, 8000, 8, 0);
    noData.resize(noData.size() - 8);
    const Case cases[] = {
        {"good", Wav(2, 44100, 16, 44100 * 4), nullptr},
        {"truncated", truncated, "truncated"},
        {"wrong magic", wrongMagic, "not a WAV file"},
        {"zero channels", Wav(0, 44100, 16, 400), "no channels"},
        {"too short", {'R', 'I', 'F', 'F'}, "not a WAV file"},
        {"no data chunk", noData, "no data chunk"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto h = WavHeader::Parse(c.bytes.data(), c.bytes.size(), error);
        // One row has no error text, so the expected values can be fixed here: 44100 * 4 bytes at
        // 4 bytes a frame are 44100 frames, or one second.
        if (!c.error) {
            ASSERT_TRUE(h.has_value()) << c.name << ": " << error;
            EXPECT_EQ(h->channels, 2);
            EXPECT_EQ(h->sampleRate, 44100);
            EXPECT_DOUBLE_EQ(h->length, 1.0);
        } else {
            EXPECT_FALSE(h.has_value()) << c.name;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        }
    }
}

TEST(Mp3HeaderTest, SumsFrameHeadersAfterATagAndSkipsJunk) {
    // MPEG-1 layer III, 128 kbit/s, 44.1 kHz, joint stereo: 417 bytes a frame.
    const uint8_t header[4] = {0xFF, 0xFB, 0x90, 0x44};
    // An ID3 size is four groups of 7 bits, so 0 0 0 5 means five bytes after the ten of the tag
    // header. Of the two junk bytes behind them, the 0xFF pairs with the 0xFF of the first real
    // header and looks like a sync word. The bitrate index read from 0xFB is then 15, which is not
    // valid, so the scan has to go on by one byte to find the frame.
    std::vector<uint8_t> b = {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 5, 1, 2, 3, 4, 5, 0x00, 0xFF};
    for (int i = 0; i < 38; ++i) {
        // 144 * 128000 / 44100 is 417 rounded down; the header takes 4 of these bytes and 413
        // remain.
        b.insert(b.end(), header, header + 4);
        b.resize(b.size() + 413);
    }
    // 54 of 417 bytes are present, so this frame must not be counted and the total stays 38.
    b.insert(b.end(), header, header + 4);  // a cut-off last frame
    b.resize(b.size() + 50);
    std::string error;
    auto h = Mp3Header::Scan(b.data(), b.size(), error);
    ASSERT_TRUE(h.has_value()) << error;
    EXPECT_EQ(h->frames, 38);
    EXPECT_EQ(h->sampleRate, 44100);
    EXPECT_EQ(h->channels, 2);
    // A frame holds 1152 samples, so 38 frames are 43776 samples, about 0.993 s.
    EXPECT_NEAR(h->length, 38 * 1152 / 44100.0, 1e-9);

    // Each position passes the sync test here, but the bitrate and sample rate fields are invalid,
    // so a sync word alone must not count as a frame.
    std::vector<uint8_t> junk(1000, 0xFF);
    EXPECT_FALSE(Mp3Header::Scan(junk.data(), junk.size(), error).has_value());
    EXPECT_EQ(error, "no MPEG audio frames found");
    // Four groups of seven set bits make 268435455 bytes, far beyond the ten that exist; the scan
    // has to fail rather than step there.
    const uint8_t hugeTag[] = {'I', 'D', '3', 4, 0, 0, 0x7F, 0x7F, 0x7F, 0x7F};
    EXPECT_FALSE(Mp3Header::Scan(hugeTag, sizeof hugeTag, error).has_value()) << "a tag larger than the file";
}

TEST_F(AudioTest, NullBackendKeepsTimeAndHonoursPauseAndPitchOnUnscaledTime) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Time::set_timeScale(0);  // the game pauses; sound goes on
    Run(0.25f);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Run(0.25f);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    source->UnPause();
    source->set_pitch(2);
    // At pitch 2 a quarter of a second moves the clip by half a second: 0.25 + 0.5 = 0.75. The
    // paused stretch added nothing.
    Run(0.25f);
    EXPECT_FLOAT_EQ(source->time(), 0.75f);
    // Another half second would reach 1.25, past the end of the clip, so the voice is released.
    Run(0.25f);
    EXPECT_FALSE(source->isPlaying()) << "ended at its length";
    EXPECT_EQ(backend->activeVoices(), 0u);

    source->set_pitch(1);
    source->set_loop(true);
    source->Play();
    Run(1.25f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f) << "a loop wraps round";
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    // One entry for each Play: neither UnPause nor the wrap of the loop adds another.
    ASSERT_EQ(backend->played().size(), 2u);
    EXPECT_EQ(backend->played()[0].clip, "beep");
}

TEST_F(AudioTest, DelayedPlaysAndOneShotsAreRecordedWhenTheySound) {
    source->set_volume(0.5f);
    source->PlayDelayed(0.5f);
    EXPECT_TRUE(source->isPlaying()) << "waiting counts as playing";
    Run(0.25f);
    EXPECT_TRUE(backend->played().empty());
    // 0.75 s have now run in all; the sound began at 0.5, so the source stands at 0.25.
    Run(0.5f);
    ASSERT_EQ(backend->played().size(), 1u);
    EXPECT_NEAR(backend->played()[0].time, 0.5, 1e-6);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);

    // The scale of a one-shot is multiplied by the volume of its source: 0.5 * 0.4 = 0.2.
    source->PlayOneShot(AudioClip::Create("click", 0.1f), 0.4f);
    ASSERT_EQ(backend->played().size(), 2u);
    EXPECT_EQ(backend->played()[1].clip, "click");
    EXPECT_FLOAT_EQ(backend->played()[1].volume, 0.2f);
    // A muted sound is still played and recorded, at volume 0.
    source->set_mute(true);
    source->Play();
    EXPECT_EQ(backend->played().back().volume, 0.0f);
    // Volumes above 1 are clamped, not refused.
    source->set_volume(3);
    EXPECT_EQ(source->volume(), 1.0f);
}

TEST_F(AudioTest, DisablingOrDestroyingTheSourceStopsItsSound) {
    source->Play();
    // The one-shot takes a voice of its own beside the main sound, and disabling has to end both.
    source->PlayOneShot(source->clip());
    EXPECT_EQ(backend->activeVoices(), 2u);
    source->set_enabled(false);
    EXPECT_EQ(backend->activeVoices(), 0u);
    source->set_enabled(true);
    EXPECT_TRUE(source->isPlaying()) << "playOnAwake starts it again";
    // The source is gone after this call, so what follows reads the backend alone.
    GameObject::DestroyImmediate(&source->gameObject());
    EXPECT_EQ(backend->activeVoices(), 0u);
}

TEST(AudioLoadTest, SourcesNameTheirClipByAssetKeyAndPlayOnAwake) {
    World world;
    testsupport::TempAssets assets;
    std::filesystem::create_directories(assets.root() / "audio");
    auto wav = Wav(1, 8000, 16, 8000);  // half a second
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything loads it.
    std::ofstream(assets.root() / "audio" / "Jump.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    // Twelve bytes with the right magic and no chunk: the format check passes and the failure
    // comes later, as a truncated file.
    std::ofstream(assets.root() / "audio" / "Broken.wav") << "RIFF....WAVE";
    assets.Write("templates", "Speaker", R"({"name": "Speaker", "components": [
        {"type": "AudioSource", "clip": "Jump", "volume": 0.6, "loop": true} ]})");
    GameObject* go = GameObject::Instantiate(*world.assets().LoadTemplate("Speaker"));
    auto* s = go->GetComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->clip(), nullptr);
    EXPECT_EQ(s->clip()->name(), "Jump");
    EXPECT_FLOAT_EQ(s->clip()->length(), 0.5f);
    EXPECT_EQ(s->clip()->format(), AudioFormat::Wav);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->volume(), 0.6f);

    assets.Write("templates", "Mute", R"({"name": "Mute", "components": [ {"type": "AudioSource", "clip": "Nope"} ]})");
    GameObject* mute = world.assets().LoadTemplate("Mute");
    ASSERT_NE(mute, nullptr) << "a missing sound does not break the object";
    EXPECT_TRUE(Log::Contains("audio clip 'Nope' of Mute is missing"));

    AudioClipCache& clips = world.GetSystem<AudioSystem>()->clips();
    EXPECT_EQ(clips.Get("Jump"), s->clip()) << "read once, shared";
    EXPECT_EQ(clips.Get("Broken"), nullptr);
    EXPECT_TRUE(Log::Contains("Broken.wav: truncated"));
    // A key that climbs out of its folder is refused with a log line, and the caller gets null
    // just as for a broken file.
    EXPECT_EQ(clips.Get("../secret"), nullptr);
    EXPECT_TRUE(Log::Contains("is not a valid asset key"));
    std::shared_ptr<AudioClip> later;
    bool done = false;
    // The clip is in the cache already, yet the callback must not run inside the call; it comes
    // within the next frames. Both locals are captured by reference and so have to live until
    // then.
    clips.LoadAsync("Jump", [&](std::shared_ptr<AudioClip> c) {
        later = std::move(c);
        done = true;
    });
    EXPECT_FALSE(done);
    world.RunFrames(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(later, s->clip());
}
