#include "app/fonts.h"

#include "platform/ahead_work.h"
#include "platform/errors.h"
#include "platform/fonts.h"

#include <QFontDatabase>

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>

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

std::mutex g_searchLock;
std::unique_ptr<platform::AheadWork<bool>> g_search;

} // namespace

void StartFontSearch() {
    const std::lock_guard lock(g_searchLock);
    if (g_search) return;
    // The font configuration's half of the check: a substitution and a match for each candidate, a few
    // tenths of a millisecond, on up to four threads, a core left for the caller, who takes part.
    const size_t threads = std::clamp<size_t>(size_t(std::thread::hardware_concurrency()) - 1, 1, 4);
    const QStringList candidates = CandidateFonts();
    g_search = std::make_unique<platform::AheadWork<bool>>(
        size_t(candidates.size()), [candidates](size_t i) { return !platform::MetricCompatibleFace(candidates[qsizetype(i)]).isEmpty(); },
        threads);
}

void EnsureFontList() {
    if (!arrFonts.empty()) return;
    StartFontSearch();
    BuildFontList();
}

void BuildFontList() {
    arrFonts.clear();
    std::unique_ptr<platform::AheadWork<bool>> search;
    {
        const std::lock_guard lock(g_searchLock);
        search.swap(g_search);
    }
    const QStringList candidates = CandidateFonts();
    if (!search) {
        for (const QString& name : candidates)
            if (FontExists(name)) arrFonts.push_back(name);
        return;
    }
    // As FontExists: the face itself, or a face declared to measure as it. What the search has not
    // begun is looked up here.
    const std::vector<bool> compatible = search->Take();
    const QStringList families = QFontDatabase::families();
    for (qsizetype i = 0; i < candidates.size(); ++i)
        if (families.contains(candidates[i], Qt::CaseInsensitive) || compatible[size_t(i)]) arrFonts.push_back(candidates[i]);
}

} // namespace modGlobal
