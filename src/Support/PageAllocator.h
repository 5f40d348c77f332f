#pragma once

#include <cstddef>
#include <memory>
#include <new>

#include "Platform/Platform.h"

namespace QARN {

/// Gives a large array pages of its own, and a small one memory from the heap.
///
/// A model's largest arrays, its hash tables, are freed when the model goes, together with hundreds of thousands of
/// small blocks. A heap may keep a large block that is freed among the small ones: glibc's does, once it has raised
/// its threshold for mapping. Then each later free of a block beside it first tidies every small block freed so far,
/// and the release of a large model takes half as long again. Pages of their own go back to the system at once.
template <class T>
class PageAllocator {
public:
    using value_type = T;

    /// Arrays of this size and more get pages of their own. glibc tidies up when a freed block, joined with its free
    /// neighbours, reaches this size.
    static constexpr std::size_t kLargeBytes = std::size_t{64} << 10;

    PageAllocator() = default;
    template <class U>
    PageAllocator(const PageAllocator<U>& /*other*/) noexcept {}  // NOLINT(google-explicit-constructor): rebinding

    T* allocate(std::size_t count) {
        if (!IsLarge(count)) {
            return std::allocator<T>().allocate(count);
        }
        if (count > std::allocator_traits<std::allocator<T>>::max_size(std::allocator<T>())) {
            throw std::bad_array_new_length();
        }
        if (void* const pages = Platform::ReservePages(count * sizeof(T))) {
            return static_cast<T*>(pages);
        }
        throw std::bad_alloc();
    }

    void deallocate(T* array, std::size_t count) noexcept {
        if (IsLarge(count)) {
            Platform::ReleasePages(array, count * sizeof(T));
        } else {
            std::allocator<T>().deallocate(array, count);
        }
    }

    friend bool operator==(const PageAllocator& /*left*/, const PageAllocator& /*right*/) = default;

private:
    static bool IsLarge(std::size_t count) { return count >= kLargeBytes / sizeof(T); }
};

}  // namespace QARN
