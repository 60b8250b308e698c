/*
 * Replaces the global operator new and delete with malloc and free and, while recording is
 * switched on, keeps the largest requested size in a process-wide atomic.
 */
#include "AllocationWatch.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> gWatching{false};
std::atomic<size_t> gLargest{0};
} // namespace

void* operator new(size_t n)
{
    if (gWatching.load(std::memory_order_relaxed) && n > gLargest.load(std::memory_order_relaxed))
        gLargest.store(n, std::memory_order_relaxed);
    // malloc may return null for zero bytes, but operator new must return a valid pointer, so one
    // byte is asked for.
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace korvo::testing {

AllocationWatch::AllocationWatch()
{
    gLargest = 0;
    gWatching = true;
}
AllocationWatch::~AllocationWatch() { gWatching = false; }
size_t AllocationWatch::Largest() const { return gLargest.load(); }

} // namespace korvo::testing
