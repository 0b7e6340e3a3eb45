// The wall-art road on the real windows: the size step and the orientation step of each material,
// from the first showing to the wall picture created.
#include "wizard/frm_new2wall.h"

#include "road_fixture.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new3wall.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMouseEvent>

namespace {

using namespace modGlobal;
using wizardtest::Picture;
using wizardtest::Shown;

constexpr int kPT = 0, kCV = 1, kDB = 2, kPX = 3;

class WallArtRoadTest : public wizardtest::RoadTest {
protected:
    WallArtRoadTest()
        : RoadTest({&frmNew2WallArt::For(kPT), &frmNew2WallArt::For(kCV), &frmNew2WallArt::For(kDB),
                    &frmNew2WallArt::For(kPX), &frmNew3WallArt::For(kPT), &frmNew3WallArt::For(kCV),
                    &frmNew3WallArt::For(kDB), &frmNew3WallArt::For(kPX), &frmNew1::Instance()}) {}
    static QStringList Run(int material, wizardtest::Actions actions) {
        return wizardtest::RunWizard(frmNew2WallArt::For(material), std::move(actions));
    }
    static frmNew2WallArt& Size(int material) { return frmNew2WallArt::Get(material); }
    static frmNew3WallArt& Orientation(int material) {
        frmNew3WallArt& f = frmNew3WallArt::For(material);
        if (!f.IsLoaded()) f.Load();
        return f;
    }
};

// A user's pick in a drop-down list: the list opens, and a click on the entry closes it.
void PickInList(platform::ComboBox& list, const QString& entry) {
    auto* combo = qobject_cast<QComboBox*>(list.widget());
    ASSERT_TRUE(combo) << list.Name().toStdString();
    const int row = combo->findText(entry);
    ASSERT_GE(row, 0) << entry.toStdString() << " is not in " << list.Name().toStdString();
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(view && view->isVisible()) << "the list opened";
    // An opened list takes no click before a double-click's time has passed, as for a person.
    QElapsedTimer opened;
    opened.start();
    while (opened.elapsed() < QApplication::doubleClickInterval() + 50) QCoreApplication::processEvents();
    const QPoint at = view->visualRect(view->model()->index(row, combo->modelColumn())).center();
    QWidget* viewport = view->viewport();
    const QPointF global = viewport->mapToGlobal(QPointF(at));
    QMouseEvent move(QEvent::MouseMove, QPointF(at), global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &release);
    EXPECT_FALSE(view->isVisible()) << "the click closed the list";
    EXPECT_EQ(list.Text(), entry);
}

TEST_F(WallArtRoadTest, FirstShowingPresetsTheSquareWithEveryListOnItsFirstSize) {
    const char* const pictures[] = {"PTS.jpg", "CVS.jpg", "DBS.jpg", "PXS.jpg"};
    const char* const prices[] = {"PTS", "CVS", "DBS", "PXS"};
    const QString* const titles[] = {&sNew2PT_Me_Caption, &sNew2CV_Me_Caption, &sNew2DB_Me_Caption, &sNew2PX_Me_Caption};
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(m);
        frmNew2WallArt& f = Size(m);
        EXPECT_EQ(f.Caption(), *titles[m]);
        EXPECT_EQ(wizard::FirstSelected(f.optNewFormat), 0) << "filling the lists chooses no shape";
        EXPECT_EQ(Shown(*f.imgProduct), Picture(pictures[m]));
        EXPECT_EQ(sPriceCode, QString::fromLatin1(prices[m]));
        EXPECT_TRUE(sPriceCover.isEmpty());
        const QStringList firsts = {"30x30cm", "40x30cm", "45x30cm", "100x50cm", "90x30cm"};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(f.cmbSize(i).Text(), firsts[i]) << i;
        EXPECT_EQ(f.cmbSize(0).ListCount(), 6);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(WallArtRoadTest, ASizePickChoosesItsShapeAndTheShapesThatComeBothWaysAskForTheOrientation) {
    NewAlbum(QStringLiteral("Big"));
    const QStringList shown = Run(kPT, {{"frmNew2PT", {[&] {
                                             frmNew2WallArt& f = Size(kPT);
                                             f.cmbSize(1).SetText(QStringLiteral("120x90cm"));
                                             EXPECT_EQ(wizard::FirstSelected(f.optNewFormat), 1);
                                             EXPECT_EQ(Shown(*f.imgProduct), Picture("PTR.jpg"));
                                             EXPECT_EQ(sPriceCode, QStringLiteral("PTR"));
                                             f.cmdNext->SetValue(true);
                                         }}},
                                        {"frmNew3PT", {[&] { Orientation(kPT).cmdNext->SetValue(true); }}}});
    EXPECT_EQ(shown, (QStringList{"frmNew2PT", "frmNew3PT"}));
    EXPECT_EQ(sPageType, QStringLiteral("PT120X90"));
    EXPECT_EQ(sOrientation, QStringLiteral("H")) << "Next without a click";
    const Made album = Album();
    ASSERT_TRUE(album.exists);
    EXPECT_EQ(album.pageType, QStringLiteral("PT120X90"));
    EXPECT_EQ(album.orientation, QStringLiteral("H"));
    EXPECT_TRUE(StepErrors().isEmpty()) << StepErrors().join(u'\n').toStdString();
}

// A pick in a list chooses its shape, also when the entry picked was already the list's own: the
// square's "40x30cm" in the 4 : 3 list goes on to the orientation step, never to a square album.
TEST_F(WallArtRoadTest, APickInEitherListChoosesThatListsShapeAlsoOnTheEntryAlreadySelected) {
    const struct {
        int shapeBefore; // clicked first; the square is the preset
        int list;
        const char* entry;
        const char* picture;
        const char* pageType;
        bool oriented;
    } cases[] = {
        {0, 1, "40x30cm", "PTR.jpg", "PT40X30", true},  // the entry the list shows
        {0, 1, "80x60cm", "PTR.jpg", "PT80X60", true},
        {0, 2, "45x30cm", "PTC.jpg", "PT45X30", true},
        {1, 0, "30x30cm", "PTS.jpg", "PT30X30", false}, // back to the square with its own entry
        {2, 3, "100x50cm", "PTW.jpg", "PT100X50", false},
    };
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        NewAlbum(QStringLiteral("Wall%1").arg(++made));
        const QStringList shown = Run(kPT, {{"frmNew2PT", {[&] {
                                                 frmNew2WallArt& f = Size(kPT);
                                                 if (c.shapeBefore) f.optNewFormat(c.shapeBefore).SetValue(true);
                                                 PickInList(f.cmbSize(c.list), QString::fromLatin1(c.entry));
                                                 EXPECT_EQ(wizard::FirstSelected(f.optNewFormat), c.list);
                                                 EXPECT_EQ(Shown(*f.imgProduct), Picture(c.picture));
                                                 f.cmdNext->SetValue(true);
                                             }}},
                                            {"frmNew3PT", {[&] { Orientation(kPT).cmdNext->SetValue(true); }}}});
        EXPECT_EQ(shown, c.oriented ? QStringList({"frmNew2PT", "frmNew3PT"}) : QStringList({"frmNew2PT"}));
        const Made album = Album();
        ASSERT_TRUE(album.exists);
        EXPECT_EQ(album.pageType, QString::fromLatin1(c.pageType));
        EXPECT_EQ(album.orientation, QString::fromLatin1(c.oriented ? "H" : ""));
        wizardtest::CloseAllWindows(); // the next case from the step's design
    }
    EXPECT_TRUE(StepErrors().isEmpty()) << StepErrors().join(u'\n').toStdString();
}

TEST_F(WallArtRoadTest, TheOtherShapesAreMadeAtOnceWithTheirCode) {
    const struct {
        int material, shape;
        const char* size;
        const char* code;
    } cases[] = {{kDB, 3, "200x100cm", "DB200X100"}, {kPX, 4, "150x50cm", "PX150X50"}, {kCV, 0, "100x100cm", "CV100X100"}};
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // An earlier portrait picture's orientation and theme do not come along.
        sOrientation = QStringLiteral("V");
        bTheme = true;
        sTheme = QStringLiteral("Roses");
        sCover = QStringLiteral("W");
        NewAlbum(QStringLiteral("Wall%1").arg(++made));
        const QString name = frmNew2WallArt::For(c.material).Name();
        const QStringList shown = Run(c.material, {{name, {[&] {
                                                        frmNew2WallArt& f = Size(c.material);
                                                        f.cmbSize(c.shape).SetText(QString::fromLatin1(c.size));
                                                        f.cmdNext->SetValue(true);
                                                    }}}});
        EXPECT_EQ(shown, QStringList{name});
        EXPECT_EQ(sPageType, QString::fromLatin1(c.code));
        EXPECT_TRUE(sCover.isEmpty());
        EXPECT_FALSE(bTheme);
        EXPECT_TRUE(sTheme.isEmpty());
        const Made album = Album();
        ASSERT_TRUE(album.exists);
        EXPECT_EQ(album.pageType, QString::fromLatin1(c.code));
        EXPECT_TRUE(album.orientation.isEmpty()) << "no portrait recorded for a shape that has none";
    }
    EXPECT_TRUE(StepErrors().isEmpty()) << StepErrors().join(u'\n').toStdString();
}

