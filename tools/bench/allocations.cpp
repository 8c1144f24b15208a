#include <cstdlib>
#include <new>

#include "bench.h"

namespace {
thread_local size_t allocations = 0;
}

size_t bench::Allocations() { return allocations; }

// The sanitizers bring their own operators, and nothing is measured under them.
#if !__has_feature(address_sanitizer)

void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

#endif
