/*
 * Checks how a partner key and a language code select the names, folder, addresses and icon choice
 * of an edition. The inputs sPartner and sLanguage and the results are all globals, so each test
 * sets the inputs, calls SelectEdition and then reads the results. SelectEdition also returns an
 * optional line of text, which has no value when the key is unknown.
 */
#include "app/edition.h"

#include "app_state_reset.h"

#include <gtest/gtest.h>

namespace {

using namespace modGlobal;

// A null line means the text is not compared; an empty one is a real expectation, for an edition
// that matches but has no line.
struct EditionCase {
    const char* key;
    const char* language;
    bool matches;
    const char* brand;
    const char* albumsFolder;
    const char* line;
    bool iconFile;
};

TEST(Edition, SelectsBrandFolderLineAndIconByKeyAndLanguage) {
    const EditionCase cases[] = {
        {"Nimbara", "nl", true, "Nimbara Fotoalbum", "Mijn Nimbara Fotoalbums", "Powered by Vendaro.", true},
        {"nNimbara", "nl", true, "Nimbara Fotoalbum", "Mijn Nimbara Fotoalbums", "Powered by Vendaro.", true},
        {"Orlanza", "de", true, "Wandoria", "Meine Wandorias", "Powered by Vendaro.", false},
        {"Brenzo", "en", true, "Vendaro", "My Vendaros", "", false},
        {"Velmora", "nl", true, "Velmora Fotoboek", "Mijn Velmora Fotoboeken", "Powered by Vendaro.", true},
        {"Velmora", "es", true, "Velmora Fotoboek", "Velmora Fotoboeken", "Powered by Vendaro.", true},
        {"Orvek", "fr", true, "Orvek-Fotoalbum", "Mes Orvek-Fotoalbums", "Powered by Vendaro.", true},
        {"Solvaria", "fr", true, "Dravik Semlo", "Mes Fotoboeken", "Powered by Vendaro.", true},
        {"Halcy", "en", true, "Halcy Vendaro", "My Halcy Vendaros", "Powered by Vendaro.", true},
        // Keys compare exactly: another case or an unknown key selects nothing.
        {"brenzo", "en", false, "", "My ", nullptr, true},
        {"", "", false, "", "", nullptr, true},
    };
    for (const auto& c : cases) {
        // Without this reset a row with an unknown key would still see the brand of the row before
        // it. Such a row expects an empty brand, yet its folder is "My " for "en", since the
        // language's prefix does not depend on the key.
        ResetEdition();
        sPartner = QString::fromLatin1(c.key);
        sLanguage = QString::fromLatin1(c.language);
        const auto line = SelectEdition();
        EXPECT_EQ(line.has_value(), c.matches) << c.key;
        if (c.line && line) { EXPECT_EQ(*line, QString::fromUtf8(c.line)) << c.key; }
        EXPECT_EQ(sBrandName, QString::fromUtf8(c.brand)) << c.key;
        EXPECT_EQ(sAlbumsFolderName, QString::fromUtf8(c.albumsFolder)) << c.key;
        EXPECT_EQ(EditionUsesIconFile(), c.iconFile) << c.key;
        // The support address is filled exactly when the key matched.
        EXPECT_EQ(sSupportMail.isEmpty(), !c.matches) << c.key;
    }
    ResetEdition();
    sPartner.clear();
    sLanguage.clear();
}

TEST(Edition, HalcyAddressCarriesTheLanguageCode) {
    sPartner = QStringLiteral("Halcy");
    sLanguage = QStringLiteral("fr");
    SelectEdition();
    const QString french = sSiteURL;
    // The partner stays set, so the two addresses can differ through the language alone.
    sLanguage.clear();
    SelectEdition();
    const QString none = sSiteURL;
    EXPECT_TRUE(french.contains(QStringLiteral("/fr/"))) << french.toStdString();
    // With no language the code's place stays empty, turning "/fr/" into "//". The replacement
    // works on a copy because replace changes the string it is called on.
    EXPECT_EQ(QString(french).replace(QStringLiteral("/fr/"), QStringLiteral("//")), none);
    ResetEdition();
    sPartner.clear();
}

} // namespace
