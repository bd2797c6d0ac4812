#pragma once
// Counts heap allocations made through operator new in a benchmark program, so a benchmark can
// report allocations per iteration beside its time. AllocationCounter.cpp, linked into the programs
// that use it, replaces the global operator new and delete.

#include <cstdint>

namespace Liftwell::Bench {

// Allocations made so far by this program.
uint64_t Allocations();

}  // namespace Liftwell::Bench
