#pragma once
// What the cover type and binding dialogs work out without a window: which options they show and
// enable, which one they preselect, and what OK does to the cover code: the code afterwards, whether
// the album's product values are derived again, whether a new cover document is made and with how many parts,
// the cover tabs afterwards, and the binding margin and layout type before and after. Pure functions:
// every input is an argument, nothing throws. The document changes themselves are the windows'.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace coverbinding {

// The binding margin and the layout type the catalogue derives for a format and a cover code.
struct BindingSpec {
    int marginMM = 0;
    int marginUnits = 0;
    QString styleType;

    bool operator==(const BindingSpec&) const = default;
};
// For the formats the binding dialog knows ("A3", "A4", "A4P", "A5", "A5P", "LUX"); "WP" and "BP"
// count as "W" and "B". None for every other format, for a binding the format does not offer, and
// for "P" on "A3". An agenda's layout type is its product code.
std::optional<BindingSpec> BindingSpecOf(const QString& pageType, const QString& format, const QString& cover);

// What OK changes.
struct Change {
    QString coverBefore, coverAfter;
    bool albumDerived = false;   // the code was set and the album's product values derived again
    bool coverDocAfter = false;  // bCoverDoc afterwards
    int newCoverParts = 0;       // a new, empty cover document with that many parts; 0: none made
    QStringList coverTabs;       // the cover tabs afterwards: "tab3".."tab6", "tab3" "tab4", or none
    std::optional<BindingSpec> before, after;
    bool layoutTypeChanges = false; // the layouts strip then offers another family

    bool operator==(const Change&) const = default;
};

// The cover tabs the tab strip holds for a cover code.
QStringList CoverTabsOf(const QString& cover);

// --- the cover type dialog ---

enum class CoverChoice { Plain = 0, Photo = 1, CoverP = 2 };

struct CoverDialog {
    QString plainCaptionKey;   // the first option's text: its own key, or "Lux" or "Other"
    bool coverPShown = true;   // optChangeCover(2)
    CoverChoice preselected = CoverChoice::Plain;

    bool operator==(const CoverDialog&) const = default;
};
CoverDialog CoverDialogFor(const QString& pageType, const QString& format, const QString& cover, bool coverDoc);

// OK with the chosen option: plain makes "WP" "W" and "BP" or "P" "B" (an agenda always "W"); photo
// makes "W" "WP" and "B", "H" or "P" "BP" (an agenda always "WP"); "P" is set again whatever it was.
Change CoverOk(const QString& pageType, const QString& format, const QString& cover, bool coverDoc,
               CoverChoice choice);

// --- the binding dialog ---

enum class Binding { W = 0, B = 1, H = 2 };

struct BindingDialog {
    std::array<bool, 3> enabled = {true, true, true}; // by Binding
    Binding preselected = Binding::W;

    bool operator==(const BindingDialog&) const = default;
};
BindingDialog BindingDialogFor(const QString& pageType, const QString& format, const QString& cover);

// OK with the chosen binding: a photo cover keeps its photo variant between "W" and "B" and gets a
// new cover document; "H" ends a photo cover; "P" stays "P" with "B".
Change BindingOk(const QString& pageType, const QString& format, const QString& cover, Binding choice);

} // namespace coverbinding
