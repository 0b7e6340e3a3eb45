#pragma once
// The pictures of the cover's labels in the guide overlay, decoded ahead for its first build.

#include <QString>

#include <vector>

// Their files in the order GuideOverlay::Create takes them: the cover number, the barcode.
std::vector<QString> GuideMarkPictureFiles();
