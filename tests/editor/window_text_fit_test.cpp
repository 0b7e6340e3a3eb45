// Every window of the program with its shipped English texts, in the platform's UI font: no text of
// a label, option, check box, button, tab, list entry, list column or frame caption is wider than its
// control (a wrapping caption: taller), and no control covers a frame's caption.
#include "main_window_fixture.h"

#include "app/ui/frm_about.h"
#include "app/ui/frm_progress.h"
#include "app/ui/frm_settings.h"
#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "dialogs/frm_copy_pages.h"
#include "dialogs/frm_pages.h"
#include "document/album_state.h"
#include "library/frm_wizard.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/tab_strip.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new2a.h"
#include "wizard/frm_new2a_crd.h"
#include "wizard/frm_new2ag.h"
#include "wizard/frm_new2crd.h"
#include "wizard/frm_new2kal.h"
#include "wizard/frm_new2poster.h"
#include "wizard/frm_new2wall.h"
#include "wizard/frm_new2ps.h"
#include "wizard/frm_new2s.h"
#include "wizard/frm_new3a.h"
#include "wizard/frm_new3a_crd.h"
#include "wizard/frm_new3ag.h"
#include "wizard/frm_new3crd.h"
#include "wizard/frm_new3kal.h"
#include "wizard/frm_new3wall.h"
#include "wizard/frm_new3s.h"
#include "wizard/frm_new4a.h"
#include "wizard/frm_new4a_n.h"
#include "wizard/frm_preview.h"
#include "wizard/frm_theme.h"
#include "wizard/wizard_flow.h"
#include "wizard/wizard_state.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QHeaderView>
#include <QTabBar>
#include <QTreeWidget>

#include <set>

