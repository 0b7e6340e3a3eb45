#include "library/frm_progress_ftp.h"

#include "app/edition.h"
#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "ui/control_routines.h"
#include "ui/edition_icon.h"
#include "app/ui_texts.h"
#include "app/web.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/dom_access.h"
#include "document/element_edits.h"
#include "document/save_album.h"
#include "document/xml_access.h"
#include "library/frm_wizard.h"
#include "library/order_rules.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/xml.h"

#include <QFile>
#include <QWidget>

using namespace modGlobal;
using orderrules::Cleanup;

namespace {

QString OrderText(const char* key) { return GetFromINI(QStringLiteral("frmOrderInternet"), QString::fromLatin1(key)); }

const QString kFirewall = QStringLiteral(
    "FTP-error, possibly due to firewall. Please abort this order, disable your firewall and try again.");

QString ProgressText(const char* key) { return GetFromINI(QStringLiteral("frmProgressFTP"), QString::fromLatin1(key)); }

// Why a certificate was not trusted, in words; the TLS library's own text only for a reason that
// has none here.
QString CertificateReason(const platform::FtpResult& r) {
    switch (r.certificate) {
    case platform::CertificateFault::SelfSigned: return ProgressText("CertificateSelfSigned");
    case platform::CertificateFault::None:
    case platform::CertificateFault::Unknown: break;
    }
    return r.error;
}

// What a failed transfer did, in words under the message; the transfer library's own text only for
// a failure of no known kind.
QString FailureDetail(const platform::FtpResult& r) {
    switch (r.failure) {
    case platform::FtpFailure::NoEncryption: return ProgressText("NoEncryption");
    case platform::FtpFailure::LoginRefused: return ProgressText("LoginRefused");
    case platform::FtpFailure::Certificate: return ProgressText("CertificateUntrusted").replace(QStringLiteral("%1"), CertificateReason(r));
    case platform::FtpFailure::ConnectionCut: return ProgressText("ConnectionCut");
    case platform::FtpFailure::NoAnswer: return ProgressText("NoAnswer");
    case platform::FtpFailure::Unreachable: return ProgressText("Unreachable");
    case platform::FtpFailure::Refused: return ProgressText("FileRefused");
    case platform::FtpFailure::NoRoom: return ProgressText("NoRoom");
    case platform::FtpFailure::None:
    case platform::FtpFailure::Other: break;
    }
    return ProgressText("TransferFailed").replace(QStringLiteral("%1"), r.error);
}

// The fixed advice stands only where a firewall can be the cause: no connection, one cut or
// silent, a cause unknown. A refused login or file, a missing encryption or an untrusted
// certificate say what happened alone.
QString SessionFailureMessage(const platform::FtpResult& r) {
    switch (r.failure) {
    case platform::FtpFailure::Unreachable:
    case platform::FtpFailure::ConnectionCut:
    case platform::FtpFailure::NoAnswer:
    case platform::FtpFailure::None:
    case platform::FtpFailure::Other: return kFirewall + platform::vbCrLf + platform::vbCrLf + FailureDetail(r);
    default: return FailureDetail(r);
    }
}

// A reply that the web service does not send comes from the way to it (a network's sign-in page, a
// proxy) more often than from the service: said as such, with what it held, and nothing stored.
QString MalformedReplyMessage(orderrules::ReplyFault fault) {
    using F = orderrules::ReplyFault;
    QString cause;
    switch (fault) {
    case F::Entity: cause = ProgressText("ReplyEntity"); break;
    case F::WebPage: cause = ProgressText("ReplyWebPage"); break;
    case F::NotUtf8: cause = ProgressText("ReplyNotUtf8"); break;
    case F::Control: cause = ProgressText("ReplyControl"); break;
    case F::TooLong: cause = ProgressText("ReplyTooLong").replace(QStringLiteral("%1"), QString::number(orderrules::kMaxOrderNumberLength)); break;
    case F::Path: cause = ProgressText("ReplyPath"); break;
    case F::NotXml:
    case F::None: cause = ProgressText("ReplyNotXml"); break;
    }
    return ProgressText("ReplyMalformed") + platform::vbCrLf + platform::vbCrLf + cause + platform::vbCrLf + platform::vbCrLf +
           ProgressText("ReplyMalformedAdvice") + u' ' + sSupportMail + u'.';
}

platform::FtpAccount UploadAccount() {
    platform::FtpAccount a;
    a.host = sFTPServer.isEmpty() ? sFTPHost : sFTPServer;
    a.port = iFTPPort;
    a.user = sFTPUser;
    a.password = sFTPPassword;
    a.caFile = sFTPCAFile;
    a.timeoutMs = iFTPTimeoutMs;
    return a;
}

} // namespace

