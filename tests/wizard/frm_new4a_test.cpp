// The page-count steps and the wizard's outcomes: from the finish step's choices and the page-count
// answers to the product code, cover type and format code that the album is created with.
#include "wizard/frm_new4a.h"

#include "app/settings_state.h"
#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "platform/files.h"
#include "platform/xml.h"
#include "support/modal_windows.h"
#include "wizard/frm_new2a.h"
#include "wizard/frm_new2ps.h"
#include "wizard/frm_new3a.h"
#include "wizard/frm_new4a_n.h"
#include "wizard/photo_book_rules.h"
#include "wizard/wizard_flow.h"
#include "wizard/wizard_state.h"
#include "wizard_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

using namespace modGlobal;
namespace pages = wizard::pages;

namespace {

// The shipped texts in a temporary program folder; each test answers the steps it reaches by name.
class PageCountTest : public wizardtest::WizardTest {
protected:
    void SetUp() override {
        WizardTest::SetUp();
        // QFile::copy fails if the target exists, which cannot happen in a new temporary folder.
        ASSERT_TRUE(QFile::copy(QStringLiteral(RESOURCES_DIR "/Text.ini"), m_dir.path() + QStringLiteral("/Text.ini")));
        platform::SetAppPath(m_dir.path());
        LoadLateTexts();
        sAlbumsRoot = m_dir.path() + QStringLiteral("/albums\\");
        QDir().mkpath(m_dir.path() + QStringLiteral("/albums"));
        // With no album name a run goes through all steps without creating an album, so tests
        // about codes leave no documents behind.
        sNewAlbumName.clear();
        sCover.clear();
        sPageType.clear();
    }

    using Answers = std::map<QString, std::function<void(platform::Form&)>>;
    // Runs the wizard from `first`; a window without an answer is hidden, which ends the run.
    void run(platform::Form& first, const Answers& answers) {
        // Runs the wizard with the answers in place for the whole run. An answer is therefore
        // called at every showing of its window, and a test that needs different behaviour the
        // second time counts the showings itself.
        testsupport::ModalShown().clear();
        // Capturing by reference is enough, because the handler is cleared before this function
        // returns.
        testsupport::AnswerModal([&answers](platform::Form& f) {
            const auto it = answers.find(f.Name());
            if (it != answers.end()) it->second(f);
            // Called after an answer too, so an answer that presses no button also ends the run
            // here.
            f.Hide();
        });
        wizard::Run(first);
        testsupport::AnswerModal({});
    }
    static QStringList counts(const frmNew4A& f) {
        QStringList list;
        for (int i = 0; i < f.cmbPages->ListCount(); ++i) list << f.cmbPages->List(i);
        return list;
    }

