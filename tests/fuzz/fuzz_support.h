#pragma once
// What the fuzz targets share: an offscreen application, dialogs that answer at once, errors that
// go nowhere, and a scratch folder for the bytes under test.

#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzzsupport {

// Sets the process up once; later calls do nothing.
void Start();
// The scratch folder, made by Start.
const QString& Scratch();
// Writes the input to path, replacing what was there.
void WriteInput(const QString& path, const uint8_t* data, size_t size);

} // namespace fuzzsupport

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
