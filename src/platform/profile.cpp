#include "platform/profile.h"

#include "platform/files.h"
#include "platform/strings.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <sys/stat.h>

#include <future>
#include <mutex>
#include <vector>

namespace platform {

namespace {

struct ParsedFile {
    qint64 modifiedNs = -1; // the file's modification time, from the epoch
    qint64 size = -1;
    // Lower-cased section -> lower-cased key -> value; only the first section and key of a name count.
    QHash<QString, QHash<QString, QString>> sections;
};

int g_parseCount = 0;

QString decode(const QByteArray& bytes) {
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(data);
    if (!utf8.hasError()) return text;
    return FromWindows1252(data);
}

QString cleanValue(QString v) {
    v = v.trimmed();
    if (v.size() >= 2 && ((v.startsWith(u'"') && v.endsWith(u'"')) || (v.startsWith(u'\'') && v.endsWith(u'\''))))
        v = v.mid(1, v.size() - 2);
    return v.left(kProfileValueMax);
}

void parse(const QString& text, ParsedFile& out) {
    QSet<QString> seenSections;
    QHash<QString, QString>* current = nullptr;
    const auto lines = text.split(u'\n');
    for (QString line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(u';')) continue;
        if (t.startsWith(u'[')) {
            const auto close = t.indexOf(u']');
            const QString name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed().toLower();
            if (seenSections.contains(name)) {
                current = nullptr; // a repeated section is not read: the first one wins
            } else {
                seenSections.insert(name);
                current = &out.sections[name];
            }
            continue;
        }
        if (!current) continue;
        const auto eq = line.indexOf(u'=');
        if (eq < 0) continue;
        const QString key = line.left(eq).trimmed().toLower();
        if (key.isEmpty() || current->contains(key)) continue;
        current->insert(key, cleanValue(line.mid(eq + 1)));
    }
}

} // namespace

namespace {

std::mutex g_cacheLock;
// At namespace scope, so that it outlives a read begun ahead that the end of the program waits for.
QHash<QString, ParsedFile> g_cache;

// The file's version as its own stat gives it, not QFileInfo's times: those are made local times,
// which looks up the time zone on every call, and the start-up reads hundreds of keys.
struct FileVersion {
    bool isFile = false;
    qint64 size = -1;
    qint64 modifiedNs = -1;
};
FileVersion versionOf(const QString& native) {
    struct stat st {};
    FileVersion v;
    v.isFile = ::stat(QFile::encodeName(native).constData(), &st) == 0 && S_ISREG(st.st_mode);
    v.size = qint64(st.st_size);
    v.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return v;
}

// The parse of that version; false when the file cannot be read now.
bool parseVersion(const QString& native, const FileVersion& version, ParsedFile& out) {
    out = ParsedFile{};
    try {
        parse(decode(ReadFileBytes(native)), out);
    } catch (...) {
        return false;
    }
    out.size = version.size;
    out.modifiedNs = version.modifiedNs;
    return true;
}

// The parse of the file's current version, or null when it is missing or unreadable; g_cacheLock held.
const ParsedFile* currentParse(const QString& path) {
    const QString native = NativePath(path);
    const FileVersion version = versionOf(native);
    if (!version.isFile) {
        g_cache.remove(native);
        return nullptr;
    }
    ParsedFile& entry = g_cache[native];
    if (entry.size != version.size || entry.modifiedNs != version.modifiedNs) {
        if (!parseVersion(native, version, entry)) {
            entry.size = -1; // unreadable now: try again next time
            return nullptr;
        }
        ++g_parseCount;
    }
    return &entry;
}

QString lookUp(const ParsedFile& file, const QString& section, const QString& key) {
    if (section.isEmpty() || key.isEmpty()) return {};
    const auto s = file.sections.constFind(section.toLower());
    if (s == file.sections.constEnd()) return {};
    return s->value(key.toLower());
}

} // namespace

QString GetProfileString(const QString& path, const QString& section, const QString& key) {
    if (section.isEmpty() || key.isEmpty()) return {};
    std::lock_guard lock(g_cacheLock);
    const ParsedFile* file = currentParse(path);
    return file ? lookUp(*file, section, key) : QString();
}

QStringList GetProfileStrings(const QString& path, const QList<std::pair<QString, QString>>& keys) {
    QStringList values;
    values.reserve(keys.size());
    std::lock_guard lock(g_cacheLock);
    const ParsedFile* file = currentParse(path);
    for (const auto& [section, key] : keys) values << (file ? lookUp(*file, section, key) : QString());
    return values;
}

void ReadProfileAhead(const QString& path) {
    // The parse runs outside the cache's lock, so that a lookup meanwhile never waits for a thread
    // that may find no free core: it reads the file itself, and the parse ahead is then dropped.
    static std::mutex pendingLock;
    static std::vector<std::future<void>> pending; // ended, at the latest, with the program
    auto read = std::async(std::launch::async, [path] {
        const QString native = NativePath(path);
        const FileVersion version = versionOf(native);
        ParsedFile parsed;
        if (!version.isFile || !parseVersion(native, version, parsed)) return;
        const std::lock_guard lock(g_cacheLock);
        ParsedFile& entry = g_cache[native];
        if (entry.size >= 0) return; // a lookup read it meanwhile
        entry = std::move(parsed);
        ++g_parseCount;
    });
    const std::lock_guard hold(pendingLock);
    pending.push_back(std::move(read));
}

int ProfileParseCount() {
    const std::lock_guard lock(g_cacheLock);
    return g_parseCount;
}

} // namespace platform
