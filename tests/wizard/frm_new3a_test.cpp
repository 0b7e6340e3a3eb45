// The photo book's finish step: the finish table against the shipped texts, what each showing offers
// and selects, and what Next hands on.
#include "wizard/frm_new3a.h"

#include "app/settings_state.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "support/modal_windows.h"
#include "wizard/frm_new2a.h"
#include "wizard/frm_new4a.h"
#include "wizard/frm_new4a_n.h"
#include "wizard/photo_book_rules.h"
#include "wizard/wizard_flow.h"
#include "wizard/wizard_state.h"
#include "wizard_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace modGlobal;
namespace finish = wizard::finish;

namespace {

// RESOURCES_DIR must expand to a string literal, because it is joined to the file name at compile
// time.
const QString kShippedTexts = QStringLiteral(RESOURCES_DIR "/Text.ini");

// A program folder with the shipped texts (plus `extra` lines in [frmNew3A]) and product pictures.
class FinishStepTest : public wizardtest::WizardTest {
protected:
    void SetUp() override {
        WizardTest::SetUp();
        useProgramFolder({});
    }

    // Builds the folder from the shipped texts and then points the program at it. A test may call
    // it again after SetUp: Text.ini is written anew, while QFile::copy refuses to overwrite, so
    // the pictures of the first call stay.
    void useProgramFolder(const QByteArray& extra) {
        QFile shipped(kShippedTexts);
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        QByteArray text = shipped.readAll();
        // The extra lines land directly under the section header, so each needs its own line end;
        // without it the last one would run into the first shipped key.
        text.replace("[frmNew3A]\n", "[frmNew3A]\n" + extra);
        QFile out(m_dir.path() + QStringLiteral("/Text.ini"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
        // Closing flushes the text to disk before LoadLateTexts reads the folder below.
        out.close();
        QDir().mkpath(m_dir.path() + QStringLiteral("/Images"));
        for (const QString& picture : QDir(QStringLiteral(RESOURCES_DIR "/Images")).entryList(QDir::Files))
            QFile::copy(QStringLiteral(RESOURCES_DIR "/Images/") + picture, m_dir.path() + QStringLiteral("/Images/") + picture);
        platform::SetAppPath(m_dir.path());
        LoadLateTexts();
        sAlbumsRoot = m_dir.path() + QStringLiteral("/albums\\");
        sNewAlbumName.clear(); // nothing is created unless a test names an album
    }

    // Shows the step for a format and hands it to `answer`; other windows are recorded and hidden.
    void show(const QString& format, std::function<void(frmNew3A&)> answer) {
        // The step takes its format from this global, so it is set before the run starts.
        sNewFormat = format;
        // The list of shown windows is emptied so that a test can compare it with this run alone.
        testsupport::ModalShown().clear();
        testsupport::AnswerModal([answer](platform::Form& f) {
            if (&f == &frmNew3A::Instance() && answer) {
                // The answer is copied first, because clearing the handler may destroy this lambda
                // together with its captures. Clearing it also means the answer runs once: windows
                // opened after it, or the step shown again, meet no answer. Hide below stays
                // valid, since f is a parameter and not a capture.
                auto once = answer;
                testsupport::AnswerModal({});
                once(frmNew3A::Instance());
            }
            f.Hide();
        });
        wizard::Run(frmNew3A::Instance());
        // Also needed when the step was never answered, so that no handler referring to a test's
        // locals outlives the run.
        testsupport::AnswerModal({});
    }

    QTemporaryDir m_dir;
};

// Checks both directions: each table row needs a caption in the texts, and each caption line needs
// a row. The equal totals at the end also catch a row that is listed twice.
TEST_F(FinishStepTest, EveryFinishOfTheTableHasAShippedCaptionAndEveryShippedCaptionARow) {
    const QString file = kShippedTexts;
    for (const finish::Row& row : finish::Table()) {
        const QString key = finish::CaptionKey(QString::fromLatin1(row.format), row.index);
        EXPECT_FALSE(platform::GetProfileString(file, QStringLiteral("frmNew3A"), key).isEmpty()) << key.toStdString();
    }
    QFile shipped(file);
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(shipped.readAll()).split(u'\n');
    int captions = 0;
    for (const QString& line : lines) {
        if (!line.startsWith(QLatin1String("optNewFinish"))) continue;
        ++captions;
        // The prefix optNewFinish is 12 characters long and the format runs up to the bracket. In
        // "optNewFinishA3(3).Caption" the bracket is at 14, so two characters give "A3", and the
        // one digit after it gives index 3.
        const QString format = line.mid(12, line.indexOf(u'(') - 12);
        const int index = line.mid(line.indexOf(u'(') + 1, 1).toInt();
        EXPECT_NE(finish::Find(format, index), nullptr) << line.toStdString();
    }
    EXPECT_EQ(captions, static_cast<int>(finish::Table().size()));
}

// A finish needs both a table row and a caption. A3 with index 3 has only the caption added here,
// A4 with index 0 is given an empty caption, and A4 with index 4 has both, whatever the words are.
TEST_F(FinishStepTest, AFinishWithACaptionButNoRowIsNotOffered) {
    useProgramFolder("optNewFinishA3(3).Caption=Leather cover\noptNewFinishA7(2).Caption=Gold edges\n");
    EXPECT_FALSE(finish::Offered(QStringLiteral("A3"), 3, QStringLiteral("Leather cover")));
    EXPECT_FALSE(finish::Offered(QStringLiteral("A4"), 0, QString()));
    EXPECT_TRUE(finish::Offered(QStringLiteral("A4"), 4, QStringLiteral("x")));

    // Option 3 stays hidden although its caption is now in the texts; option 4 has neither caption
    // nor row.
    show(QStringLiteral("A3"), [](frmNew3A& f) {
        EXPECT_TRUE(f.optNewFinish(2).Visible());
        EXPECT_FALSE(f.optNewFinish(3).Visible());
        EXPECT_FALSE(f.optNewFinish(4).Visible());
    });
    show(QStringLiteral("A7"), [](frmNew3A& f) {
        EXPECT_TRUE(f.optNewFinish(1).Visible());
        EXPECT_FALSE(f.optNewFinish(2).Visible());
    });
}

// A space and the format go before every colon, including one at the very end, and a title without
// a colon comes back unchanged.
TEST_F(FinishStepTest, TheTitlePutsTheFormatCaptionBeforeEachColon) {
    EXPECT_EQ(finish::Title(QStringLiteral("Book: cover"), QStringLiteral("A4")), QStringLiteral("Book A4: cover"));
    EXPECT_EQ(finish::Title(QStringLiteral("a:b:"), QStringLiteral("X")), QStringLiteral("a X:b X:"));
    EXPECT_EQ(finish::Title(QStringLiteral("No colon"), QStringLiteral("X")), QStringLiteral("No colon"));

    // The window title uses the long caption chosen with the format, not the short code passed to
    // show.
    sNewFormatCaption = QStringLiteral("A4 (21 x 29.7 cm)");
    show(QStringLiteral("A4"), [](frmNew3A& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("New Photo Book A4 (21 x 29.7 cm): cover and binding"));
    });
}

TEST_F(FinishStepTest, EachFormatShowsItsHeadingsAndPlacesItsOptions) {
    struct Case {
        const char* format;
        bool classic, pro, booklet, presentation;
        std::array<int, 5> tops; // -1: hidden
    };
    // Options under one heading lie 480 apart, and a new heading adds another 480. For A4 that
    // gives 240, 720 and 1200 under the first heading, then 2160 and 3120 under the next two.
    // Formats without headings start at 0 and go in steps of 840.
    const Case cases[] = {
        {"A4", true, true, false, true, {240, 720, 1200, 2160, 3120}},
        {"A3", true, true, false, false, {240, 720, 1680, -1, -1}},
        {"LUX", true, true, false, true, {240, 720, 1680, 2640, -1}},
        {"LUX2", true, false, true, false, {240, 1200, -1, -1, -1}},
        {"A5P", true, false, false, true, {240, 1200, -1, -1, -1}},
        {"A5", false, false, false, false, {0, 840, 1680, 2520, -1}},
        {"A7", false, false, false, false, {0, 840, -1, -1, -1}},
    };
    // All formats pass through the same form instance, so headings and options left by one must be
    // hidden again for the next, such as the booklet heading of LUX2 when A5P follows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        show(QString::fromLatin1(c.format), [&](frmNew3A& f) {
            EXPECT_EQ(f.lblClassic->Visible(), c.classic);
            EXPECT_EQ(f.lblPro->Visible(), c.pro);
            EXPECT_EQ(f.lblBooklet->Visible(), c.booklet);
            EXPECT_EQ(f.lblPresentation->Visible(), c.presentation);
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(f.optNewFinish(i).Visible(), c.tops[i] >= 0) << i;
                if (c.tops[i] >= 0) { EXPECT_EQ(f.optNewFinish(i).Top(), c.tops[i]) << i; }
            }
        });
    }
    EXPECT_EQ(frmNew3A::Instance().lblPresentation->Caption(), QStringLiteral("PRESENTATION:"));
}

