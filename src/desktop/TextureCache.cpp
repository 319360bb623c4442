#include "desktop/TextureCache.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <utility>

#include "engine/Runtime.h"

namespace desktop {
namespace {

/// Making a texture and handing it its pixels each cost the main thread about a millisecond for each megabyte, so a
/// frame makes textures for no more than this of what was decoded ahead of need, though for one picture at least...
constexpr std::size_t admittedInAFrame = 4 << 20;
/// ...and hands over no more than this of their pixels, so that a large picture goes over in bands through several
/// frames.
constexpr std::size_t uploadedInAFrame = 3 << 20;
constexpr int ownMappingFrom = 128 << 10;
/// The main thread's heap, and one for all the others.
constexpr int sharedHeaps = 2;
/// A picture takes its size in memory, and more, while it is decoded and until the renderer has all of it; so many
/// large ones at once would raise the game's peak of memory.
constexpr std::size_t mostUnderWay = 24 << 20;
/// How long a picture decoded or asked for ahead of need is kept for its next drawing, before the others that are not
/// drawn.
constexpr std::uint64_t awaitedFrames = 10 * engine::framesPerSecond;

/// A renderer without a graphics card stores a picture in square tiles of this many pixels, whatever its size, so that
/// a caption of 100 x 30 pixels takes a block of 128 x 64, nearly three times its own pixels.
constexpr std::size_t storedTile = 64;

/// What a texture of this size takes in memory.
std::size_t storedBytes(std::size_t width, std::size_t height) {
    const auto tiled = [](std::size_t side) { return (side + storedTile - 1) / storedTile * storedTile; };
    return tiled(width) * tiled(height) * sizeof(engine::Rgba);
}

}  // namespace

void tuneAllocatorForPictures() {
    // A decoded picture takes megabytes for a moment. Left to itself, the allocator would soon stop giving such
    // blocks mappings of their own and cut them from the heap, where the holes they leave keep hundreds of megabytes.
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
    // Each decoding thread would also be given a heap of its own, and each heap keeps the scraps of its decodes:
    // over a long play they held some fifty megabytes more than one shared heap does.
    mallopt(M_ARENA_MAX, sharedHeaps);
}

DecoderPool::~DecoderPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        waiting_.clear();
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

std::future<PictureFile> DecoderPool::run(Job job, bool urgent) {
    std::packaged_task<PictureFile()> task(std::move(job));
    std::future<PictureFile> result = task.get_future();
    {
        const std::lock_guard lock(mutex_);
        if (urgent) {
            waiting_.push_front(std::move(task));
        } else {
            waiting_.push_back(std::move(task));
        }
        if (idle_ < waiting_.size() && threads_.size() < most_) threads_.emplace_back([this] { work(); });
    }
    wake_.notify_one();
    return result;
}

void DecoderPool::dropWaiting() {
    const std::lock_guard lock(mutex_);
    waiting_.clear();
}

void DecoderPool::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        ++idle_;
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        --idle_;
        if (stopping_) return;
        std::packaged_task<PictureFile()> task = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}

TextureCache::TextureCache(SDL_Renderer* renderer, const engine::Files& files, engine::Shell& shell, std::size_t budget)
    : renderer_(renderer), files_(files), shell_(shell), budget_(budget) {}

void TextureCache::setMagnified(bool magnified) {
    if (std::exchange(magnified_, magnified) == magnified) return;
    std::erase_if(entries_, [](const auto& pair) { return pair.second.pixels != nullptr; });
    uploads_.clear();
    bytesHeld_ = 0;
    // What is being decoded is of the other size: it is decoded again, first, as soon as there is a decoder for it.
    decoders_.dropWaiting();
    for (const auto& job : decoding_) {
        if (std::ranges::count(queue_, job.first) == 0) queue_.push_front(job.first);
    }
    decoding_.clear();
}

void TextureCache::prefetch(const std::vector<engine::Texture*>& wanted) {
    ++frame_;
    ++prefetches_;
    admitFinished(admittedInAFrame);
    upload(uploadedInAFrame);
    for (engine::Texture* texture : wanted) {
        if (const auto held = entries_.find(texture); held != entries_.end()) {
            // Asked for again: it awaits another drawing.
            held->second.admitted = prefetches_;
            held->second.drawn = false;
        } else if (!decoding_.contains(texture) && std::ranges::count(queue_, texture) == 0) {
            queue_.push_back(texture);
        }
    }
    startDecoding();
    // The window is not redrawn while its picture stands still, and meanwhile the budget must hold as well.
    trim(lastDrawn_);
}

