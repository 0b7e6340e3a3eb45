#include "app/fonts.h"

#include "platform/errors.h"
#include "platform/fonts.h"

#include <QFontDatabase>

#include <algorithm>
#include <future>
#include <thread>
#include <mutex>

namespace modGlobal {

namespace {
const char* const kCandidateFonts[] = {
    "Aldine401 BT", "Aldine721 BT", "AmeriGarmnd BT", "Amerigo BT", "Angsana New", "AngsanaUPC", "Arial",
    "Arial Narrow", "Arrus BT", "BauerBodni BT", "Berlin Sans FB", "BernhardMod BT", "Blackadder ITC",
    "BlackChancery", "BlacklightD", "Bodoni BT", "Bodoni MT", "Bodoni MT Condensed", "Book Antiqua",
    "Bookman Old Style", "Boulder", "Bradley Hand ITC", "Browallia New", "BrowalliaUPC", "Calibri", "Calisto MT",
    "Candara", "CentSchbook BT", "Century Gothic", "Century Schoolbook", "Century731 BT", "CenturyExpd BT",
    "Cheltenhm BT", "ClassGarmnd BT", "Comic Sans MS", "Compacta BT", "Consolas", "Constantia", "Corbel",
    "Cordia New", "CordiaUPC", "Courier New", "Courier10 BT", "Croobie", "DilleniaUPC", "Dutch811 BT",
    "Dutch823 BT", "Dymo", "Euclid", "EucrosiaUPC", "Formal436 BT", "Freefrm721 BT", "Freehand591 BT",
    "FreesiaUPC", "Galliard BT", "Georgia", "Gill Sans MT", "Gothic720 BT", "GoudyOlSt BT", "Helvetica",
    "Humanst521 BT", "Humnst777 BT", "IowanOldSt BT", "IrisUPC", "JasmineUPC", "KodchiangUPC", "Kuenst480 BT",
    "Lapidary333 BT", "Latin725 BT", "Letter Gothic MT", "LettrGoth12 BT", "Life BT", "LilyUPC", "Lucida Bright",
    "Lucida Fax", "Lucida Handwriting", "Lucida Sans", "Lucida Sans Typewriter", "Lydian BT", "Mistral",
    "Monospac821 BT", "Monotype Corsiva", "NewBskvll BT", "News702 BT", "News705 BT", "NewsGoth BT",
    "NimbusRomDGR", "Oranda BT", "OrigGarmnd BT", "Palatino Linotype", "Perpetua", "Prestige12 BT", "Ransom",
    "Revival565 BT", "Rockwell", "Schneidler BT", "Segoe UI", "South Afirkas 2100", "Swis721 BT", "SymbolItcT",
    "Tahoma", "Times New Roman", "Transit511 BT", "Trebuchet MS", "Tw Cen MT", "Verdana", "Viner Hand ITC",
    "ZapfCalligr BT", "ZapfEllipt BT", "ZapfHumnst BT", "Zurich BT",
};
} // namespace

bool FontExists(const QString& name) {
    return platform::Value<bool>(QStringLiteral("modGlobal:FontExists"), false, [&] {
        if (name.isEmpty()) return false;
        // The face itself, or one the font configuration declares to measure as it: the text then
        // breaks where the documents' fonts break it. A mere fallback does not count.
        if (QFontDatabase::families().contains(name, Qt::CaseInsensitive)) return true;
        return !platform::MetricCompatibleFace(name).isEmpty();
    });
}

QStringList CandidateFonts() {
    QStringList list;
    for (const char* name : kCandidateFonts) list << QString::fromLatin1(name);
    return list;
}

namespace {

// The font configuration's half of the check for the candidates [begin, end): each takes a
// substitution and a match, a few tenths of a millisecond, so StartFontSearch runs the list in a few
// parts on threads of their own while the windows are built.
std::vector<bool> metricCompatible(qsizetype begin, qsizetype end) {
    const QStringList candidates = CandidateFonts();
    std::vector<bool> found;
    for (qsizetype i = begin; i < end; ++i) found.push_back(!platform::MetricCompatibleFace(candidates[i]).isEmpty());
    return found;
}

std::mutex g_searchLock;
std::vector<std::future<std::vector<bool>>> g_search;

} // namespace

void StartFontSearch() {
    const std::lock_guard lock(g_searchLock);
    if (!g_search.empty()) return;
    // Up to four parts, and a core left for the windows.
    const qsizetype parts = std::clamp<qsizetype>(qsizetype(std::thread::hardware_concurrency()) - 1, 1, 4);
    const qsizetype count = CandidateFonts().size();
    for (qsizetype part = 0; part < parts; ++part)
        g_search.push_back(std::async(std::launch::async, metricCompatible, count * part / parts, count * (part + 1) / parts));
}

void BuildFontList() {
    arrFonts.clear();
    std::vector<std::future<std::vector<bool>>> search;
    {
        const std::lock_guard lock(g_searchLock);
        search.swap(g_search);
    }
    const QStringList candidates = CandidateFonts();
    if (search.empty()) {
        for (const QString& name : candidates)
            if (FontExists(name)) arrFonts.push_back(name);
        return;
    }
    // As FontExists: the face itself, or a face declared to measure as it.
    std::vector<bool> compatible;
    for (auto& part : search) {
        const std::vector<bool> found = part.get();
        compatible.insert(compatible.end(), found.begin(), found.end());
    }
    const QStringList families = QFontDatabase::families();
    for (qsizetype i = 0; i < candidates.size(); ++i)
        if (families.contains(candidates[i], Qt::CaseInsensitive) || compatible[size_t(i)]) arrFonts.push_back(candidates[i]);
}

} // namespace modGlobal
