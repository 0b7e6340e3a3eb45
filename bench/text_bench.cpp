// Laying out the text frames of a photo book: three texts a page (a title, a caption, a paragraph)
// through the text frames' layout into hidden text boxes, beside the same strings laid out with a
// bare QTextLayout at the same font and width. 20, 40 and 80 pages show whether the cost per text
// stays flat. The editor's row types into the text editor: a change and its fit check (keys typed
// on the user's road, into the dialog on an X server, are editor_keys_bench's).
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
#include <QTextEdit>
#include <QTextLayout>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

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
            QTextOption option(std::strcmp(t.attribute("HALIGN").value(), "JUSTIFY") == 0 ? Qt::AlignJustify : Qt::AlignHCenter);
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

BENCHMARK(BM_EditorChange)->Arg(100)->Arg(300)->Arg(900)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextFrameLayouts)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintSizeLayouts)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLayouts)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    platform::UnloadAllForms();
    benchmark::Shutdown();
    return 0;
}
