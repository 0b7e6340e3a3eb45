#include "document/album_pair.h"

#include "document/album_io.h"
#include "platform/errors.h"
#include "platform/files.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <filesystem>

namespace modGlobal {

using namespace platform;

namespace {

const QByteArray kNoteHeader = "album pair 1";
// A note is four short lines; anything longer is no note of ours.
constexpr long long kNoteMaxBytes = 4096;

// The hex SHA-256 of a file of the album folder, read without following a link out of it; empty
// when it cannot be read.
QByteArray DigestOf(const QString& path) {
    QByteArray digest;
    Ignore([&] {
        QFile file;
        OpenToRead(file, path, SourceLinks::InFolder);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (!hash.addData(&file)) Raise(errPathFileAccess);
        digest = hash.result().toHex();
    });
    return digest;
}

struct Note {
    QByteArray album, cover; // digests of the new documents
    QString coverTemporary;  // the name of the cover's temporary file in the album folder
};

bool ReadNote(const QString& path, Note& note) {
    QByteArray bytes;
    if (!Ignore([&] { bytes = ReadFileBytes(path, kNoteMaxBytes + 1, SourceLinks::InFolder); }) || bytes.size() > kNoteMaxBytes)
        return false;
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() < 4 || lines[0] != kNoteHeader || lines[1].size() != 64 || lines[2].size() != 64) return false;
    note.album = lines[1];
    note.cover = lines[2];
    note.coverTemporary = QString::fromUtf8(lines[3]);
    return true;
}

void RemoveNote(const QString& path) {
    // A link standing at the name is removed itself.
    Ignore([&] { QFile::remove(NativePath(path)); });
}

// Renames the cover's temporary file over the cover document when it still holds the new cover
// whole. Only a temporary name of the safe writer, a plain file of the album folder, is taken.
bool FinishCover(const QString& albumPath, const Note& note) {
    const QString name = note.coverTemporary;
    if (!IsLeftoverTemporaryName(name) || name.contains(u'/') || name.contains(u'\\')) return false;
    const QString temporary = NativePath(FolderOf(albumPath) + name);
    const QFileInfo info(temporary);
    if (info.isSymLink() || !info.isFile() || DigestOf(temporary) != note.cover) return false;
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(temporary).toStdString(), QFile::encodeName(NativePath(CoverPathOf(albumPath))).toStdString(), ec);
    if (ec) return false;
    Ignore([&] { SyncFolder(FolderOf(albumPath)); });
    return true;
}

} // namespace

QString PairNotePath(const QString& albumPath) { return FolderOf(albumPath) + u'.' + FileNameOf(albumPath) + QStringLiteral(".pair"); }

void BeginPairCommit(const QString& albumPath, const SafeFile& album, const SafeFile& cover) {
    const QByteArray albumDigest = DigestOf(album.TemporaryPath());
    const QByteArray coverDigest = DigestOf(cover.TemporaryPath());
    if (albumDigest.isEmpty() || coverDigest.isEmpty())
        Raise(errPathFileAccess, QStringLiteral("The new documents could not be read back: ") + album.Target());
    const QByteArray text = kNoteHeader + '\n' + albumDigest + '\n' + coverDigest + '\n' +
                            QFileInfo(cover.TemporaryPath()).fileName().toUtf8() + '\n';
    const QString note = PairNotePath(albumPath);
    WriteFileSafely(note, [&](QIODevice& device) { return device.write(text) == text.size(); });
    if (const ErrObject err = Try([&] { SyncFolder(FolderOf(albumPath)); })) {
        RemoveNote(note);
        Raise(err);
    }
}

void EndPairCommit(const QString& albumPath) { RemoveNote(PairNotePath(albumPath)); }

PairOnDisk SettleCutPair(const QString& albumPath) {
    const QString notePath = PairNotePath(albumPath);
    const QFileInfo info(NativePath(notePath));
    if (!info.exists() && !info.isSymLink()) return PairOnDisk::Whole;
    Note note;
    // A note that is not ours tells nothing.
    if (!ReadNote(notePath, note)) {
        RemoveNote(notePath);
        return PairOnDisk::Whole;
    }
    const bool albumNew = DigestOf(albumPath) == note.album;
    const bool coverNew = DigestOf(CoverPathOf(albumPath)) == note.cover || (albumNew && FinishCover(albumPath, note));
    if (albumNew != coverNew) return PairOnDisk::Mixed;
    RemoveNote(notePath);
    return PairOnDisk::Whole;
}

} // namespace modGlobal