// The product picture shows the book the way it lies: wide for a landscape format, tall for a
// portrait one, whichever finish is chosen.
TEST_F(FinishStepTest, EachFinishsPictureLiesTheWayItsFormatDoes) {
    // The drawn book's extent: everything that is not the white ground.
    const auto inked = [](const QImage& picture) {
        // A default QRect is null, and uniting it with a pixel gives just that pixel, so the box
        // grows from nothing. A picture without a dark enough pixel leaves it empty.
        QRect box;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qGray(picture.pixel(x, y)) < 235) box |= QRect(x, y, 1, 1);
        return box;
    };
    const struct {
        const char* format;
        bool landscape;
    } formats[] = {{"A3", true}, {"A4", true}, {"A5", true}, {"A7", true}, {"A4P", false}, {"A5P", false}};
    for (const auto& c : formats) {
        show(QString::fromLatin1(c.format), [&](frmNew3A& f) {
            for (int i = 0; i < 5; ++i) {
                if (!f.optNewFinish(i).Visible()) continue;
                SCOPED_TRACE(std::string(c.format) + " finish " + std::to_string(i));
                // The picture follows the chosen option, so it is read only after the option is
                // set.
                f.optNewFinish(i).SetValue(true);
                const QRect book = inked(f.imgProduct->Picture());
                // A failure here leaves only the lambda: the other finishes of this format are
                // skipped and the next format still runs.
                ASSERT_FALSE(book.isEmpty());
                if (c.landscape) EXPECT_GT(book.width(), book.height());
                else EXPECT_GT(book.height(), book.width());
            }
        });
    }
}

