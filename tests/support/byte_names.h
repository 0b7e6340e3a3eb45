#pragma once
// A file whose name is given as bytes, which need not be UTF-8 ("caf\xe9.jpg" in Latin-1): Qt would
// read such a name as U+FFFD and could neither write nor remove it, so the file removes itself.

#include <QByteArray>

#include <cstdio>

namespace testsupport {

class ByteNamedFile {
public:
    ByteNamedFile(QByteArray path, const QByteArray& data) : m_path(std::move(path)) {
        std::FILE* f = std::fopen(m_path.constData(), "wb");
        if (!f) return;
        const bool written = std::fwrite(data.constData(), 1, size_t(data.size()), f) == size_t(data.size());
        m_written = std::fclose(f) == 0 && written;
    }
    ~ByteNamedFile() { std::remove(m_path.constData()); }
    ByteNamedFile(const ByteNamedFile&) = delete;
    ByteNamedFile& operator=(const ByteNamedFile&) = delete;

    bool Written() const { return m_written; }
    const QByteArray& Path() const { return m_path; }

private:
    QByteArray m_path;
    bool m_written = false;
};

} // namespace testsupport