namespace {

using namespace modGlobal;

constexpr int kWrap = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;

std::string Describe(const platform::Form& f, const platform::Control& c, const QString& text, const QString& why) {
    return (f.Name() + u'.' + c.Name() + (c.Index() >= 0 ? QStringLiteral("(%1)").arg(c.Index()) : QString()) +
            QStringLiteral(" \"") + text + QStringLiteral("\": ") + why)
        .toStdString();
}

// The size a caption needs when it may wrap within `width`.
QSize Wrapped(const QFontMetrics& fm, int width, const QString& text) {
    return fm.boundingRect(QRect(0, 0, width, 100000), kWrap, text).size();
}

bool Shown(const platform::Control& c, const platform::Form& f) {
    return c.widget() && f.widget() && c.widget()->isVisibleTo(f.widget());
}

// What the control draws of itself, in its own pixels: the caption's line beside the indicator for
// options and check boxes, the caption for labels, nothing for a bare container.
QRect Ink(platform::Control& c) {
    QWidget* w = c.widget();
    const QFontMetrics fm(w->font());
    if (auto* l = dynamic_cast<platform::Label*>(&c)) {
        if (l->DisplayText().isEmpty() || l->BackStyle() == platform::vbTransparent) return {};
        return fm.boundingRect(QRect(0, 0, w->width(), w->height()), kWrap, l->DisplayText()).intersected(w->rect());
    }
    if (auto* o = dynamic_cast<platform::OptionButton*>(&c); o && o->Style() == 0) {
        const QRect text = fm.boundingRect(o->CaptionRect(), kWrap | Qt::AlignVCenter, o->Caption());
        return QRect(0, text.top(), w->width(), text.height()).intersected(w->rect());
    }
    if (auto* k = dynamic_cast<platform::CheckBox*>(&c)) {
        const QRect text = fm.boundingRect(k->CaptionRect(), kWrap | Qt::AlignVCenter, k->Caption());
        return QRect(0, text.top(), w->width(), text.height()).intersected(w->rect());
    }
    if (auto* p = dynamic_cast<platform::PictureBox*>(&c); p && p->BorderStyle() == 0) return {};
    if (auto* fr = dynamic_cast<platform::Frame*>(&c); fr && fr->BorderStyle() == 0) return {};
    return w->rect();
}

// The misfits of one window as it is shown now.
void Check(platform::Form& form, std::set<std::string>& misfits) {
    std::vector<platform::Control*> all;
    platform::ForEachControl(form, [&](platform::Control& c) { all.push_back(&c); });
    for (platform::Control* c : all) {
        if (!Shown(*c, form)) continue;
        QWidget* w = c->widget();
        const QFontMetrics fm(w->font());
        const auto misfit = [&](const QString& text, const QString& why) { misfits.insert(Describe(form, *c, text, why)); };
        if (auto* l = dynamic_cast<platform::Label*>(c)) {
            const QString text = l->DisplayText();
            if (text.isEmpty()) continue;
            const QRect room = static_cast<QLabel*>(w)->contentsRect();
            if (l->WordWrap()) {
                const QSize need = Wrapped(fm, room.width(), text);
                if (need.height() > room.height() || need.width() > room.width()) misfit(text, QStringLiteral("taller than its label"));
            } else {
                const QSize need = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text).size();
                if (need.width() > room.width()) misfit(text, QStringLiteral("wider than its label"));
                if (need.height() > room.height()) misfit(text, QStringLiteral("taller than its label"));
            }
        } else if (auto* o = dynamic_cast<platform::OptionButton*>(c)) {
            if (o->Caption().isEmpty()) continue;
            const QRect room = o->CaptionRect();
            const QSize need = o->Style() == 0 ? Wrapped(fm, room.width(), o->Caption())
                                               : QSize(fm.horizontalAdvance(platform::StripMnemonic(o->Caption())), fm.height());
            if (need.width() > room.width() || need.height() > room.height()) misfit(o->Caption(), QStringLiteral("cut off"));
        } else if (auto* k = dynamic_cast<platform::CheckBox*>(c)) {
            if (k->Caption().isEmpty()) continue;
            const QRect room = k->CaptionRect();
            const QSize need = Wrapped(fm, room.width(), k->Caption());
            if (need.width() > room.width() || need.height() > room.height()) misfit(k->Caption(), QStringLiteral("cut off"));
        } else if (auto* b = dynamic_cast<platform::CommandButton*>(c)) {
            if (b->Caption().isEmpty()) continue;
            auto* button = static_cast<QPushButton*>(w);
            QStyleOptionButton opt;
            opt.initFrom(button);
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
            const QString text = platform::StripMnemonic(b->Caption());
            if (fm.horizontalAdvance(text) > room.width() || fm.height() > room.height()) misfit(text, QStringLiteral("cut off"));
        } else if (auto* t = dynamic_cast<platform::TabStrip*>(c)) {
            QTabBar* bar = t->bar();
            int need = 0;
            for (int i = 0; i < bar->count(); ++i) need += bar->tabRect(i).width();
            if (need > w->width()) misfit(QStringLiteral("%1 tabs").arg(bar->count()), QStringLiteral("the tab row is wider than the strip"));
        } else if (auto* list = dynamic_cast<platform::ComboBox*>(c)) {
            // Every entry in the closed box.
            auto* box = static_cast<QComboBox*>(w);
            QStyleOptionComboBox opt;
            opt.initFrom(box);
            opt.editable = box->isEditable();
            const QRect room = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box);
            for (int i = 0; i < box->count(); ++i)
                if (fm.horizontalAdvance(box->itemText(i)) > room.width()) misfit(box->itemText(i), QStringLiteral("wider than its box"));
        } else if (auto* v = dynamic_cast<platform::ListView*>(c)) {
            // Headers, and the cells right of the first column (names in the first may be of any length).
            QTreeWidget* tree = v->tree();
            const int margin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
            const QFontMetrics header(tree->header()->font());
            const int headerMargin = 2 * tree->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, tree);
            for (int col = 0; col < tree->columnCount(); ++col) {
                const QString title = tree->headerItem()->text(col);
                if (header.horizontalAdvance(title) + headerMargin > tree->columnWidth(col)) misfit(title, QStringLiteral("wider than its column"));
                for (int row = 0; col > 0 && row < tree->topLevelItemCount(); ++row) {
                    const QString cell = tree->topLevelItem(row)->text(col);
                    if (fm.horizontalAdvance(cell) + margin > tree->columnWidth(col)) misfit(cell, QStringLiteral("wider than its column"));
                }
            }
        } else if (auto* fr = dynamic_cast<platform::Frame*>(c)) {
            const QRect caption = fr->CaptionRect();
            if (caption.isEmpty()) continue;
            if (caption.right() >= w->width() - 2) misfit(fr->Caption(), QStringLiteral("wider than its frame"));
            // Nothing drawn over the caption but the frame's own ancestors.
            for (platform::Control* other : all) {
                if (other == fr || !Shown(*other, form) || other->widget()->isAncestorOf(w)) continue;
                const QRect ink = Ink(*other);
                if (ink.isEmpty()) continue;
                const QRect inFrame(other->widget()->mapTo(form.widget(), ink.topLeft()) - w->mapTo(form.widget(), QPoint()), ink.size());
                if (inFrame.intersects(caption))
                    misfit(fr->Caption(), QStringLiteral("covered by ") + other->Name() +
                                              (other->Index() >= 0 ? QStringLiteral("(%1)").arg(other->Index()) : QString()));
            }
        }
    }
}

