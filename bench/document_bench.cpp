// Loading and saving a large album document through the store, beside pugixml's bare parse and
// save of the same file in the same run. The store should take at most twice as long as the bare
// library: compare the *_Store rows with the *_Pugixml rows of one run. The editor's own save
// (load, then SaveAlbum with its counting, ".bak" copy and safe write) should take at most 1.5
// times the bare load and save; an undo at most twice one copy of the document.
//
//   document_bench --benchmark_min_time=1

#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "document/save_album.h"
#include "document/undo_stack.h"
#include "document/xml_access.h"
#include "platform/xml.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdio>
#include <string>

namespace {

constexpr int kPages = 136;
constexpr int kPicturesPerPage = 30;
constexpr int kTextsPerPage = 17;
constexpr unsigned kFormat = pugi::format_raw | pugi::format_no_declaration;

// An album as the editor writes it: the root's product values, then pages with picture frames
// (before) and text frames with markup (after), each frame with its full set of attributes.
void BuildAlbum(pugi::xml_document& doc) {
    pugi::xml_node album = doc.append_child("ALBUM");
    for (const auto& [name, value] : {std::pair{"PAGETYPE", "68A4"}, {"COVER", "HC"}, {"VERSION", "3.7"},
                                      {"LANG", "de"}, {"BACKGROUND", "0012.jpg"}, {"PAPERCOLOR", "FFFFFF"},
                                      {"PICCOUNT", "1632"}, {"ORIENTATION", "H"}})
        album.append_attribute(name) = value;
    const std::string text =
        "Summer by the lake &lt;br&gt;with the whole family &lt;br&gt;&lt;br&gt;Grandmother's garden, "
        "the long evenings &lt;sr&gt;and the boat trips to the island &#8364; 12,50 a day &lt;br&gt;"
        "We will come back next year. ";
    for (int p = 1; p <= kPages; ++p) {
        pugi::xml_node page = album.append_child("PAGE");
        page.append_attribute("NR") = p;
        page.append_attribute("BACKGROUND") = "0012.jpg";
        page.append_attribute("TRANSPARENCY") = "0";
        page.append_attribute("PAPERCOLOR") = "FFFFFF";
        for (int i = 1; i <= kPicturesPerPage; ++i) {
            pugi::xml_node pic = page.append_child("PICTURE");
            const std::string file = "IMG_" + std::to_string(p * 100 + i) + ".jpg";
            pic.append_attribute("FILE") = file.c_str();
            pic.append_attribute("SOURCE") = ("C:\\Users\\Anna\\Pictures\\Holidays 2026\\Lake\\" + file).c_str();
            pic.append_attribute("LEFT") = 1200 + i * 37;
            pic.append_attribute("TOP") = 800 + i * 53;
            pic.append_attribute("WIDTH") = 9000;
            pic.append_attribute("HEIGHT") = 6000;
            pic.append_attribute("ROTATION") = (i % 4) * 90;
            pic.append_attribute("ZOOM") = "1.25";
            pic.append_attribute("OFFSETX") = -120;
            pic.append_attribute("OFFSETY") = 45;
            pic.append_attribute("BORDERCOLOR") = "000000";
            pic.append_attribute("BORDERWIDTH") = 2;
            pic.append_attribute("SHADOW") = "False";
            pic.append_attribute("EFFECT") = "0";
            pic.append_attribute("ORIGWIDTH") = 4032;
            pic.append_attribute("ORIGHEIGHT") = 3024;
        }
        for (int i = 1; i <= kTextsPerPage; ++i) {
            pugi::xml_node txt = page.append_child("TEXT");
            txt.append_attribute("LEFT") = 1000 + i * 41;
            txt.append_attribute("TOP") = 15000 + i * 29;
            txt.append_attribute("WIDTH") = 12000;
            txt.append_attribute("HEIGHT") = 2400;
            txt.append_attribute("FONT") = "Times New Roman";
            txt.append_attribute("SIZE") = 14;
            txt.append_attribute("COLOR") = "333333";
            txt.append_attribute("BOLD") = "False";
            txt.append_attribute("ITALIC") = "True";
            txt.append_attribute("ALIGN") = "1";
            txt.append_attribute("ROTATION") = 0;
            std::string body;
            for (int k = 0; k < 6; ++k) body += text;
            txt.text().set(body.c_str());
        }
    }
}

// The album file, written once per run into a temporary folder, and a copy of it in an album folder
// of its own for the editor's save, which writes beside the album.
struct AlbumFile {
    QTemporaryDir dir;
    QString path;
    QString copy;
    QString album;

    AlbumFile() {
        path = dir.filePath(QStringLiteral("Trip.aml"));
        copy = dir.filePath(QStringLiteral("Copy.aml"));
        QDir(dir.path()).mkpath(QStringLiteral("Saved"));
        album = dir.filePath(QStringLiteral("Saved/Saved.aml"));
        pugi::xml_document doc;
        BuildAlbum(doc);
        doc.save_file(path.toStdString().c_str(), "", kFormat, pugi::encoding_utf8);
        doc.save_file(album.toStdString().c_str(), "", kFormat, pugi::encoding_utf8);
    }
};

AlbumFile& Album() {
    static AlbumFile file;
    return file;
}

void SetSizeCounter(benchmark::State& state) {
    state.counters["MB"] = static_cast<double>(QFileInfo(Album().path).size()) / (1024.0 * 1024.0);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * QFileInfo(Album().path).size());
}

