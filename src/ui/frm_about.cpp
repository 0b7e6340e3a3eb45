#include "ui/frm_about.h"

#include "app/edition.h"
#include "ui/edition_icon.h"
#include "ui/splash_pictures.h"
#include "app/loaded_texts.h"
#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "app/version.h"
#include "app/web.h"
#include "document/album_state.h" // domAlbum, bSaved
#include "document/dom_access.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/picture_decode.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <QImage>

#include <initializer_list>
#include <utility>
#include <vector>

using namespace modGlobal;

namespace {

const QString kLoadLocation = QStringLiteral("frmAbout:Form_Load");

// A hidden buffer that takes the size of the picture put into it.
void asPictureBuffer(platform::PictureBox& box, bool autoRedraw = true) {
    // No border: what is drawn or loaded keeps its size in pixels.
    box.SetBorderStyle(0);
    box.SetVisible(false);
    box.SetAutoRedraw(autoRedraw);
    box.SetAutoSize(true);
}

} // namespace

platform::Inet& frmAbout::Inet1() { return modGlobal::Inet1(); }

namespace {
// A picture of the splash's image lists: the list by its place in CreateControls' table, its key,
// its file and the side of the blank picture that stands in for a missing one.
struct ControlPicture {
    int List;
    QString Key, File;
    int Blank;
};

std::vector<ControlPicture> controlPictures() {
    std::vector<ControlPicture> out;
    const auto add = [&](int list, QString key, const QString& file, int blank) {
        out.push_back({list, std::move(key), platform::NativePath(platform::ProgramFile(file)), blank});
    };
    // The page buttons' pictures, one per button in each list.
    static const char* const kButtons[] = {"cmdText", "cmdPicture", "cmdGrid", "cmdFirst", "cmdPrevious",
                                           "cmdNext", "cmdLast", "cmdZoomIn", "cmdZoomOut"};
    for (const auto& [list, suffix] : {std::pair{0, ""}, std::pair{1, "_hot"}, std::pair{2, "_disabled"}})
        for (const char* key : kButtons)
            add(list, QString::fromLatin1(key),
                QStringLiteral("Icons\\PageButtons\\") + QString::fromLatin1(key) + QString::fromLatin1(suffix) + ".png", 24);
    // The twelve in-frame adjustment icons, image k for icon k.
    for (const auto& [list, suffix] : {std::pair{3, ""}, std::pair{4, "_hot"}})
        for (int k = 1; k <= 12; ++k)
            add(list, QStringLiteral("i%1").arg(k),
                QStringLiteral("Icons\\Interface\\imgInterface%1%2.png").arg(k).arg(QString::fromLatin1(suffix)), 20);
    // The drag pointers: 1 a drop is taken here, 2 it is not, 3 back over its own place; 4 and 5 a
    // browser thumbnail on its way to the pages at the right of the pane or above it.
    for (int k = 1; k <= 5; ++k)
        add(5, QStringLiteral("d%1").arg(k), QStringLiteral("Icons\\Drag\\imlDragIcons%1.png").arg(k), 32);
    return out;
}

std::vector<QString> filesOf(const std::vector<ControlPicture>& pictures) {
    std::vector<QString> files;
    for (const ControlPicture& p : pictures) files.push_back(p.File);
    return files;
}
} // namespace

void modGlobal::DecodeSplashPicturesAhead() { platform::DecodePicturesAhead(filesOf(controlPictures())); }