TEST_F(WallArtRoadTest, PortraitIsKeptAcrossBackAndTheSizeStepKeepsItsChoice) {
    NewAlbum(QStringLiteral("Portrait"));
    const QStringList shown = Run(kCV, {{"frmNew2CV",
                                         {[&] {
                                              Size(kCV).optNewFormat(2).SetValue(true); // C, its first size
                                              Size(kCV).cmdNext->SetValue(true);
                                          },
                                          [&] {
                                              frmNew2WallArt& f = Size(kCV);
                                              EXPECT_EQ(wizard::FirstSelected(f.optNewFormat), 2);
                                              EXPECT_EQ(Shown(*f.imgProduct), Picture("CVC.jpg"));
                                              f.cmbSize(2).SetText(QStringLiteral("90x60cm"));
                                              f.cmdNext->SetValue(true);
                                          }}},
                                        {"frmNew3CV",
                                         {[&] {
                                              EXPECT_EQ(sPageType, QStringLiteral("CV45X30"));
                                              Orientation(kCV).optOrientation(1).SetValue(true);
                                              EXPECT_EQ(sPriceCode, QStringLiteral("CVC")) << "the orientation leaves the price";
                                              Orientation(kCV).cmdBack->SetValue(true);
                                          },
                                          [&] {
                                              EXPECT_TRUE(Orientation(kCV).optOrientation(1).Value());
                                              Orientation(kCV).cmdNext->SetValue(true);
                                          }}}});
    EXPECT_EQ(shown, (QStringList{"frmNew2CV", "frmNew3CV", "frmNew2CV", "frmNew3CV"}));
    EXPECT_EQ(sOrientation, QStringLiteral("V"));
    const Made album = Album();
    ASSERT_TRUE(album.exists);
    EXPECT_EQ(album.pageType, QStringLiteral("CV90X60"));
    EXPECT_EQ(album.orientation, QStringLiteral("V"));
}

TEST_F(WallArtRoadTest, CancelMakesNothingAndBackReturnsToTheFirstStep) {
    NewAlbum(QStringLiteral("None"));
    sOrientation.clear();
    EXPECT_EQ(Run(kDB, {{"frmNew2DB",
                         {[&] {
                             Size(kDB).optNewFormat(1).SetValue(true);
                             Size(kDB).cmdNext->SetValue(true);
                         }}},
                        {"frmNew3DB",
                         {[&] {
                             Orientation(kDB).optOrientation(1).SetValue(true);
                             Orientation(kDB).cmdCancel->SetValue(true);
                         }}}}),
              (QStringList{"frmNew2DB", "frmNew3DB"}));
    EXPECT_TRUE(sOrientation.isEmpty()) << "only Next writes it";
    EXPECT_FALSE(Album().exists);
    EXPECT_EQ(Run(kPX, {{"frmNew2PX", {[&] { Size(kPX).cmdBack->SetValue(true); }}}}), (QStringList{"frmNew2PX", "frmNew1"}));
    EXPECT_FALSE(Album().exists);
}

} // namespace
