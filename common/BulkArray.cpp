/*
 * Hands out raw memory for BulkArray: below 1 MiB it comes from malloc, realloc and free, and from
 * 1 MiB on Linux it is an anonymous private mapping rounded up to whole 2 MiB pages. Callers must
 * pass back to grow and release the byte count that allocate or grow reported as granted, because
 * that count alone decides whether a block is mapped or heap memory.
 */
#include "common/BulkArray.h"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace bulk {
namespace {

#if defined(__linux__)
// Small buffers stay with the ordinary allocator; from this size on a buffer
// is mapped on its own, in whole large pages.
constexpr size_t kMappedFrom = size_t(1) << 20;
constexpr size_t kLargePage = size_t(2) << 20;

// The mask works because the page size is a power of two: 3 MiB becomes 4 MiB, and 4 MiB stays.
size_t roundUp(size_t bytes) { return (bytes + kLargePage - 1) & ~(kLargePage - 1); }

void* map(size_t bytes) {
    void* block = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    ::madvise(block, bytes, MADV_HUGEPAGE);  // a hint: refused where large pages are off
    return block;
}
#endif

void* heapAllocate(size_t bytes) {
    // Asking for one byte when zero is requested keeps a null result meaning only failure.
    void* block = std::malloc(bytes ? bytes : 1);
    if (!block) throw std::bad_alloc();
    return block;
}

}  // namespace

void* allocate(size_t bytes, size_t* granted) {
#if defined(__linux__)
    if (bytes >= kMappedFrom) {
        *granted = roundUp(bytes);
        return map(*granted);
    }
#endif
    *granted = bytes;
    return heapAllocate(bytes);
}

void* grow(void* block, size_t oldBytes, size_t bytes, size_t* granted) {
#if defined(__linux__)
    if (bytes >= kMappedFrom) {
        const size_t size = roundUp(bytes);
        void* grown;
        if (oldBytes >= kMappedFrom) {
            // MREMAP_MAYMOVE lets the kernel move the mapping without copying its bytes.
            grown = ::mremap(block, oldBytes, size, MREMAP_MAYMOVE);
            if (grown == MAP_FAILED) throw std::bad_alloc();
            ::madvise(grown, size, MADV_HUGEPAGE);
        } else {
            // Going from heap to mapped memory needs a fresh mapping and a copy of the old bytes.
            grown = map(size);
            std::memcpy(grown, block, oldBytes);
            std::free(block);
        }
        *granted = size;
        return grown;
    }
#endif
    void* grown = std::realloc(block, bytes ? bytes : 1);
    if (!grown) throw std::bad_alloc();
    *granted = bytes;
    (void)oldBytes;
    return grown;
}

void release(void* block, size_t bytes) {
#if defined(__linux__)
    if (bytes >= kMappedFrom) {
        ::munmap(block, bytes);
        return;
    }
#endif
    (void)bytes;
    std::free(block);
}

}  // namespace bulk
