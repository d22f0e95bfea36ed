#include "TestAssets.h"

#include <unistd.h>

#include <new>

#include "asset/AssetGroup.h"
#include "asset/AssetIO.h"
#include "asset/FileLoaderError.h"

std::atomic<int> TestImage::s_live{0};
std::atomic<int> TestSound::s_live{0};

Asset* TestDecoder::LoadAsset(Application*, AssetIO* stream)
{
    ++m_decodes;
    if (m_gated) {
        // Posted before the wait, so that WaitUntilBlockedFor can see that a decode has arrived
        // here.
        m_blocked.Post();
        m_gate.Wait();
    }
    std::string content;
    char piece[256];
    int n;
    while ((n = stream->Read(piece, 1, sizeof(piece))) > 0) {
        content.append(piece, static_cast<size_t>(n));
    }
    if (content == "BAD") {
        throw LOAD_ERROR_CANNOT_DECODE;
    }
    if (content == "OOM") {
        throw std::bad_alloc();
    }
    if (content == "ODD") {
        // An int is neither a loader error nor a std::exception, so only a catch-all handler stops
        // it.
        throw 42;
    }
    if (content == "NULL") {
        return nullptr;
    }
    if (content == "SOUND" || m_kind == ASSET_SOUND) {
        return new TestSound();
    }
    return new TestImage(static_cast<int>(content.size()));
}

bool TestDecoder::WaitUntilBlockedFor(int milliseconds)
{
    for (int waited = 0; m_blocked.Value() == 0; ++waited) {
        if (waited == milliseconds) {
            return false;
        }
        usleep(1000);
    }
    // Takes the post that was seen, so the next call waits for another decode.
    m_blocked.Wait();
    return true;
}

void RecordingHandler::OnGroupLoaded(AssetGroup* group)
{
    events.push_back(group->IsLoaded() ? "loaded" : "loaded (not marked)");
    if (onLoaded != nullptr) {
        onLoaded(group);
    }
}

void RecordingHandler::OnLoadProgress(AssetGroup*, int index)
{
    events.push_back("progress " + std::to_string(index));
}

void RecordingHandler::OnLoadFail(AssetGroup* group, SString path)
{
    events.push_back(std::string("fail ") + path.GetText());
    if (m_keepFatalDefault) {
        AssetLoadHandler::OnLoadFail(group, path);
    }
}
