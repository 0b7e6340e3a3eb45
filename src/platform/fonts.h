#pragma once
// The face the system's font configuration gives for a font name, when that configuration binds it to
// the name: the name's own face, or one it declares metric-compatible (fontconfig's metric aliases,
// such as Liberation Sans for "Arial"). Documents keep the name; text drawn in it measures as designed.

#include <QString>

namespace platform {

// The family of that face, or empty when the configuration only offers a fallback for the name (any
// other face, bound weakly) or the name is empty. Letter case is ignored, as the configuration does.
QString MetricCompatibleFace(const QString& family);

// Loads the font configuration and its font caches on a thread of its own, so that the first text
// measured (Qt's font database reads the configuration then) finds them loaded. A reader that does
// not wait loads a second configuration beside it; the first one installed is kept.
void LoadFontConfigurationAhead();
// Waits for that load, or loads the configuration here when its thread has not begun it; returns at
// once after the first call. The windows' controls call it as they are made, before any measures
// a text.
void AwaitFontConfiguration();

} // namespace platform
