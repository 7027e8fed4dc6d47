// Memory for small engine objects: readers and panels make and drop them by the thousand, and the
// general allocator's slow paths (its per-size caches hold a few blocks each) cost more than the work
// done with them.
//
// - Sizes up to kMaxPooled bytes are served in size classes of kStep bytes from blocks carved into
//   equal cells; larger ones go to the general allocator. Cells are aligned as the general allocator
//   aligns.
// - Each thread keeps a free list per class: a cell freed on another thread joins that thread's list.
//   When a thread ends, its lists go to a shared reserve, which threads draw from before carving new
//   blocks. Blocks are never handed back: the pool holds what the process needed at its peak.
// - release() must be given the size that allocate() was given.
// - Engine objects use the pool unless a sanitizer build asks for every object to be its own allocation
//   (enabled() is false there), so that a use after free is still caught where it happens.
#pragma once

#include <cstddef>
#include <new>

namespace engine {

class SmallObjectPool {
public:
    static constexpr std::size_t kStep = 16;
    static constexpr std::size_t kMaxPooled = 1024;

    static void* allocate(std::size_t size);
    static void release(void* p, std::size_t size);

    // Whether engine objects are allocated here in this build.
    static constexpr bool enabled() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
        return false;
#else
        return true;
#endif
#else
        return true;
#endif
    }
};

// For containers inside engine objects, on the same terms as the objects.
template <typename T> struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <typename U> PoolAllocator(const PoolAllocator<U>&) {}
    T* allocate(std::size_t n) {
        const std::size_t size = n * sizeof(T);
        return static_cast<T*>(SmallObjectPool::enabled() ? SmallObjectPool::allocate(size)
                                                          : ::operator new(size));
    }
    void deallocate(T* p, std::size_t n) {
        if (SmallObjectPool::enabled())
            SmallObjectPool::release(p, n * sizeof(T));
        else
            ::operator delete(p);
    }
    template <typename U> bool operator==(const PoolAllocator<U>&) const { return true; }
};

} // namespace engine
