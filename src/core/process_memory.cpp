#include "core/process_memory.h"

#include <cstdlib> // defines __GLIBC__ with the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ostrel {

void tune_memory_allocator()
{
#if defined(__GLIBC__)
    constexpr int MAP_ON_ITS_OWN_BYTES = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, MAP_ON_ITS_OWN_BYTES);
#endif
}

void release_free_memory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace ostrel
