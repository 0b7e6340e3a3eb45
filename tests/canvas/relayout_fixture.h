/*
 * Writes small albums to disk, opens them in the main window and records where each control ends
 * up. A test calls openAlbum or openCover, shows the page or part, resizes the window and takes a
 * geometry snapshot, then rebuilds from the document and takes a second one for expectSame to
 * compare. The folder settings and the parsed documents are globals shared with the application
 * code, so the fixture changes them while opening an album and puts the folders back in TearDown.
 * The cover fixture adds a two-coloured background, with which a test can tell a mirrored drawing
 * from a plain one.
 */
#pragma once
// An album opened on the real main window with a red picture beside it, and the geometry of every
// control of the shown page or cover part, for the tests that bring a part to a new size or zoom
// and compare it with a fresh build.
#include "editor/main_window_fixture.h"

#include "app/colour.h"
#include "app/folders.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/pages.h"
#include "canvas/view_state.h"
#include "canvas/canvas_scaling.h"
#include "canvas/page_look.h"
#include "canvas/vendaro_extra.h"
#include "platform/files.h"
#include "platform/xml.h"

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <map>

namespace relayouttest {

using namespace modGlobal;
using namespace mainwindowtest;

inline bool bCoverSizedOf(const frmVendaro& main) { return main.bCoverSized; }

struct Rect {
    double left, top, width, height;
};
using Geometry = std::map<QString, Rect>;

class CanvasRelayoutTest : public MainWindowTest {
protected:
    void TearDown() override {
        // These are globals that outlive the test, so the folders set by openWith would otherwise
        // leak into the next test in the process. bRectoOnly is reset to a fixed false, not to an
        // earlier value.
        sDataFolder = data;
        sBGFolder = bgFolder;
        sVersoFolder = verso;
        bRectoOnly = false;
        MainWindowTest::TearDown();
    }
    // Captured by the initialisers when the fixture is constructed, before a test body can call
    // openWith.
    QString data = sDataFolder, bgFolder = sBGFolder, verso = sVersoFolder;

