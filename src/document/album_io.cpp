#include "document/album_io.h"

#include "app/edition.h"
#include "app/main_window_link.h"
#include "app/settings_state.h"
#include "app/small_routines.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "document/busy.h"
#include "document/catalogue_hooks.h"
#include "document/undo_stack.h"
#include "document/xml_access.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"

#include <QFile>
#include <QSet>
#include <QStringList>

#include <filesystem>
#include <vector>

namespace modGlobal {

using namespace platform;

namespace {

DocumentFiles g_realFiles;
DocumentFiles* g_files = &g_realFiles;

bool IsPictureKind(std::string_view name) {
    return name == "PICTURE" || name == "FIXED_PICTURE" || name == "CLIPART";
}
bool IsTextKind(std::string_view name) {
    return name == "TEXT" || name == "FIXED_TEXT" || name == "MOVABLE_TEXT";
}

// Puts a child of the root into its stored order in place: picture kinds first, bare of their own
// children, then text kinds whole, each kind in its order; anything else goes. Calls found(file) for
// every FILE of a picture kind that has a SOURCE.
template <typename Found>
void PutIntoStoredOrder(pugi::xml_node element, Found&& found) {
    std::vector<pugi::xml_node> texts;
    bool ordered = true; // no picture after a text: the usual case once an album has been saved
    for (pugi::xml_node frame = element.first_child(); frame;) {
        const pugi::xml_node next = frame.next_sibling();
        const bool kept = frame.type() == pugi::node_element;
        if (kept && IsPictureKind(frame.name())) {
            while (frame.first_child()) frame.remove_child(frame.first_child());
            const char* file = frame.attribute("FILE").value();
            if (*file && *frame.attribute("SOURCE").value()) found(file);
            ordered = ordered && texts.empty();
        } else if (kept && IsTextKind(frame.name())) {
            texts.push_back(frame);
        } else {
            element.remove_child(frame);
        }
        frame = next;
    }
    if (!ordered)
        for (const pugi::xml_node& text : texts) element.append_move(text);
}

constexpr unsigned kDocumentFormat = pugi::format_raw | pugi::format_no_declaration;

// Writes a document into a byte array as it is serialised, with no stream in between.
class ByteArrayWriter final : public pugi::xml_writer {
public:
    explicit ByteArrayWriter(QByteArray& out) : m_out(out) {}
    void write(const void* data, size_t size) override { m_out.append(static_cast<const char*>(data), static_cast<qsizetype>(size)); }

private:
    QByteArray& m_out;
};

// Writes a document into a file through a buffer of its own: a large album is never held whole in
// memory a second time, and the serialiser's small pieces are written a few hundred kilobytes at a
// time. Remembers a write that did not go in whole.
class FileWriter final : public pugi::xml_writer {
public:
    explicit FileWriter(QFile& file) : m_file(file) { m_buffer.reserve(kCapacity); }
    void write(const void* data, size_t size) override {
        if (m_buffer.size() + static_cast<qsizetype>(size) > kCapacity) flush();
        m_buffer.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    }
    // Writes what is buffered; false when anything written so far failed.
    bool flush() {
        if (!m_failed && !m_buffer.isEmpty()) m_failed = m_file.write(m_buffer) != m_buffer.size();
        m_buffer.resize(0);
        return !m_failed;
    }

private:
    static constexpr qsizetype kCapacity = 256 * 1024;
    QFile& m_file;
    QByteArray m_buffer;
    bool m_failed = false;
};

// Writes what `fill` puts into the new file at path; false when any of it failed.
template <typename Fill>
bool WriteNewFile(const QString& path, Fill&& fill) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) return false;
    const bool whole = fill(f) && f.flush();
    f.close();
    return whole && f.error() == QFileDevice::NoError;
}

} // namespace

bool DocumentFiles::Write(const QString& path, const XmlDocument& doc) {
    return WriteNewFile(path, [&](QFile& f) {
        FileWriter writer(f);
        doc.doc().save(writer, "", kDocumentFormat, pugi::encoding_utf8);
        return writer.flush();
    });
}

bool DocumentFiles::WriteBytes(const QString& path, const QByteArray& bytes) {
    return WriteNewFile(path, [&](QFile& f) { return f.write(bytes) == bytes.size(); });
}

bool DocumentFiles::Rename(const QString& from, const QString& to) {
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()), std::filesystem::path(to.toStdU16String()), ec);
    return !ec;
}

void SetDocumentFiles(DocumentFiles* files) { g_files = files ? files : &g_realFiles; }

QByteArray DocumentBytes(const XmlDocument& doc) {
    QByteArray bytes;
    ByteArrayWriter writer(bytes);
    doc.doc().save(writer, "", kDocumentFormat, pugi::encoding_utf8);
    return bytes;
}

bool WriteDocumentFile(const XmlDocument& doc, const QString& path) {
    if (!doc.HasRoot() || path.isEmpty()) return false;
    const QString target = NativePath(path);
    const QString temporary = target + QStringLiteral(".tmp");
    if (g_files->Write(temporary, doc) && g_files->Rename(temporary, target)) return true;
    QFile::remove(temporary);
    return false;
}

