// Building the editor view of a large album: every page's canvas and strip button of a 136-page
// book with four pictures a page, offscreen. The same album is built once with its pictures and
// once with every picture name emptied; the difference is the time the pictures take (reading,
// decoding, stretching into their frames). The build of a book and of an agenda of 34, 68, 136 and
// 198 pages shows whether the cost per page stays flat as the album grows.
//
//   editor_bench --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true
//
// The window, the albums and their picture files are made once, outside the timings; the page
// bitmaps a build stores are removed before each build, so that every build draws every page.
//
// Showing the page view of a page of 4 or 12 frames that name four photos in turn, from the
// overview, as a click on its tab shows it.
//
// Opening the 136-page book from its file, cold (no page bitmap in its folder) and after a session
// that was not saved (the working bitmaps that session drew still there, none committed).
//
// Confirming a 24 MP camera photo into an empty 20 x 13 cm frame of an A4 landscape book: the photo
// loaded into the hidden picture editor for the frame, then the editor's OK step (fitted to the frame
// at the working resolution, stored as the album's "_1.jpg", pasted into the frame). The album is
// opened again from its file and its stored picture removed before each confirm, so that every
// confirm does the same work.
//
// The same photo dropped from the browser on that frame as the user drops it, the picture editor
// shown with it, its OK pressed (the proposed cut, then the placement) until the frame shows the
// picture; beside it, in the same run, the bare placement job of placement_bench, and the ratio of
// their medians printed at the end.
//
// An undo on the page view as the user does it: a frame of the 136-page book's first page dragged
// away by the mouse, then Edit > Undo until the canvas has painted the frame back at its place;
// beside it one plain copy of the book's document, and the ratio of their medians printed at the end.

#include "camera_photo.h"
#include "kept_window.h"

#include "support/mouse_drag.h"

#include "app/folders.h"
#include "app/heap.h"
#include "catalogue/agenda_pages.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/file_commands.h"
#include "editor/album_build.h"
#include "editor/frm_vendaro.h"
#include "canvas/picture_placement.h"
#include "canvas/vendaro_extra.h"
#include "imaging/image_kit.h"
#include "imaging/placement/frm_picture_processor.h"
#include "imaging/placement/placement_session.h"
#include "platform/picture_decode.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kPages = 136;
constexpr int kPicturesPerPage = 4;
constexpr int kPictureFiles = 4;

// The two kinds of album the sizes are built for. A book of n pages is the A4 landscape book of n / 2
// sheets printed on both sides ("68A4": 7886 x 5620 units); an agenda is the A5 one ("AGA5"), its
// open pages with two pictures and a caption, the others showing their printed page picture. An
// agenda longer than the catalogue's 136 pages goes on with the pages of its start.
enum class Kind { Book, Agenda, Collage };
constexpr int kAgendaPages = 136;
// The book whose first page is the collage of the page view's rows.
constexpr int kCollagePages = 34;

QString PictureName(int k) { return QStringLiteral("photo%1.jpg").arg(k + 1); }

// A camera-sized JPEG with detail, so that decoding costs what a photo costs.
bool WritePicture(const QString& path, int seed) {
    QImage image(1600, 1200, QImage::Format_RGB32);
    QRandomGenerator noise(quint32(seed + 1));
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = int(noise.bounded(48));
            line[x] = qRgb((x / 7 + seed * 60 + n) & 255, (y / 5 + n) & 255, ((x + y) / 9 + n) & 255);
        }
    }
    return image.save(path, "JPG", 90);
}

// An A4 landscape page is 7886 x 5620 layout units for 301 x 214 mm, its bleed included; the frame
// is 20.3 x 13.2 cm.
constexpr int kFrameWidth = 5311;
constexpr int kFrameHeight = 3479;

// The page of the catalogue's agenda that page p of a longer one repeats.
int AgendaPageOf(int p) { return (p - 1) % kAgendaPages + 1; }

// The main window, made on first use and kept for the whole run, with one album open at a time.
class EditorView : public benchwindow::KeptWindow<EditorView> {
public:
    // Opens the album of that kind and size (building it once, outside any timing) unless it is open
    // as written already. False when it did not open with all its pages.
    bool use(Kind kind, int pages) {
        if (m_kind == kind && m_pages == pages) return true;
        m_kind = kind;
        m_pages = 0;
        if (!m_folderReady) return false;
        const QString name = QStringLiteral("Holidays");
        const QByteArray xml = kind == Kind::Book ? bookXml(pages) : kind == Kind::Agenda ? agendaXml(pages) : collageXml(pages);
        writeFile(m_folder + u'/' + name + QStringLiteral(".aml"), xml);
        const bool opened = open(name, modGlobal::sAlbumsRoot + name + u'/' + name + QStringLiteral(".aml"));
        removePageBitmaps();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const int expected = kind == Kind::Collage ? kCollagePages : pages;
        if (!opened || modGlobal::iPages != expected) return false;
        m_pages = pages;
        return true;
    }
    // The page view of the first page, as a click on its tab shows it; the overview again.
    void showPageView() {
        frmVendaro& w = frmVendaro::Instance();
        select(*w.TabStrip1, QStringLiteral("tab1"));
        modGlobal::iCurPage = 1;
        select(*w.TabStrip1, QStringLiteral("tab2"));
    }
    void showOverview() { select(*frmVendaro::Instance().TabStrip1, QStringLiteral("tab1")); }
    // What the builds since the last call reported (errors and message boxes); empty when all went well.
    QString takeReports() {
        QStringList out = takeErrorReports();
        for (const auto& d : testsupport::Dialogs().shown) out << d.prompt;
        testsupport::Dialogs().Reset();
        return out.join(QStringLiteral("; "));
    }