// Next turns A4 with finish 3 into A4PRO. When the step is shown again with that code, it must go
// back to A4, keep option 3 and still quote the price of A4PRO.
TEST_F(FinishStepTest, APROFinishComesBackAsItsPlainFormatWithTheFinishStillChosen) {
    show(QStringLiteral("A4"), [](frmNew3A& f) {
        f.optNewFinish(3).SetValue(true);
        f.cmdNext->SetValue(true);
    });
    EXPECT_EQ(sNewFormat, QStringLiteral("A4PRO"));
    EXPECT_EQ(sCover, QStringLiteral("B"));
    EXPECT_EQ(testsupport::ModalShown(), (QStringList{"frmNew3A", "frmNew4A"}));

    // Emptied so that the price code seen below can only come from the second showing, where
    // nothing is clicked.
    sPriceCode.clear();
    show(sNewFormat, [](frmNew3A& f) {
        EXPECT_EQ(sNewFormat, QStringLiteral("A4"));
        EXPECT_TRUE(f.optNewFinish(3).Value());
        EXPECT_FALSE(f.imgProduct->Picture().isNull());
        EXPECT_EQ(sPriceCode, QStringLiteral("A4PRO"));
        EXPECT_EQ(sPriceCover, QStringLiteral("h_bolts"));
    });
}

