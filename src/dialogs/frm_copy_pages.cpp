/*
 * Copies a page or a range of pages of the open album to other places in it, or into another album
 * chosen by file. cmdOK_Click runs the whole course: it checks the numbers, loads and compares the
 * other album, asks the user, and only then changes anything. An empty txtOtherAlbum means the
 * open album, whose pages go through the copyInAlbum callback. Otherwise PageCopy2 works on
 * m_other in memory, between BackUpOtherAlbum before the first copy and SaveOtherAlbum after the
 * last.
 */
#include "dialogs/frm_copy_pages.h"

#include "app/edition.h"
#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "ui/edition_icon.h"
#include "ui/frm_progress.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "dialogs/copy_pages_rules.h"
#include "document/album_documents.h"
#include "document/album_io.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/element_edits.h"
#include "document/page_copy.h"
#include "document/save_album.h"
#include "document/xml_access.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/safe_file.h"
#include "platform/strings.h"

#include <QFile>

#include <optional>

using namespace modGlobal;

namespace {

bool SpreadAlbum() { return sCover == u"SP" && sFormat.contains(QLatin1String("_2")); }

// On a spread album the key gets a suffix, so "CopyPages7a" is looked up as "CopyPages7aSpread".
// Pass false for a text that has no such variant.
QString Text(const QString& key, bool spreadVariant = true) {
    const QString section = QStringLiteral("frmCopyPages");
    return GetFromINI(section, spreadVariant && SpreadAlbum() ? key + QStringLiteral("Spread") : key);
}

// An album named Trip gives Trip\Trip.aml below the root. No separator is put after sAlbumsRoot,
// so it has to end with one.
QString OpenAlbumPath() { return sAlbumsRoot + sAlbumName + u'\\' + sAlbumName + QStringLiteral(".aml"); }

QString FolderOfDocument(const QString& path) {
    // Accepts either separator and keeps it: "D:\Albums\Trip.aml" gives "D:\Albums\". Without a
    // separator cut is -1 and the result is empty.
    const int cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return path.left(cut + 1);
}

int PagesOf(const pugi::xml_node& root) {
    int n = 0;
    for (const pugi::xml_node p : root.children(xmlel::PAGE)) {
        (void)p;
        // Only PAGE children count, so this number agrees with the numbering of NthPage.
        ++n;
    }
    return n;
}

// Counts from 1. A number of 0 or less, or one beyond the last page, gives a null node, which the
// caller has to test.
pugi::xml_node NthPage(const pugi::xml_node& root, int n) {
    for (const pugi::xml_node p : root.children(xmlel::PAGE))
        if (--n == 0) return p;
    return {};
}

// Pages of another album take these pages only when they are of the same size and kind.
bool SameFormat(const pugi::xml_node& otherRoot) {
    AlbumSpec other;
    other.sPageType = platform::Attr(otherRoot, "PAGETYPE");
    other.sCover = platform::Attr(otherRoot, "COVER");
    // The other album's sizes are not read from its file but derived from its page type and cover,
    // then compared with the open album's globals of the same names.
    const AlbumSpec a = DeriveAlbumSpec(other).album;
    return a.sFormat == sFormat && a.sCover == sCover && a.lPageWidth == lPageWidth && a.lPageHeight == lPageHeight &&
           a.bRectoOnly == bRectoOnly;
}

} // namespace