    // Every PICTURE names its file, or none. The open album then differs from its file.
    void setPictures(bool with) {
        int k = 0;
        for (pugi::xml_node page : modGlobal::domAlbum.documentElement().children("PAGE"))
            for (pugi::xml_node pic : page.children("PICTURE")) {
                const QByteArray name = with ? PictureName(k++ % kPictureFiles).toUtf8() : QByteArray();
                pugi::xml_attribute file = pic.attribute("FILE");
                if (!file) file = pic.append_attribute("FILE");
                file.set_value(name.constData());
            }
        m_pages = 0;
    }

    // Every TEXT with the attributes the editor writes, which the page view asks of a frame. The open
    // album then differs from its file.
    void completeTexts() {
        for (pugi::xml_node page : modGlobal::domAlbum.documentElement().children("PAGE"))
            for (pugi::xml_node text : page.children("TEXT"))
                for (const auto& [name, value] : {std::pair{"FONT", "Arial"}, {"SIZE", "12pt"}, {"HALIGN", "LEFT"}, {"ROTATION", "0"},
                                                  {"UNDERLINE", "0"}, {"COLOR", "000000"}, {"EMPH", ""}})
                    if (!text.attribute(name)) text.append_attribute(name).set_value(value);
        m_pages = 0;
    }

    // Closes the open album without a save, so that what a row changed in it goes: the next use()
    // opens it afresh from its file.
    void discard() {
        closeUnsaved();
        m_pages = 0;
    }

    // Closes the open album without a save and opens it again from its file.
    bool reopen() {
        const QString name = QStringLiteral("Holidays");
        closeUnsaved();
        return open(name, modGlobal::sAlbumsRoot + name + u'/' + name + QStringLiteral(".aml")) && modGlobal::iPages == m_pages;
    }
    // The working page bitmaps ("n_.bmp") in the album folder; with `since`, those written after it.
    int draftBitmaps(const QDateTime& since = {}) const {
        int n = 0;
        for (const QFileInfo& f : QDir(m_folder).entryInfoList({QStringLiteral("*_.bmp")}, QDir::Files))
            if (!since.isValid() || f.lastModified() > since) ++n;
        return n;
    }
    // Dates the working bitmaps back, so that draftBitmaps(since) tells which an open writes.
    void ageDraftBitmaps(const QDateTime& to) const {
        for (const QFileInfo& f : QDir(m_folder).entryInfoList({QStringLiteral("*_.bmp")}, QDir::Files)) {
            QFile file(f.filePath());
            if (file.open(QIODevice::ReadWrite)) file.setFileTime(to, QFileDevice::FileModificationTime);
        }
    }

    // Stored page bitmaps let the build skip pages; without them every build draws every page.
    // Returns how many there were.
    int removePageBitmaps(bool drafts = true) const {
        static const QRegularExpression bitmap(QStringLiteral("^\\d+_?\\.bmp$"), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression committed(QStringLiteral("^\\d+\\.bmp$"), QRegularExpression::CaseInsensitiveOption);
        QDir dir(m_folder);
        int removed = 0;
        for (const QString& file : dir.entryList(QDir::Files))
            if ((drafts ? bitmap : committed).match(file).hasMatch() && dir.remove(file)) ++removed;
        return removed;
    }

    // Whether the first page's stored bitmap shows a photo in its first frame: an empty frame is
    // one flat colour, the photos are noisy.
    bool firstPageShowsPicture() const {
        const QImage page(m_folder + u'/' + modGlobal::PageBitmapFile(1));
        if (page.isNull()) return false;
        const int x = int(page.width() * 2100.0 / 7886), y = int(page.height() * 1450.0 / 5620);
        QSet<QRgb> colours;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) colours.insert(page.pixel(x + dx, y + dy));
        return colours.size() > 3;
    }

