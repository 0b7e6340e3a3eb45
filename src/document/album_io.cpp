#include "document/album_io.h"

#include "app/edition.h"
#include "app/settings_state.h"
#include "app/small_routines.h"
#include "app/ui_texts.h"
#include "document/album_documents.h"
#include "document/album_pair.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/busy.h"
#include "document/document_changes.h"
#include "document/dom_access.h"
#include "document/pages.h"
#include "document/catalogue_hooks.h"
#include "document/save_album.h"
#include "document/undo_stack.h"
#include "document/xml_access.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/safe_file.h"
#include "platform/strings.h"

#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <cstring>
#include <vector>

namespace modGlobal {

using namespace platform;

namespace {

QString Text(const char* key) { return GetFromINI(QStringLiteral("frmVendaro"), QString::fromLatin1(key)); }

enum class Kind { Picture, Text, Other };
Kind KindOf(const pugi::xml_node& frame) {
    // A processing instruction has a name too: its target.
    if (frame.type() != pugi::node_element) return Kind::Other;
    if (IsPictureKind(frame.name())) return Kind::Picture;
    return IsTextKind(frame.name()) ? Kind::Text : Kind::Other;
}

// Puts a page (or cover part) into its stored order in place: picture kinds first, bare of their own
// children, then text kinds whole, each kind in its order. Every other node (an element of a name a
// newer version writes, a comment, a processing instruction, character data) is kept, each moving
// with the known element it follows; those before any known one stay in front. Calls found(file) for
// every FILE of a picture kind that has a SOURCE.
template <typename Found>
void PutIntoStoredOrder(pugi::xml_node element, Found&& found) {
    bool ordered = true; // no picture after a text: the usual case once an album has been saved
    bool textSeen = false;
    for (pugi::xml_node frame = element.first_child(); frame; frame = frame.next_sibling()) {
        if (frame.type() != pugi::node_element) continue;
        if (const Kind kind = KindOf(frame); kind == Kind::Picture) {
            while (frame.first_child()) frame.remove_child(frame.first_child());
            const char* file = frame.attribute("FILE").value();
            if (*file && *frame.attribute("SOURCE").value()) found(file);
            ordered = ordered && !textSeen;
        } else if (kind == Kind::Text) {
            textSeen = true;
        }
    }
    if (ordered) return;
    std::vector<pugi::xml_node> moved;
    for (const Kind group : {Kind::Picture, Kind::Text}) {
        bool inGroup = false;
        for (pugi::xml_node frame = element.first_child(); frame; frame = frame.next_sibling()) {
            if (const Kind kind = KindOf(frame); kind != Kind::Other) inGroup = kind == group;
            if (inGroup) moved.push_back(frame);
        }
    }
    for (const pugi::xml_node& frame : moved) element.append_move(frame);
}

// The children of a document's root that hold frames: the pages and the "SP" cover of an album, the
// parts of a cover document. Other elements at the root are not the editor's and stay as they are.
bool HoldsFrames(const pugi::xml_node& child) {
    return child.type() == pugi::node_element &&
           (std::strcmp(child.name(), xmlel::PAGE) == 0 || std::strcmp(child.name(), xmlel::COVER) == 0);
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

// Loads the file into doc; true when it parses and its root element is named root. A document or
// backup of the album folder is read only from the folder: a link out of it (to a device, to the
// process's own memory) is refused as a save refuses it.
bool LoadOfRoot(XmlDocument& doc, const QString& path, const char* root) {
    return doc.Load(path, SourceLinks::InFolder) && doc.HasRoot() && std::strcmp(doc.documentElement().name(), root) == 0;
}

// Whether the file holds a document that parses, with that root: only such a file is whole, as an
// album (ALBUM) or a cover document (COVER), or as the backup of one.
bool IsWholeDocument(const QString& path, const char* root) {
    XmlDocument doc;
    return FileExists(path) && LoadOfRoot(doc, path, root);
}

// Whether anything stands at the name: a file, a folder, a device, or a link, even one to nothing.
bool StandsAt(const QString& path) {
    const QFileInfo at(NativePath(path));
    return at.exists() || at.isSymLink();
}

// The root element's name as a message shows it: a hostile file may give it any length.
QString ShownRoot(const pugi::xml_node& root) {
    constexpr qsizetype kShown = 64;
    const QString name = QString::fromUtf8(root.name());
    return u'<' + (name.size() > kShown ? name.left(kShown) + QChar(0x2026) : name) + u'>';
}

// The texts that tell of one kind of document that cannot be read: what it is, that the album was
// not opened, and the offer of its backup.
struct DamagedTexts {
    const char* damaged;
    const char* notOpened;
    const char* offer;
};
constexpr DamagedTexts kAlbumDamaged{"AlbumDamaged1", "AlbumDamaged2", "AlbumDamaged3"};
constexpr DamagedTexts kCoverDamaged{"CoverDamaged1", "CoverDamaged2", "CoverDamaged3"};

// Reads the file into doc when it holds a document of that root. A file that does not parse, or
// whose root is another's (an album document saved as the cover), is named to the user with the
// parser's message or the two roots. Its backup, when whole, is offered in its place; the damaged
// file stays as it is until the album is saved, and is never copied over that backup. False when
// the album is not to be opened.
bool LoadOwnDocument(XmlDocument& doc, const QString& path, const char* root, const DamagedTexts& texts, bool& changed) {
    QString why;
    if (!doc.Load(path, SourceLinks::InFolder) || !doc.HasRoot()) {
        why = ParseErrorMessage(doc.parseError());
    } else if (std::strcmp(doc.documentElement().name(), root) != 0) {
        why = Text("RootWrong") + vbCrLf + vbCrLf + Text("RootWrong.Found") + u' ' + ShownRoot(doc.documentElement()) + vbCrLf +
              Text("RootWrong.Expected") + u' ' + u'<' + QString::fromLatin1(root) + u'>';
    } else {
        return true;
    }
    const QString damaged = Text(texts.damaged) + vbCrLf + ShownPath(path) + vbCrLf + vbCrLf + why;
    doc.Clear();
    const QString backup = path + QStringLiteral(".bak");
    XmlDocument spare;
    if (!FileExists(backup) || !LoadOfRoot(spare, backup, root)) {
        MsgBox(damaged + vbCrLf + vbCrLf + Text(texts.notOpened), vbCritical, sBrandName);
        return false;
    }
    if (MsgBox(damaged + vbCrLf + vbCrLf + Text(texts.offer) + vbCrLf + ShownPath(backup), vbYesNo | vbExclamation, sBrandName) != vbYes)
        return false;
    doc.Swap(spare);
    arrOpenedFromBackup << path;
    changed = true;
    return true;
}

// The pair on disk is mixed: the user is told and, where both backups are whole, chooses them or the
// files as they are.
void ChooseForMixedPair(const QString& path, QString& albumSource, QString& coverSource) {
    const QString albumBackup = path + QStringLiteral(".bak"), coverBackup = coverSource + QStringLiteral(".bak");
    const QString mixed = Text("PairMixed1") + vbCrLf + ShownPath(path) + vbCrLf + ShownPath(coverSource);
    if (!IsWholeDocument(albumBackup, xmlel::ALBUM) || !IsWholeDocument(coverBackup, xmlel::COVER)) {
        MsgBox(mixed + vbCrLf + vbCrLf + Text("PairMixed3"), vbExclamation, sBrandName);
        return;
    }
    const QString offer = mixed + vbCrLf + vbCrLf + Text("PairMixed2") + vbCrLf + ShownPath(albumBackup) + vbCrLf + ShownPath(coverBackup);
    if (MsgBox(offer, vbYesNo | vbExclamation, sBrandName) != vbYes) return;
    albumSource = albumBackup;
    coverSource = coverBackup;
}

} // namespace

QByteArray DocumentBytes(const XmlDocument& doc) {
    QByteArray bytes;
    ByteArrayWriter writer(bytes);
    doc.doc().save(writer, "", kDocumentFormat, pugi::encoding_utf8);
    return bytes;
}

bool IsOwnPictureFile(const QString& name) { return name.size() > 4 && IsDigit(name.left(name.size() - 4)); }

QString FolderOf(const QString& path) {
    const auto cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return cut < 0 ? QString() : path.left(cut + 1);
}

QString FileNameOf(const QString& path) { return path.mid(FolderOf(path).size()); }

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
            if (HoldsFrames(child)) PutIntoStoredOrder(child, [&](const char* file) { files.insert(QString::fromUtf8(file)); });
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
    // A name the stored form cannot hold is reported, naming the file.
    if (!g.Step([&] { StoredPath(file); })) return;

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
            MsgBox(GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("OpenOwnFolder")) + vbCrLf + ShownPath(file), vbExclamation,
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
    g.Step([] { Busy(); });
    bSaved = true;
    arrOpenedFromBackup.clear();
    const QString coverPath = CoverPathOf(path);
    // A save cut between the renames of the pair is finished here where it can be; otherwise the
    // user chooses between the backups and the files as they are.
    const PairOnDisk pair = g.Value(PairOnDisk::Whole, [&] { return SettleCutPair(path); });
    QString albumSource = path, coverSource = coverPath;
    // Held as a change until it is saved: the documents are not the pair on disk.
    bool changed = pair == PairOnDisk::Mixed;
    if (pair == PairOnDisk::Mixed) g.Step([&] { ChooseForMixedPair(path, albumSource, coverSource); });
    // What a save killed half-way left behind: only the temporary names the editor writes. A mixed
    // pair keeps them, the cover's new file among them, until a save makes the pair whole.
    if (pair == PairOnDisk::Whole)
        g.Step([&] {
            RemoveLeftoverTemporaries(FolderOf(path), {FileNameOf(path) + QStringLiteral(".tmp"), FileNameOf(coverPath) + QStringLiteral(".tmp")});
        });

