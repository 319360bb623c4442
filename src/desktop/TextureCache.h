#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "desktop/Bitmap.h"
#include "desktop/Sdl.h"
#include "engine/Services.h"
#include "engine/Texture.h"

namespace desktop {

/// Threads that decode pictures, the most urgent first. They are started as they are needed, up to `threads`, and
/// joined when the pool goes; what has not started by then is dropped.
class DecoderPool {
public:
    using Job = std::function<PictureFile()>;

    explicit DecoderPool(std::size_t threads) : most_(threads) {}
    ~DecoderPool();
    DecoderPool(const DecoderPool&) = delete;
    DecoderPool& operator=(const DecoderPool&) = delete;

    /// An urgent job goes before all that wait.
    std::future<PictureFile> run(Job job, bool urgent);
    /// Drops the jobs that have not started. Their futures say so.
    void dropWaiting();

private:
    void work();

    const std::size_t most_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<PictureFile()>> waiting_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

/// Sets the process's allocator for pictures decoded on other threads. Called once, as the program starts.
void tuneAllocatorForPictures();

/// The pixels of the engine's textures. They are decoded on other threads, ahead of need where there is time, and let
/// go, the longest unused first, when they pass the budget. What the present frame draws always stays.
/// A picture that is still being decoded when it is first drawn is left out of the frame, and the frame says so, unless
/// the frame is patient: a screen's first frames wait for their pictures, since a screen that appears piece by piece
/// looks broken.
class TextureCache {
public:
    struct Entry {
        /// Null for a picture that cannot be decoded.
        SdlPtr<SDL_Texture> pixels;
        bool opaque = false;
        engine::Filter filter = engine::Filter::Nearest;
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
        /// When it was decoded or last asked for, counted in frames that prefetch.
        std::uint64_t admitted = 0;
        bool drawn = false;
    };

    static constexpr std::size_t usualBudget = 80 << 20;
    /// The threads that decode, each picture on one.
    static constexpr std::size_t decodersAtOnce = 4;

    TextureCache(SDL_Renderer* renderer, const engine::Files& files, engine::Shell& shell,
                 std::size_t budget = usualBudget);

    /// While the view magnifies, "name@2x.png" stands in for "name.png" where there is such a file.
    void setMagnified(bool magnified);
    /// To be called every frame: queues `wanted` for decoding on other threads, and takes in what they have finished.
    void prefetch(const std::vector<engine::Texture*>& wanted);
    /// Whether the frame being drawn waits for pictures that are not decoded yet. A new cache is patient.
    void setPatient(bool patient) { patient_ = patient; }
    /// Null while the picture is still being decoded and the frame is not patient.
    const Entry* use(engine::Texture& texture);
    /// To be called after a frame has been drawn.
    void endFrame();
    /// Whether the frame last drawn left out a picture that was not decoded yet, so that it must be drawn again.
    bool leftOut() const { return leftOut_; }
    std::size_t bytesHeld() const { return bytesHeld_; }

private:
    using Decoding = std::future<PictureFile>;
    /// Pixels on their way to the renderer, a band of rows at a time.
    struct Upload {
        Bitmap bitmap;
        int rowsDone = 0;

        bool done() const { return rowsDone == bitmap.height; }
    };
    using Uploads = std::unordered_map<engine::Texture*, Upload>;

    std::string fileOf(const engine::Texture& texture) const;
    /// An urgent picture is decoded before those asked for ahead.
    Decoding decode(const engine::Texture& texture, bool urgent);
    /// Starts decoding what a frame lacked, then what was asked for ahead, as far as the limits allow.
    void startDecoding();
    /// Takes in what the decoders have finished, up to about `bytes` of it.
    void admitFinished(std::size_t bytes);
    /// Makes the texture, whose pixels follow.
    void admit(engine::Texture& texture, PictureFile picture);
    /// Hands about `bytes` of the pixels taken in over to the renderer.
    void upload(std::size_t bytes);
    /// Hands over at least one row of the picture, and as many as `bytes` hold. Says how many bytes went.
    std::size_t uploadRows(engine::Texture& texture, Upload& upload, std::size_t bytes);
    /// Hands over the rest of the picture, and lets it be drawn. The next upload.
    Uploads::iterator finishUpload(Uploads::iterator band);
    std::size_t budget() const;
    /// What its pixels will take, from its size.
    std::size_t bytesOf(const engine::Texture& texture) const;
    /// Decoded or asked for ahead of need, not drawn since, and still to be kept for its drawing.
    bool awaited(const Entry& entry) const;
    /// What is being decoded or handed over to the renderer, in pixels that will be held.
    std::size_t bytesUnderWay() const;
    /// What the budget keeps before all else: what was drawn since `keptSince`, what is awaited and what is being
    /// decoded.
    std::size_t keptBytes(std::uint64_t keptSince) const;
    /// Lets the longest unused pictures go, but none drawn since `keptSince`, until the budget holds `room` more.
    void trim(std::uint64_t keptSince, std::size_t room = 0);

    SDL_Renderer* renderer_;
    const engine::Files& files_;
    engine::Shell& shell_;
    std::size_t budget_;
    std::size_t bytesHeld_ = 0;
    /// Counts the frames that are drawn and those that only prefetch.
    std::uint64_t frame_ = 1;
    std::uint64_t lastDrawn_ = 0;
    std::uint64_t prefetches_ = 0;
    bool magnified_ = false;
    bool patient_ = true;
    bool leavingOut_ = false;
    bool leftOut_ = false;
    std::unordered_map<engine::Texture*, Entry> entries_;
    /// Pictures that a frame lacked, while they wait for a decoder.
    std::deque<engine::Texture*> lacking_;
    std::deque<engine::Texture*> queue_;
    std::unordered_map<engine::Texture*, Decoding> decoding_;
    Uploads uploads_;
    /// Last, so that its threads have stopped before the rest goes.
    DecoderPool decoders_{decodersAtOnce};
};

}  // namespace desktop