    // Opens the confirm album afresh with its frame empty and shows its first page; the photo is
    // written on first use. The next use() opens its own album again.
    bool openConfirmAlbum() {
        m_pages = 0;
        if (m_photo.isEmpty()) {
            const QString photo = m_photos.filePath(QStringLiteral("IMG_0001.JPG"));
            QFile file(photo);
            const QByteArray jpeg = benchphoto::CameraJpeg();
            if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size()) return false;
            m_photo = photo;
        }
        const QString name = QStringLiteral("Confirm");
        QDir folder(platform::NativePath(modGlobal::sAlbumsRoot + name));
        for (const QString& stored : folder.entryList({QStringLiteral("_*.jpg")}, QDir::Files)) folder.remove(stored);
        const QByteArray frame = "<PICTURE LEFT=\"" + QByteArray::number((7886 - kFrameWidth) / 2) + "\" TOP=\"" +
                                 QByteArray::number((5620 - kFrameHeight) / 2) + "\" WIDTH=\"" + QByteArray::number(kFrameWidth) +
                                 "\" HEIGHT=\"" + QByteArray::number(kFrameHeight) + "\" BORDERWIDTH=\"0.0\"/>";
        modGlobal::bSaved = true; // the last confirm's album goes without a save question
        if (!modGlobal::sAlbumName.isEmpty()) modGlobal::CloseAlbum();
        if (!openDocument(name, "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\"><PAGE NR=\"1\" PAPERCOLOR=\"FFFFFF\">" +
                                    frame + "</PAGE><PAGE NR=\"2\" PAPERCOLOR=\"FFFFFF\"/><PAGE NR=\"3\" PAPERCOLOR=\"FFFFFF\"/></ALBUM>"))
            return false;
        frmVendaro& w = frmVendaro::Instance();
        select(*w.TabStrip1, QStringLiteral("tab1"));
        modGlobal::iCurPage = 1;
        select(*w.TabStrip1, QStringLiteral("tab2"));
        // What the close released (the last confirm's page with its 15 MB frame picture) goes now,
        // as the program's event loop deletes it before the next input; processEvents from here
        // does not, and each confirm would start on a heap grown by its predecessors' pictures.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return w.frmPicPage.Exists(1);
    }
    const QString& photo() const { return m_photo; }

    // The browser shows the photo's folder, as when the user drags from it.
    bool browsePhotos() {
        frmVendaro& w = frmVendaro::Instance();
        if (!m_browsing) {
            w.SetFolderView(m_photos.path());
            m_browsing = true;
        }
        return w.IkThumb1 && w.IkThumb1->Count() == 1;
    }
    // The photo dragged from the browser and released over the middle of frame 1, by the mouse.
    static void dropPhotoOnFrame() {
        frmVendaro& w = frmVendaro::Instance();
        platform::PictureBox& frame = w.frmPicPage(1);
        const QPoint at(frame.widget()->width() / 2, frame.widget()->height() / 2);
        w.IkThumb1->SetFileName(QStringLiteral("IMG_0001.JPG"));
        dragtest::press(*w.IkThumb1);
        w.IkThumb1->Drag(platform::vbBeginDrag);
        dragtest::moveOver(*w.IkThumb1, frame, at);
        dragtest::releaseOver(*w.IkThumb1, frame, at);
    }

    // What the timed rows took, their mean per iteration in each repetition, by row.
    std::map<std::string, std::vector<double>> timings;

