/*
 * Asks fontconfig for the best face for a family name and accepts it only if one of its family
 * names is among those the substituted pattern binds more than weakly. Separately, a
 * function-local static holds the job that initialises fontconfig; whichever loading function runs
 * first creates it, and its result is taken once.
 */
#include "platform/fonts.h"

#include "platform/ahead_work.h"

#include <fontconfig/fontconfig.h>

#include <QStringList>

#include <memory>
#include <mutex>

namespace platform {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

QString Utf8(const FcChar8* s) { return QString::fromUtf8(reinterpret_cast<const char*>(s)); }

} // namespace

QString MetricCompatibleFace(const QString& family) {
    if (family.isEmpty() || !FcInit()) return {};
    FcConfig* config = FcConfigGetCurrent();
    Pattern pattern(FcPatternCreate());
    if (!pattern) return {};
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    // The name is bound strongly; an alias of binding "same" takes the name's binding, so the strong
    // families are the name and the faces declared to measure as it. Fallbacks are bound weakly.
    QStringList bound;
    FcValue value;
    FcValueBinding binding;
    // A weak entry is skipped rather than ending the loop, since a strong one may follow it.
    for (int i = 0; FcPatternGetWithBinding(pattern.get(), FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i)
        if (value.type == FcTypeString && binding != FcValueBindingWeak) bound << Utf8(value.u.s);

    FcResult result = FcResultNoMatch;
    // Matching usually yields some font even for an unknown name, so success here proves nothing;
    // the comparison below decides.
    const Pattern match(FcFontMatch(config, pattern.get(), &result));
    if (!match || result != FcResultMatch) return {};
    FcChar8* matched = nullptr;
    // A font can carry several family names; the first bound one is returned in the font's
    // spelling, so "arial" can give "Arial".
    for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &matched) == FcResultMatch; ++i)
        if (bound.contains(Utf8(matched), Qt::CaseInsensitive)) return Utf8(matched);
    return {};
}

namespace {
AheadWork<bool>& fontConfiguration() {
    static AheadWork<bool> load(1, [](size_t) { return FcInit() == FcTrue; }, 1);
    return load;
}
} // namespace

void LoadFontConfigurationAhead() { fontConfiguration(); }

void AwaitFontConfiguration() {
    static std::once_flag once;
    // Callers arriving during the first call block until it ends.
    std::call_once(once, [] { fontConfiguration().Take(); });
}

} // namespace platform