class WindowTextFitTest : public mainwindowtest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The whole shipped text file and the product pictures, as the program folder has them.
        QFile::remove(dir.filePath(QStringLiteral("Text.ini")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(RESOURCES_DIR "/Text.ini"), dir.filePath(QStringLiteral("Text.ini"))));
        QDir().mkpath(dir.filePath(QStringLiteral("Images")));
        for (const QString& picture : QDir(QStringLiteral(RESOURCES_DIR "/Images")).entryList(QDir::Files))
            QFile::copy(QStringLiteral(RESOURCES_DIR "/Images/") + picture, dir.filePath(QStringLiteral("Images/") + picture));
    }
    void TearDown() override {
        testsupport::AnswerModal({});
        for (platform::Form* f : platform::Form::LoadedForms())
            if (f != &frmVendaro::Instance()) f->Unload();
        sNewFormat.clear();
        sCover.clear();
        sPageType.clear();
        sLanguage = QStringLiteral("en");
        MainWindowTest::TearDown();
    }

    // Runs a window as the program shows it and checks it while it is on screen.
    void checkShown(platform::Form& form, const std::function<void(platform::Form&)>& prepare = {}) {
        testsupport::AnswerModal([&](platform::Form& f) {
            if (&f == &form) {
                if (prepare) prepare(f);
                Check(f, misfits);
            }
            f.Hide();
        });
        wizard::Run(form);
        testsupport::AnswerModal({});
    }

    // A dialog the main window opens modally, checked while it is on screen.
    void checkDialog(platform::Form& dialog, const std::function<void()>& open) {
        bool shown = false;
        testsupport::AnswerModal([&](platform::Form& f) {
            if (&f == &dialog) {
                shown = true;
                Check(f, misfits);
            }
            f.Hide();
        });
        open();
        testsupport::AnswerModal({});
        EXPECT_TRUE(shown) << dialog.Name().toStdString();
        dialog.Unload(); // the next album loads it with its own texts
    }

    std::set<std::string> misfits;
};