void frmCopyPages::CreateControls() {
    SetProgressWindowStyle(*this);
    SetClientSizeTwips(3735, 3255);
    Create(lblSource, QStringLiteral("lblSource"));
    lblSource->SetWordWrap(true);
    lblSource->Move(120, 120, 2655, 495);
    Create(txtSource, QStringLiteral("txtSource"));
    txtSource->Move(2880, 240, 735, 285);
    Create(lblBrowse, QStringLiteral("lblBrowse"));
    lblBrowse->SetWordWrap(true);
    lblBrowse->Move(120, 720, 3495, 495);
    Create(cmdBrowse, QStringLiteral("cmdBrowse"));
    cmdBrowse->Move(120, 1200, 1695, 300);
    cmdBrowse->Click = [this] { cmdBrowse_Click(); };
    Create(txtOtherAlbum, QStringLiteral("txtOtherAlbum"));
    txtOtherAlbum->Move(120, 1560, 3495, 285);
    // Only the browse button fills this box, so its path comes from the file dialog and not from
    // typing.
    txtOtherAlbum->SetEnabled(false);
    Create(lblDestination, QStringLiteral("lblDestination"));
    lblDestination->SetWordWrap(true);
    lblDestination->Move(120, 2040, 2655, 615);
    Create(txtDestination, QStringLiteral("txtDestination"));
    txtDestination->Move(2880, 2160, 735, 285);
    Create(cmdOK, QStringLiteral("cmdOK"));
    cmdOK->Move(120, 2760, 1695, 375);
    cmdOK->SetDefault(true);
    cmdOK->Click = [this] { cmdOK_Click(); };
    Create(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->SetCancel(true);
    cmdCancel->Move(1920, 2760, 1695, 375);
    cmdCancel->Click = [this] { cmdCancel_Click(); };
}

void frmCopyPages::Form_Load() {
    platform::Guard g(QStringLiteral("frmCopyPages:Form_Load"));
    g.Step([&] { ApplyEditionIcon(*this); });
    const bool spread = SpreadAlbum();
    g.Step([&] { SetCaption(spread ? sCopyPages_Me_Caption_Spread : sCopyPages_Me_Caption); });
    g.Step([&] { lblSource->SetCaption(spread ? sCopyPages_lblSource_Caption_Spread : sCopyPages_lblSource_Caption); });
    g.Step([&] { lblDestination->SetCaption(spread ? sCopyPages_lblDestination_Caption_Spread : sCopyPages_lblDestination_Caption); });
    g.Step([&] { lblBrowse->SetCaption(sCopyPages_lblBrowse_Caption); });
    g.Step([&] { cmdBrowse->SetCaption(sCopyPages_cmdBrowse_Caption); });
    g.Step([&] { cmdOK->SetCaption(sCopyPages_cmdOK_Caption); });
    g.Step([&] { cmdCancel->SetCaption(sCopyPages_cmdCancel_Caption); });
    // With a page shown, its number is the proposed source and the destination comes first in the
    // tab order, being the one number left to enter.
    if (iCurPage > 0) {
        g.Step([&] { txtSource->SetText(QString::number(iCurPage)); });
        g.Step([&] { txtDestination->SetTabIndex(0); });
    }
}

// Replacing the document frees the loaded album with the window. Nodes taken from m_other must not
// be used after this.
void frmCopyPages::Form_Unload(int& /*Cancel*/) { m_other = platform::XmlDocument(); }

void frmCopyPages::cmdBrowse_Click() {
    platform::Guard g(QStringLiteral("frmCopyPages:cmdBrowse_Click"));
    platform::FileDialogRequest r;
    r.title = GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("Open"));
    r.initialDir = txtOtherAlbum->Text().isEmpty() ? sAlbumsRoot : txtOtherAlbum->Text();
    r.filter = QStringLiteral("Album Markup Files (*.aml)|*.aml");
    const QStringList chosen = platform::ShowFileDialog(r);
    // An empty list gives an empty text, which turns the copy back to one within the open album.
    g.Step([&] { txtOtherAlbum->SetText(chosen.value(0)); });
}