    // An album without a theme (and for "WP" its cover document) opened with a red Red.png beside it.
    frmVendaro& openWith(const char* cover, const QByteArray& pages, const QByteArray& coverParts = {}) {
        frmVendaro& main = loadSized();
        const QString name = QStringLiteral("Relayout"), folder = sAlbumsRoot + name, base = folder + u'/' + name;
        QDir().mkpath(platform::NativePath(folder));
        // The fragments are pasted in unescaped, so callers must pass well-formed XML.
        writeFile(platform::NativePath(base + QStringLiteral(".aml")), "<ALBUM PAGETYPE=\"24A4\" COVER=\"" + QByteArray(cover) +
                                                                     "\" VERSION=\"3.7v\" BORDERCOLOR=\"00FF00\">" + pages + "</ALBUM>");
        if (!coverParts.isEmpty()) writeFile(platform::NativePath(base + QStringLiteral(".cml")), "<COVER>" + coverParts + "</COVER>");
        // A failed open is recorded but the setup carries on: the ASSERT macros need a void
        // function, and this one returns the window.
        EXPECT_TRUE(open(name, base + QStringLiteral(".aml")));
        bTheme = false;
        // The picture reaches the disk only after the open, so nothing built during the open can
        // have found it. Show or rebuild the page before checking how it is drawn.
        writePicture(folder + QStringLiteral("\\Red.png"), Qt::red);
        sDataFolder = home.path() + QStringLiteral("/data/");
        sBGFolder = QStringLiteral("Backgrounds\\A4W\\");
        sVersoFolder.clear();
        // Drops whatever was recorded during setup, so a test sees only the errors of its own
        // steps.
        errors.clear();
        return main;
    }
    frmVendaro& openAlbum(const QByteArray& page1) {
        return openWith("W", "<PAGE NR=\"1\">" + page1 + "</PAGE><PAGE NR=\"2\"/>");
    }
    static void writePicture(const QString& path, QColor colour) {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(platform::NativePath(path), "PNG"));
    }
    // Goes by way of tab1 so that choosing tab2 is a real change of tab even if tab2 was already
    // selected.
    static void showPage(frmVendaro& main) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        iCurPage = 1;
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
    }
    // The page built again from the document at the window's current size.
    static void rebuild(frmVendaro& main) {
        // The old controls are unloaded first, so the new page is not created on top of them. The
        // node is looked up by its NR attribute, not by its position.
        main.UnloadPage(1);
        modVendaroExtra::CreatePage(domAlbum.documentElement().find_child_by_attribute("PAGE", "NR", "1"), false);
    }
    static void resize(frmVendaro& main, int w, int h) {
        main.SetClientSizeTwips(w, h);
        main.Form_Resize();
    }
    template <class T>
    static void collect(Geometry& out, const char* name, platform::ControlArray<T>& array, bool all = false) {
        for (int i : array.Indices()) {
            // Index 0 is always skipped. Without `all`, an index is dropped only when it exceeds
            // both limits, so the larger one decides: with iMaxPic 10 and iMaxTxt 5, index 20 is
            // kept and 21 is left out.
            if (i < 1 || (!all && i > iMaxPic * 2 && i > iMaxTxt * 2)) continue;
            const T& c = array(i);
            out[QString::fromLatin1(name) + QString::number(i)] = {c.Left(), c.Top(), c.Width(), c.Height()};
        }
    }
    // Page and cover controls get the same key names, such as "pic3" or "picRot3", so snapshots of
    // either kind have the same form.
    static Geometry geometry(frmVendaro& main, bool cover = false) {
        Geometry g;
        collect(g, "frmPic", cover ? main.frmPicCvr : main.frmPicPage);
        collect(g, "pic", cover ? main.picCvr : main.picPage);
        collect(g, "shpPic", cover ? main.shpPicCvr : main.shpPicPage);
        collect(g, "frmPicRot", cover ? main.frmPicCvrRot : main.frmPicPageRot);
        collect(g, "picRot", cover ? main.picCvrRot : main.picPageRot);
        collect(g, "gifClipart", cover ? main.gifClipartCvr : main.gifClipart);
        collect(g, "txt", cover ? main.txtCvr : main.txtPage);
        collect(g, "frmTxt", cover ? main.frmTxtCvr : main.frmTxtPage);
        collect(g, "txtRot", cover ? main.txtCvrRot : main.txtPageRot);
        collect(g, "shpTxt", cover ? main.shpTxtCvr : main.shpTxtPage);
        if (!cover) {
            collect(g, "fpicPage", main.fpicPage, true);
            collect(g, "ftxtPage", main.ftxtPage, true);
        }
        return g;
    }
    // Within a pixel, in twips.
    static void expectSame(const Geometry& a, const Geometry& b, const char* what) {
        // Stops this helper on a different number of controls. With equal counts but different
        // names, b.at below throws std::out_of_range.
        ASSERT_EQ(a.size(), b.size()) << what;
        for (const auto& [name, r] : a) {
            const Rect& s = b.at(name);
            EXPECT_NEAR(r.left, s.left, iTwipsPerPixelX) << what << " " << name.toStdString();
            EXPECT_NEAR(r.top, s.top, iTwipsPerPixelY) << what << " " << name.toStdString();
            EXPECT_NEAR(r.width, s.width, iTwipsPerPixelX) << what << " " << name.toStdString();
            EXPECT_NEAR(r.height, s.height, iTwipsPerPixelY) << what << " " << name.toStdString();
        }
    }
};

