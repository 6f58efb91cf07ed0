#pragma once
// How the process asks the C library for memory.

namespace ostrel {

// With glibc, every allocation of 1 MiB or more (a file's text, the editor document's arrays, the
// analysis's copies of a big text) is mapped on its own and goes back to the system when freed.
// By default glibc raises that threshold after the first such buffer is freed, and later big
// buffers then stay in the heap, counted as resident long after the text they held is gone.
// Elsewhere this does nothing. Call it once the application object exists (measured: called
// before it, the same setting saves nothing on opening a big file).
void tune_memory_allocator();

} // namespace ostrel