    QTemporaryDir m_dir;
};

// Format and cover together set the highest count: A4 goes to 50 with B but to 40 with P, and A4P
// to 50 with WP but to 40 with H.
TEST_F(PageCountTest, TheCountsOfferedFollowFormatAndCover) {
    struct Case {
        const char* format;
        const char* cover;
        int highest;
    };
    const Case cases[] = {
        {"A3PRO", "B", 150}, {"LUXPRO", "B", 150}, {"A4PRO", "B", 80}, {"A3", "W", 50}, {"A4", "B", 50},
        {"LUX", "H", 50},    {"PSLUX", "H", 50},   {"LUX2", "B", 50},  {"A4", "P", 40}, {"PSA4", "H", 40},
        {"A4P", "H", 40},    {"A5", "W", 40},      {"A5P", "W", 40},   {"PSA5P", "H", 40}, {"A4P", "WP", 50},
    };
    for (const Case& c : cases) {
        const QStringList list = pages::Counts(QString::fromLatin1(c.format), QString::fromLatin1(c.cover));
        SCOPED_TRACE(std::string(c.format) + " " + c.cover);
        // Ends the test before first() and last() are called on an empty list.
        ASSERT_FALSE(list.isEmpty());
        EXPECT_EQ(list.first(), QStringLiteral("10"));
        EXPECT_EQ(list.last(), QString::number(c.highest));
        // Both ends are included: up to 40 there are 30 / 5 + 1 = 7 entries, up to 150 there are
        // 140 / 5 + 1 = 29.
        EXPECT_EQ(list.size(), (c.highest - 10) / 5 + 1) << "every fifth number";
    }
}

// The cover decides first: W and H give the black text, even H with LUXPRO. With B the format
// matters, so A3PRO gets the lux text and LUX2 the other one, and BP on A4 also gets the other
// one.
TEST_F(PageCountTest, TheStandardCoverCaptionFollowsCoverAndFormat) {
    // Four different short words, so that the result tells which member was picked.
    const pages::CoverTexts texts{QStringLiteral("black"), QStringLiteral("lux"), QStringLiteral("other"),
                                  QStringLiteral("printed")};
    EXPECT_EQ(pages::StandardCoverCaption(QStringLiteral("B"), QStringLiteral("A3PRO"), texts), QStringLiteral("lux"));
    EXPECT_EQ(pages::StandardCoverCaption(QStringLiteral("B"), QStringLiteral("LUX2"), texts), QStringLiteral("other"));
    EXPECT_EQ(pages::StandardCoverCaption(QStringLiteral("BP"), QStringLiteral("A4"), texts), QStringLiteral("other"));
    EXPECT_EQ(pages::StandardCoverCaption(QStringLiteral("W"), QStringLiteral("A4"), texts), QStringLiteral("black"));
    EXPECT_EQ(pages::StandardCoverCaption(QStringLiteral("H"), QStringLiteral("LUXPRO"), texts), QStringLiteral("black"));
}

// Three conditions must hold together: the partner matches without regard to case, the theme flag
// is on, and the format is neither a portrait nor a presentation one.
TEST_F(PageCountTest, TheThemeStepWouldFollowOnlyForThemedEditionsAndFormats) {
    for (const char* partner : {"Brenzo", "brenzo", "BRENZO"})
        EXPECT_TRUE(pages::ThemeStepFollows(QStringLiteral("A4"), QString::fromLatin1(partner), true)) << partner;
    EXPECT_FALSE(pages::ThemeStepFollows(QStringLiteral("A4"), QStringLiteral("Brenzo"), false));
    EXPECT_FALSE(pages::ThemeStepFollows(QStringLiteral("A4"), QStringLiteral("Orlanza"), true));
    for (const char* format : {"A4P", "A5P", "PSA4", "PSLUX"})
        EXPECT_FALSE(pages::ThemeStepFollows(QString::fromLatin1(format), QStringLiteral("Brenzo"), true)) << format;
}

// The code holds a quarter of the page count: 8 pages give "2LUX2" and 32 give "8LUX2". All counts
// are multiples of four, so the integer division loses nothing, and the quarter stays at one
// digit.
TEST_F(PageCountTest, TheBookletCountsAreQuartersOfTheirPages) {
    EXPECT_EQ(wizard::pages_n::Counts(), (QStringList{"8", "12", "16", "20", "24", "28", "32"}));
    for (const QString& count : wizard::pages_n::Counts()) {
        const QString code = wizard::pages_n::PageType(count, QStringLiteral("LUX2"));
        EXPECT_EQ(code, QString::number(count.toInt() / 4) + QStringLiteral("LUX2"));
        EXPECT_EQ(code.size(), 5) << "one digit, no decimal point";
    }
}

// From the finish step's Next on: the choices in, what the album is created with out.
TEST_F(PageCountTest, TheWizardsOutcomes) {
    struct Case {
        const char* format;
        int finish;
        int printMode; // 0 both sides, 1 front only
        bool photoCover;
        const char* count;
        const char* pageType;
        const char* cover;
        const char* newFormat;
    };
    // The code is the count, the format, R when only the front is printed, and PRO at the end, so
    // 150 pages of A3 become "150A3RPRO" while the format code is A3PRO without the R.
    // Presentation books put PS before the format, as in "40PSA4R". The photo cover adds a P to
    // cover W or B.
    const Case cases[] = {
        {"A3", 2, 1, false, "150", "150A3RPRO", "B", "A3PRO"},
        {"A3", 0, 0, false, "20", "20A3", "W", "A3"},
        {"A3", 1, 0, true, "50", "50A3", "BP", "A3"},
        {"A4", 1, 1, false, "20", "20A4R", "B", "A4"},
        {"A4", 2, 1, true, "40", "40A4R", "P", "A4"}, // no cover choice for P: the photo cover option is ignored
        {"A4", 3, 0, false, "80", "80A4PRO", "B", "A4PRO"},
        {"A4", 3, 1, false, "45", "45A4RPRO", "B", "A4PRO"},
        {"A4", 4, 1, false, "40", "40PSA4R", "H", "PSA4"},
        {"A4P", 0, 1, true, "25", "25A4PR", "WP", "A4P"},
        {"A5", 3, 0, false, "35", "35A5", "H", "A5"},
        {"A5P", 1, 0, false, "20", "20PSA5P", "H", "PSA5P"},
        {"LUX", 0, 0, false, "50", "50LUX", "H", "LUX"},
        {"LUX", 2, 1, false, "150", "150LUXRPRO", "B", "LUXPRO"},
        {"LUX", 3, 0, false, "35", "35PSLUX", "H", "PSLUX"},
        {"LUX2", 0, 0, true, "20", "20LUX2", "BP", "LUX2"},
        {"LUX2", 1, 0, false, "8", "2LUX2", "N", "LUX2"},
        {"LUX2", 1, 0, false, "32", "8LUX2", "N", "LUX2"},
        {"LUX2", 1, 0, false, "", "5LUX2", "N", "LUX2"}, // the preset count
        {"A7", 0, 0, false, "", "10A7", "W", "A7"},
        {"A7", 1, 0, false, "", "20A7R", "B", "A7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " finish " + std::to_string(c.finish) + " count " + c.count);
        sNewFormat = QString::fromLatin1(c.format);
        sCover.clear();
        sPageType.clear();
        // Switched on beforehand, so that the check at the end shows the run turned it off.
        bTheme = true;
        const QString count = QString::fromLatin1(c.count);
        // All answers are given at once, and the finish decides which count step is reached; for
        // A7 neither is.
        run(frmNew3A::Instance(),
            {{QStringLiteral("frmNew3A"),
              [&](platform::Form&) {
                  frmNew3A& f = frmNew3A::Instance();
                  f.optNewFinish(c.finish).SetValue(true);
                  f.cmdNext->SetValue(true);
              }},
             {QStringLiteral("frmNew4A"),
              [&](platform::Form&) {
                  frmNew4A& f = frmNew4A::Instance();
                  // Must hold in every case although the one before left another count in the same
                  // form.
                  EXPECT_EQ(f.cmbPages->Text(), QStringLiteral("20"));
                  ASSERT_TRUE(counts(f).contains(count)) << "the count is offered";
                  // Set in every case, also to the first option, because the form keeps its
                  // selections from the case before.
                  f.optNewRecto(c.printMode).SetValue(true);
                  // Set even when the choice is hidden: with cover P the option is on and the
                  // cover must still come out as P.
                  f.optNewCover(c.photoCover ? 1 : 0).SetValue(true);
                  f.cmbPages->SetText(count);
                  f.cmdNext->SetValue(true);
              }},
             {QStringLiteral("frmNew4A_N"), [&](platform::Form&) {
                  frmNew4A_N& f = frmNew4A_N::Instance();
                  EXPECT_EQ(f.cmbPages->Text(), QStringLiteral("20"));
                  // An empty count leaves the preset of 20, which gives 20 / 4 = 5 and the code
                  // "5LUX2".
                  if (!count.isEmpty()) f.cmbPages->SetText(count);
                  f.cmdNext->SetValue(true);
              }}});
        EXPECT_EQ(sPageType, QString::fromLatin1(c.pageType));
        EXPECT_EQ(sCover, QString::fromLatin1(c.cover));
        EXPECT_EQ(sNewFormat, QString::fromLatin1(c.newFormat));
        EXPECT_FALSE(bTheme);
        EXPECT_TRUE(sTheme.isEmpty());
    }
}

// The last step of each road creates the album document at once: the mini book on the finish step, the
// booklet on its own page-count step, and a portrait book even where a theme step could follow.
TEST_F(PageCountTest, TheLastStepCreatesTheAlbumDocument) {
    struct Case {
        const char* format;
        int finish;
        const char* count; // on the page-count step reached, empty when there is none
        QStringList shown;
        const char* pageType;
        const char* cover;
    };
    // The expected windows show where each road ends: no further window may follow the one that
    // creates the album.
    const Case cases[] = {
        {"A7", 1, "", {"frmNew3A"}, "20A7R", "B"},
        {"A7", 0, "", {"frmNew3A"}, "10A7", "W"},
        {"LUX2", 1, "8", {"frmNew3A", "frmNew4A_N"}, "2LUX2", "N"},
        {"A4P", 0, "25", {"frmNew3A", "frmNew4A"}, "25A4PR", "WP"},
    };
    // Partner and flag allow a theme step, so for A4P it is the portrait format alone that keeps
    // the wizard from going there.
    sPartner = QStringLiteral("Brenzo");
    bThemes = true;
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " finish " + std::to_string(c.finish));
        // Each case has its own name and folder, so no case can read a document written by
        // another.
        sNewAlbumName = QStringLiteral("Book%1").arg(++made);
        ASSERT_TRUE(QDir().mkpath(m_dir.path() + QStringLiteral("/albums/") + sNewAlbumName));
        sNewFormat = QString::fromLatin1(c.format);
        bTheme = true;
        const QString count = QString::fromLatin1(c.count);
        // One answer for both count steps. The casts find out which one is showing, and cmdNext is
        // reached through the common base class.
        const auto pages = [&](platform::Form& f) {
            auto& step = static_cast<wizard::Step&>(f);
            if (auto* n = dynamic_cast<frmNew4A_N*>(&step)) n->cmbPages->SetText(count);
            if (auto* p = dynamic_cast<frmNew4A*>(&step)) {
                // Front only and photo cover: for A4P this turns 25 pages and cover W into
                // "25A4PR" and "WP".
                p->optNewRecto(1).SetValue(true);
                p->optNewCover(1).SetValue(true);
                p->cmbPages->SetText(count);
            }
            step.cmdNext->SetValue(true);
        };
        run(frmNew3A::Instance(), {{QStringLiteral("frmNew3A"),
                                    [&](platform::Form&) {
                                        frmNew3A& f = frmNew3A::Instance();
                                        f.optNewFinish(c.finish).SetValue(true);
                                        f.cmdNext->SetValue(true);
                                    }},
                                   {QStringLiteral("frmNew4A"), pages},
                                   {QStringLiteral("frmNew4A_N"), pages}});
        EXPECT_EQ(testsupport::ModalShown(), c.shown);

        // The document bears the album's name inside a folder of the same name, for example
        // albums/Book1/Book1.aml.
        const QString document =
            m_dir.path() + QStringLiteral("/albums/") + sNewAlbumName + u'/' + sNewAlbumName + QStringLiteral(".aml");
        platform::XmlDocument album;
        ASSERT_TRUE(album.Load(document)) << document.toStdString();
        EXPECT_EQ(platform::Attr(album.documentElement(), "PAGETYPE"), QString::fromLatin1(c.pageType));
        EXPECT_EQ(platform::Attr(album.documentElement(), "COVER"), QString::fromLatin1(c.cover));
        // The new album has become the current one, not just a file on disk.
        EXPECT_EQ(sAlbumName, sNewAlbumName);
        EXPECT_FALSE(bTheme);
    }
    // These globals outlive the test, so partner, theme flag and the loaded album are reset for
    // the tests that follow.
    sPartner.clear();
    bThemes = false;
    domAlbum.Clear();
    domCover.Clear();
    sAlbumName.clear();
}

