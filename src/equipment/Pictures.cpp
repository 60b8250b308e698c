/*
 * Looks pictures up by number, loading each on first request and keeping the result in one cache
 * shared by all callers. An override is consulted only at that first load, so the functions that
 * change overrides also empty both loaded maps. The 2× lookup goes through the 1× picture, which
 * serves both as the reference for loading and as the fallback.
 */
#include "equipment/Pictures.h"

#include <map>

namespace korvo {

namespace {

struct PictureCache {
    std::map<int, CBitmap> overrides;
    // Loaded pictures; a null entry remembers that a number has no picture.
    std::map<int, std::unique_ptr<CBitmap>> loaded;
    // The 2× pictures, likewise.
    std::map<int, std::unique_ptr<CBitmap>> loadedDouble;
};

PictureCache& Cache()
{
    // Built on the first call, so a lookup made during another file's static initialisation
    // already finds it.
    static PictureCache cache;
    return cache;
}

} // namespace

const CBitmap* SharedPicture(int id)
{
    PictureCache& cache = Cache();
    auto found = cache.loaded.find(id);
    if (found != cache.loaded.end())
        return found->second.get();
    std::unique_ptr<CBitmap> picture;
    auto over = cache.overrides.find(id);
    if (over != cache.overrides.end())
        picture = std::make_unique<CBitmap>(over->second);
    else
        picture = CBitmap::FromResource(id);
    const CBitmap* result = picture.get();
    // A null is stored too, which spares a second search for a missing number. `result` outlives
    // the move because the bitmap stays where it is on the heap.
    cache.loaded.emplace(id, std::move(picture));
    return result;
}

const CBitmap* SharedPicture(int id, double scale)
{
    const CBitmap* reference = SharedPicture(id);
    // Written as a negation so that a NaN scale also gets the 1× picture.
    if (!(scale > 1.0) || reference == nullptr)
        return reference;
    PictureCache& cache = Cache();
    if (cache.overrides.count(id) != 0)
        return reference;  // a picture of the caller's own has no 2× set
    auto found = cache.loadedDouble.find(id);
    if (found == cache.loadedDouble.end()) {
        auto picture = std::make_unique<CBitmap>();
        if (!picture->LoadBitmap(id, 2, *reference))
            picture.reset();
        found = cache.loadedDouble.emplace(id, std::move(picture)).first;
    }
    return found->second ? found->second.get() : reference;
}

const CBitmap& PictureToPaint(int id, const CBitmap& own, double scale)
{
    const CBitmap* art = SharedPicture(id, scale);
    // Sizes are compared in logical pixels: a 36 × 16 picture at 2× counts as 18 × 8 and matches
    // an `own` of 18 × 8.
    if (art == nullptr || art->LogicalWidth() != own.Width() || art->LogicalHeight() != own.Height())
        return own;
    return *art;
}

std::unique_ptr<CBitmap> LoadPicture(int id)
{
    const CBitmap* shared = SharedPicture(id);
    if (!shared || shared->IsNull())
        return nullptr;
    return std::make_unique<CBitmap>(*shared);
}

void SetPictureOverride(int id, const CBitmap& picture)
{
    PictureCache& cache = Cache();
    // Copied before the maps are cleared, since `picture` may itself be a reference into them.
    cache.overrides[id] = picture;
    cache.loaded.clear();
    cache.loadedDouble.clear();
}

void ClearPictureOverrides()
{
    PictureCache& cache = Cache();
    cache.overrides.clear();
    cache.loaded.clear();
    cache.loadedDouble.clear();
}

} // namespace korvo
