#include "editor/interaction/help_lines.h"

#include "app/startup_state.h"
#include "ui/control_routines.h"
#include "canvas/canvas_side.h"
#include "editor/interaction/selection_frame.h"
#include "platform/errors.h"
#include "platform/strings.h"

#include <vector>

using namespace modGlobal;
using platform::RoundEven;

namespace {

constexpr int kLines = 4; // 1 top, 2 bottom, 3 left, 4 right

frameclamps::Rect RectOf(const platform::Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

// The objects of the part shown, in the order their edges are listed: clip-art, picture frames,
// turned frames, text frames, then the texts that have no frame of their own. Only controls standing
// on the part's canvas count; the held object (inside the selection frame) and the pressed one are
// visited but give no edges.
std::vector<guiderules::Candidate> CandidatesOf(platform::Guard& g, const SelectionFrame& w, CanvasSide& s,
                                                const platform::Control& pressed) {
    const platform::Container* canvas = &s.canvas(s.shown);
    std::vector<guiderules::Candidate> out;
    const auto visit = [&](const auto& array, bool textWithoutFrame) {
        for (const int i : array.Indices()) {
            if (i <= 0 || (textWithoutFrame && s.frmTxt.Exists(i))) continue;
            const platform::Control& c = array(i);
            const platform::Container* on = c.Parent();
            const bool held = on == w.picDyn || &c == &pressed;
            if (on != canvas && !held) continue;
            // A control whose geometry cannot be read still counts, at what it gave.
            guiderules::Candidate candidate{{}, true, held};
            g.Step([&] {
                candidate.visible = c.Visible();
                candidate.rect = RectOf(c);
            });
            out.push_back(candidate);
        }
    };
    visit(s.gif, false);
    visit(s.frmPic, false);
    visit(s.frmPicRot, false);
    visit(s.frmTxt, false);
    visit(s.txt, true);
    visit(s.txtRot, true);
    return out;
}

} // namespace

namespace helplines {

void HelpLinesDown(SelectionFrame& w, CanvasSide* shown, platform::Control& ctl, bool outside, const QString& location) {
    platform::Guard g(location);
    modVendaroExtra::arrEdges = {};
    modVendaroExtra::guideHits = {};
    if (!shown) return; // the overview has no lines
    CanvasSide& s = *shown;
    const int tx = iTwipsPerPixelX, ty = iTwipsPerPixelY;
    g.Step([&] { modVendaroExtra::arrEdges = guiderules::CollectEdges(CandidatesOf(g, w, s, ctl), tx, ty); });
    g.Step([&] {
        const guiderules::GuideColors colors = guiderules::GuideColorsOn(s.canvas(s.shown).BackColor());
        modVendaroExtra::lGuideColor1 = colors.normal;
        modVendaroExtra::lGuideColor2 = colors.hit;
    });
    g.Step([&] { w.HelpLines(0).SetBackColor(modVendaroExtra::lGuideColor1); });

    // A line already loaded keeps its colour until the next move; a new one takes the template's.
    const frameclamps::Rect r = RectOf(ctl);
    const auto lines = guiderules::GuideLinesOf(r, {}, {}, tx, ty);
    const double past[kLines] = {0, outside ? double(ty) : 0, 0, outside ? double(tx) : 0};
    for (int i = 1; i <= kLines; ++i)
        platform::Ignore([&] {
            if (!w.HelpLines.Exists(i)) w.HelpLines.Load(i);
            platform::PictureBox& line = w.HelpLines(i);
            platform::PictureBox& canvas = s.canvas(s.shown);
            line.SetContainer(&canvas);
            const double at = lines[i - 1].position + past[i - 1];
            if (i <= 2) MoveControl(line, 0, RoundEven(at), RoundEven(canvas.ScaleWidth()), ty);
            else MoveControl(line, RoundEven(at), 0, tx, RoundEven(canvas.ScaleHeight()));
        });
    for (int i = 1; i <= kLines; ++i)
        platform::Ignore([&] {
            platform::PictureBox& line = w.HelpLines(i);
            line.SetVisible(true);
            line.ZOrder(0);
        });
}

void UnloadLines(platform::ControlArray<platform::PictureBox>& lines) {
    for (const int i : lines.Indices())
        if (i > 0) UnloadObject(lines, i);
}

void HelpLinesMove(SelectionFrame& w, platform::Control& ctl) {
    using namespace modVendaroExtra;
    platform::Guard g(QStringLiteral("modVendaroExtra:HelpLinesMove"));
    const int tx = iTwipsPerPixelX, ty = iTwipsPerPixelY;
    const frameclamps::Rect r = g.Value(frameclamps::Rect{}, [&] { return RectOf(ctl); });
    // Without collected edges the hits stay as the last drag left them.
    if (!arrEdges.left.empty()) guideHits = guiderules::FindHits(r, arrEdges, tx, ty);
    const auto lines = guiderules::GuideLinesOf(r, guideHits, {lGuideColor1, lGuideColor2}, tx, ty);
    for (int i = 1; i <= kLines; ++i) {
        if (!w.HelpLines.Exists(i)) continue;
        g.Step([&] {
            platform::PictureBox& line = w.HelpLines(i);
            const guiderules::GuideLine& l = lines[i - 1];
            if (i <= 2) line.SetTop(l.position);
            else line.SetLeft(l.position);
            if (line.BackColor() != l.color) line.SetBackColor(l.color);
        });
    }
    g.Step([&] { ctl.Refresh(); });
}

void HelpLinesUp(SelectionFrame& w, const platform::CheckBox& autoSnap, platform::Control* ctl) {
    using namespace modVendaroExtra;
    platform::Guard g(QStringLiteral("modVendaroExtra:HelpLinesUp"));
    arrEdges = {};
    if (ctl && g.Value(false, [&] { return autoSnap.Value() == platform::vbChecked; }))
        g.Step([&] {
            const frameclamps::Rect r = RectOf(*ctl);
            const frameclamps::Rect s = guiderules::SnapToHits(r, guideHits, true, iTwipsPerPixelX, iTwipsPerPixelY);
            if (s != r) ctl->Move(s.left, s.top);
        });
    g.Step([&] { UnloadLines(w.HelpLines); });
}

} // namespace helplines
