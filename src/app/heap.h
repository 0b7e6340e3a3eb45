#pragma once
// How the C library's allocator treats the pictures' large buffers.

namespace modGlobal {

// Set once at the start of the program, before any large buffer: a picture buffer of up to 32 MB
// (a photo read at a decoder scale, its resampling, a page's paint) comes from the heap, and up to
// 64 MB that a placement freed stays in it for the next. Left to itself the allocator maps the
// first of each size afresh and hands freed heap back to the system, so that each placement paid
// the kernel for touching 20 to 40 MB of fresh pages again.
void KeepLargeBuffersInHeap();

} // namespace modGlobal
