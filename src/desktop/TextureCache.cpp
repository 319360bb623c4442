#include "desktop/TextureCache.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <utility>

#include "engine/Runtime.h"

namespace desktop {
namespace {

constexpr std::size_t decodersAtOnce = 4;
/// Making a texture costs the main thread about a millisecond for each megabyte, so a frame takes in no more than this
/// of what was decoded ahead of need. It takes in at least one picture, however large.
constexpr std::size_t admittedInAFrame = 8 << 20;
constexpr int ownMappingFrom = 128 << 10;
/// How long a picture decoded or asked for ahead of need is kept for its next drawing, before the others that are not
/// drawn.
constexpr std::uint64_t awaitedFrames = 10 * engine::framesPerSecond;

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, const engine::Files& files, engine::Shell& shell, std::size_t budget)
    : renderer_(renderer), files_(files), shell_(shell), budget_(budget) {
    // A decoded picture takes megabytes for a moment. Left to itself, the allocator would soon stop giving such
    // blocks mappings of their own and cut them from the heap, where the holes they leave keep hundreds of megabytes.
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
}

void TextureCache::setMagnified(bool magnified) {
    if (std::exchange(magnified_, magnified) == magnified) return;
    std::erase_if(entries_, [](const auto& pair) { return pair.second.pixels != nullptr; });
    bytesHeld_ = 0;
}

void TextureCache::prefetch(const std::vector<engine::Texture*>& wanted) {
    ++frame_;
    ++prefetches_;
    admitFinished(admittedInAFrame);
    for (engine::Texture* texture : wanted) {
        if (const auto held = entries_.find(texture); held != entries_.end()) {
            // Asked for again: it awaits another drawing.
            held->second.admitted = prefetches_;
            held->second.drawn = false;
        } else if (!decoding_.contains(texture) && std::ranges::count(queue_, texture) == 0) {
            queue_.push_back(texture);
        }
    }
    // Only what fits beside the pictures that are kept in any case is decoded ahead, or the budget would let go of it
    // at once, and a screen that keeps asking would have it decoded again every frame.
    std::size_t kept = keptBytes(lastDrawn_);
    for (; !queue_.empty() && decoding_.size() < decodersAtOnce; queue_.pop_front()) {
        engine::Texture* next = queue_.front();
        if (entries_.contains(next) || decoding_.contains(next) || kept + bytesOf(*next) > budget()) continue;
        kept += bytesOf(*next);
        decoding_.emplace(next, decode(*next));
    }
    // The window is not redrawn while its picture stands still, and meanwhile the budget must hold as well.
    trim(lastDrawn_);
}

const TextureCache::Entry* TextureCache::use(engine::Texture& texture) {
    if (!entries_.contains(&texture)) {
        auto job = decoding_.find(&texture);
        if (job == decoding_.end()) job = decoding_.emplace(&texture, decode(texture)).first;
        const bool finished = job->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (!finished && !patient_) {
            leavingOut_ = true;
            return nullptr;
        }
        admit(texture, job->second.get());
        decoding_.erase(job);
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

std::string TextureCache::fileOf(const engine::Texture& texture) const {
    if (!magnified_) return texture.path;
    std::string doubled = texture.path;
    doubled.insert(std::min(doubled.rfind('.'), doubled.size()), "@2x");
    return files_.exists(doubled) ? doubled : texture.path;
}

TextureCache::Decoding TextureCache::decode(const engine::Texture& texture) const {
    return std::async(std::launch::async, [&files = files_, path = fileOf(texture)] {
        return decodeBitmap(files.read(path).value_or(""));
    });
}

void TextureCache::admit(engine::Texture& texture, const std::optional<Bitmap>& bitmap) {
    Entry& entry = entries_[&texture];
    if (bitmap) {
        entry.pixels.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap->width,
                                             bitmap->height));
    }
    if (!entry.pixels) {
        shell_.warn(fmt::format("cannot decode the picture \"{}\": it is damaged, or larger than {} pixels on a side",
                                texture.path, largestSide));
        return;
    }
    constexpr int pixelBytes = sizeof(engine::Rgba);
    SDL_UpdateTexture(entry.pixels.get(), nullptr, bitmap->pixels().data(), bitmap->width * pixelBytes);
    SDL_SetTextureScaleMode(entry.pixels.get(), SDL_ScaleModeNearest);
    entry.opaque = bitmap->opaque;
    entry.bytes = bitmap->pixels().size() * pixelBytes;
    entry.lastUse = frame_ - 1;
    entry.admitted = prefetches_;
    bytesHeld_ += entry.bytes;
    if (texture.size == engine::Size(bitmap->width, bitmap->height)) texture.inked = bitmap->inked;
}

std::size_t TextureCache::budget() const {
    return magnified_ ? 2 * budget_ : budget_;
}

std::size_t TextureCache::bytesOf(const engine::Texture& texture) const {
    constexpr std::size_t pixelBytes = sizeof(engine::Rgba);
    const auto pixels = static_cast<std::size_t>(texture.size.width) * static_cast<std::size_t>(texture.size.height);
    return pixels * pixelBytes * (fileOf(texture) == texture.path ? 1 : 4);
}

bool TextureCache::awaited(const Entry& entry) const {
    return !entry.drawn && prefetches_ - entry.admitted < awaitedFrames;
}

std::size_t TextureCache::keptBytes(std::uint64_t keptSince) const {
    std::size_t bytes = 0;
    for (const auto& [texture, entry] : entries_) {
        if (entry.lastUse >= keptSince || awaited(entry)) bytes += entry.bytes;
    }
    for (const auto& job : decoding_) bytes += bytesOf(*job.first);
    return bytes;
}

void TextureCache::trim(std::uint64_t keptSince) {
    // Entries without pixels stay, so that their warning comes once, and so does what the present frame draws. Of
    // the rest, a picture that was decoded ahead of need goes after those that were drawn, or a screen that asks early
    // for what it shows late would wait for it.
    const auto order = [this](const auto& pair) { return std::pair{awaited(pair.second), pair.second.lastUse}; };
    while (bytesHeld_ > budget()) {
        auto oldest = entries_.end();
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            if (!entry->second.pixels || entry->second.lastUse >= keptSince) continue;
            if (oldest == entries_.end() || order(*entry) < order(*oldest)) oldest = entry;
        }
        if (oldest == entries_.end()) return;
        bytesHeld_ -= oldest->second.bytes;
        entries_.erase(oldest);
    }
}

}  // namespace desktop