TEST_F(PageCountTest, TheCoverChoiceShowsOnlyForTheCoversWAndB) {
    struct Case {
        const char* format;
        const char* cover;
        bool frame;
        const char* standardCaption;
    };
    // A null caption marks the cases where the choice is hidden and its standard text is not
    // checked.
    const Case cases[] = {
        {"A3PRO", "B", true, "Standard lay-flat hard cover"},
        {"A4", "W", true, "Standard black cover"},
        {"LUX2", "B", true, "Standard hard cover"},
        {"A4", "P", false, nullptr},
        {"A4", "WP", false, nullptr},
        {"PSLUX", "H", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.cover);
        // The run starts at the count step, so format and cover, which the finish step would have
        // set, are given here.
        sNewFormat = QString::fromLatin1(c.format);
        sCover = QString::fromLatin1(c.cover);
        run(frmNew4A::Instance(), {{QStringLiteral("frmNew4A"), [&](platform::Form&) {
                                        frmNew4A& f = frmNew4A::Instance();
                                        EXPECT_EQ(f.frmNewCover->Visible(), c.frame);
                                        // Without the cover frame everything below it moves up by
                                        // the same 1320: the label from 1440 to 120 and the button
                                        // from 4800 to 3480.
                                        EXPECT_EQ(f.lblPages->Top(), c.frame ? 1440 : 120);
                                        EXPECT_EQ(f.cmdNext->Top(), c.frame ? 4800 : 3480);
                                        EXPECT_EQ(f.optNewCover(1).Caption(), QStringLiteral("Printed photo cover"));
                                        if (c.standardCaption) {
                                            EXPECT_EQ(f.optNewCover(0).Caption(), QString::fromLatin1(c.standardCaption));
                                        }
                                    }}});
    }
}

