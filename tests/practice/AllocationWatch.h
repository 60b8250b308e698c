#pragma once
#include <cstddef>

namespace korvo::testing {

// While one is alive, records the largest single request made to the global
// operator new (replaced in AllocationWatch.cpp for the whole test program).
class AllocationWatch {
public:
    AllocationWatch();
    ~AllocationWatch();
    size_t Largest() const;
};

} // namespace korvo::testing