void frmProgressFTP::CreateControls() {
    using namespace platform;
    SetBorderStyle(vbFixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetStartUpPosition(vbStartUpScreen);
    SetClientSizeTwips(3255, 2415);
    Create(lblProgress, QStringLiteral("lblProgress"));
    lblProgress->Move(120, 120, 3015, 255);
    lblProgress->SetAlignment(vbRightJustify);
    Create(frmProgress, QStringLiteral("frmProgress"));
    frmProgress->Move(120, 420, 3015, 615);
    Create(PB2, QStringLiteral("PB2"), frmProgress);
    PB2->Move(120, 240, 2775, 255);
    Create(frmTotalProgress, QStringLiteral("frmTotalProgress"));
    frmTotalProgress->Move(120, 1110, 3015, 615);
    Create(PB1, QStringLiteral("PB1"), frmTotalProgress);
    PB1->Move(120, 240, 2775, 255);
    Create(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->Move(840, 1900, 1575, 375);
    cmdCancel->SetDefault(true);
    cmdCancel->SetCancel(true);
    cmdCancel->Click = [this] { cmdCancel_Click(); };
}

void frmProgressFTP::Form_Load() {
    platform::Guard g(QStringLiteral("frmProgressFTP:Form_Load"));
    g.Step([&] { ApplyEditionIcon(*this); });
    g.Step([&] { SetCaption(sProgressFTP_Me_Caption); });
    g.Step([&] { lblProgress->SetCaption(sProgressFTP_lblProgress_Caption); });
    g.Step([&] { frmTotalProgress->SetCaption(sProgressFTP_frmTotalProgress_Caption + QStringLiteral(": 0%")); });
    g.Step([&] { cmdCancel->SetCaption(sProgressFTP_cmdCancel_Caption); });
    m_ftp.reset();
}

void frmProgressFTP::Form_QueryUnload(int& Cancel, int UnloadMode) {
    if (!bOrderRunning || UnloadMode == platform::vbFormCode) return;
    Cancel = 1;
    cmdCancel_Click();
}

void frmProgressFTP::cmdCancel_Click() {
    if (m_ftp) m_ftp->Abort();
    m_cancel = true;
}

void frmProgressFTP::FileProgress(int percent) {
    // The bar refuses a value outside 0..100, and the percentage comes from the transfer's own counts.
    const int shown = std::clamp(percent, 0, 100);
    platform::Ignore([&] { PB2->SetValue(shown); });
    platform::Ignore([&] { frmProgress->SetCaption(u'\'' + m_currentFile + QStringLiteral("': ") + QString::number(shown) + u'%'); });
}

bool frmProgressFTP::SendWithTries(const QString& local, const QString& remote, bool picture, platform::FtpResult& failure) {
    for (int tries = 0; tries < kTries && !m_cancel; ++tries) {
        if (picture) FileProgress(0);
        const platform::FtpResult r = m_ftp->Send(local, remote, [&](int p) { if (picture) FileProgress(p); });
        if (r.ok) return true;
        failure = r;
    }
    return false;
}

void frmProgressFTP::Stop(platform::Guard& g) {
    g.Step([&] { UnloadObject(*this); });
    m_ftp.reset();
}

void frmProgressFTP::CleanAlbumFolder(platform::Guard& g, const QString& folder) {
    const std::optional<QString> cover = g.Value(std::optional<QString>(), [] {
        const pugi::xml_node root = domAlbum.documentElement();
        return root.attribute("COVER") ? std::optional<QString>(platform::Attr(root, "COVER")) : std::nullopt;
    });
    const QStringList files = g.Value(QStringList(), [&] { return platform::ListFiles(folder); });
    for (const QString& name : files) {
        const Cleanup what = orderrules::CleanupOf(name, cover);
        if (what == Cleanup::Keep) continue;
        if (what == Cleanup::DeleteWhenUnused && g.Value(true, [&] { return FigInDOM(name.toLower()); })) continue;
        g.Step([&] {
            const QString path = folder + name;
            QFile::setPermissions(platform::NativePath(path), QFile::ReadOwner | QFile::WriteOwner); // read-only too
            platform::Kill(path);
        });
    }
}

void frmProgressFTP::FTPAlbum(const QString& sFirst, const QString& sLast, const QString& sMail) {
    platform::Guard g(QStringLiteral("frmProgressFTP:FTPAlbum"));
    // One order at a time: a second run would take over the transfer and the window of the first.
    if (bOrderRunning) return;
    for (const QString* s : std::initializer_list<const QString*>{&sFirst, &sLast, &sMail, &sAlbumsRoot, &sAlbumName})
        if (s->isEmpty()) return;
    // The address names a folder on the server: a control character in it is refused here.
    if (!orderrules::IsUsableMailFolder(sMail)) {
        g.Step([] { platform::MsgBox(OrderText("InvalidMail"), platform::vbInformation, sBrandName); });
        return;
    }
    // An album that names a picture its folder lacks is not ordered: it would be printed without
    // it. Nothing is cleaned away, sent or registered.
    const QString albumFolder = sAlbumsRoot + sAlbumName + u'\\';
    const QStringList absent = g.Value(QStringList(), [&] { return MissingAlbumPictures(albumFolder); });
    if (!absent.isEmpty()) {
        g.Step([&] {
            platform::MsgBox(OrderText("PictureMissing") + platform::vbCrLf + platform::vbCrLf + ShownPictures(albumFolder, absent),
                             platform::vbCritical, sBrandName);
        });
        return;
    }
    struct Running {
        Running() { bOrderRunning = true; }
        ~Running() { bOrderRunning = false; }
    } running;

    const QString stamp = orderrules::Stamp(QDateTime::currentDateTime());
    m_cancel = false;
    // What the order sends and registers is the album as it is now, whatever the run lets through.
    const QString albumName = sAlbumName;
    const QString folder = sAlbumsRoot + albumName + u'\\';
    const QString albumFile = folder + albumName + QStringLiteral(".aml");
    const QString coverFile = folder + albumName + QStringLiteral(".cml");
    orderrules::Registration r{sMail, sFirst, sLast, stamp, {}, sCover, albumName, sLanguage, sPartner, sOrientation, bTheme, sTheme};
    g.Step([&] { r.pageType = platform::Attr(domAlbum.documentElement(), "PAGETYPE"); });

    // The window first, modal (no other window takes input while the order runs, although the run
    // waits in no loop of the window), and its Cancel reaches the transfer from now on.
    g.Step([&] { Get(); }); // its Form_Load runs on first use
    m_ftp = std::make_unique<platform::FtpClient>(UploadAccount());
    g.Step([&] {
        if (QWidget* w = widget()) w->setWindowModality(Qt::ApplicationModal);
        Show();
    });
    platform::DoEvents();

    CleanAlbumFolder(g, folder);

    // The session with the folders: without them nothing can be sent.
    g.Step([&] { lblProgress->SetCaption(ProgressText("Connecting")); });
    const platform::FtpResult made = m_cancel ? platform::FtpResult{} : m_ftp->MakeFolders({u'/' + sMail, u'/' + sMail + u'/' + stamp});
    if (!made.ok) {
        if (!m_cancel) g.Step([&] { platform::MsgBox(SessionFailureMessage(made), platform::vbCritical, sBrandName); });
        Stop(g);
        return;
    }

    // Every file or none: the first one that fails all its tries ends the order unregistered.
    const auto failed = [&](const QString& name, const platform::FtpResult& why) {
        if (m_cancel) {
            Stop(g);
            return;
        }
        g.Step([&] {
            platform::MsgBox(OrderText("SendFailed") + platform::vbCrLf + platform::vbCrLf + name + platform::vbCrLf + FailureDetail(why),
                             platform::vbCritical, sBrandName);
        });
        Stop(g);
    };
    platform::FtpResult why;
    g.Step([&] { lblProgress->SetCaption(ProgressText("SendingAlbum")); });
    if (!SendWithTries(albumFile, sMail + u'/' + stamp + QStringLiteral(".aml"), false, why)) return failed(albumName + QStringLiteral(".aml"), why);
    const bool hasCover = g.Value(false, [&] { return platform::FileExists(coverFile); });
    if (hasCover && !SendWithTries(coverFile, sMail + u'/' + stamp + QStringLiteral(".cml"), false, why))
        return failed(albumName + QStringLiteral(".cml"), why);

    // The total is what is sent: the picture counts leave out the copies of animated clip-art, which
    // go with the pictures, and the count ran past its total ("15/14").
    const QStringList files = g.Value(QStringList(), [&] { return platform::ListFiles(folder); });
    QStringList toSend;
    for (const QString& name : files)
        if (orderrules::PictureToSend(name)) toSend << name;
    platform::Ignore([&] { PB1->SetMax(int(toSend.size())); });
    int counter = 0;
    platform::Ignore([&] { PB1->SetValue(0); });
    const QString sendText = OrderText("FTPSend");
    for (const QString& name : toSend) {
        const std::optional<QString> remote = orderrules::PictureToSend(name);
        platform::DoEvents();
        ++counter;
        g.Step([&] { lblProgress->SetCaption(sendText + u' ' + QString::number(counter) + u'/' + QString::number(PB1->Max())); });
        m_currentFile = name;
        if (!SendWithTries(folder + *remote, sMail + u'/' + stamp + u'/' + *remote, true, why)) return failed(name, why);
        platform::Ignore([&] { PB1->SetValue(counter); });
        platform::Ignore([&] {
            frmTotalProgress->SetCaption(sProgressFTP_frmTotalProgress_Caption + QStringLiteral(": ") +
                                         QString::number(orderrules::TotalPercent(counter, PB1->Max())) + u'%');
        });
        g.Step([&] { Refresh(); });
        if (m_cancel) return Stop(g);
    }
    if (m_cancel) return Stop(g);

    const QString reply = g.Value(QString(), [&] {
        return OpenURL(Inet1, sServiceURL + u'?' + orderrules::RegistrationQuery(r));
    });
    // Only a well-formed reply of a success status with a usable number registers the order; any
    // other says that the pictures arrived and the order did not, and why, and stores nothing.
    const orderrules::Reply answer = orderrules::ReadReply(reply, Inet1.ResponseCode());
    if (answer.kind == orderrules::Reply::Error) {
        g.Step([&] { platform::MsgBox(answer.text, platform::vbCritical, sBrandName); });
        return Stop(g);
    }
    if (answer.kind == orderrules::Reply::Malformed) {
        g.Step([&] { platform::MsgBox(MalformedReplyMessage(answer.fault), platform::vbCritical, sBrandName); });
        return Stop(g);
    }
    if (answer.kind != orderrules::Reply::Number) {
        g.Step([] { platform::MsgBox(OrderText("CheckConn") + u' ' + sSupportMail + u'.', platform::vbCritical, sBrandName); });
        return Stop(g);
    }

    // Nothing could close the album meanwhile: the number goes into the album that was sent, with
    // no undo step, as no undo is to take the order back.
    sOrderNr = answer.text;
    elementedits::WriteAlbumAttributes(g, {{"ORDER", sOrderNr}}, false);
    const bool saved = g.Value(false, [&] { return SaveAlbum(albumFile); });
    g.Step([&] {
        frmWizard& w = frmWizard::Instance();
        if (!w.IsLoaded()) return;
        platform::ListItemCollection& rows = w.LV1->ListItems();
        for (int i = 1; i <= rows.Count(); ++i) {
            platform::ListItem& row = rows(i);
            if (row.Text() != albumName) continue;
            row.SetSubItems(2, sOrderNr);
            if (platform::FileExists(albumFile))
                row.SetSubItems(1, platform::FileDateTime(albumFile).toLocalTime().toString(QStringLiteral("yyyy-MM-dd  HH:mm:ss")));
        }
    });
    // The order is placed either way; a failed save has told the user already and leaves the album unsaved.
    (void)saved;
    // A reply may register the order without a number (an empty text).
    g.Step([] { platform::MsgBox(sOrderNr.isEmpty() ? OrderText("OK") : OrderText("OK") + u' ' + sOrderNr, platform::vbInformation, sBrandName); });
    Stop(g);
}