bool SaveDocumentFile(const XmlDocument& doc, const QString& path) {
    if (WriteDocumentFile(doc, path)) return true;
    MsgBox(QStringLiteral("Error saving DOM to '") + path + QStringLiteral("'."), vbCritical, sBrandName);
    return false;
}

bool IsOwnPictureFile(const QString& name) { return name.size() > 4 && IsDigit(name.left(name.size() - 4)); }

QString CoverPathOf(const QString& albumPath) { return albumPath.left(albumPath.size() - 3) + QStringLiteral("cml"); }

int16_t CntFigsInDom(XmlDocument& doc) {
    Guard g(QStringLiteral("frmVendaro:CntFigsInDom"));
    QSet<QString> files;
    pugi::xml_node root;
    g.Step([&] { root = Require(doc.documentElement()); });
    if (!root) return 0;
    g.Step([&] {
        if (const QString bg = Attr(root, "BACKGROUND"); IsOwnPictureFile(bg)) files.insert(bg);
    });
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        g.Step([&] {
            if (const QString bg = Attr(child, "BACKGROUND"); IsOwnPictureFile(bg)) files.insert(bg);
            PutIntoStoredOrder(child, [&](const char* file) { files.insert(QString::fromUtf8(file)); });
        });
    }
    return g.Value<int16_t>(0, [&] { return CInt(static_cast<double>(files.size())); });
}

int16_t CntDblFigsInDoms(const XmlDocument& album, const XmlDocument& cover) {
    Guard g(QStringLiteral("frmVendaro:CntDblFigsInDoms"));
    int shared = 0;
    g.Step([&] {
        const pugi::xml_node a = Require(album.documentElement());
        const pugi::xml_node c = Require(cover.documentElement());
        for (const pugi::xml_node& page : a.children()) {
            const QString bg = Attr(page, "BACKGROUND");
            if (!IsOwnPictureFile(bg)) continue;
            for (const pugi::xml_node& part : c.children())
                if (Attr(part, "BACKGROUND") == bg) ++shared;
        }
    });
    return g.Value<int16_t>(0, [&] { return CInt(static_cast<double>(shared)); });
}

void OpenAlbum() {
    Guard g(QStringLiteral("frmVendaro:OpenAlbum"));
    FileDialogRequest request;
    g.Step([&] {
        request.title = GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("Open"));
        request.initialDir = sAlbumsRoot;
        request.filter = QStringLiteral("Album Markup Files (*.aml)|*.aml");
    });
    QString file;
    g.Step([&] {
        const QStringList chosen = ShowFileDialog(request);
        if (!chosen.isEmpty()) file = chosen.first();
    });
    if (file.isEmpty()) return;

    // root + name + separator + name + ".aml": the folder above the album folder is the albums root.
    const auto lastSeparator = [](const QString& s, qsizetype before) {
        return std::max(s.lastIndexOf(u'\\', before), s.lastIndexOf(u'/', before));
    };
    const qsizetype fileCut = lastSeparator(file, -1);
    const QString title = file.mid(fileCut + 1);
    const QString name = title.left(title.size() - 4);
    const qsizetype folderCut = fileCut > 0 ? lastSeparator(file, fileCut - 1) : -1;
    const QString folder = fileCut > 0 ? file.mid(folderCut + 1, fileCut - folderCut - 1) : QString();
    if (name.isEmpty() || !title.endsWith(QStringLiteral(".aml"), Qt::CaseInsensitive) || folderCut < 0 ||
        folder.compare(name, Qt::CaseInsensitive) != 0) {
        g.Step([&] {
            MsgBox(GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("OpenOwnFolder")) + vbCrLf + file, vbExclamation,
                   sBrandName);
        });
        return;
    }
    sAlbumName = name;
    sAlbumsRoot = file.left(folderCut + 1);
    LoadAlbum(file);
}

bool LoadAlbum(const QString& path) {
    Guard g(QStringLiteral("frmVendaro:LoadAlbum"));
    MainWindowLink* window = MainWindow();
    g.Step([] { Busy(); });
    bSaved = true;

    if (!DOMLoad(domAlbum, path)) {
        g.Step([] { NotBusy(); });
        return false;
    }
    g.Step([] { CallGetAlbumInitialVars(); });
    g.Step([&] {
        const pugi::xml_node root = Require(domAlbum.documentElement());
        if (HasAttr(root, "LASTMAP") && window) window->SetFolderView(Attr(root, "LASTMAP"));
    });
    g.Step([] { CallSetAlbumSpecs(); });
    if (bCoverDoc) g.Step([&] { DOMLoad(domCover, CoverPathOf(path)); });
    g.Step([&] { CallUpdateCaption(path); });
    ShowAlbumOnFirstPage(g);
    g.Step([] { NotBusy(); });
    return true;
}

void ShowAlbumOnFirstPage(Guard& g) {
    MainWindowLink* window = MainWindow();
    g.Step([] { EmptyStack(); });
    if (window) {
        g.Step([&] { window->CreatePageThumbs(); });
        Ignore([&] { window->SelectPage(1); });
    }
    iCurPage = 1;
    if (window) {
        g.Step([&] { window->ArrangePages(); });
        g.Step([&] { window->RefreshThumbnails(); });
    }
}

} // namespace modGlobal
