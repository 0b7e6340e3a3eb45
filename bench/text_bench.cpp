// Laying out the text frames of a photo book: three texts a page (a title, a caption, a paragraph)
// through the text frames' layout into hidden text boxes, beside the same strings laid out with a
// bare QTextLayout at the same font and width. 20, 40 and 80 pages show whether the cost per text
// stays flat. The editor's rows type into the text editor, the long one as the user types: a key
// into the box, its fit check and the paint the event loop does next.
//
//   text_bench --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true

#include "app/edition.h"
#include "app/fonts.h"
#include "dialogs/frm_text_processor.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "canvas/handle_text.h"
#include "platform/ui/form.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/text_layout.h"

#include <QApplication>
#include <QFont>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <dlfcn.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Every shaping of text goes through the shaping library's entry point; the bench puts itself in
// front of it to count the characters shaped, so that a row shows how often a keystroke shapes its
// text, whether for a layout or for a position asked of a layout that kept no glyphs.
namespace {
int64_t g_charactersShaped = 0;
}

extern "C" __attribute__((visibility("default"))) int hb_shape_full(void* font, void* buffer, const void* features,
                                                                    unsigned count, const char* const* shapers) {
    using Shape = int (*)(void*, void*, const void*, unsigned, const char* const*);
    using Length = unsigned (*)(void*);
    static const auto shape = reinterpret_cast<Shape>(dlsym(RTLD_NEXT, "hb_shape_full"));
    static const auto length = reinterpret_cast<Length>(dlsym(RTLD_NEXT, "hb_buffer_get_length"));
    if (length) g_charactersShaped += length(buffer);
    return shape ? shape(font, buffer, features, count, shapers) : 0;
}

