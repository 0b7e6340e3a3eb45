/*
 * Looks up texts in the UI text file and fills the start-up variables from it. The early and late
 * loads each read a table of rows in one go, storing every value as a piece and, where the row
 * names one, in a variable; captions made of several pieces are joined afterwards. The joins take
 * sBrandName as it stands at that moment, so main selects the edition first. The late load must
 * come last, because it empties the pieces.
 */
#include "app/ui_texts.h"

#include "app/edition.h"
#include "app/version.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/strings.h"

#include <QHash>

namespace modGlobal {

using platform::vbCrLf;
using platform::vbTab;

namespace {

const QString kLoadLocation = QStringLiteral("frmAbout:Form_Load");

QString textFile() { return platform::ProgramFile(QStringLiteral("Text.ini")); }

// The pieces of joined texts, by "section|key", as the last load read them.
QHash<QString, QString>& pieces() {
    static QHash<QString, QString> p;
    return p;
}

// The key is built just as loadRows builds it, for instance "frmAbout|Me.Caption2". An unknown one
// gives an empty text, so a join goes on with its separators only.
QString piece(const char* section, const char* key) {
    return pieces().value(QString::fromLatin1(section) + u'|' + QString::fromLatin1(key));
}

void loadRows(const LoadedText* rows, int count) {
    // One look at the text file for all rows: a look per row costs the start-up a file check each.
    QList<std::pair<QString, QString>> keys;
    for (int i = 0; i < count; ++i) keys.append({QString::fromLatin1(rows[i].section), QString::fromLatin1(rows[i].key)});
    // The values are matched to the rows by index, so keys must keep the order of the rows. If the
    // whole read fails the list is empty, and the size check below gives each row an empty text.
    const QStringList values = platform::Value<QStringList>(QStringLiteral("modGlobal:GetFromINI"), QStringList(), [&] {
        return platform::GetProfileStrings(textFile(), keys);
    });
    for (int i = 0; i < count; ++i) {
        const LoadedText& row = rows[i];
        platform::Step(kLoadLocation, [&] {
            const QString value = i < values.size() ? values[i] : QString();
            pieces().insert(QString::fromLatin1(row.section) + u'|' + QString::fromLatin1(row.key), value);
            // A row without a variable serves only as a piece for the joined texts.
            if (row.variable) *row.variable = value;
        });
    }
}

const char* const kEnglishMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};

} // namespace

void ReadTextsAhead() { platform::ReadProfileAhead(textFile()); }

QString GetFromINI(const QString& section, const QString& key) {
    // An empty name is answered here, without a look at the file and without a report.
    if (section.isEmpty() || key.isEmpty()) return {};
    return platform::Value<QString>(QStringLiteral("modGlobal:GetFromINI"), QString(), [&] {
        return platform::GetProfileString(textFile(), section, key);
    });
}

void LoadLanguageAndPartner() {
    // Each lookup has its own step, so that a failure with the language does not keep the partner
    // from being read.
    platform::Step(kLoadLocation, [] { sLanguage = GetFromINI(QStringLiteral("Language"), QStringLiteral("sLanguage")); });
    platform::Step(kLoadLocation, [] { sPartner = GetFromINI(QStringLiteral("Partner"), QStringLiteral("sPartner")); });
}

void LoadEarlyTexts(const QString& infoCaption) {
    // Must run before the joins, which read the pieces it stores.
    loadRows(kEarlyTexts, kEarlyTextCount);
    platform::Step(kLoadLocation, [&] {
        // The pieces "About" and "Info" with the brand "X" give "About X - Info".
        sAbout_Me_Caption1a = piece("frmAbout", "Me.Caption1a") + u' ' + sBrandName + QStringLiteral(" - ") +
                              piece("frmAbout", "Me.Caption1b");
        sAbout_Me_Caption2 = piece("frmAbout", "Me.Caption2") + u' ' + sBrandName;
        // The edition line stands alone on the first line; main passes an empty text when there is
        // none, and the caption then begins with the line break.
        sAbout_lblInfo_Caption2 = infoCaption + vbCrLf + piece("frmAbout", "lblInfo.Caption2") + u' ' + sSupportMail +
                                  u'.' + vbCrLf + piece("frmAbout", "lblInfo.Caption3");
        sAbout_lblVersion_Caption = piece("frmAbout", "lblVersion.Caption") + u' ' + kProgramVersion;
    });
}