TEST_F(PageCountTest, BackKeepsTheSelectionsAndTheCountStartsAt20Again) {
    sNewFormat = QStringLiteral("A4");
    // The answers run at every showing, so these counters tell the first visit from the return.
    int finishShowings = 0, pageShowings = 0;
    run(frmNew3A::Instance(),
        {{QStringLiteral("frmNew3A"),
          [&](platform::Form&) {
              frmNew3A& f = frmNew3A::Instance();
              if (finishShowings++ == 0) {
                  f.optNewFinish(3).SetValue(true);
              } else {
                  // Next had changed the format to A4PRO; coming back, the step must restore A4
                  // and keep finish 3 with its price code.
                  EXPECT_EQ(sNewFormat, QStringLiteral("A4"));
                  EXPECT_TRUE(f.optNewFinish(3).Value());
                  EXPECT_EQ(sPriceCode, QStringLiteral("A4PRO"));
              }
              f.cmdNext->SetValue(true);
          }},
         {QStringLiteral("frmNew4A"), [&](platform::Form&) {
              frmNew4A& f = frmNew4A::Instance();
              EXPECT_EQ(f.cmbPages->Text(), QStringLiteral("20"));
              if (pageShowings++ == 0) {
                  f.optNewRecto(1).SetValue(true);
                  f.optNewCover(1).SetValue(true);
                  // 60 is a count that A4PRO offers, so the return to 20 is not caused by an
                  // invalid choice. The two options, in contrast, are kept.
                  f.cmbPages->SetText(QStringLiteral("60"));
                  f.cmdBack->SetValue(true);
              } else {
                  EXPECT_TRUE(f.optNewRecto(1).Value());
                  EXPECT_TRUE(f.optNewCover(1).Value());
                  f.cmdCancel->SetValue(true);
              }
          }}});
    EXPECT_EQ(testsupport::ModalShown(), (QStringList{"frmNew3A", "frmNew4A", "frmNew3A", "frmNew4A"}));
    EXPECT_TRUE(sPageType.isEmpty()) << "Cancel composes nothing";
}