TEST_F(WindowTextFitTest, EveryTextFitsItsControlAndNoControlCoversAFrameCaption) {
    frmVendaro& main = loadSized();
    LoadLateTexts();
    main.Form_Load(); // again, with every text of the shipped file
    ASSERT_EQ(frmVendaro::Instance().Font().family(), platform::DefaultUIFont().family()) << "the platform's UI font is installed";
    Check(main, misfits);
    // A booklet's overview: its page buttons name the cover's sides.
    ASSERT_TRUE(open(QStringLiteral("Booklet"), writeAlbum(QStringLiteral("Booklet"), QStringLiteral("24A4"), QStringLiteral("N"), 8)));
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    QStringList captions;
    for (int i : main.optPage.Indices()) captions << main.optPage(i).Caption();
    EXPECT_TRUE(captions.contains(sInCover + QStringLiteral(" ") + sLeft)) << captions.join(u", ").toStdString();
    Check(main, misfits);
    checkDialog(frmCopyPages::Instance(), [&] { main.mnuCopyPages_Click(); });
    checkDialog(frmPages::Instance(), [&] { main.mnuChangePages_Click(); });
    // A spread album's texts name spreads.
    ASSERT_TRUE(open(QStringLiteral("Spread"), writeAlbum(QStringLiteral("Spread"), QStringLiteral("15C5_2"), QStringLiteral("SP"), 15)));
    checkDialog(frmCopyPages::Instance(), [&] {
        main.mnuCopyPages_Click();
        EXPECT_EQ(frmCopyPages::Instance().lblSource->Caption(), sCopyPages_lblSource_Caption_Spread);
    });

    frmAbout& about = frmAbout::Get();
    about.Show();
    Check(about, misfits);
    about.Hide();
    frmProgress& progress = frmProgress::Get();
    progress.Show();
    Check(progress, misfits);
    progress.Hide();

    frmSettings& settings = frmSettings::Get();
    settings.Show();
    for (int i = 1; i <= settings.TabStrip1->Tabs().Count(); ++i) {
        settings.TabStrip1->SetSelectedItem(settings.TabStrip1->Tabs()(i));
        Check(settings, misfits);
    }
    settings.Hide();

    // The start dialog with an album in its list, so that its date column shows a date.
    writeAlbum(QStringLiteral("Summer holiday in the mountains"), QStringLiteral("24A4"), QStringLiteral("W"), 2);
    checkShown(frmWizard::Instance(), [](platform::Form&) { EXPECT_GE(frmWizard::Instance().LV1->tree()->topLevelItemCount(), 1); });
    checkShown(frmNew1::Instance());
    sLanguage = QStringLiteral("nl"); // with the agenda
    checkShown(frmNew1::Instance());
    sLanguage = QStringLiteral("en");
    checkShown(frmNew2A::Instance());
    // The card and agenda roads.
    checkShown(frmNew2CRD::Instance());
    for (const char* card : {"CRD1", "CRD3"}) {
        sPageType = QString::fromLatin1(card);
        checkShown(frmNew3CRD::Instance());
    }
    checkShown(frmNew2A_CRD::Instance());
    for (const char* format : {"A4", "LUX"}) {
        sNewFormat = QString::fromLatin1(format);
        checkShown(frmNew3A_CRD::Instance());
    }
    checkShown(frmNew2AG::Instance());
    checkShown(frmNew3AG::Instance());
    // The calendar, wall-art and poster roads.
    checkShown(frmNew2KAL::Instance());
    checkShown(frmNew3KAL::Instance());
    for (int material = 0; material < 4; ++material) {
        checkShown(frmNew2WallArt::For(material));
        checkShown(frmNew3WallArt::For(material));
    }
    checkShown(frmNew2POSTER::Instance());
    // The spread album and photo series roads.
    checkShown(frmNew2S::Instance());
    for (const char* format : {"C6_2", "B3_2", "B4_2"}) {
        sNewFormat = QString::fromLatin1(format);
        checkShown(frmNew3S::Instance());
    }
    for (const char* format : {"PSA5P", "PSA4", "PSLUX"}) {
        sNewFormat = QString::fromLatin1(format);
        checkShown(frmNew2PS::Instance());
    }
    for (const char* format : {"A4", "A3", "LUX", "LUX2", "A5P", "A5", "A7"}) {
        sNewFormat = QString::fromLatin1(format);
        checkShown(frmNew3A::Instance());
        sNewFormat = QString::fromLatin1(format);
        for (const char* cover : {"B", "L", "H", "P"}) {
            sCover = QString::fromLatin1(cover);
            checkShown(frmNew4A::Instance());
            checkShown(frmNew4A_N::Instance());
        }
    }
    // The theme step with two themes and the example of the first, for a card and a photo book.
    QDir().mkpath(dir.filePath(QStringLiteral("Foregrounds/Autumn/CRD7")));
    QDir().mkpath(dir.filePath(QStringLiteral("Foregrounds/Valentine")));
    writeFile(dir.filePath(QStringLiteral("Foregrounds/Autumn/Layouts.xml")), R"(<LAYOUTS EN="Golden autumn"/>)");
    writeFile(dir.filePath(QStringLiteral("Foregrounds/Valentine/Layouts.xml")), R"(<LAYOUTS EN="Valentine's Day"/>)");
    QFile::copy(QStringLiteral(RESOURCES_DIR "/empty.jpg"), dir.filePath(QStringLiteral("Foregrounds/Autumn/CRD7/01.jpg")));
    for (const char* pageType : {"CRD7", "20A4"}) {
        sPageType = QString::fromLatin1(pageType);
        checkShown(frmTheme::Instance());
    }
    sPageType = QStringLiteral("CRD7");
    sTheme = QStringLiteral("Autumn_CRD7");
    sThemeCaption = QStringLiteral("Golden autumn");
    checkShown(frmPreview::Instance());
    sTheme.clear();
    sThemeCaption.clear();

    std::string all;
    for (const std::string& m : misfits) all += "\n  " + m;
    EXPECT_TRUE(misfits.empty()) << misfits.size() << " texts do not fit:" << all;
}

} // namespace
