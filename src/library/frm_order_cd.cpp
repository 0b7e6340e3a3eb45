/*
 * Runs the dialog that puts an order for the current album into a folder on the desktop. ShowFor
 * fills the form and shows it modally; the OK handler then does the whole order in one go: it
 * checks and saves the customer fields, stops when the album lacks a picture, and otherwise copies
 * the documents and pictures and writes the order text. The album comes from shared state
 * (sAlbumsRoot, sAlbumName, domAlbum), which must already describe it when ShowFor is called.
 */
#include "library/frm_order_cd.h"

#include "app/edition.h"
#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "ui/control_routines.h"
#include "ui/edition_icon.h"
#include "ui/frm_progress.h"
#include "app/ui_texts.h"
#include "document/album_state.h"
#include "document/xml_access.h"
#include "library/order_customer.h"
#include "library/order_rules.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <QFile>

#include <array>

using namespace modGlobal;

namespace {

QString CdText(const char* key) { return GetFromINI(QStringLiteral("frmOrderCD"), QString::fromLatin1(key)); }

QByteArray ToWindows1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // In these two ranges the code point and the byte are the same number: é (U+00E9) is
        // written as 0xE9.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out += char(u);
            continue;
        }
        char mapped = '?';
        // The bytes 0x80 to 0x9F stand for scattered code points, so each is decoded and compared:
        // € (U+20AC) matches 0x80.
        for (int b = 0x80; b <= 0x9F; ++b)
            if (platform::FromWindows1252(QByteArray(1, char(b))) == QString(c)) mapped = char(b);
        out += mapped;
    }
    return out;
}

} // namespace