void frmAbout::CreateControls() {
    SetBorderStyle(platform::vbFixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetStartUpPosition(platform::vbStartUpScreen);
    SetBackColor(0xFFFFFF);
    SetAutoRedraw(true);
    SetClientSizeTwips(6975, 2160);

    Create(imgLogo, QStringLiteral("imgLogo"));
    imgLogo->SetStretch(true);
    imgLogo->Move(120, 120, 1965, 1935);

    Create(lblInfo, QStringLiteral("lblInfo"));
    lblInfo->Move(2400, 480, 4335, 1215);
    lblInfo->SetBackStyle(platform::vbTransparent);
    lblInfo->SetWordWrap(true); // the platform's labels wrap within their width

    Create(lblVersion, QStringLiteral("lblVersion"));
    lblVersion->Move(2400, 1800, 4335, 255);
    lblVersion->SetAlignment(platform::vbRightJustify);
    lblVersion->SetBackStyle(platform::vbTransparent);

    // Below the texts: the window grows to show it when it is the About box.
    Create(cmdOK, QStringLiteral("cmdOK"));
    cmdOK->Move(5520, 2160, 1215, 375);
    cmdOK->SetVisible(false);
    cmdOK->SetDefault(true);
    cmdOK->SetCancel(true);
    cmdOK->Click = [this] { CloseAboutBox(); };
    for (platform::Control* c : std::initializer_list<platform::Control*>{imgLogo, lblInfo, lblVersion})
        c->Click = [this] { CloseAboutBox(); };

    // The work surfaces, all hidden.
    asPictureBuffer(*Create(picLoadBG, QStringLiteral("picLoadBG")));
    asPictureBuffer(*Create(picLoadTmpBG, QStringLiteral("picLoadTmpBG")));
    const std::pair<platform::ControlArray<platform::PictureBox>*, const char*> pairs[] = {
        {&picBG, "picBG"}, {&picThumbBG, "picThumbBG"}, {&picTmpBG, "picTmpBG"}, {&picThumbTmpBG, "picThumbTmpBG"}};
    for (const auto& [array, name] : pairs) {
        asPictureBuffer(Create(*array, QString::fromLatin1(name)));
        array->Load(1); // element 1: the horizontally mirrored copy
    }

    Create(picWhite, QStringLiteral("picWhite"));
    picWhite->SetVisible(false);
    picWhite->SetBackColor(0xFFFFFF);
    picWhite->SetScaleMode(platform::vbPixels);
    picWhite->SetAutoRedraw(true);

    Create(picText, QStringLiteral("picText"));
    picText->SetVisible(false);
    picText->SetScaleMode(platform::vbPixels);

    asPictureBuffer(*Create(Picture1, QStringLiteral("Picture1")));
    asPictureBuffer(*Create(Picture2, QStringLiteral("Picture2")), false);

    Create(RotatedRTB, QStringLiteral("RotatedRTB"))->SetVisible(false);
    Create(RealSizeRTB, QStringLiteral("RealSizeRTB"))->SetVisible(false);

    for (const auto& [image, name] : {std::pair{&imgPattern, "imgPattern"}, std::pair{&imgPage, "imgPage"},
                                      std::pair{&fpicCut, "fpicCut"}})
        Create(*image, QString::fromLatin1(name))->SetVisible(false);

    Create(imlButtons_n, QStringLiteral("imlButtons_n"));
    Create(imlButtons_d, QStringLiteral("imlButtons_d"));
    Create(imlButtons_h, QStringLiteral("imlButtons_h"));
    Create(iml_n, QStringLiteral("iml_n"));
    Create(iml_h, QStringLiteral("iml_h"));
    Create(imlDragIcons, QStringLiteral("imlDragIcons"));
    // Each list's pictures by key, decoded ahead by the start-up; a missing or unreadable file leaves
    // a blank one so that the numbers of the others hold.
    platform::ImageList* const lists[] = {imlButtons_n, imlButtons_h, imlButtons_d, iml_n, iml_h, imlDragIcons};
    const std::vector<ControlPicture> entries = controlPictures();
    std::vector<QImage> pictures = platform::TakePictures(filesOf(entries));
    for (size_t i = 0; i < entries.size(); ++i) {
        QImage& picture = pictures[i];
        if (picture.isNull()) {
            picture = QImage(entries[i].Blank, entries[i].Blank, QImage::Format_ARGB32);
            picture.fill(Qt::transparent);
        }
        platform::Ignore([&] { lists[entries[i].List]->ListImages().Add(entries[i].Key, picture); });
    }

    Winsock1 = std::make_unique<platform::Winsock>(QStringLiteral("Winsock1"), Name());
    Winsock1->DataArrival = [this](long bytesTotal) { Winsock1_DataArrival(bytesTotal); };
}

void frmAbout::Form_Load() {
    platform::Guard g(kLoadLocation);
    // The logo, on every load; only the start-up does more.
    g.Step([&] { imgLogo->LoadPictureFile(platform::ProgramFile(QStringLiteral("Logo.bmp"))); });
    if (!bStarting) return;
    g.Step([&] { SetMousePointer(platform::vbHourglass); });
    LoadLanguageAndPartner();
    // The edition; its line becomes the first line of the info text.
    g.Step([&] {
        if (const auto line = SelectEdition()) lblInfo->SetCaption(*line);
    });
    // The colour picker's texts, this window's, and the four About texts: everything that names the
    // brand is composed from here on.
    g.Step([&] { LoadEarlyTexts(lblInfo->Caption()); });
    // From here the user sees the splash window.
    g.Step([&] { Show(platform::vbModeless); });
    // Only when the maker's site can be reached (CheckInternet answers True when it can NOT).
    if (g.Cond([] { return !CheckInternet(); })) {
        if (!CheckForUpdate()) return; // a required update ends the start-up here
    }
    g.Step([&] { Refresh(); });
    // The album document (domAlbum) lives for the whole run, and every document loads synchronously,
    // unvalidated and without resolving external references: it has no parser options to set.
    g.Step([] {
        fScale = 1.0f;
        bSaved = true;
    });
    // [modGlobal], the calendar tables and every window's texts.
    g.Step([] { LoadLateTexts(); });
    g.Step([] { sDefaultBackground = QStringLiteral("White"); });
    g.Step([&] { SetMousePointer(platform::vbDefault); });
}

bool frmAbout::CheckForUpdate() {
    platform::Guard g(kLoadLocation);
    QString reply;
    g.Step([&] {
        const QString request = sServiceURL + QStringLiteral("?ACTION=UPDATECHECK2&VERSION=") + QueryValue(kProgramVersion) +
                                QStringLiteral("&LANG=") + QueryValue(sLanguage) + QStringLiteral("&PARTNER=") +
                                QueryValue(sPartner);
        reply = OpenURL(Inet1(), request);
    });
    if (!reply.isEmpty()) {
        platform::XmlDocument answer;
        if (DOMLoadXML(answer, reply)) {
            pugi::xml_node root;
            QString type;
            g.Step([&] {
                root = platform::Require(answer.documentElement());
                type = platform::Attr(root, "TYPE");
            });
            if (type == u"REQUIRED") {
                g.Step([&] { platform::MsgBox(platform::NodeText(root), platform::vbCritical + platform::vbOKOnly, sBrandName); });
                g.Step([] { OpenBrowser(sSiteURL); });
                bUpdateRequired = true;
                return false;
            }
            if (type == u"NOTREQUIRED")
                g.Step([&] { platform::MsgBox(platform::NodeText(root), platform::vbExclamation + platform::vbOKOnly, sBrandName); });
        }
    }
    // The probe: returns at once; the greeting, if any, arrives later through the message loop. The
    // time-out covers all of it, connecting and reading, however the server paces what it sends.
    platform::Ignore([&] {
        if (!Winsock1) platform::Raise(platform::errObjectNotSet);
        m_greeting.clear();
        Winsock1->TimeoutMs = iWebTimeoutMs;
        Winsock1->DeadlineMs = iWebTimeoutMs;
        Winsock1->Connect(sFTPHost, iFTPPort);
    });
    return true;
}

void frmAbout::Winsock1_DataArrival(long) {
    platform::Ignore([&] {
        // The greeting may come in pieces: its first line counts, read up to its end or the bound.
        m_greeting += Winsock1->GetData(static_cast<long>(kGreetingLimitBytes - m_greeting.size()));
        // A server that greets with 220 is there to take uploads.
        if (platform::Left(m_greeting, 3) == u"220") sFTPServer = sFTPHost;
        if (m_greeting.contains(u'\n') || m_greeting.size() >= kGreetingLimitBytes) Winsock1->Close();
    });
}

void frmAbout::Form_Activate() {
    // The window system may still report the activation of a window closed a moment ago.
    if (!IsLoaded()) return;
    platform::Guard g(QStringLiteral("frmAbout:Form_Activate"));
    g.Step([&] { ApplyEditionIcon(*this); });
    g.Step([&] {
        lblInfo->SetCaption(sAbout_lblInfo_Caption2);
        lblVersion->SetCaption(sAbout_lblVersion_Caption);
    });
    if (g.Cond([] { return bStarting; })) {
        g.Step([&] {
            SetMousePointer(platform::vbHourglass);
            SetCaption(sAbout_Me_Caption1a);
        });
    } else {
        g.Step([&] {
            SetMousePointer(platform::vbDefault);
            SetCaption(sAbout_Me_Caption2);
        });
        g.Step([&] {
            cmdOK->SetCaption(GetFromINI(QStringLiteral("frmAbout"), QStringLiteral("cmdOK.Caption")));
            cmdOK->SetVisible(true);
            SetClientSizeTwips(6975, 2655);
        });
    }
}

void frmAbout::Form_Click() { CloseAboutBox(); }

void frmAbout::CloseAboutBox() {
    if (bStarting || !cmdOK || !cmdOK->Visible()) return;
    Unload();
}

void frmAbout::Form_Unload(int&) {
    // The probe's connection ends with the window.
    Winsock1.reset();
}