void TextureCache::startDecoding() {
    std::size_t underWay = bytesUnderWay();
    const auto roomFor = [&](std::size_t bytes) {
        // The rest waits for what is under way.
        return decoding_.size() < decodersAtOnce && (underWay == 0 || underWay + bytes <= mostUnderWay);
    };
    // What a frame lacks goes first, whatever the budget: what is drawn stays in any case.
    for (; !lacking_.empty(); lacking_.pop_front()) {
        engine::Texture* next = lacking_.front();
        if (entries_.contains(next) || decoding_.contains(next)) continue;
        const std::size_t bytes = bytesOf(*next);
        if (!roomFor(bytes)) return;
        underWay += bytes;
        decoding_.emplace(next, decode(*next, /*urgent=*/true));
    }
    // Only what fits beside the pictures that are kept in any case is decoded ahead, or the budget would let go of it
    // at once, and a screen that keeps asking would have it decoded again every frame.
    std::size_t kept = keptBytes(lastDrawn_);
    for (; !queue_.empty(); queue_.pop_front()) {
        engine::Texture* next = queue_.front();
        const std::size_t bytes = bytesOf(*next);
        if (entries_.contains(next) || decoding_.contains(next) || kept + bytes > budget()) continue;
        if (!roomFor(bytes)) return;
        kept += bytes;
        underWay += bytes;
        decoding_.emplace(next, decode(*next, /*urgent=*/false));
    }
}

const TextureCache::Entry* TextureCache::use(engine::Texture& texture) {
    if (const auto band = uploads_.find(&texture); band != uploads_.end()) {
        if (!patient_) {
            leavingOut_ = true;
            return nullptr;
        }
        finishUpload(band);
    }
    if (!entries_.contains(&texture)) {
        auto job = decoding_.find(&texture);
        if (job == decoding_.end() && !patient_) {
            // Decoded once a decoder is free, before all that was asked for ahead.
            if (std::ranges::count(lacking_, &texture) == 0) lacking_.push_back(&texture);
            startDecoding();
            job = decoding_.find(&texture);
        }
        // A patient frame waits for the picture in any case, and one at a time: it goes before all that wait.
        if (job == decoding_.end() && patient_) job = decoding_.emplace(&texture, decode(texture, true)).first;
        const bool finished =
            job != decoding_.end() && job->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (!finished && !patient_) {
            leavingOut_ = true;
            return nullptr;
        }
        PictureFile picture = job->second.get();
        decoding_.erase(job);
        // Room is made before the texture is, or a screen's first frame would hold the last screen's pictures and
        // all of its own at once.
        if (const auto& bitmap = picture.bitmap) trim(frame_, storedBytes(bitmap->width, bitmap->height));
        admit(texture, std::move(picture));
        if (const auto band = uploads_.find(&texture); band != uploads_.end()) finishUpload(band);
    }
    Entry& entry = entries_.at(&texture);
    entry.lastUse = frame_;
    entry.drawn = true;
    if (entry.pixels && entry.filter != texture.filter) {
        entry.filter = texture.filter;
        const bool linear = texture.filter == engine::Filter::Linear;
        SDL_SetTextureScaleMode(entry.pixels.get(), linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    return &entry;
}

void TextureCache::endFrame() {
    leftOut_ = std::exchange(leavingOut_, false);
    trim(frame_);
    lastDrawn_ = frame_++;
}

void TextureCache::admitFinished(std::size_t bytes) {
    std::size_t admitted = 0;
    for (auto job = decoding_.begin(); job != decoding_.end() && admitted < bytes;) {
        const bool finished = job->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (finished) {
            admit(*job->first, job->second.get());
            admitted += entries_.at(job->first).bytes;
        }
        job = finished ? decoding_.erase(job) : std::next(job);
    }
}

void TextureCache::upload(std::size_t bytes) {
    for (auto band = uploads_.begin(); band != uploads_.end() && bytes > 0;) {
        bytes -= std::min(bytes, uploadRows(*band->first, band->second, bytes));
        band = band->second.done() ? finishUpload(band) : std::next(band);
    }
}

std::size_t TextureCache::uploadRows(engine::Texture& texture, Upload& upload, std::size_t bytes) {
    const Bitmap& bitmap = upload.bitmap;
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.width) * sizeof(engine::Rgba);
    const int rows = static_cast<int>(std::clamp<std::size_t>(bytes / rowBytes, 1, bitmap.height - upload.rowsDone));
    const SDL_Rect band{0, upload.rowsDone, bitmap.width, rows};
    SDL_UpdateTexture(entries_.at(&texture).pixels.get(), &band, &bitmap.pixels()[upload.rowsDone * bitmap.width],
                      static_cast<int>(rowBytes));
    upload.rowsDone += rows;
    return rows * rowBytes;
}

TextureCache::Uploads::iterator TextureCache::finishUpload(Uploads::iterator band) {
    engine::Texture& texture = *band->first;
    const Bitmap& bitmap = band->second.bitmap;
    if (!band->second.done()) uploadRows(texture, band->second, SIZE_MAX);
    entries_.at(&texture).opaque = bitmap.opaque;
    if (texture.size == engine::Size(bitmap.width, bitmap.height)) texture.inked = bitmap.inked;
    return uploads_.erase(band);
}

std::string TextureCache::fileOf(const engine::Texture& texture) const {
    if (!magnified_) return texture.path;
    std::string doubled = texture.path;
    doubled.insert(std::min(doubled.rfind('.'), doubled.size()), "@2x");
    return files_.exists(doubled) ? doubled : texture.path;
}

TextureCache::Decoding TextureCache::decode(const engine::Texture& texture, bool urgent) {
    return decoders_.run([&files = files_, path = fileOf(texture)] { return readPicture(files, path); }, urgent);
}

void TextureCache::admit(engine::Texture& texture, PictureFile picture) {
    Entry& entry = entries_[&texture];
    std::optional<Bitmap>& bitmap = picture.bitmap;
    if (bitmap) {
        entry.pixels.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap->width,
                                             bitmap->height));
    }
    if (!entry.pixels) {
        const std::string fault = picture.fault.empty() ? "the renderer cannot hold it" : picture.fault;
        shell_.warn(fmt::format("cannot show the picture \"{}\": {}", texture.path, fault));
        return;
    }
    SDL_SetTextureScaleMode(entry.pixels.get(), SDL_ScaleModeNearest);
    entry.bytes = storedBytes(bitmap->width, bitmap->height);
    entry.lastUse = frame_ - 1;
    entry.admitted = prefetches_;
    bytesHeld_ += entry.bytes;
    uploads_.insert_or_assign(&texture, Upload{std::move(*bitmap)});
}

