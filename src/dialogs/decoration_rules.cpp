/*
 * Turns control indices into places in the documents, and stored attribute texts into scroll bar
 * positions and list entries and back. The border functions share one separator between width and
 * thickness text, which both builds the entries and cuts them apart again.
 */
#include "dialogs/decoration_rules.h"

#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/xml.h"

using modGlobal::View;

namespace textcolour {

std::optional<modGlobal::ControlSlot> TextOf(int32_t label) {
    if (label < 1) return std::nullopt;
    return modGlobal::SlotOfIndex(label, int16_t(kTextsPerPage));
}

// The second page's first text has label (2 - 1) * 45 + 1 = 46; page and k both count from 1.
int32_t LabelOf(int32_t page, int32_t k) { return (page - 1) * kTextsPerPage + k; }

} // namespace textcolour

namespace transparency {

std::optional<FrameAt> FrameOf(View view, const QString& cover, int32_t pages, int32_t index, int16_t perPage) {
    // Both values are checked before the index is divided into position and slot, which needs a
    // stride of at least 1.
    if (index < 1 || perPage < 1) return std::nullopt;
    const modGlobal::ControlSlot at = modGlobal::SlotOfIndex(index, perPage);
    switch (view) {
    case View::Page: return FrameAt{Document::Album, at.position, at.slot};
    case View::CoverPart:
        // Positions count from 0, so with 20 pages the element after them is at position 20; the
        // position computed from the index is not used here.
        if (cover == QLatin1String("SP")) return FrameAt{Document::Album, pages, at.slot};
        return FrameAt{Document::Cover, at.position, at.slot};
    case View::Overview:
    case View::None: break;
    }
    return std::nullopt;
}

int BarOf(const QString& stored) {
    if (stored.isEmpty()) return 0;
    std::optional<int> bar;
    // A text CInt cannot convert leaves bar empty and so gives 0. "104" rounds to 10 and is kept,
    // while "106" rounds to 11 and gives 0.
    platform::Ignore([&] { bar = platform::RoundEven(platform::CInt(stored) / 10.0); });
    return bar && *bar >= 0 && *bar <= 10 ? *bar : 0;
}

QString PercentOf(int bar) { return QString::number(bar * 10); }

QString CaptionOf(const QString& text, int bar) { return text + QStringLiteral(" (") + PercentOf(bar) + QStringLiteral("%)"); }

} // namespace transparency

namespace borders {

namespace {
// Remembered list texts are cut at this separator too, so after a change older ones would no
// longer be recognised.
const QString kMm = QStringLiteral(" mm (");
}

QStringList WidthEntries(const QString& none, const QString& thickness) {
    QStringList out{none};
    for (const char* w : {"0.5", "1.0", "2.0"}) out << QString::fromLatin1(w) + kMm + thickness + u')';
    return out;
}

QString EntryOf(const QString& storedWidth, const QString& none, const QString& thickness) {
    if (storedWidth.isEmpty() || storedWidth == QLatin1String("0.0")) return none;
    return storedWidth + kMm + thickness + u')';
}

QString EntryOfRemembered(const QString& remembered, const QString& none, const QString& thickness) {
    if (remembered == none) return none;
    const int at = remembered.indexOf(kMm);
    bool number = false;
    if (at > 0) remembered.left(at).toDouble(&number);
    return number ? EntryOf(remembered.left(at), none, thickness) : QString();
}

QString WidthOf(const QString& entry) {
    const int at = entry.indexOf(kMm);
    return at > 0 ? entry.left(at) : entry.left(3);
}

bool KeepsCorners(const pugi::xml_node& picture) {
    // ROTATION is compared as text: empty or exactly "0" means not turned.
    const QString r = platform::Attr(picture, "ROTATION");
    return platform::Attr(picture, "ELLIPSE") == QLatin1String("1") || (!r.isEmpty() && r != QLatin1String("0"));
}

} // namespace borders