namespace {

constexpr int kTextsPerPage = 3;

const char* const kWords[] = {"summer", "by", "the", "lake", "with", "grandma", "and", "the", "dogs", "morning",
                              "light", "over", "hills", "we", "walked", "to", "harbour", "boats", "evening", "sun"};

// Text k of the book: short, medium or long, different words on every page.
QString TextOf(int k) {
    const int words = k % 3 == 0 ? 3 : k % 3 == 1 ? 12 : 60;
    QString s;
    for (int w = 0; w < words; ++w) {
        if (w > 0) s += u' ';
        s += QString::fromLatin1(kWords[(k * 7 + w * 3) % 20]);
    }
    return s;
}

// A text of n words in one paragraph.
QString LongText(int words) {
    QString s;
    for (int w = 0; w < words; ++w) {
        if (w > 0) s += u' ';
        s += QString::fromLatin1(kWords[(w * 7 + w / 20) % 20]);
    }
    return s;
}

struct Book {
    pugi::xml_document doc;
    std::vector<pugi::xml_node> texts;
    explicit Book(int pages) {
        pugi::xml_node album = doc.append_child("ALBUM");
        for (int p = 0; p < pages; ++p) {
            pugi::xml_node page = album.append_child("PAGE");
            for (int t = 0; t < kTextsPerPage; ++t) {
                pugi::xml_node e = page.append_child("TEXT");
                const int k = p * kTextsPerPage + t;
                for (const auto& [n, v] : {std::pair{"WIDTH", k % 3 == 2 ? "3400" : "2400"}, std::pair{"HEIGHT", "1500"},
                                           std::pair{"FONT", k % 2 ? "Arial" : "Times New Roman"}, std::pair{"SIZE", "14pt"},
                                           std::pair{"HALIGN", k % 4 ? "CENTER" : "JUSTIFY"}, std::pair{"ROTATION", "0"},
                                           std::pair{"UNDERLINE", "0"}, std::pair{"COLOR", ""}, std::pair{"EMPH", ""}})
                    e.append_attribute(n).set_value(v);
                e.append_child(pugi::node_pcdata).set_value(TextOf(k).toUtf8().constData());
                texts.push_back(e);
            }
        }
    }
};

struct TextForm : platform::FormOf<TextForm> {
    TextForm() : FormOf("frmBenchTexts") {}
    platform::RichTextBox* box = nullptr;
    void CreateControls() override {
        SetClientSizeTwips(9000, 6000);
        Create(box, "box");
        box->SetBorderStyle(0);
        box->Move(0, 0, 3000, 1500);
    }
};

void SetPage() {
    modGlobal::iPageWidthMM = 210;
    modGlobal::iPageHeightMM = 297;
    modGlobal::lPageWidth = 7886;
    modGlobal::lPageHeight = 11153;
}

void BM_TextFrameLayouts(benchmark::State& state) {
    SetPage();
    const Book book(int(state.range(0)));
    platform::RichTextBox& box = *TextForm::Get().box;
    CanvasSide::TextFacts shown;
    for (auto _ : state)
        for (const pugi::xml_node& t : book.texts) modHandleText::HandleText(box, t, false, 1.0f, shown);
    state.SetItemsProcessed(state.iterations() * int64_t(book.texts.size()));
}

// The print-size layout alone, what every view and the print share.
void BM_PrintSizeLayouts(benchmark::State& state) {
    SetPage();
    const Book book(int(state.range(0)));
    for (auto _ : state)
        for (const pugi::xml_node& t : book.texts) benchmark::DoNotOptimize(modHandleText::PrintLayoutOf(t).layout.get());
    state.SetItemsProcessed(state.iterations() * int64_t(book.texts.size()));
}

// The same strings, fonts and widths in a bare QTextLayout at the same resolution.
void BM_BareLayouts(benchmark::State& state) {
    SetPage();
    const Book book(int(state.range(0)));
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    device.setDotsPerMeterX(qRound(1440.0 / 0.0254));
    device.setDotsPerMeterY(qRound(1440.0 / 0.0254));
    for (auto _ : state) {
        for (const pugi::xml_node& t : book.texts) {
            QFont font(QString::fromUtf8(t.attribute("FONT").value()));
            font.setPointSizeF(14);
            font.setHintingPreference(QFont::PreferNoHinting);
            QTextLayout layout(QString::fromUtf8(t.text().get()), QFont(font, &device), &device);
            QTextOption option(Qt::AlignHCenter);
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            option.setUseDesignMetrics(true);
            layout.setTextOption(option);
            const double width = *modHandleText::PrintSizeFromUnits(t.attribute("WIDTH").as_double(), 210, 7886);
            layout.beginLayout();
            double y = 0;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                line.setPosition(QPointF(0, y));
                y += line.height();
            }
            layout.endLayout();
            benchmark::DoNotOptimize(layout.lineCount());
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(book.texts.size()));
}

// The text editor opened on one page's text of the given colour, Times New Roman 12 pt justified, in a
// frame 10 cm wide, as high as the text needs and half again.
frmTextProcessor& OpenEditorOn(const QString& text, const QString& colour) {
    modGlobal::domAlbum.LoadXML(QStringLiteral("<ALBUM><PAGE NR=\"1\"><TEXT FONT=\"Times New Roman\" SIZE=\"12pt\" COLOR=\"") +
                                colour +
                                QStringLiteral("\" HALIGN=\"JUSTIFY\" UNDERLINE=\"0\" EMPH=\"\" ROTATION=\"0\">") + text +
                                QStringLiteral("</TEXT></PAGE></ALBUM>"));
    platform::RichTextBox& shown = *TextForm::Get().box;
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(12);
    shown.SetFont(font);
    const int n = int(text.size());
    frmTextProcessor::Target at;
    at.index = 1;
    at.widthMM = at.heightMM = 100;
    at.viewWidth = at.viewHeight = 5669;
    const double width = 5669, height = 1.5 * 330 * (n / 60 + 1) + 600;
    at.printWidth = width;
    at.printHeight = height;
    frmTextProcessor& editor = frmTextProcessor::Instance();
    editor.ProcessText_RTB(int32_t(width), int32_t(height), shown, at);
    return editor;
}

// One change typed into the text editor and its fit check: a letter, then a backspace, on a text of
// n characters in a frame that holds it with room to spare.
void BM_EditorChange(benchmark::State& state) {
    const int n = int(state.range(0));
    modGlobal::iMaxTxt = 10;
    modGlobal::iPages = 1;
    QString text;
    for (int w = 0; text.size() < n; ++w) text += QString::fromLatin1(kWords[(w * 7) % 20]) + u' ';
    text.truncate(n);
    frmTextProcessor& editor = OpenEditorOn(text, QStringLiteral("000000"));
    QWidget* keys = editor.txtText->Editor();
    const auto press = [&](int key, const QString& t) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, t);
        QCoreApplication::sendEvent(keys, &e);
    };
    for (auto _ : state) {
        press(Qt::Key_A, QStringLiteral("a"));
        press(Qt::Key_Backspace, QString());
    }
    if (editor.txtText->Text() != text) state.SkipWithError("a change was refused");
    state.SetItemsProcessed(state.iterations() * 2);
    editor.cmdCancel_Click();
    modGlobal::domAlbum.Clear();
}