// For LUX, finish 3 makes the format PSLUX and Back leads to the presentation format step, while
// finish 1 keeps LUX and leads back to the finish step.
TEST_F(PageCountTest, APresentationBookGoesBackToItsFormatStepAndEveryOtherToItsFinish) {
    const struct {
        int finish;
        const char* back; // the window Back shows
    } cases[] = {{3, "frmNew2PS"}, {1, "frmNew3A"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finish);
        sNewFormat = QStringLiteral("LUX");
        int finishShowings = 0;
        run(frmNew3A::Instance(), {{QStringLiteral("frmNew3A"),
                                    [&](platform::Form&) {
                                        frmNew3A& f = frmNew3A::Instance();
                                        // Reached for finish 1 only, as the other case never
                                        // returns to this window. Leaving without pressing a
                                        // button lets the run end.
                                        if (finishShowings++ > 0) {
                                            EXPECT_EQ(sNewFormat, QStringLiteral("LUX"));
                                            EXPECT_TRUE(f.optNewFinish(c.finish).Value());
                                            return;
                                        }
                                        f.optNewFinish(c.finish).SetValue(true);
                                        f.cmdNext->SetValue(true);
                                    }},
                                   {QStringLiteral("frmNew4A"), [&](platform::Form&) {
                                        // Read before Back is pressed, while the format still is
                                        // what Next of the finish step made it.
                                        EXPECT_EQ(sNewFormat, c.finish == 3 ? QStringLiteral("PSLUX") : QStringLiteral("LUX"));
                                        frmNew4A::Instance().cmdBack->SetValue(true);
                                    }}});
        EXPECT_EQ(testsupport::ModalShown(), (QStringList{"frmNew3A", "frmNew4A", QString::fromLatin1(c.back)}));
    }
}