private:
    friend KeptWindow<EditorView>;
    static void select(platform::TabStrip& strip, const QString& key) {
        if (!strip.SelectedItem() || strip.SelectedItem()->Key() != key) strip.SetSelectedItem(strip.Tabs()(key));
    }

    // The window, the album folder with its pictures, and the agenda's printed page pictures in the
    // data folder.
    void Prepare() {
        loadSized();
        m_folder = platform::NativePath(modGlobal::sAlbumsRoot + QStringLiteral("Holidays"));
        QDir().mkpath(m_folder);
        for (int k = 0; k < kPictureFiles; ++k)
            if (!WritePicture(m_folder + u'/' + PictureName(k), k)) return;
        const QString printed = platform::NativePath(modGlobal::sDataFolder + QStringLiteral("Backgrounds/AGA5"));
        QDir().mkpath(printed);
        const QDir shipped(QStringLiteral(DATA_DIR "/Backgrounds/AGA5"));
        for (const QString& file : shipped.entryList(QDir::Files))
            if (!QFile::copy(shipped.filePath(file), printed + u'/' + file)) return;
        m_folderReady = !shipped.isEmpty();
    }

    // Two rows of two pictures with a caption below, inside the page.
    static QByteArray bookXml(int pages) {
        QByteArray xml = "<ALBUM PAGETYPE=\"" + QByteArray::number(pages / 2) + "A4\" COVER=\"W\" VERSION=\"3.7v\">";
        int k = 0;
        for (int p = 1; p <= pages; ++p) {
            xml += "<PAGE NR=\"" + QByteArray::number(p) + "\">";
            for (int i = 0; i < kPicturesPerPage; ++i) {
                xml += "<PICTURE LEFT=\"" + QByteArray::number(400 + (i % 2) * 3700) + "\" TOP=\"" +
                       QByteArray::number(300 + (i / 2) * 2400) + "\" WIDTH=\"3400\" HEIGHT=\"2300\" FILE=\"" +
                       PictureName(k++ % kPictureFiles).toUtf8() + "\"/>";
            }
            xml += "<TEXT LEFT=\"400\" TOP=\"5100\" WIDTH=\"7000\" HEIGHT=\"400\">Page " + QByteArray::number(p) + "</TEXT>";
            xml += "</PAGE>";
        }
        return xml + "</ALBUM>";
    }

    // A book of kCollagePages pages whose first page holds `frames` pictures in rows of four, naming
    // the four photos in turn; the other pages are empty.
    static QByteArray collageXml(int frames) {
        QByteArray xml = "<ALBUM PAGETYPE=\"" + QByteArray::number(kCollagePages / 2) + "A4\" COVER=\"W\" VERSION=\"3.7v\"><PAGE NR=\"1\">";
        const int rows = (frames + 3) / 4;
        const int height = (5620 - 300) / rows - 150;
        for (int i = 0; i < frames; ++i)
            xml += "<PICTURE LEFT=\"" + QByteArray::number(300 + (i % 4) * 1850) + "\" TOP=\"" +
                   QByteArray::number(300 + (i / 4) * (height + 150)) + "\" WIDTH=\"1700\" HEIGHT=\"" + QByteArray::number(height) +
                   "\" FILE=\"" + PictureName(i % kPictureFiles).toUtf8() + "\"/>";
        xml += "</PAGE>";
        for (int p = 2; p <= kCollagePages; ++p) xml += "<PAGE NR=\"" + QByteArray::number(p) + "\"/>";
        return xml + "</ALBUM>";
    }

    // The open pages with two pictures one above the other and a caption, the others printed.
    static QByteArray agendaXml(int pages) {
        QByteArray xml = "<ALBUM PAGETYPE=\"AGA5\" COVER=\"W\" VERSION=\"3.7v\">";
        int k = 0;
        const QString saved = modGlobal::sPageType;
        modGlobal::sPageType = QStringLiteral("AGA5");
        for (int p = 1; p <= pages; ++p) {
            const int printed = AgendaPageOf(p);
            xml += "<PAGE NR=\"" + QByteArray::number(p) + "\"";
            if (!modGlobal::AgendaEditablePage(int16_t(printed))) {
                xml += " BACKGROUND=\"Agenda 2021_Page_" + QByteArray::number(printed).rightJustified(3, '0') +
                       ".gif\" PAPERCOLOR=\"\"/>";
                continue;
            }
            xml += " PAPERCOLOR=\"FFFFFF\">";
            for (int i = 0; i < 2; ++i) {
                xml += "<PICTURE LEFT=\"300\" TOP=\"" + QByteArray::number(300 + i * 1700) +
                       "\" WIDTH=\"2400\" HEIGHT=\"1500\" FILE=\"" + PictureName(k++ % kPictureFiles).toUtf8() + "\"/>";
            }
            xml += "<TEXT LEFT=\"300\" TOP=\"3600\" WIDTH=\"2400\" HEIGHT=\"400\">Page " + QByteArray::number(p) + "</TEXT>";
            xml += "</PAGE>";
        }
        modGlobal::sPageType = saved;
        return xml + "</ALBUM>";
    }

    // Printed when the run ends: the shown drop beside the bare job it is held to, and the undo on
    // the page view beside one copy of the document.
    void BeforeTearDown() {
        const auto median = [this](const char* row) {
            std::vector<double> t = timings[row];
            if (t.empty()) return 0.0;
            std::sort(t.begin(), t.end());
            return t.size() % 2 ? t[t.size() / 2] : (t[t.size() / 2 - 1] + t[t.size() / 2]) / 2;
        };
        const double shown = median("shown"), bare = median("bare");
        if (shown > 0 && bare > 0)
            std::printf("drop with the editor shown / bare placement job: %.1f ms / %.1f ms = %.2f (medians of %zu and %zu)\n",
                        shown, bare, shown / bare, timings["shown"].size(), timings["bare"].size());
        const double copy = median("copy");
        for (const char* row : {"undo", "undo without pictures"})
            if (const double undo = median(row); undo > 0 && copy > 0)
                std::printf("%s on the page view / one copy of the document: %.2f ms / %.3f ms = %.1f (medians of %zu and %zu)\n",
                            row, undo, copy, undo / copy, timings[row].size(), timings["copy"].size());
    }

    void closeUnsaved() {
        modGlobal::bSaved = true;
        modGlobal::CloseAlbum();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir m_photos;
    QString m_photo;
    bool m_browsing = false;
    QString m_folder;
    bool m_folderReady = false;
    Kind m_kind = Kind::Book;
    int m_pages = 0;
};

// Builds the open album's view once per iteration, each time without stored page bitmaps.
void TimeBuilds(benchmark::State& state, EditorView& view) {
    view.takeReports();
    for (auto _ : state) {
        state.PauseTiming();
        view.removePageBitmaps();
        // The widgets of the last build go now, not inside the next timing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        modVendaroExtra::CreatePageThumbs();
    }
}

void BM_BuildEditorView(benchmark::State& state, bool pictures) {
    EditorView& view = EditorView::Get();
    if (!view.use(Kind::Book, kPages)) {
        state.SkipWithError("the album did not open with all its pages");
        return;
    }
    view.setPictures(pictures);
    TimeBuilds(state, view);
    // Each built page leaves its bitmap; the first one shows whether the photos were drawn.
    const bool shown = view.firstPageShowsPicture();
    const int bitmaps = view.removePageBitmaps();
    state.counters["pages"] = modGlobal::iPages;
    state.counters["bitmaps"] = bitmaps;
    const int pages = modGlobal::iPages;
    view.discard();
    if (view.Skipped(state)) return;
    if (pages != kPages || bitmaps < kPages) state.SkipWithError("not every page was built");
    else if (shown != pictures) state.SkipWithError(pictures ? "the pictures were not drawn" : "a picture was drawn");
}

