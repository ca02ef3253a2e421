/*
 * Keeps decoded pictures in a list ordered by last use, at most one per path. A lookup drops an
 * entry whose file identity differs and moves a match to the front. Storing replaces the path's
 * entry, then trims from the back until the pixels fit the limit.
 */
#include "platform/formats/picture_cache.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

constexpr std::int64_t kSettledNanoseconds = 2'000'000'000;

std::size_t bytesOf(const Bitmap& bitmap) { return bitmap.argb.size() * sizeof(std::uint32_t); }

// The pixels a picture holds: its whole counts once it has been made.
std::size_t bytesOf(const Picture& picture) {
  // Asks made() first, since dereferencing an unmade whole would make it just to measure it.
  return bytesOf(picture.bitmap) + (picture.whole.made() ? bytesOf(*picture.whole) : 0);
}

bool settled(const FileIdentity& identity, std::timespec now) {
  const std::int64_t since =
      (static_cast<std::int64_t>(now.tv_sec) - identity.changed.tv_sec) * 1'000'000'000 +
      (now.tv_nsec - identity.changed.tv_nsec);
  return since >= kSettledNanoseconds;
}

}  // namespace

PicturePtr PictureCache::find(const std::string& path, const FileIdentity& identity) {
  const auto kept = std::find_if(entries_.begin(), entries_.end(),
                                 [&path](const Entry& entry) { return entry.path == path; });
  if (kept == entries_.end()) return nullptr;
  if (!(kept->identity == identity)) {
    entries_.erase(kept);
    return nullptr;
  }
  entries_.splice(entries_.begin(), entries_, kept);
  return kept->picture;
}

void PictureCache::keep(const std::string& path, const FileIdentity& identity,
                        PicturePtr picture, std::timespec now) {
  // Comes before the settled check, so a too recent change still drops the old picture.
  std::erase_if(entries_, [&path](const Entry& entry) { return entry.path == path; });
  if (!settled(identity, now)) return;
  entries_.push_front({path, identity, std::move(picture)});
  letGoBeyondLimit();
}

void PictureCache::letGoBeyondLimit() {
  // Counted afresh, as a whole may have been made since; a picture over the limit by itself goes
  // too.
  std::size_t total = 0;
  for (const Entry& entry : entries_) total += bytesOf(*entry.picture);
  while (total > limitBytes_) {
    total -= bytesOf(*entries_.back().picture);
    entries_.pop_back();
  }
}

}  // namespace platform
