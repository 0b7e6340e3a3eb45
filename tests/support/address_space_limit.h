#pragma once
// Caps the process's address space, while it lives, at what it maps now plus some headroom: work that
// would take gigabytes is refused them (a null image, std::bad_alloc) and the test fails by its own
// checks instead of taking the machine's memory.

#include "support/peak_memory.h"

#include <sys/resource.h>

#include <cstdint>

namespace testsupport {

class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(int64_t headroomBytes) {
        const int64_t mapped = StatusBytes("VmSize:");
        m_set = mapped > 0 && getrlimit(RLIMIT_AS, &m_was) == 0;
        if (!m_set) return;
        rlimit capped = m_was;
        capped.rlim_cur = rlim_t(mapped + headroomBytes);
        if (m_was.rlim_max != RLIM_INFINITY && capped.rlim_cur > m_was.rlim_max) capped.rlim_cur = m_was.rlim_max;
        m_set = setrlimit(RLIMIT_AS, &capped) == 0;
    }
    ~AddressSpaceLimit() {
        if (m_set) setrlimit(RLIMIT_AS, &m_was);
    }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;
    bool Set() const { return m_set; }

private:
    rlimit m_was{};
    bool m_set = false;
};

} // namespace testsupport