void BM_Load_Pugixml(benchmark::State& state) {
    const std::string path = Album().path.toStdString();
    for (auto _ : state) {
        pugi::xml_document doc;
        const bool ok = doc.load_file(path.c_str(), pugi::parse_default, pugi::encoding_utf8);
        if (!ok) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(doc.first_child());
    }
    SetSizeCounter(state);
}

// The bare library on bytes read through Qt: tells the file reading apart from the parse.
void BM_Load_PugixmlFromQtBytes(benchmark::State& state) {
    for (auto _ : state) {
        QFile f(Album().path);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        pugi::xml_document doc;
        if (!doc.load_buffer(bytes.constData(), bytes.size(), pugi::parse_default, pugi::encoding_utf8))
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(doc.first_child());
    }
    SetSizeCounter(state);
}

void BM_Load_StoreXmlDocument(benchmark::State& state) {
    for (auto _ : state) {
        platform::XmlDocument doc;
        if (!doc.Load(Album().path)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(doc.documentElement());
    }
    SetSizeCounter(state);
}

void BM_Load_StoreDOMLoad(benchmark::State& state) {
    for (auto _ : state) {
        platform::XmlDocument doc;
        if (!modGlobal::DOMLoad(doc, Album().path)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(doc.documentElement());
    }
    SetSizeCounter(state);
}

void BM_Save_Pugixml(benchmark::State& state) {
    pugi::xml_document doc;
    doc.load_file(Album().path.toStdString().c_str());
    const std::string copy = Album().copy.toStdString();
    for (auto _ : state)
        if (!doc.save_file(copy.c_str(), "", kFormat, pugi::encoding_utf8)) state.SkipWithError("save failed");
    SetSizeCounter(state);
}

void BM_Save_StoreXmlDocument(benchmark::State& state) {
    platform::XmlDocument doc;
    doc.Load(Album().path);
    for (auto _ : state) doc.Save(Album().copy);
    SetSizeCounter(state);
}

void BM_Save_StoreDOMSave(benchmark::State& state) {
    platform::XmlDocument doc;
    doc.Load(Album().path);
    for (auto _ : state)
        if (!modGlobal::DOMSave(doc, Album().copy)) state.SkipWithError("save failed");
    SetSizeCounter(state);
}

// What opening and saving an album asks of the bare library: a parse and a save to a file.
void BM_LoadSave_Pugixml(benchmark::State& state) {
    const std::string path = Album().path.toStdString();
    const std::string copy = Album().copy.toStdString();
    for (auto _ : state) {
        pugi::xml_document doc;
        if (!doc.load_file(path.c_str(), pugi::parse_default, pugi::encoding_utf8)) state.SkipWithError("parse failed");
        if (!doc.save_file(copy.c_str(), "", kFormat, pugi::encoding_utf8)) state.SkipWithError("save failed");
    }
    SetSizeCounter(state);
}

// The same through the editor: the album read into domAlbum and written back by SaveAlbum, which
// counts its pictures, puts its pages into stored order, copies the old file to ".bak" and writes
// the new one through a temporary file.
void BM_LoadSave_StoreSaveAlbum(benchmark::State& state) {
    modGlobal::sLanguage = QStringLiteral("de");
    modGlobal::bCoverDoc = false;
    for (auto _ : state) {
        if (!modGlobal::DOMLoad(modGlobal::domAlbum, Album().album)) state.SkipWithError("load failed");
        if (!modGlobal::SaveAlbum(Album().album)) state.SkipWithError("save failed");
    }
    modGlobal::domAlbum.Clear();
    SetSizeCounter(state);
}

// One plain copy of the 136-page album document: the yardstick of the undo below.
void BM_Undo_OneCopy(benchmark::State& state) {
    platform::XmlDocument doc, copy;
    doc.Load(Album().path);
    for (auto _ : state) {
        copy.CopyFrom(doc);
        benchmark::DoNotOptimize(copy.documentElement());
    }
    SetSizeCounter(state);
}

// An undo and a redo in turn on the overview, after one edit of a frame on page 70: each exchanges
// the live document with its copy on the stack and compares all 136 pages to find what to rebuild
// (no window here, so nothing is rebuilt). One iteration is one exchange.
void BM_Undo_Exchange(benchmark::State& state) {
    using namespace modGlobal;
    domAlbum.Load(Album().path);
    iPages = kPages;
    EmptyStack();
    PushStack();
    pugi::xml_node page = domAlbum.documentElement().first_child();
    for (int i = 1; i < 70; ++i) page = page.next_sibling();
    page.first_child().attribute("LEFT").set_value("1");
    for (auto _ : state) {
        if (iStack >= 1) mnuUndo_Click();
        else mnuRedo_Click();
    }
    if (StackUpperBound() != 1) state.SkipWithError("the stack lost its copy");
    ResetStack();
    domAlbum.Clear();
    SetSizeCounter(state);
}

BENCHMARK(BM_Load_Pugixml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_PugixmlFromQtBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_StoreXmlDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_StoreDOMLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save_Pugixml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save_StoreXmlDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save_StoreDOMSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSave_Pugixml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSave_StoreSaveAlbum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Undo_OneCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Undo_Exchange)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);   // the store's file layer runs on Qt
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
