#include "equipment/Pictures.h"

#include <map>

namespace korvo {

namespace {

struct PictureCache {
    std::map<int, CBitmap> overrides;
    // Loaded pictures; a null entry remembers that a number has no picture.
    std::map<int, std::unique_ptr<CBitmap>> loaded;
};

PictureCache& Cache()
{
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
    cache.loaded.emplace(id, std::move(picture));
    return result;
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
    cache.overrides[id] = picture;
    cache.loaded.clear();
}

void ClearPictureOverrides()
{
    PictureCache& cache = Cache();
    cache.overrides.clear();
    cache.loaded.clear();
}

} // namespace korvo