void frmOrderCD::CreateControls() {
    using namespace platform;
    SetProgressWindowStyle(*this);
    SetClientSizeTwips(4335, 5055);
    Create(frmInfo, QStringLiteral("frmInfo"));
    frmInfo->Move(120, 60, 4095, 3015);
    Create(lblInfo, QStringLiteral("lblInfo"), frmInfo);
    lblInfo->Move(120, 240, 3855, 2655);
    lblInfo->SetAlignment(vbCenter);
    lblInfo->SetWordWrap(true);
    Label** labels[] = {&lblFirst, &lblLast, &lblMail};
    TextBox** boxes[] = {&txtFirst, &txtLast, &txtMail};
    const char* names[3][2] = {{"lblFirst", "txtFirst"}, {"lblLast", "txtLast"}, {"lblMail", "txtMail"}};
    // Rows lie 420 twips apart: the boxes start at 3200, 3620 and 4040, and the last ends at 4355,
    // above the buttons at 4560. Each label sits 40 lower than its box.
    for (int i = 0; i < 3; ++i) {
        Create(*labels[i], QString::fromLatin1(names[i][0]));
        (*labels[i])->Move(120, 3240 + 420 * i, 1455, 255);
        Create(*boxes[i], QString::fromLatin1(names[i][1]));
        (*boxes[i])->Move(1680, 3200 + 420 * i, 2535, 315);
    }
    Create(cmdOK, QStringLiteral("cmdOK"));
    cmdOK->Move(120, 4560, 1935, 375);
    cmdOK->SetDefault(true);
    cmdOK->Click = [this] { cmdOK_Click(); };
    Create(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->SetCancel(true);
    cmdCancel->Move(2280, 4560, 1935, 375);
    cmdCancel->Click = [this] { cmdCancel_Click(); };
}

// Each caption is set in a step of its own, so one that fails does not keep the others from being
// set.
void frmOrderCD::Form_Load() {
    platform::Guard g(QStringLiteral("frmOrderCD:Form_Load"));
    g.Step([&] { ApplyEditionIcon(*this); });
    g.Step([&] { lblInfo->SetCaption(sOrderCD_lblInfo_Caption1); });
    g.Step([&] { lblFirst->SetCaption(sOrderCD_lblFirst_Caption); });
    g.Step([&] { lblLast->SetCaption(sOrderCD_lblLast_Caption); });
    g.Step([&] { lblMail->SetCaption(sOrderCD_lblMail_Caption); });
    g.Step([&] { cmdOK->SetCaption(sOrderCD_cmdOK_Caption); });
    g.Step([&] { cmdCancel->SetCaption(sOrderCD_cmdCancel_Caption); });
    g.Step([&] { Resize(4425, 5475); });
}

void frmOrderCD::Fill() {
    platform::Guard g(QStringLiteral("frmOrderCD:Form_Load"));
    g.Step([&] { SetCaption(u'\'' + sAlbumName + QStringLiteral("' ") + CdText("Me.Caption")); });
    g.Step([&] { ordercustomer::Fill({txtFirst, txtLast, txtMail}); });
    NotBusy();
    m_justFilled = true;
}

void frmOrderCD::Form_Activate() {
    if (Visible()) ordercustomer::FocusFirstOnce(m_justFilled, QStringLiteral("frmOrderCD:Form_Activate"), {txtFirst, txtLast, txtMail});
}

// Fill must come before Show, which returns only once the modal dialog has closed.
void frmOrderCD::ShowFor() {
    frmOrderCD& f = Get();
    f.Fill();
    f.Show(platform::vbModal);
}

QString frmOrderCD::OrderRoot() { return platform::StoredPath(platform::DesktopFolder()) + u'\\' + sOrderCDDir + u'\\'; }

QByteArray frmOrderCD::OrderText(const QString& first, const QString& last, const QString& mail) {
    const QString text = QStringLiteral("First name: ") + first + QStringLiteral("\r\nLast name: ") + last +
                         QStringLiteral("\r\nMail: ") + mail + QStringLiteral("\r\nPartner: ") + sPartner +
                         QStringLiteral("\r\nLanguage: ") + sLanguage + QStringLiteral("\r\n");
    return ToWindows1252(text);
}

void frmOrderCD::cmdOK_Click() {
    platform::Guard g(QStringLiteral("frmOrderCD:cmdOK_Click"));
    const ordercustomer::Fields fields{txtFirst, txtLast, txtMail};
    // A failed check returns before Busy, so the fields stay enabled for a correction.
    if (!ordercustomer::Check(g, fields, QStringLiteral("frmOrderCD"))) return;
    Busy();
    ordercustomer::Save(g, fields);
    const QString album = sAlbumsRoot + sAlbumName + u'\\';
    const QString& crlf = platform::vbCrLf;

    // An album that names a picture its folder lacks is not ordered: the order folder would lack it
    // too. Nothing is made and nothing is cleaned away.
    const QStringList absent = g.Value(QStringList(), [&] { return MissingAlbumPictures(album); });
    if (!absent.isEmpty()) {
        g.Step([&] { Hide(); });
        // The title is read from Caption(), so the form is only hidden before the message and
        // unloaded after it.
        g.Step([&] { platform::MsgBox(CdText("PictureMissing") + crlf + crlf + ShownPictures(album, absent), platform::vbCritical, Caption()); });
        NotBusy();
        g.Step([&] { UnloadObject(*this); });
        return;
    }

    // Every folder or file that could not be made is named at the end; success only without any.
    QStringList missing;
    // Runs one step of the order and, when it fails, notes the path and carries on, so that a
    // single message can list all the failures noted here.
    const auto make = [&](const QString& what, const std::function<void()>& step) {
        if (!g.Step(step)) missing << platform::ShownPath(what);
    };
    const QStringList files = g.Value(QStringList(), [&] { return platform::ListFiles(album); });
    const QString stamp = orderrules::Stamp(now());
    const QString root = OrderRoot();
    const QString order = root + stamp + u'\\';
    // The root comes first because the order folder lies inside it. A failed existence test counts
    // as "not there": MkDir is then tried, and its failure is noted.
    if (!g.Value(false, [&] { return platform::FolderExists(root); })) make(root, [&] { platform::MkDir(root); });
    if (!g.Value(false, [&] { return platform::FolderExists(order); })) make(order, [&] { platform::MkDir(order); });
    make(order + stamp + QStringLiteral(".aml"), [&] {
        platform::FileCopy(album + sAlbumName + QStringLiteral(".aml"), order + stamp + QStringLiteral(".aml"));
    });
    const QString cover = g.Value(QString(), [] { return platform::Attr(domAlbum.documentElement(), "COVER"); });
    const QString coverFile = album + sAlbumName + QStringLiteral(".cml");
    // Only the cover codes WP and BP take the .cml along; with another code it stays behind even
    // if the file exists.
    if ((cover == u"WP" || cover == u"BP") && g.Value(false, [&] { return platform::FileExists(coverFile); }))
        make(order + stamp + QStringLiteral(".cml"), [&] { platform::FileCopy(coverFile, order + stamp + QStringLiteral(".cml")); });
    for (const QString& name : files) {
        const QString end = name.right(3).toLower();
        if (end != u"jpg" && end != u"gif") continue;
        // When the lookup itself fails, the picture counts as used: it is copied, since the other
        // branch deletes it from the album folder for good.
        if (g.Value(true, [&] { return FigInDOM(name.toLower()); })) {
            make(order + name, [&] { platform::FileCopy(album + name, order + name); });
        } else {
            // Owner write permission is set first, as Windows refuses to delete a read-only file.
            // A failed deletion is not added to the list, because the order folder does not depend
            // on it.
            g.Step([&] {
                QFile::setPermissions(platform::NativePath(album + name), QFile::ReadOwner | QFile::WriteOwner);
                platform::Kill(album + name);
            });
        }
    }
    make(order + stamp + QStringLiteral(".txt"), [&] {
        QFile f(platform::NativePath(order + stamp + QStringLiteral(".txt")));
        const QByteArray text = OrderText(txtFirst->Text(), txtLast->Text(), txtMail->Text());
        // QFile buffers its writes, so a full disk may show only at the flush. A short write or
        // failed flush is raised as an error, which makes the step fail and puts the text file on
        // the list.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size() || !f.flush())
            platform::Raise(platform::errPathFileAccess);
    });

    g.Step([&] { Hide(); });
    if (missing.isEmpty()) {
        g.Step([&] {
            platform::MsgBox(CdText("lblInfo.Caption4") + crlf + crlf + crlf + CdText("lblInfo.Caption4a") + crlf +
                                 CdText("lblInfo.Caption4b") + crlf + CdText("lblInfo.Caption4c") + crlf + CdText("lblInfo.Caption5"),
                             platform::vbInformation, Caption());
        });
    } else {
        g.Step([&] { platform::MsgBox(CdText("CDFailed") + crlf + crlf + missing.join(crlf), platform::vbCritical, Caption()); });
    }
    // Has to run before the unload, as it works on the form's controls; it also takes back the
    // hourglass.
    NotBusy();
    g.Step([&] { UnloadObject(*this); });
}

// Hides without unloading, so the instance keeps its texts until the next ShowFor fills it again.
void frmOrderCD::cmdCancel_Click() {
    platform::Guard g(QStringLiteral("frmOrderCD:cmdCancel_Click"));
    g.Step([&] { Hide(); });
}

void frmOrderCD::Busy() {
    platform::Guard g(QStringLiteral("frmOrderCD:Busy"));
    g.Step([] { platform::SetScreenMousePointer(platform::vbHourglass); });
    // The element type is spelled out because text boxes and buttons share only a base class.
    // Disabling them all keeps a second OK or a Cancel from coming in while the order is made.
    for (platform::Control* c : std::array<platform::Control*, 5>{txtFirst, txtLast, txtMail, cmdOK, cmdCancel})
        g.Step([&] { c->SetEnabled(false); });
}

void frmOrderCD::NotBusy() {
    platform::Guard g(QStringLiteral("frmOrderCD:NotBusy"));
    for (platform::Control* c : std::array<platform::Control*, 5>{txtFirst, txtLast, txtMail, cmdOK, cmdCancel})
        g.Step([&] { c->SetEnabled(true); });
    g.Step([] { platform::SetScreenMousePointer(platform::vbDefault); });
}
