#pragma once
// Installs a font under a face name of the test's choice, for the run of the test program: a copy of
// a font the build installs, with a new naming table. Lets a test have fonts of the candidate list
// that the machine itself does not have.

#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QString>
#include <QtEndian>

#include <vector>

namespace testsupport {

inline QString InstalledSourceFont() { return QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"); }

namespace detail {

inline void put16(QByteArray& b, quint16 v) {
    const quint16 be = qToBigEndian(v);
    b.append(reinterpret_cast<const char*>(&be), 2);
}

inline quint32 tableChecksum(const QByteArray& table) {
    QByteArray padded = table;
    while (padded.size() % 4) padded.append('\0');
    quint32 sum = 0;
    for (qsizetype i = 0; i < padded.size(); i += 4) sum += qFromBigEndian<quint32>(padded.constData() + i);
    return sum;
}

// A naming table (format 0) with family, style, unique, full and PostScript names, Windows Unicode.
inline QByteArray namingTable(const QString& family) {
    QString postscript = family;
    postscript.remove(u' ');
    const std::vector<std::pair<quint16, QString>> names = {
        {1, family}, {2, QStringLiteral("Regular")}, {3, family}, {4, family}, {6, postscript}};
    QByteArray strings;
    QByteArray table;
    put16(table, 0);
    put16(table, quint16(names.size()));
    put16(table, quint16(6 + 12 * names.size()));
    for (const auto& [id, text] : names) {
        QByteArray utf16;
        for (QChar c : text) put16(utf16, c.unicode());
        put16(table, 3);      // Windows
        put16(table, 1);      // Unicode BMP
        put16(table, 0x409);  // English
        put16(table, id);
        put16(table, quint16(utf16.size()));
        put16(table, quint16(strings.size()));
        strings += utf16;
    }
    return table + strings;
}

} // namespace detail

// Registers the copy; false when the source font is missing or the platform refuses the copy.
inline bool InstallFontAs(const QString& family) {
    QFile f(InstalledSourceFont());
    if (!f.open(QIODevice::ReadOnly)) return false;
    QByteArray font = f.readAll();
    if (font.size() < 12) return false;
    const quint16 tables = qFromBigEndian<quint16>(font.constData() + 4);
    const QByteArray name = detail::namingTable(family);
    while (font.size() % 4) font.append('\0');
    const quint32 offset = quint32(font.size());
    bool found = false;
    for (quint16 i = 0; i < tables; ++i) {
        char* entry = font.data() + 12 + 16 * i;
        if (QByteArray(entry, 4) != "name") continue;
        // The directory entry points at the new table, appended at the end.
        qToBigEndian<quint32>(detail::tableChecksum(name), entry + 4);
        qToBigEndian<quint32>(offset, entry + 8);
        qToBigEndian<quint32>(quint32(name.size()), entry + 12);
        found = true;
    }
    if (!found) return false;
    font += name;
    return QFontDatabase::addApplicationFontFromData(font) >= 0;
}

} // namespace testsupport
