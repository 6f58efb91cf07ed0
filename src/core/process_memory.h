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

// Hands the free pages inside the C library's heaps back to the system. A pass over a big text
// frees megabytes of small blocks at once (tokens, trees, lists); glibc keeps such pages resident
// for reuse, in the heap of the thread that freed them, until it is told otherwise. Takes about
// a millisecond on a heap of a few megabytes. Elsewhere this does nothing.
void release_free_memory();

} // namespace ostrel