void LoadLateTexts() {
    loadRows(kLateTexts, kLateTextCount);
    // The order-folder name comes first: the CD order text quotes it.
    platform::Step(kLoadLocation, [] { sOrderCDDir = piece("modGlobal", "sOrderCDDir") + u' ' + sBrandName; });

    // The tables count from 1 and the English list from 0, so month 3 takes entry 2, "March". Row
    // 0 and column 0 are not filled.
    for (int m = 1; m <= 12; ++m) arrMonth[1][m] = QString::fromLatin1(kEnglishMonths[m - 1]);
    // The keys are the plain numbers "1" to "12". One step per month lets the others load when one
    // fails; the day loops below work the same way.
    for (int m = 1; m <= 12; ++m)
        platform::Step(kLoadLocation, [&] { arrMonth[2][m] = GetFromINI(QStringLiteral("arrMonth"), QString::number(m)); });
    for (int d = 1; d <= 7; ++d)
        platform::Step(kLoadLocation, [&] { arrDay[d] = GetFromINI(QStringLiteral("arrDay"), QString::number(d)); });
    for (int d = 1; d <= 7; ++d)
        platform::Step(kLoadLocation, [&] { arrDayShort[d] = GetFromINI(QStringLiteral("arrDayShort"), QString::number(d)); });

    platform::Step(kLoadLocation, [] {
        sVendaro_mnuExit_Caption = piece("frmVendaro", "mnuExit.Caption") + vbTab + QStringLiteral("Alt+F4");
        sVendaro_mnuSite_Caption = sBrandName + u' ' + piece("frmVendaro", "mnuSite.Caption");
        sVendaro_mnuAbout_Caption = piece("frmVendaro", "mnuAbout.Caption") + u' ' + sBrandName;
    });
    platform::Step(kLoadLocation, [] {
        const auto cd = [](const char* key) { return piece("frmOrderCD", key); };
        // Captions 1 to 4 run on in one paragraph with the folder name in single quotes, as in
        // 'Orders X'. Three line breaks then leave two blank lines before the closing lines, 4a to
        // 5.
        sOrderCD_lblInfo_Caption1 = cd("lblInfo.Caption1") + u' ' + cd("lblInfo.Caption2a") + QStringLiteral(" '") +
                                    sOrderCDDir + QStringLiteral("' ") + cd("lblInfo.Caption2b") + u' ' +
                                    cd("lblInfo.Caption3") + u' ' + cd("lblInfo.Caption4") + vbCrLf + vbCrLf + vbCrLf +
                                    cd("lblInfo.Caption4a") + vbCrLf + cd("lblInfo.Caption4b") + vbCrLf +
                                    cd("lblInfo.Caption4c") + vbCrLf + cd("lblInfo.Caption5");
    });
    platform::Step(kLoadLocation, [] {
        const auto net = [](const char* key) { return piece("frmOrderInternet", key); };
        sOrderInternet_lblInfo_Caption1 = net("lblInfo.Caption1") + u' ' + net("lblInfo.Caption2") + u' ' +
                                          net("lblInfo.Caption3") + u' ' + net("lblInfo.Caption4");
    });
    platform::Step(kLoadLocation, [] {
        sWizard_Me_Caption = sBrandName + QStringLiteral(" - ") + piece("frmWizard", "Me.Caption");
        sWizard_lblInfo_Caption1 = piece("frmWizard", "lblInfo.Caption1") + u' ' + piece("frmWizard", "lblInfo.Caption2");
    });
    // Only after the last join: from here on piece() gives empty texts, while GetFromINI still
    // works, as it asks the file and not the pieces.
    pieces().clear();
}

} // namespace modGlobal
