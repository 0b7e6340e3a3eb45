/*
 * Lets the user pick a theme, or none, as the last choice before the album is created. Loading
 * builds one row per installed theme by cloning the controls of the row above, and the window
 * grows with them. The row number links everything: option k, box k, link k - 1 and arrThemes[k -
 * 1] belong together, so they must change together. The example links and Next both write sTheme,
 * and Next has the final word. The free functions let other steps lead here or register themselves
 * as the target of Back.
 */
#include "wizard/frm_theme.h"

#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "ui/edition_icon.h"
#include "catalogue/album_spec.h"
#include "catalogue/new_album.h"
#include "platform/errors.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new2crd.h"
#include "wizard/frm_new4a.h"
#include "wizard/frm_preview.h"
#include "wizard/wizard_state.h"

#include <QFont>
#include <QWidget>

#include <map>

using namespace modGlobal;
namespace themes = wizard::themes;

namespace {

const QString kSection = QStringLiteral("frmTheme");
// The distance between rows, and also what the frame and the window gain in height for each theme.
constexpr double kRow = 360;
// Blue is the high byte of the packed colour.
constexpr int kLinkBlue = 255 * 65536;

// The map is created at its first use, so a step can register at any time. It holds plain pointers
// and owns none of them: a registered window must outlive its entry.
std::map<themes::Back, platform::Form*>& RegisteredBackSteps() {
    static std::map<themes::Back, platform::Form*> steps;
    return steps;
}

} // namespace

namespace wizard {

// The guard carries the name of the calling step, since this runs as that step's Next.
void ThemeStepOrAlbum(Step& from, bool themeStepFollows) {
    platform::Guard g(from.Name() + QStringLiteral(":cmdNext_Click"));
    if (themeStepFollows) {
        g.Step([&] { from.GoTo(frmTheme::Instance()); });
        return;
    }
    g.Step([&] { from.Hide(); });
    bTheme = false;
    sTheme.clear();
    g.Step([] { CreateAlbum(sNewAlbumName); });
}

// A later registration for the same target replaces the earlier one, and a null step makes Back
// simply hide the theme window.
void SetThemeBackStep(themes::Back target, platform::Form* step) { RegisteredBackSteps()[target] = step; }

} // namespace wizard

void frmTheme::CreateControls() {
    CreateStepWindow(3375, 1695);
    Create(lblLayout, QStringLiteral("lblLayout"));
    lblLayout->Move(120, 120, 3135, 255);
    Create(frmNewLayout, QStringLiteral("frmNewLayout"));
    frmNewLayout->Move(120, 360, 3135, 735);
    Create(pic, QStringLiteral("pic"), frmNewLayout);
    pic(0).SetBorderStyle(0);
    pic(0).Move(120, 240, 2985, 375);
    // Element 0 is the no-theme row and the pattern from which Form_Load makes the theme rows.
    // Each handler captures its own index, so one method serves the whole array.
    Create(optNewLayout, QStringLiteral("optNewLayout"), &pic(0),
           [this](platform::OptionButton& o, int i) { o.Click = [this, i] { optNewLayout_Click(i); }; });
    optNewLayout(0).Move(0, 0, 2985, 375);
    optNewLayout(0).SetValue(true);
    Create(lblEx, QStringLiteral("lblEx"), frmNewLayout, [this](platform::Label& l, int i) {
        l.Click = [this, i] { lblEx_Click(i); };
        l.MouseMove = [this, i](int, int, double, double) { lblEx_MouseMove(i); };
    });
    lblEx(0).SetAutoSize(true);
    lblEx(0).Move(2640, 660, 375, 255);
    // The first link stays hidden until Form_Load gives it to the first theme; the no-theme row
    // has no link.
    lblEx(0).SetVisible(false);
    CreateStepButtons(120, 1200);
}

