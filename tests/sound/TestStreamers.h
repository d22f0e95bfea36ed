#pragma once

// Streamers for the player tests: one that passes the real Ogg decoder
// through and keeps a log of what was asked of it, and one that plays a
// script (how it opens, its format, how many bytes it holds).

#include <algorithm>
#include <string>

#include "sound/OggSoundStreamer.h"
#include "sound/SoundStreamer.h"
#include "sound/SoundStreamerFactory.h"

namespace soundtest {

struct StreamLog {
    int made = 0;
    int alive = 0;
    int resets = 0;
    unsigned long bytes = 0;                  // given since the last streamer was made
    unsigned long bytesAtFirstReset = 0;
};

class LoggingStreamer final : public SoundStreamer {
public:
    explicit LoggingStreamer(StreamLog* log) : m_log(log)
    {
        m_decoder.Own(new OggSoundStreamer());
        ++m_log->made;
        ++m_log->alive;
        m_log->bytes = 0;
    }

    bool Open(AssetIO* stream) override { return m_decoder->Open(stream); }
    bool IsOpen() override { return m_decoder->IsOpen(); }
    void GetStreamInfo(unsigned int* channels, unsigned int* rate) override { m_decoder->GetStreamInfo(channels, rate); }
    void ResetStream() override
    {
        if (m_log->resets++ == 0) {
            m_log->bytesAtFirstReset = m_log->bytes;
        }
        m_decoder->ResetStream();
    }
    void Close() override { m_decoder->Close(); }
    unsigned long BufferData(unsigned char* buffer, unsigned long maxBytes) override
    {
        const unsigned long got = m_decoder->BufferData(buffer, maxBytes);
        m_log->bytes += got;
        return got;
    }

protected:
    ~LoggingStreamer() override { --m_log->alive; }

private:
    RefPtr<SoundStreamer> m_decoder;
    StreamLog* m_log;
};

class LoggingStreamerFactory final : public SoundStreamerFactory {
public:
    SoundStreamer* CreateStreamer() override { return new LoggingStreamer(&log); }
    StreamLog log;

protected:
    ~LoggingStreamerFactory() override = default;
};

struct StreamScript {
    const char* name;
    bool opens;
    unsigned channels;
    unsigned rate;
    unsigned long bytes;  // the stream's length
};

// Gives its bytes in pieces of at most 5000, as a decoder gives what it has at hand.
class ScriptedStreamer final : public SoundStreamer {
public:
    explicit ScriptedStreamer(const StreamScript& script, StreamLog* log) : m_script(script), m_log(log)
    {
        ++m_log->made;
        ++m_log->alive;
        m_log->bytes = 0;
    }

    bool Open(AssetIO*) override { return m_open = m_script.opens; }
    bool IsOpen() override { return m_open; }
    void GetStreamInfo(unsigned int* channels, unsigned int* rate) override
    {
        *channels = m_script.channels;
        *rate = m_script.rate;
    }
    void ResetStream() override
    {
        if (m_log->resets++ == 0) {
            m_log->bytesAtFirstReset = m_log->bytes;
        }
        m_position = 0;
    }
    void Close() override { m_open = false; }
    unsigned long BufferData(unsigned char* buffer, unsigned long maxBytes) override
    {
        const unsigned long got = std::min({maxBytes, m_script.bytes - m_position, 5000ul});
        std::fill(buffer, buffer + got, static_cast<unsigned char>(m_position));
        m_position += got;
        m_log->bytes += got;
        return got;
    }

protected:
    ~ScriptedStreamer() override { --m_log->alive; }

private:
    StreamScript m_script;
    StreamLog* m_log;
    bool m_open = false;
    unsigned long m_position = 0;
};

class ScriptedStreamerFactory final : public SoundStreamerFactory {
public:
    explicit ScriptedStreamerFactory(const StreamScript& script) : m_script(script) {}
    SoundStreamer* CreateStreamer() override { return new ScriptedStreamer(m_script, &log); }
    StreamLog log;

protected:
    ~ScriptedStreamerFactory() override = default;

private:
    StreamScript m_script;
};

}  // namespace soundtest
