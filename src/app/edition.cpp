/*
 * Looks sPartner up in a fixed table and copies the matching row into the shared edition values,
 * then puts a possessive in the UI language before the albums folder name. sPartner and sLanguage
 * must be set before SelectEdition runs, as later changes to them do not reach the values.
 */
#include "app/edition.h"

#include "app/ui_texts.h"

namespace modGlobal {

namespace {

struct Edition {
    // Either key selects the row, compared exactly and with case; the second is null where a row
    // has one key.
    const char* keys[2];
    const char* brand;
    const char* supportMail;
    const char* siteURL; // for Halcy the prefix before the language code
    const char* pluralBrand;
    const char* editionLine;
};

const char* const kPoweredBy = "Powered by Vendaro.";

// In the order the keys are compared; the first row with an equal key wins.
const Edition kEditions[] = {
    {{"Nimbara", "nNimbara"}, "Nimbara Fotoalbum", "support@nimbara.example", "https://www.nimbara.example/fotoalbum",
     "Nimbara Fotoalbums", kPoweredBy},
    {{"Orlanza", nullptr}, "Wandoria", "support@wandoria.example", "https://www.wandoria.example/", "Wandorias", kPoweredBy},
    {{"Brenzo", nullptr}, "Vendaro", "support@vendaro.example", "https://www.vendaro.example/", "Vendaros", ""},
    {{"Velmora", "nVelmora"}, "Velmora Fotoboek", "support@velmora.example", "https://www.velmora.example/",
     "Velmora Fotoboeken", kPoweredBy},
    {{"nOrvek", "Orvek"}, "Orvek-Fotoalbum", "support@orvek.example", "https://www.orvek.example/fotoalbum",
     "Orvek-Fotoalbums", kPoweredBy},
    {{"Halcy", nullptr}, "Halcy Vendaro", "support@halcy.example", "https://www.halcy.example/", "Halcy Vendaros",
     kPoweredBy},
    {{"Solvaria", nullptr}, "Dravik Semlo", "support@dravik-semlo.example", "https://www.dravik-semlo.example/fotoboeken",
     "Fotoboeken", kPoweredBy},
};

// Halcy's page in the UI language: prefix, language code, suffix.
const char* const kHalcyPageSuffix = "/fotoalbum.html";

// The word carries its own trailing space, which is all that separates it from the folder name.
struct Possessive {
    const char* language;
    const char* word;
};
const Possessive kPossessives[] = {{"nl", "Mijn "}, {"en", "My "}, {"fr", "Mes "}, {"de", "Meine "}};

} // namespace

std::optional<QString> SelectEdition() {
    // An empty edition line still counts as a match, so callers must test for a value and not for
    // empty text.
    std::optional<QString> line;
    for (const Edition& e : kEditions) {
        // Without the null test a missing second key would compare as an empty string and match an
        // empty sPartner.
        const bool match = sPartner == QLatin1String(e.keys[0]) || (e.keys[1] && sPartner == QLatin1String(e.keys[1]));
        if (!match) continue;
        sBrandName = QString::fromUtf8(e.brand);
        sSupportMail = QString::fromUtf8(e.supportMail);
        sSiteURL = QString::fromUtf8(e.siteURL);
        if (sPartner == u"Halcy") sSiteURL += sLanguage + QString::fromLatin1(kHalcyPageSuffix);
        sAlbumsFolderName = QString::fromUtf8(e.pluralBrand);
        line = QString::fromUtf8(e.editionLine);
        break;
    }
    // This runs after the table so that the row's plural is already in place, and it runs without
    // a match too, on whatever the name then holds. A language outside the list leaves the name as
    // it is.
    for (const Possessive& p : kPossessives)
        if (sLanguage == QLatin1String(p.language)) sAlbumsFolderName = QString::fromUtf8(p.word) + sAlbumsFolderName;
    return line;
}

// Reads sPartner directly, so it does not depend on SelectEdition; an unknown key gives true.
bool EditionUsesIconFile() { return sPartner != u"Orlanza" && sPartner != u"Brenzo"; }

} // namespace modGlobal