void frmCopyPages::cmdOK_Click() {
    platform::Guard g(QStringLiteral("frmCopyPages:cmdOK_Click"));
    // The open album's own file, in whatever spelling, is a copy within the album.
    if (!txtOtherAlbum->Text().isEmpty() && platform::SameFilePath(txtOtherAlbum->Text(), OpenAlbumPath()))
        txtOtherAlbum->SetText(QString());
    // Read after the box may have been cleared above, so picking the open album's own file takes
    // the same path as picking none.
    const bool open = txtOtherAlbum->Text().isEmpty();
    const auto refuse = [&](const copypages::Refusal& r) {
        QString message = Text(r.key);
        // A negative count means that the message carries no number.
        if (r.count >= 0) message += u' ' + QString::number(r.count) + u'.';
        platform::MsgBox(message, platform::vbCritical, sBrandName);
        // The box at fault gets the focus with its whole text selected, so the next key typed
        // replaces it.
        platform::TextBox* box = r.focus == copypages::Box::Source ? txtSource : txtDestination;
        platform::Ignore([&] {
            box->SetFocus();
            box->SetSelStart(0);
            box->SetSelLength(int(box->Text().size()));
        });
    };
    copypages::Request request;
    // Fills request as well as checking it, so it has to run before CheckDestination. The source
    // pages are always those of the open album, hence iPages, even when the copies go elsewhere.
    if (const auto r = copypages::CheckSource(txtSource->Text(), txtDestination->Text(), iPages, request)) return refuse(*r);
    int receiving = iPages;
    if (!open) {
        // Loaded again at each OK, so a copy refused earlier leaves nothing behind in m_other.
        if (!DOMLoad(m_other, txtOtherAlbum->Text())) return;
        if (!SameFormat(m_other.documentElement())) {
            platform::MsgBox(Text(QStringLiteral("OtherFormat"), false), platform::vbCritical, sBrandName);
            return;
        }
        // The destination is measured against the album that receives the pages, not the one open.
        receiving = PagesOf(m_other.documentElement());
    }
    if (const auto r = copypages::CheckDestination(request, receiving, open)) return refuse(*r);
    txtSource->SetText(copypages::Ordered(txtSource->Text()));

    const QString source = txtSource->Text(), destination = txtDestination->Text(), path = txtOtherAlbum->Text();
    // The stem depends on target and range: 7 is one page and 8 a range within the open album, 9
    // and 10 the same for another album. A range going elsewhere thus starts its question with
    // CopyPages10a.
    const char* stem = open ? (request.range ? "CopyPages8" : "CopyPages7") : (request.range ? "CopyPages10" : "CopyPages9");
    const auto part = [&](const char* letter, bool spreadVariant = true) {
        return Text(QLatin1String(stem) + QLatin1String(letter), spreadVariant);
    };
    QString question = part("a") + u' ' + source + u' ' + part("b") + u' ' + destination;
    // For one page within the open album, part c follows the destination number without a space;
    // the other cases put one in between.
    if (open) question += request.range ? u' ' + part("c") : part("c");
    else question += u' ' + part("c", false) + QStringLiteral(" '") + path + u'\'' + part("d");
    // Any answer but Yes leaves the window open with no page copied.
    if (platform::MsgBox(question, platform::vbYesNo, sBrandName) != platform::vbYes) return;

    // Before the first change: an album whose backup cannot be made is not touched, and the window
    // stays open as after a failed load.
    if (!open && !BackUpOtherAlbum(path)) return;
    // The copies within the open album are one undo step; the window's copier marks nothing itself.
    std::optional<elementedits::ActionStep> step;
    // Engaged only for the open album, since the other album's changes are no part of its undo.
    // The optional keeps the step alive until the method returns.
    if (open) step.emplace(g);
    g.Step([&] { Hide(); });
    std::vector<int16_t> received;
    for (int i = request.first; i <= request.last; ++i) {
        // Keeps the distance between the pages: source 3 to 5 with destination 10 goes to 10, 11
        // and 12.
        const int16_t to = int16_t(request.destination + i - request.first);
        if (open) g.Step([&] { if (copyInAlbum) copyInAlbum(int16_t(i), to); });
        else g.Step([&] { PageCopy2(int16_t(i), to); });
        // Collected for SaveOtherAlbum, which needs to know whose bitmaps no longer match.
        received.push_back(to);
    }
    if (step) step->Changed();
    else SaveOtherAlbum(path, received);
    g.Step([&] { Unload(); });
}