void frmTheme::Form_Load() {
    platform::Guard g(QStringLiteral("frmTheme:Form_Load"));
    const auto text = [&](const char* key) {
        return g.Value(QString(), [&] { return GetFromINI(kSection, QString::fromLatin1(key)); });
    };
    g.Step([&] { modGlobal::ApplyEditionIcon(*this); });
    g.Step([&] { SetCaption(text("Me.Caption")); });
    g.Step([&] { lblLayout->SetCaption(text("lblLayout.Caption")); });
    g.Step([&] { optNewLayout(0).SetCaption(text("optNewLayout(0).Caption")); });
    g.Step([&] { cmdBack->SetCaption(text("cmdBack.Caption")); });
    g.Step([&] { cmdCancel->SetCaption(text("cmdCancel.Caption")); });
    g.Step([&] { cmdNext->SetCaption(text("cmdNext.Caption")); });
    const QString linkCaption = text("lblEx.Caption");
    const QString linkTip = text("lblEx.ToolTipText");

    const QString foregrounds = themes::ForegroundsFolder();
    // An empty list as the fallback means that no rows are built and the window offers only the
    // no-theme row.
    arrThemes = g.Value(QStringList(), [&] { return themes::InstalledThemes(foregrounds); });
    if (arrThemes.isEmpty())
        g.Step([&] { platform::Raise(platform::errPathNotFound, QStringLiteral("No theme in ") + foregrounds); });

    // Starts at 1 because row 0 exists already. Three themes give rows 1 to 3 and links 0 to 2,
    // and add 3 * 360 = 1080 to the height.
    for (int k = 1; k <= arrThemes.size(); ++k) {
        g.Step([&] {
            pic.Load(k);
            const platform::PictureBox& above = pic(k - 1);
            // The first theme row is 480 narrower to make room for the link: it ends at 120 + 2505
            // = 2625, before the link at 2640. Later rows take over the reduced width from the row
            // above.
            pic(k).Move(above.LeftTwips(), above.TopTwips() + kRow, k == 1 ? above.WidthTwips() - 480 : above.WidthTwips(),
                        above.HeightTwips());
        });
        g.Step([&] {
            optNewLayout.Load(k);
            optNewLayout(k).SetContainer(&pic(k));
            optNewLayout(k).Move(0, 0, 2985, 375);
            optNewLayout(k).SetValue(false);
        });
        // The theme's own file, read apart from the layout library: no album is open, and the album's
        // creation loads its layouts anew.
        g.Step([&] { optNewLayout(k).SetCaption(themes::ThemeCaption(foregrounds, arrThemes[k - 1], sLanguage)); });
        // Link 0 comes from CreateControls, so only the second and later themes need a new one,
        // placed a row below the link before it.
        if (k >= 2) {
            g.Step([&] {
                lblEx.Load(k - 1);
                const platform::Label& above = lblEx(k - 2);
                lblEx(k - 1).Move(above.LeftTwips(), above.TopTwips() + kRow, above.WidthTwips(), above.HeightTwips());
            });
        }
        g.Step([&] {
            platform::Label& link = lblEx(k - 1);
            link.SetCaption(linkCaption);
            link.SetToolTipText(linkTip);
            link.SetForeColor(kLinkBlue);
            QFont font = link.Font();
            font.setBold(true);
            font.setUnderline(true);
            link.SetFont(font);
        });
        g.Step([&] {
            optNewLayout(k).SetVisible(true);
            lblEx(k - 1).SetVisible(true);
            pic(k).SetVisible(true);
        });
        g.Step([&] {
            frmNewLayout->SetHeight(frmNewLayout->HeightTwips() + kRow);
            cmdBack->SetTop(cmdBack->TopTwips() + kRow);
            // Cancel and Next take the top that Back has just been given, which keeps the three
            // buttons on one line.
            cmdCancel->SetTop(cmdBack->TopTwips());
            cmdNext->SetTop(cmdBack->TopTwips());
            SetClientSizeTwips(ClientWidthTwips(), ClientHeightTwips() + kRow);
        });
    }
    // The bold link is wider on our fonts than the room right of the rows: the frame and the window
    // grow by what it lacks, so that the frame's border does not cut it.
    if (!arrThemes.isEmpty())
        g.Step([&] {
            // Measured after the caption and the bold font are set, as both change the width. The
            // first link stands for all, since they share both. With the frame at 3135, a link 600
            // wide lacks 2640 + 600 + 60 - 3135 = 165.
            const double lacking = lblEx(0).LeftTwips() + lblEx(0).WidthTwips() + 60 - frmNewLayout->WidthTwips();
            if (lacking <= 0) return;
            frmNewLayout->SetWidth(frmNewLayout->WidthTwips() + lacking);
            SetClientSizeTwips(ClientWidthTwips() + lacking, ClientHeightTwips());
        });
}