    if (!g.Value(false, [&] { return LoadOwnDocument(domAlbum, albumSource, xmlel::ALBUM, kAlbumDamaged, changed); })) {
        domAlbum.Clear();
        g.Step([] { NotBusy(); });
        return false;
    }
    // Before anything is derived or built from its pages: more than a product can have end the open.
    if (!g.Value(true, [&] { return CallPagesOpened(albumSource); })) {
        domAlbum.Clear();
        g.Step([] { NotBusy(); });
        return false;
    }
    g.Step([] { CallGetAlbumInitialVars(); });
    g.Step([&] {
        const pugi::xml_node root = Require(domAlbum.documentElement());
        if (HasAttr(root, "LASTMAP")) AnnounceLastPictureFolderLoaded(g, Attr(root, "LASTMAP"));
    });
    g.Step([] { CallSetAlbumSpecs(); });
    // Said here, once per open: undo and redo derive the values again.
    g.Step([] { CallAlbumSpecsOpened(); });
    // A missing cover document would leave the album unsavable: the user is told which file is
    // missing and goes on with a fresh cover, held as a change until it is saved. A damaged one, or
    // a link, a device or a folder at its name, ends the open as a damaged album does, named as
    // what it is, unless the user takes its whole backup.
    if (bCoverDoc) {
        if (g.Cond([&] { return StandsAt(coverSource); })) {
            if (!g.Value(false, [&] { return LoadOwnDocument(domCover, coverSource, xmlel::COVER, kCoverDamaged, changed); })) {
                domAlbum.Clear();
                domCover.Clear();
                g.Step([] { NotBusy(); });
                return false;
            }
        } else {
            changed = true;
            g.Step([] { CallCreateCML(); });
            g.Step([&] {
                MsgBox(Text("CoverMissing1") + vbCrLf + ShownPath(coverSource) + vbCrLf + vbCrLf + Text("CoverMissing2"), vbExclamation,
                       sBrandName);
            });
        }
    }
    // Once per open, before any view builds a frame: what no page holds is fitted, held as a change.
    if (g.Value(false, [] { return CallFramesOpened(); })) changed = true;
    if (g.Value(false, [] { return RenumberOpenedPages(); })) changed = true;
    g.Step([&] { CallUpdateCaption(path); });
    ShowAlbumOnFirstPage(g);
    if (changed) g.Step([] { DOMChanged(); });
    g.Step([] { NotBusy(); });
    return true;
}

void ShowAlbumOnFirstPage(Guard& g) {
    g.Step([] { EmptyStack(); });
    AnnounceDocumentReplaced(g);
    iCurPage = 1;
}

} // namespace modGlobal