std::size_t TextureCache::budget() const {
    return magnified_ ? 2 * budget_ : budget_;
}

std::size_t TextureCache::bytesOf(const engine::Texture& texture) const {
    const std::size_t scale = fileOf(texture) == texture.path ? 1 : 2;
    return storedBytes(scale * static_cast<std::size_t>(texture.size.width),
                       scale * static_cast<std::size_t>(texture.size.height));
}

bool TextureCache::awaited(const Entry& entry) const {
    return !entry.drawn && prefetches_ - entry.admitted < awaitedFrames;
}

std::size_t TextureCache::bytesUnderWay() const {
    std::size_t bytes = 0;
    for (const auto& job : decoding_) bytes += bytesOf(*job.first);
    for (const auto& [texture, upload] : uploads_) bytes += upload.bitmap.pixels().size_bytes();
    return bytes;
}

std::size_t TextureCache::keptBytes(std::uint64_t keptSince) const {
    std::size_t bytes = 0;
    for (const auto& [texture, entry] : entries_) {
        if (entry.lastUse >= keptSince || awaited(entry)) bytes += entry.bytes;
    }
    for (const auto& job : decoding_) bytes += bytesOf(*job.first);
    return bytes;
}

void TextureCache::trim(std::uint64_t keptSince, std::size_t room) {
    // Entries without pixels stay, so that their warning comes once, and so does what the present frame draws. Of
    // the rest, a picture that was decoded ahead of need goes after those that were drawn, or a screen that asks early
    // for what it shows late would wait for it.
    const auto order = [this](const auto& pair) { return std::pair{awaited(pair.second), pair.second.lastUse}; };
    while (bytesHeld_ + room > budget()) {
        auto oldest = entries_.end();
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            if (!entry->second.pixels || entry->second.lastUse >= keptSince) continue;
            if (oldest == entries_.end() || order(*entry) < order(*oldest)) oldest = entry;
        }
        if (oldest == entries_.end()) return;
        bytesHeld_ -= oldest->second.bytes;
        uploads_.erase(oldest->first);
        entries_.erase(oldest);
    }
}

}  // namespace desktop