// Flattening pages into their page bitmaps: each of the first 40 pages is built at overview scale
// (not timed) and then rendered off-screen, written and shown (timed). Time per page = time / 40.
void BM_SavePageBitmaps(benchmark::State& state) {
    constexpr int kFlattened = 40;
    EditorView& view = EditorView::Get();
    if (!view.use(Kind::Book, kPages)) {
        state.SkipWithError("the album did not open with all its pages");
        return;
    }
    view.setPictures(true);
    view.takeReports();
    frmVendaro& w = frmVendaro::Instance();
    for (auto _ : state) {
        for (int n = 1; n <= kFlattened; ++n) {
            state.PauseTiming();
            w.UnloadPage(int16_t(n));
            modVendaroExtra::CreatePage(modGlobal::ChildAt(modGlobal::domAlbum.documentElement(), n - 1), true);
            state.ResumeTiming();
            modGlobal::SaveThumb(int16_t(n));
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kFlattened);
    const int bitmaps = view.removePageBitmaps();
    view.discard();
    if (!view.Skipped(state) && bitmaps < kFlattened) state.SkipWithError("not every page was written");
}

// The album closed without a save and opened again from its file; cold with no page bitmap in its
// folder, or after an unsaved session with the working bitmaps of the last open left (none
// committed). The folder is written back to the disk before each open, as after a while.
void BM_OpenAlbum(benchmark::State& state, bool afterUnsavedSession) {
    EditorView& view = EditorView::Get();
    if (!view.use(Kind::Book, kPages)) {
        state.SkipWithError("the album did not open with all its pages");
        return;
    }
    bool opened = view.reopen();
    view.takeReports();
    const QDateTime aged = QDateTime::currentDateTime().addDays(-1);
    for (auto _ : state) {
        state.PauseTiming();
        modGlobal::bSaved = true;
        modGlobal::CloseAlbum();
        view.removePageBitmaps(!afterUnsavedSession);
        view.ageDraftBitmaps(aged);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ::sync();
        state.ResumeTiming();
        opened = view.reopen() && opened;
    }
    state.counters["drafts"] = view.draftBitmaps();
    state.counters["drafts_written"] = view.draftBitmaps(aged);
    if (view.Skipped(state)) return;
    if (!opened) state.SkipWithError("the album did not open with all its pages");
    else if (view.draftBitmaps() < kPages || !view.firstPageShowsPicture()) state.SkipWithError("not every page was drawn");
}

// The whole build of an album of state.range(0) pages, its frames sharing the four pictures so that
// decoding stays a small part. per_page is the figure that should stay flat from 34 to 198 pages.
void BM_BuildEditorViewBySize(benchmark::State& state, Kind kind) {
    const int pages = int(state.range(0));
    EditorView& view = EditorView::Get();
    if (!view.use(kind, pages)) {
        state.SkipWithError("the album did not open with all its pages");
        return;
    }
    TimeBuilds(state, view);
    const int bitmaps = view.removePageBitmaps();
    state.counters["pages"] = pages;
    state.counters["per_page"] =
        benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (!view.Skipped(state) && (modGlobal::iPages != pages || bitmaps < pages))
        state.SkipWithError("not every page was built");
}

// The page view of a page of state.range(0) frames that name the four photos in turn, shown from
// the overview as a click on its tab does (the overview's own rebuild of the page is not timed).
// `decodes` counts the picture decodes of one view.
void BM_ShowPageView(benchmark::State& state) {
    const int frames = int(state.range(0));
    EditorView& view = EditorView::Get();
    if (!view.use(Kind::Collage, frames)) {
        state.SkipWithError("the album did not open with all its pages");
        return;
    }
    view.takeReports();
    std::atomic<int> decodes{0};
    platform::SetDecodeObserverForTesting([&](const QString& path, QSize) {
        if (path.contains(QStringLiteral("/photo"))) ++decodes;
    });
    int views = 0;
    for (auto _ : state) {
        state.PauseTiming();
        view.showOverview();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const int before = decodes;
        state.ResumeTiming();
        view.showPageView();
        state.PauseTiming();
        views += decodes - before > 0 ? 1 : 0;
        state.counters["decodes"] = decodes - before;
        state.ResumeTiming();
    }
    platform::SetDecodeObserverForTesting(nullptr);
    const bool shown = frmVendaro::Instance().picPage.Exists(frames) && !frmVendaro::Instance().picPage(frames).Picture().isNull();
    view.showOverview();
    if (view.Skipped(state)) return;
    if (!shown || views == 0) state.SkipWithError("the page view did not show its pictures");
}

// The photo into the picture editor for the confirm album's frame, hidden, as a batch loads it.
bool LoadIntoEditor(const QString& photo) {
    placementflow::PrepareFramePicture(frmVendaro::Instance().SideOf(false), 1);
    modGlobal::bBatchMode = true;
    const bool loaded = placementflow::ProcessPicture(photo, 1, kFrameWidth, kFrameHeight);
    modGlobal::bBatchMode = false;
    return loaded;
}

// The editor's OK step for a frame: fitted, stored and pasted.
bool ConfirmIntoFrame() {
    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    placementflow::EditorPicture e{editor.session, editor.doc, false, {}};
    return placementflow::Fit(e, false);
}

// The stored picture of the first page's frame as counters; whether the frame names "_1.jpg" and it
// reads as a picture.
bool CountStoredPicture(benchmark::State& state) {
    const pugi::xml_node element = modGlobal::ChildAt(modGlobal::domAlbum.documentElement(), 0).child("PICTURE");
    const QString stored = platform::NativePath(modGlobal::sAlbumsRoot + modGlobal::sAlbumName + u'/' + platform::Attr(element, "FILE"));
    const QSize size = QImageReader(stored).size();
    state.counters["stored_bytes"] = double(QFileInfo(stored).size());
    state.counters["stored_width"] = size.width();
    state.counters["stored_height"] = size.height();
    return platform::Attr(element, "FILE") == QStringLiteral("_1.jpg") && !size.isEmpty();
}

// Each confirm on the album opened afresh; with timeLoad the load into the editor is timed too.
void TimeConfirms(benchmark::State& state, bool timeLoad) {
    EditorView& view = EditorView::Get();
    view.takeReports();
    bool done = true;
    for (auto _ : state) {
        state.PauseTiming();
        done = view.openConfirmAlbum() && done;
        if (!done) continue;
        if (!timeLoad) done = LoadIntoEditor(view.photo()) && done;
        state.ResumeTiming();
        if (timeLoad) done = LoadIntoEditor(view.photo()) && done;
        done = ConfirmIntoFrame() && done;
    }
    const bool stored = CountStoredPicture(state);
    if (view.Skipped(state)) return;
    if (!done) state.SkipWithError("a confirm did not go through");
    else if (!stored) state.SkipWithError("the frame's element does not name its stored picture");
    else if (frmPictureProcessor::Instance().Visible()) state.SkipWithError("the picture editor was shown");
    else if (frmVendaro::Instance().picPage(1).Picture().isNull()) state.SkipWithError("the frame does not show the picture");
}

void BM_ConfirmPicture24MP(benchmark::State& state) { TimeConfirms(state, true); }
void BM_ConfirmPicture24MP_FitOnly(benchmark::State& state) { TimeConfirms(state, false); }

// The pages the process has touched for the first time so far: each fresh page of a large picture
// costs the kernel a fault, and on this machine that is a share of the timings worth counting.
long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The centred rectangle of the frame's proportion (20 x 13 cm at 300 dpi) inside a picture of `size`.
const QSize kPlacedFrame(2362, 1535);
QRect CentredCrop(QSize size) {
    const double frame = double(kPlacedFrame.width()) / kPlacedFrame.height();
    QSize crop = size;
    if (double(size.width()) / size.height() > frame) crop.setWidth(int(std::lround(size.height() * frame)));
    else crop.setHeight(int(std::lround(size.width() / frame)));
    return QRect((size.width() - crop.width()) / 2, (size.height() - crop.height()) / 2, crop.width(), crop.height());
}

// placement_bench's BM_Place_Ours, here so that it runs interleaved with the drop: the load at the
// decoder's scale that covers the frame, the centred crop, the resize and the JPEG at quality 75.
void BM_Place_Ours(benchmark::State& state) {
    EditorView& view = EditorView::Get();
    if (!view.openConfirmAlbum()) { // writes the photo
        state.SkipWithError("the album did not open");
        return;
    }
    const QString out = platform::NativePath(modGlobal::sAlbumsRoot + QStringLiteral("ours.jpg"));
    const QRect whole = CentredCrop(benchphoto::kPhoto);
    const double scale = std::max(double(kPlacedFrame.width()) / whole.width(), double(kPlacedFrame.height()) / whole.height());
    const QSize atLeast(int(std::ceil(benchphoto::kPhoto.width() * scale)), int(std::ceil(benchphoto::kPhoto.height() * scale)));
    QElapsedTimer clock;
    clock.start();
    const long faultsBefore = MinorFaults();
    for (auto _ : state) {
        modImageKit::PictureDocument doc;
        doc.AtLeast = atLeast;
        modImageKit::LoadFile(view.photo(), doc);
        const QRect crop = CentredCrop(doc.Image.size());
        doc.Sel = {crop.left(), crop.top(), crop.left() + crop.width(), crop.top() + crop.height()};
        modImageKit::Crop(doc);
        modImageKit::Resize(doc, kPlacedFrame.width(), kPlacedFrame.height());
        modImageKit::SaveAsJPEG(out, 75, doc);
    }
    view.timings["bare"].push_back(double(clock.nsecsElapsed()) / 1e6 / double(state.iterations()));
    state.counters["faults"] = double(MinorFaults() - faultsBefore) / double(state.iterations());
    const QSize size = QImageReader(out).size();
    if (view.Skipped(state)) return;
    if (size != kPlacedFrame) state.SkipWithError("the placed picture does not have the frame's size");
}

// Until the thread pool has no work left. Its waitForDone would also end its threads, which a
// running program keeps (for half a minute after their last task), so that the drop would start
// them all again.
void WaitForThePool() {
    const QDeadlineTimer deadline(60000);
    while (QThreadPool::globalInstance()->activeThreadCount() > 0 && !deadline.hasExpired()) QThread::msleep(1);
}

// The user's road: the photo dropped from the browser on the empty frame (through the main window's
// drop), the picture editor shown with it and painted, OK pressed by the mouse for the proposed cut
// and again for the placement, each followed by the repaints it asks for, until the frame shows the
// picture. The album is opened afresh before each drop, outside the timing.
void BM_DropPicture24MP_Shown(benchmark::State& state) {
    EditorView& view = EditorView::Get();
    view.takeReports();
    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    bool done = true, shown = true, cut = true;
    double timed = 0, phases[3] = {0, 0, 0}, faults = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        state.PauseTiming();
        done = view.openConfirmAlbum() && view.browsePhotos() && done;
        // What the open left to do (paints, decodes ahead, the page bitmaps it wrote on their way to
        // the disk, which the stored picture's sync would otherwise wait for) is done before the timing.
        QCoreApplication::processEvents();
        WaitForThePool();
        QCoreApplication::processEvents();
        ::sync();
        if (!done) {
            state.ResumeTiming();
            continue;
        }
        clock.start();
        const long faultsBefore = MinorFaults();
        state.ResumeTiming();
        EditorView::dropPhotoOnFrame();
        QCoreApplication::processEvents();
        const qint64 opened = clock.nsecsElapsed();
        shown = shown && editor.IsLoaded() && editor.Visible();
        if (editor.IsLoaded() && editor.session.okMode == placement::OkMode::Cut) {
            dragtest::dragTo(*editor.cmdOK, *editor.cmdOK);
            QCoreApplication::processEvents();
        } else {
            cut = false;
        }
        const qint64 cutDone = clock.nsecsElapsed();
        if (editor.IsLoaded()) dragtest::dragTo(*editor.cmdOK, *editor.cmdOK);
        QCoreApplication::processEvents();
        state.PauseTiming();
        const qint64 all = clock.nsecsElapsed();
        faults += double(MinorFaults() - faultsBefore);
        timed += double(all) / 1e6;
        phases[0] += double(opened) / 1e6;
        phases[1] += double(cutDone - opened) / 1e6;
        phases[2] += double(all - cutDone) / 1e6;
        done = !editor.IsLoaded() && done;
        state.ResumeTiming();
    }
    view.timings["shown"].push_back(timed / double(state.iterations()));
    // Milliseconds a drop: until the editor has painted the photo, the cut, the placement; and the
    // page faults of a drop.
    state.counters["faults"] = faults / double(state.iterations());
    state.counters["open_ms"] = phases[0] / double(state.iterations());
    state.counters["cut_ms"] = phases[1] / double(state.iterations());
    state.counters["place_ms"] = phases[2] / double(state.iterations());
    const bool stored = CountStoredPicture(state);
    if (view.Skipped(state)) return;
    if (!shown) state.SkipWithError("the picture editor was not shown with the photo");
    else if (!cut) state.SkipWithError("the editor proposed no cut");
    else if (!done) state.SkipWithError("a drop did not end with the editor closed");
    else if (!stored) state.SkipWithError("the frame's element does not name its stored picture");
    else if (frmVendaro::Instance().picPage(1).Picture().isNull()) state.SkipWithError("the frame does not show the picture");
}