void frmCopyPages::cmdCancel_Click() {
    platform::Guard g(QStringLiteral("frmCopyPages:cmdCancel_Click"));
    g.Step([&] { Unload(); });
}

void frmCopyPages::PageCopy2(int16_t from, int16_t to) {
    platform::Guard g(QStringLiteral("frmCopyPages:PageCopy2"));
    const QString path = txtOtherAlbum->Text(), folder = FolderOfDocument(path);
    const pagecopy::Product product = pagecopy::Product::Open();
    // The source is found by its position among the root's children, counted from 0, while the
    // destination below is counted from 1 among the PAGE elements.
    const pugi::xml_node src = ChildAt(domAlbum.documentElement(), from - 1);
    const pugi::xml_node dst = NthPage(m_other.documentElement(), to);
    // Gives up this page only; the loop in cmdOK_Click goes on with the next.
    if (!src || !dst) {
        g.Step([] { platform::Raise(platform::errElementNotFound, QStringLiteral("No such page")); });
        return;
    }
    const int16_t shift = pagecopy::ShiftFor(from, to, product, pagecopy::InMargin(src, from, product));
    pagecopy::CopyResult r;
    // The two folders are the source album's and the receiving album's, in that order, both ending
    // in a separator.
    g.Step([&] { r = pagecopy::ElemCopy(src, dst, shift, product, {sAlbumsRoot + sAlbumName + u'\\', folder}); });
    // Reported after the copy and each in a step of its own, so the first missing file does not
    // hide the others.
    for (const QString& file : r.missing)
        g.Step([&] { platform::Raise(platform::errFileNotFound, QStringLiteral("File not found: ") + file); });
}

bool frmCopyPages::BackUpOtherAlbum(const QString& path) {
    platform::Guard g(QStringLiteral("frmCopyPages:PageCopy2"));
    if (g.Step([&] {
            // A file that does not exist needs no copy and counts as success. Otherwise Trip.aml
            // is kept as Trip.aml.bak.
            if (platform::FileExists(path)) platform::KeepCopy(path, path + QStringLiteral(".bak"));
        }))
        return true;
    g.Step([&] {
        platform::MsgBox(GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("SaveBackup")) + platform::vbCrLf + platform::ShownPath(path),
                         platform::vbCritical, sBrandName);
    });
    // The false makes cmdOK_Click return before any page is copied.
    return false;
}

void frmCopyPages::SaveOtherAlbum(const QString& path, const std::vector<int16_t>& received) {
    platform::Guard g(QStringLiteral("frmCopyPages:PageCopy2"));
    const QString folder = FolderOfDocument(path);
    // Counted after the copies and before the save, so the file written holds the new number of
    // pictures.
    g.Step([&] { platform::SetAttr(m_other.documentElement(), "PICCOUNT", QString::number(CntFigsInDom(m_other))); });
    // A failed write has shown its message; the bitmaps then still show what the file holds.
    if (!DOMSave(m_other, path)) return;
    for (const int16_t to : received) {
        // Bitmaps are named after the page number: page 12 has 12.bmp in the album's folder. It
        // shows the page as it was before the copy, so it is deleted.
        const QString bitmap = platform::ConfinedPath(folder, QString::number(to) + QStringLiteral(".bmp"));
        if (platform::FileExists(bitmap))
            g.Step([&] {
                // Windows refuses to delete a read-only file, so write permission is given first.
                QFile::setPermissions(platform::NativePath(bitmap), QFile::ReadOwner | QFile::WriteOwner);
                platform::Kill(bitmap);
            });
    }
}