void frmTheme::Form_Activate() {
    if (!IsLoaded() || !Visible()) return;
    platform::Guard g(QStringLiteral("frmTheme:Form_Activate"));
    // The index is -1 when this theme is not installed. Otherwise its option is one higher than
    // its link, because of the no-theme row.
    const int valentine = arrThemes.indexOf(QString::fromLatin1(themes::kValentine));
    if (valentine >= 0) {
        const bool offered = themes::ValentineOffered(sPageType);
        // Decided at each activation and not at load, because the window stays loaded while the
        // product may change between showings.
        g.Step([&] { optNewLayout(valentine + 1).SetEnabled(offered); });
        g.Step([&] { lblEx(valentine).SetEnabled(offered); });
    }
    g.Step([&] { wizard::SelectOnly(optNewLayout, 0); });
}

void frmTheme::optNewLayout_Click(int Index) {
    platform::Guard g(QStringLiteral("frmTheme:optNewLayout_Click"));
    g.Step([&] { wizard::ClearOthers(optNewLayout, Index); });
}

void frmTheme::lblEx_Click(int Index) {
    platform::Guard g(QStringLiteral("frmTheme:lblEx_Click"));
    // Link 0 exists even when no theme was found, so the index is checked against the list and not
    // against the controls.
    if (Index < 0 || Index >= arrThemes.size()) return;
    // The example window reads sTheme and sThemeCaption while it loads, so both are set before it
    // is shown. The choice is not final: Next sets or clears sTheme again from the selected
    // option.
    g.Step([&] { sTheme = arrThemes[Index] + themes::VariantSuffix(sPageType, sNewFormat); });
    g.Step([&] { sThemeCaption = optNewLayout(Index + 1).Caption(); });
    g.Step([&] { frmPreview::Instance().Show(platform::vbModal, this); });
    // The example window's closing makes this window active again, which selects the no-theme row.
    // Once: the window system may report the activation only at the user's next click, and running
    // it again then would undo the option that click chose.
    Activate();
}

void frmTheme::lblEx_MouseMove(int Index) {
    platform::Guard g(QStringLiteral("frmTheme:lblEx_MouseMove"));
    g.Step([&] {
        if (lblEx.Exists(Index))
            if (QWidget* w = lblEx(Index).widget()) w->setCursor(Qt::PointingHandCursor);
    });
}

void frmTheme::cmdNext_Click() {
    platform::Guard g(QStringLiteral("frmTheme:cmdNext_Click"));
    g.Step([&] { Hide(); });
    const int chosen = g.Value(-1, [&] { return wizard::FirstSelected(optNewLayout); });
    // Row 0, no selection (-1) and an index beyond the list all mean an album without a theme.
    if (chosen <= 0 || chosen > arrThemes.size()) {
        sTheme.clear();
        bTheme = false;
    } else {
        sTheme = arrThemes[chosen - 1];
        bTheme = true;
        // The same suffix rule as for the example link, so the album gets the variant that the
        // examples showed.
        sTheme += themes::VariantSuffix(sPageType, sNewFormat);
    }
    g.Step([] { CreateAlbum(sNewAlbumName); });
}

void frmTheme::cmdBack_Click() {
    platform::Guard g(QStringLiteral("frmTheme:cmdBack_Click"));
    platform::Form* back = nullptr;
    switch (themes::BackTarget(sPageType)) {
    case themes::Back::FirstStep: back = &frmNew1::Instance(); break;
    case themes::Back::CardTypeStep: back = &frmNew2CRD::Instance(); break;
    case themes::Back::PageCountStep: back = &frmNew4A::Instance(); break;
    case themes::Back::PosterStep:
    case themes::Back::CalendarStep: {
        const auto& steps = RegisteredBackSteps();
        // Poster and calendar steps are known only through registration. Without an entry the
        // pointer stays null and the window is hidden below.
        const auto it = steps.find(themes::BackTarget(sPageType));
        if (it != steps.end()) back = it->second;
        break;
    }
    }
    if (back) g.Step([&] { GoTo(*back); });
    else g.Step([&] { Hide(); });
}