// The page view's frame 1 (page 1's first frame) where the canvas shows it: its frame's left and top
// in twips, and whether its picture control shows a picture; none while its slot is empty.
struct FramePlace {
    QPoint at{-1, -1};
    bool picture = false;
    bool operator==(const FramePlace&) const = default;
};
FramePlace ShownFrame() {
    frmVendaro& w = frmVendaro::Instance();
    if (!w.frmPicPage.Exists(1)) return {};
    const platform::PictureBox& frame = w.frmPicPage(1);
    return {QPoint(int(std::lround(frame.Left())), int(std::lround(frame.Top()))),
            w.picPage.Exists(1) && !w.picPage(1).Picture().isNull()};
}

// Notes a paint of the page view's frame 1 (whichever widget its slot holds then, and its client
// area) while the frame stands at `home`: what the user sees once an undo has put it back.
class FramePaintedAt : public QObject {
public:
    explicit FramePaintedAt(FramePlace home) : m_home(home) { qApp->installEventFilter(this); }
    ~FramePaintedAt() override { qApp->removeEventFilter(this); }
    // Whether such a paint came since the last call.
    bool take() { return std::exchange(m_painted, false); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || m_painted || !o->isWidgetType()) return false;
        frmVendaro& w = frmVendaro::Instance();
        if (!w.frmPicPage.Exists(1)) return false;
        QWidget* frame = w.frmPicPage(1).widget();
        auto* painted = static_cast<QWidget*>(o);
        if ((painted == frame || frame->isAncestorOf(painted)) && ShownFrame() == m_home) m_painted = true;
        return false;
    }

