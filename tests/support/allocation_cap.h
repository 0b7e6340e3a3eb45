#pragma once
// A cap on the address space the process may add while a test runs a step that must stay small: a
// fault that would take gigabytes then meets a refused allocation instead of taking the machine's
// memory, and the test fails by its checks.

#include "support/peak_memory.h"

#include <sys/resource.h>

#include <cstdint>

namespace testsupport {

class AllocationCap {
public:
    // At most `headroom` bytes of address space beyond what the process maps now.
    explicit AllocationCap(int64_t headroom) {
        m_set = getrlimit(RLIMIT_AS, &m_old) == 0;
        const int64_t mapped = StatusBytes("VmSize:");
        if (!m_set || mapped <= 0) return;
        rlimit cap = m_old;
        cap.rlim_cur = rlim_t(mapped + headroom);
        if (m_old.rlim_max != RLIM_INFINITY && cap.rlim_cur > m_old.rlim_max) cap.rlim_cur = m_old.rlim_max;
        m_set = setrlimit(RLIMIT_AS, &cap) == 0;
    }
    ~AllocationCap() {
        if (m_set) setrlimit(RLIMIT_AS, &m_old);
    }
    AllocationCap(const AllocationCap&) = delete;
    AllocationCap& operator=(const AllocationCap&) = delete;
    bool Set() const { return m_set; }

private:
    rlimit m_old{};
    bool m_set = false;
};

} // namespace testsupport