// Mixes plain, bordered, rotated, shadowed and rounded pictures with a clipart and a text, so one
// comparison covers many kinds of control. The rounded picture and the clipart name no file.
inline const QByteArray kMixedPage =
    "<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\"/>"
    "<PICTURE LEFT=\"3000\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"2000\" FILE=\"Red.png\" BORDERWIDTH=\"2.0\"/>"
    "<PICTURE LEFT=\"500\" TOP=\"3000\" WIDTH=\"2000\" HEIGHT=\"2000\" WIDTH2=\"2000\" HEIGHT2=\"2000\" FILE=\"Red.png\" "
    "ROTATION=\"15\"/>"
    "<PICTURE LEFT=\"3000\" TOP=\"3000\" WIDTH=\"1800\" HEIGHT=\"1200\" FILE=\"Red.png\" SHADOW=\"1\"/>"
    "<PICTURE LEFT=\"6000\" TOP=\"3000\" WIDTH=\"1000\" HEIGHT=\"1000\" ROUNDRECT=\"1\"/>"
    "<CLIPART LEFT=\"6000\" TOP=\"500\" WIDTH=\"900\" HEIGHT=\"900\"/>"
    "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"500\" TOP=\"6000\" WIDTH=\"4000\" HEIGHT=\"600\">Hello</TEXT>";

// A picture whose left half is `left` and right half `right`, so that a mirrored copy shows.
inline void WriteHalves(const QString& path, QColor left, QColor right) {
    QDir().mkpath(QFileInfo(platform::NativePath(path)).path());
    QImage halves(40, 20, QImage::Format_RGB32);
    QPainter paint(&halves);
    paint.fillRect(0, 0, 20, 20, left);
    paint.fillRect(20, 0, 20, 20, right);
    paint.end();
    // The explicit format overrides the extension, so even Halves.jpg holds PNG data and the two
    // colours stay exact, without JPEG blur at the seam.
    ASSERT_TRUE(halves.save(platform::NativePath(path), "PNG"));
}

// Whether the canvas shows the halves picture mirrored (blue on the left), plainly (red), or neither.
enum class Shows { Plain, Mirrored, Picture };
// A canvas without a picture gives Plain; a picture gives Mirrored if its left side is blue and
// Picture otherwise, red included. The sample lies a tenth of the way in at mid-height, (4, 10)
// for a 40 by 20 picture, well away from the seam. The thresholds leave room for slight colour
// shifts.
inline Shows ShownOn(const platform::PictureBox& canvas) {
    const QImage p = canvas.Picture();
    if (p.isNull()) return Shows::Plain;
    const QColor left(p.pixel(p.width() / 10, p.height() / 2));
    return left.blue() > 200 && left.red() < 60 ? Shows::Mirrored : Shows::Picture;
}

class CoverRelayoutTest : public CanvasRelayoutTest {
protected:
    frmVendaro& openCover(const QByteArray& parts) {
        return openWith("WP", "<PAGE NR=\"1\"/><PAGE NR=\"2\"/>", parts);
    }
    static void selectPart(frmVendaro& main, int part) {
        // Cover parts count from 1 and their tabs start at tab3, so part 2 is tab4.
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab%1").arg(part + 2)));
    }
    // A "WP" cover whose second part holds `frames` over a library background (red left, blue right),
    // shown and built again now that its background exists.
    frmVendaro& showSecondPart(const QByteArray& frames) {
        frmVendaro& main = openCover("<PAGE NR=\"1\"/><PAGE NR=\"2\" BACKGROUND=\"Halves.jpg\">" + frames +
                                     "</PAGE><PAGE NR=\"3\"/><PAGE NR=\"4\"/>");
        selectPart(main, 2);
        WriteHalves(GetBGPath(2) + QStringLiteral("Halves.jpg"), Qt::red, Qt::blue);
        rebuildSecondPart(main);
        return main;
    }
    // Found by position among the PAGE elements, whatever their NR says; a cover with fewer than
    // two gives a null node.
    static pugi::xml_node secondPart() { return domCover.documentElement().child("PAGE").next_sibling("PAGE"); }
    static void rebuildSecondPart(frmVendaro& main) {
        // The number must stay in step with secondPart, or one part would be unloaded and another
        // created.
        main.UnloadCover(2);
        modVendaroExtra::CreateCover(secondPart());
    }
};


} // namespace relayouttest