private:
    FramePlace m_home;
    bool m_painted = false;
};

// What the last command left to do (paints, decodes ahead) done before the next timing.
void Settle() {
    QCoreApplication::processEvents();
    WaitForThePool();
    QCoreApplication::processEvents();
}

// The user's road to an undo in the page view: the first page of the 136-page book shown, its first
// frame dragged by the mouse 100 pixels right and 40 down (not timed, nor the paints and decodes it
// asks for), then Edit > Undo through the main window's menu command and the event loop run until
// the canvas shows the frame back at its place with its picture and has painted it there. One
// iteration is one undo. Without pictures, every FILE is emptied: what the undo costs beside the
// decodes of the page's photos.
void BM_UndoOnPageView(benchmark::State& state, bool pictures) {
    EditorView& view = EditorView::Get();
    if (!view.use(Kind::Book, kPages)) {
        state.SkipWithError("the album did not open with all its pages");
        return;
    }
    // Both ways explicitly: an album left modified is saved when the next row opens another.
    view.setPictures(pictures);
    view.completeTexts();
    view.showPageView();
    Settle();
    frmVendaro& w = frmVendaro::Instance();
    const FramePlace home = ShownFrame();
    const QByteArray homeLeft = modGlobal::ChildAt(modGlobal::domAlbum.documentElement(), 0).child("PICTURE").attribute("LEFT").value();
    view.takeReports();
    FramePaintedAt paints(home);
    std::atomic<int> decodes{0};
    platform::SetDecodeObserverForTesting([&](const QString& path, QSize) {
        if (path.contains(QStringLiteral("/photo"))) ++decodes;
    });
    int undoDecodes = 0;
    bool moved = true, back = true;
    double timed = 0, command = 0, shown = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        state.PauseTiming();
        platform::PictureBox& frame = w.frmPicPage(1);
        dragtest::press(frame, Qt::LeftButton, QPoint(5, 5));
        dragtest::moveOver(frame, frame, QPoint(105, 45));
        dragtest::releaseOver(frame, frame, QPoint(105, 45));
        Settle();
        moved = moved && ShownFrame().at != home.at;
        paints.take();
        const int decodesBefore = decodes;
        clock.start();
        state.ResumeTiming();
        w.Menu(QStringLiteral("mnuUndo"))->Trigger();
        const qint64 handled = clock.nsecsElapsed();
        const QDeadlineTimer deadline(10000);
        bool painted = false;
        while (!(painted && ShownFrame() == home) && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            painted = paints.take() || painted;
        }
        state.PauseTiming();
        const qint64 all = clock.nsecsElapsed();
        timed += double(all) / 1e6;
        command += double(handled) / 1e6;
        shown += double(all - handled) / 1e6;
        undoDecodes += decodes - decodesBefore;
        back = back && painted && ShownFrame() == home;
        state.ResumeTiming();
    }
    platform::SetDecodeObserverForTesting(nullptr);
    view.timings[pictures ? "undo" : "undo without pictures"].push_back(timed / double(state.iterations()));
    // Milliseconds an undo: the menu command's handler, and the event loop until the frame is painted;
    // and the photo decodes of an undo.
    state.counters["command_ms"] = command / double(state.iterations());
    state.counters["shown_ms"] = shown / double(state.iterations());
    state.counters["decodes"] = double(undoDecodes) / double(state.iterations());
    const bool stored =
        homeLeft == modGlobal::ChildAt(modGlobal::domAlbum.documentElement(), 0).child("PICTURE").attribute("LEFT").value();
    view.showOverview();
    view.discard();
    if (view.Skipped(state)) return;
    if (!moved) state.SkipWithError("the drag did not move the frame");
    else if (!back) state.SkipWithError("the page view did not show the frame back at its place");
    else if (home.picture != pictures) state.SkipWithError(pictures ? "the frame showed no picture" : "the frame showed a picture");
    else if (!stored) state.SkipWithError("the undo did not give the frame its place back in the document");
}