// The form keeps its chosen option between showings. A5 has an option 3 and A3 stops at 2, so the
// choice moves to option 0 and the price codes move with it.
TEST_F(FinishStepTest, AFinishTheNewFormatLacksFallsBackToTheFirst) {
    show(QStringLiteral("A5"), [](frmNew3A& f) { f.optNewFinish(3).SetValue(true); });
    show(QStringLiteral("A3"), [](frmNew3A& f) {
        EXPECT_FALSE(f.optNewFinish(3).Visible());
        EXPECT_TRUE(f.optNewFinish(0).Value());
        EXPECT_FALSE(f.optNewFinish(3).Value());
        EXPECT_EQ(sPriceCode, QStringLiteral("A3"));
        EXPECT_EQ(sPriceCover, QStringLiteral("h_spiral"));
    });
}

// Option 1 is set first and then option 0, so each must switch the other off and rewrite the price
// cover.
TEST_F(FinishStepTest, AnOptionClickShowsItsProductAndPriceCodes) {
    show(QStringLiteral("LUX2"), [](frmNew3A& f) {
        f.optNewFinish(1).SetValue(true);
        EXPECT_FALSE(f.optNewFinish(0).Value());
        EXPECT_EQ(sPriceCode, QStringLiteral("LUX2"));
        EXPECT_EQ(sPriceCover, QStringLiteral("n"));
        f.optNewFinish(0).SetValue(true);
        EXPECT_FALSE(f.optNewFinish(1).Value());
        EXPECT_EQ(sPriceCover, QStringLiteral("h_bolts"));
    });
}

TEST_F(FinishStepTest, NextGoesOnByFinishAndBackReturnsToTheFormatStep) {
    struct Case {
        const char* format;
        int finish;
        const char* next; // the window shown next, or empty when the album was created
        const char* cover;
        const char* newFormat;
    };
    // The finish decides the road: for LUX2, finish 1 leads to the booklet's count step and finish
    // 0 to the ordinary one. Finish 4 of A4 changes the format itself to PSA4, and A7 opens no
    // further window.
    const Case cases[] = {
        {"LUX2", 1, "frmNew4A_N", "N", "LUX2"},
        {"LUX2", 0, "frmNew4A", "B", "LUX2"},
        {"LUX", 0, "frmNew4A", "H", "LUX"},
        {"A4", 4, "frmNew4A", "H", "PSA4"},
        {"A7", 1, "", "B", "A7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.finish));
        show(QString::fromLatin1(c.format), [&](frmNew3A& f) {
            f.optNewFinish(c.finish).SetValue(true);
            f.cmdNext->SetValue(true);
        });
        QStringList expected{QStringLiteral("frmNew3A")};
        // An empty string has the terminating zero as its first character, so nothing is added and
        // the finish step must be the only window.
        if (*c.next) expected << QString::fromLatin1(c.next);
        EXPECT_EQ(testsupport::ModalShown(), expected);
        EXPECT_EQ(sCover, QString::fromLatin1(c.cover));
        EXPECT_EQ(sNewFormat, QString::fromLatin1(c.newFormat));
    }
    // Left by the last case: A7 with finish 1 gets a fixed code, as no count is asked for.
    EXPECT_EQ(sPageType, QStringLiteral("20A7R"));
    EXPECT_FALSE(bTheme);

    show(QStringLiteral("A4"), [](frmNew3A& f) { f.cmdBack->SetValue(true); });
    EXPECT_EQ(testsupport::ModalShown(), (QStringList{"frmNew3A", "frmNew2A"}));
}

} // namespace