TEST_F(PageCountTest, CancelWritesNoAlbumDocument) {
    // Name and folder are both there, so nothing but Cancel stands in the way of a document being
    // written.
    sNewAlbumName = QStringLiteral("Holiday");
    QDir().mkpath(m_dir.path() + QStringLiteral("/albums/Holiday"));
    for (const char* step : {"frmNew3A", "frmNew4A", "frmNew4A_N"}) {
        SCOPED_TRACE(step);
        sNewFormat = QStringLiteral("LUX2");
        const QString cancelOn = QString::fromLatin1(step);
        // Presses Next on each window until the one under test, and Cancel there.
        const auto next = [&](platform::Form& f) {
            if (f.Name() == cancelOn) static_cast<wizard::Step&>(f).cmdCancel->SetValue(true);
            else static_cast<wizard::Step&>(f).cmdNext->SetValue(true);
        };
        // For LUX2, finish 0 leads to frmNew4A and finish 1 to frmNew4A_N. When Cancel is pressed
        // on the finish step itself, either would do.
        const int finish = cancelOn == u"frmNew4A" ? 0 : 1;
        run(frmNew3A::Instance(), {{QStringLiteral("frmNew3A"),
                                    [&](platform::Form& f) {
                                        frmNew3A::Instance().optNewFinish(finish).SetValue(true);
                                        next(f);
                                    }},
                                   {QStringLiteral("frmNew4A"), next},
                                   {QStringLiteral("frmNew4A_N"), next}});
        // Makes sure the run really got as far as the window it was meant to cancel.
        EXPECT_EQ(testsupport::ModalShown().last(), cancelOn);
        // Looks for files in all subfolders; the empty album folder made above does not count.
        QDirIterator files(m_dir.path() + QStringLiteral("/albums"), QDir::Files, QDirIterator::Subdirectories);
        // The message is built only on failure, so next() is called only when there is a file to
        // name.
        EXPECT_FALSE(files.hasNext()) << files.next().toStdString();
    }
}

} // namespace