// The undo's anchor: one plain copy of the same book's document, as the undo row has it.
void BM_Undo_OneCopy(benchmark::State& state) {
    EditorView& view = EditorView::Get();
    if (!view.use(Kind::Book, kPages)) {
        state.SkipWithError("the album did not open with all its pages");
        return;
    }
    view.completeTexts();
    platform::XmlDocument copy;
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        copy.CopyFrom(modGlobal::domAlbum);
        benchmark::DoNotOptimize(copy.documentElement());
    }
    view.timings["copy"].push_back(double(clock.nsecsElapsed()) / 1e6 / double(state.iterations()));
    view.discard();
    if (platform::ElementCount(copy.documentElement()) != kPages) state.SkipWithError("the copy does not hold every page");
}

BENCHMARK(BM_Place_Ours)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DropPicture24MP_Shown)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_UndoOnPageView, pictures, true)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_UndoOnPageView, no_pictures, false)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Undo_OneCopy)->Iterations(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConfirmPicture24MP)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConfirmPicture24MP_FitOnly)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_BuildEditorViewBySize, book, Kind::Book)
    ->Arg(34)->Arg(68)->Arg(136)->Arg(198)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_BuildEditorViewBySize, agenda, Kind::Agenda)
    ->Arg(34)->Arg(68)->Arg(136)->Arg(198)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShowPageView)->Arg(4)->Arg(12)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenAlbum, cold, false)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenAlbum, reopen_unsaved, true)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SavePageBitmaps)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_BuildEditorView, pictures, true)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_BuildEditorView, no_pictures, false)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// The allocator set up as the program's main sets it.
int main(int argc, char** argv) {
    modGlobal::KeepLargeBuffersInHeap();
    return benchwindow::RunBenchmarks<EditorView>(argc, argv);
}
