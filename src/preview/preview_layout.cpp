#include "preview/preview_layout.h"

namespace previewlayout {

View NextView(View shown, bool, bool) { return shown; }
bool TwoPageViewOffered(const modGlobal::AlbumSpec&) { return false; }
bool ChangeViewEnabled(const modGlobal::AlbumSpec&) { return true; }
bool IsGroupOfFour(const QString&) { return false; }
float FitScale(const modGlobal::AlbumSpec&, QSizeF, QSizeF, bool) { return 0; }
QRectF CentredBox(QSizeF, QSizeF, float) { return {}; }
std::optional<int> FirstPage(int) { return std::nullopt; }
std::optional<int> LastPage(int, int) { return std::nullopt; }
std::optional<int> PreviousPage(const modGlobal::AlbumSpec&, int, bool) { return std::nullopt; }
std::optional<int> NextPage(const modGlobal::AlbumSpec&, int, bool) { return std::nullopt; }
std::optional<int> TypedPage(const QString&, int) { return std::nullopt; }
TrueSizePlacement PlaceTrueSize(QSizeF, QRectF, QSize, QSizeF, double, double) { return {}; }
PairClass PairClassOf(const modGlobal::AlbumSpec&) { return PairClass::Others; }
bool SamePair(PairClass, int, int) { return false; }
TwoPages ArrangeTwoPages(const modGlobal::AlbumSpec&, QSizeF, int) { return {}; }
QPointF ClampPanel(QPointF stored, QSizeF, QSizeF) { return stored; }
bool PreparePages(pugi::xml_node) { return false; }

} // namespace previewlayout