// One keystroke typed into a long text of the text editor (2,000 words, one paragraph, about 12,000
// characters, Times New Roman 12 pt justified in a frame 10 cm wide with room to spare), in the
// middle of the text: a letter, then a backspace, each pressed and released into the box, the box's
// pending paint done as the event loop does it next. Beside the time per key, how much of the text a
// key lays out at print size (the characters of TextLayout) and shapes (the characters shaped), each
// over the text's length, and the lines the box's own document holds laid out afterwards.
void BM_EditorKeystroke(benchmark::State& state) {
    const int words = int(state.range(0));
    modGlobal::iMaxTxt = 10;
    modGlobal::iPages = 1;
    const QString text = LongText(words);
    const int n = int(text.size());
    frmTextProcessor& editor = OpenEditorOn(text, QStringLiteral("1F3F7F"));
    QTextEdit* keys = editor.txtText->Editor();
    editor.txtText->SetSelStart(n / 2);
    QCoreApplication::processEvents();

    QTextDocument* doc = keys->document();
    struct Paints : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++count;
            return false;
        }
    } paints;
    keys->viewport()->installEventFilter(&paints);
    const auto press = [&](int key, const QString& t) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, t), up(QEvent::KeyRelease, key, Qt::NoModifier, t);
        QCoreApplication::sendEvent(keys, &down);
        QCoreApplication::sendEvent(keys, &up);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    };
    const int64_t printBefore = platform::TextLayout::CharactersLaidOut(), shapedBefore = g_charactersShaped;
    for (auto _ : state) {
        press(Qt::Key_A, QStringLiteral("a"));
        press(Qt::Key_Backspace, QString());
    }
    const double keysTyped = 2.0 * double(state.iterations());
    // The lines the box's own document holds laid out after the keys.
    int boxLines = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) boxLines += b.layout() ? b.layout()->lineCount() : 0;
    keys->viewport()->removeEventFilter(&paints);
    if (editor.txtText->Text() != text) state.SkipWithError("a change was refused");
    if (paints.count == 0) state.SkipWithError("the box was never painted");
    state.counters["per_key"] = benchmark::Counter(keysTyped, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["box_lines"] = boxLines;
    state.counters["print_layouts"] = double(platform::TextLayout::CharactersLaidOut() - printBefore) / keysTyped / n;
    state.counters["shaped"] = double(g_charactersShaped - shapedBefore) / keysTyped / n;
    state.counters["paints"] = paints.count / keysTyped;
    state.counters["chars"] = n;
    state.SetItemsProcessed(int64_t(keysTyped));
    editor.cmdCancel_Click();
    modGlobal::domAlbum.Clear();
}

// The anchor of the keystroke: the same text laid out once in a bare QTextLayout at its print size.
void BM_BareLongLayout(benchmark::State& state) {
    const QString text = LongText(int(state.range(0)));
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    device.setDotsPerMeterX(qRound(1440.0 / 0.0254));
    device.setDotsPerMeterY(qRound(1440.0 / 0.0254));
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(12);
    font.setHintingPreference(QFont::PreferNoHinting);
    for (auto _ : state) {
        QTextLayout layout(text, QFont(font, &device), &device);
        QTextOption option(Qt::AlignJustify);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setUseDesignMetrics(true);
        layout.setTextOption(option);
        layout.beginLayout();
        double y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(5669);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        benchmark::DoNotOptimize(layout.lineCount());
    }
}

// Prints, after the rows, each keystroke row's median over its anchor's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") m_medians[r.run_name.str()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [name, time] : m_medians) {
            if (name.rfind("BM_EditorKeystroke/", 0) != 0) continue;
            const auto anchor = m_medians.find("BM_BareLongLayout/" + name.substr(name.find('/') + 1));
            if (anchor == m_medians.end() || anchor->second <= 0) continue;
            // Two keys an iteration.
            std::printf("%s: one key %.2f ms, %.2f bare layouts of the text\n", name.c_str(), time / 2,
                        time / 2 / anchor->second);
        }
    }

private:
    std::map<std::string, double> m_medians;
};

BENCHMARK(BM_EditorChange)->Arg(100)->Arg(300)->Arg(900)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorKeystroke)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLongLayout)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextFrameLayouts)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintSizeLayouts)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLayouts)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    platform::UnloadAllForms();
    benchmark::Shutdown();
    return 0;
}
