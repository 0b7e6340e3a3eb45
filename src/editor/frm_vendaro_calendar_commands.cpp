// The calendar cells' pop-up commands (cut, paste, fill colour, delete) and the start month of a
// calendar. Each cell command edits the cell's element and its control directly; the start month
// rebuilds the whole album.
#include "editor/pages/calendar_cells.h"
#include "editor/pages/calendar_rules.h"

#include "app/colour.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "ui/control_routines.h"
#include "ui/frm_about.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "dialogs/color_picker.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/element_edits.h"
#include "document/text_markup.h"
#include "canvas/build_pictures.h"
#include "canvas/vendaro_extra.h"
#include "canvas/view_state.h"
#include "editor/frm_vendaro.h"
#include "imaging/image_kit.h"
#include "imaging/placement/placement_rules.h"
#include "layouts/layout_library.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/xml.h"

using namespace modGlobal;

namespace {

constexpr const char* kPictureAttributes[] = {"FILE", "SOURCE", "DPI", "JPG", "FILLCOLOR"};

// The cell behind a control index: the k-th FIXED_PICTURE of its page.
pugi::xml_node CellElement(int index) {
    const ControlSlot at = SlotOfIndex(index, kMaxFixedPic);
    const pugi::xml_node page = modVendaroExtra::ChildWithNr(domAlbum.documentElement(), at.position + 1);
    const pugi::xml_node e = NthChildNamed(page, xmlel::FIXED_PICTURE, at.slot);
    if (!e) platform::Raise(platform::errElementNotFound, QStringLiteral("No fixed picture for cell %1").arg(index));
    return e;
}

// The cell's home rectangle: the same cell of the calendar page template, the first FIXED_STYLE of
// the layout library. None when the template has no such cell: the cell then keeps its rectangle.
pugi::xml_node TemplateCell(int index) {
    const pugi::xml_node style = domStyles.documentElement().child("FIXED_STYLE");
    return NthChildNamed(style, xmlel::FIXED_PICTURE, SlotOfIndex(index, kMaxFixedPic).slot);
}

// Delete and cut: no picture, no colour, the home rectangle (one undo step), then the outline of an
// empty cell.
void EmptyCell(frmVendaro& w, int index, pugi::xml_node e, platform::Guard& g) {
    elementedits::Values emptied;
    for (const char* name : kPictureAttributes) emptied.emplace_back(name, QString());
    const pugi::xml_node home = g.Value(pugi::xml_node(), [&] { return TemplateCell(index); });
    if (home)
        for (const char* name : {"LEFT", "TOP", "WIDTH", "HEIGHT"}) emptied.emplace_back(name, platform::Attr(home, name));
    const elementedits::DrawnByCaller drawn; // this handler shows the edit itself
    elementedits::WriteAttributes(g, e, emptied);
    if (home) {
        g.Step([&] {
            const auto twips = [&](const char* name) { return platform::RoundEven(AttrNumber(e, name) * fResz * fZoom); };
            MoveControl(w.fpicPage(index), twips("LEFT"), twips("TOP"), twips("WIDTH"), twips("HEIGHT"));
        });
    }
    g.Step([&] {
        w.fpicPage(index).SetPicture(QImage());
        w.fpicPage(index).SetBorderStyle(1);
    });
}

// A picture cut from a cell of another proportion, cropped about its centre to the target's and
// stored as a new album picture; the file name to write, or none to keep the cut one (same
// proportion, no picture, or a file that cannot be read or written).
std::optional<QString> RefittedPicture(const pugi::xml_node& cut, const pugi::xml_node& target, platform::Guard& g) {
    const QString file = platform::Attr(cut, "FILE");
    if (file.isEmpty()) return std::nullopt;
    const int32_t w = platform::RoundEven(AttrNumber(target, "WIDTH")), h = platform::RoundEven(AttrNumber(target, "HEIGHT"));
    const QString folder = sAlbumsRoot + sAlbumName + u'\\';
    const QString path = platform::ConfinedPath(folder, file);
    if (path.isEmpty() || !platform::FileExists(path)) return std::nullopt;
    modImageKit::PictureDocument doc;
    g.Step([&] { modImageKit::LoadFile(path, doc); });
    if (!doc.HasPicture()) return std::nullopt;
    const QRect part = calendarrules::FitToProportion(doc.Image.size(), w, h);
    if (part == QRect(QPoint(0, 0), doc.Image.size())) return std::nullopt;
    doc.Sel = {part.left(), part.top(), part.left() + part.width(), part.top() + part.height()};
    g.Step([&] { modImageKit::Crop(doc); });
    const int32_t n = g.Value(0, [&] { return placement::FirstFreeNumber(QStringLiteral("_"), {platform::ListFiles(folder)}); });
    if (n < 1) return std::nullopt;
    const QString name = placement::NumberedFileName(QStringLiteral("_"), n);
    const QString jpg = platform::Attr(cut, "JPG");
    const int16_t quality = int16_t(platform::IsNumeric(jpg) ? platform::CInt(jpg) : iJPG);
    g.Step([&] { modImageKit::SaveAsJPEG(folder + name, quality, doc); });
    if (!platform::FileExists(folder + name)) return std::nullopt;
    return name;
}

} // namespace

void frmVendaro::WireCalendarCells() {
    WireMenu(QStringLiteral("mnuCutFixedFigure"), [this] { mnuCutFixedFigure_Click(); });
    WireMenu(QStringLiteral("mnuPasteFixedFigure"), [this] { mnuPasteFixedFigure_Click(); });
    WireMenu(QStringLiteral("mnuColorFixedFigure"), [this] { mnuColorFixedFigure_Click(); });
    WireMenu(QStringLiteral("mnuDelFixedFigure"), [this] { mnuDelFixedFigure_Click(); });
    WireMenu(QStringLiteral("mnuStartMonth"), [this] { mnuStartMonth_Click(); });
}

void frmVendaro::ClearFixedPicCut() {
    oCutFixedPic.Clear();
    platform::Ignore([] {
        if (frmAbout::Get().fpicCut) frmAbout::Get().fpicCut->SetPicture(QImage());
    });
}

void frmVendaro::mnuDelFixedFigure_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuDelFixedFigure_Click"));
    const int index = calendar::iSelFixedPic;
    const pugi::xml_node e = g.Value(pugi::xml_node(), [&] { return CellElement(index); });
    if (!e) return;
    EmptyCell(*this, index, e, g);
    g.Step([&] { RefreshPage(); });
}

void frmVendaro::mnuCutFixedFigure_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuCutFixedFigure_Click"));
    const int index = calendar::iSelFixedPic;
    // An empty cell has nothing to cut.
    if (g.Value(true, [&] { return fpicPage(index).BorderStyle() == 1; })) return;
    const pugi::xml_node e = g.Value(pugi::xml_node(), [&] { return CellElement(index); });
    if (!e) return;
    g.Step([&] { oCutFixedPic.Store(e, QString()); });
    g.Step([&] { frmAbout::Get().fpicCut->SetPicture(fpicPage(index).Picture()); });
    EmptyCell(*this, index, e, g);
    g.Step([&] { RefreshPage(); });
}

void frmVendaro::mnuPasteFixedFigure_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuPasteFixedFigure_Click"));
    if (oCutFixedPic.Empty()) return;
    const int index = calendar::iSelFixedPic;
    const pugi::xml_node e = g.Value(pugi::xml_node(), [&] { return CellElement(index); });
    if (!e) return;
    const pugi::xml_node cut = oCutFixedPic.Element();
    // The cut picture was made for its own cell: a cell of another proportion gets its centre.
    const std::optional<QString> refitted = platform::Attr(cut, "FILLCOLOR").isEmpty() ? RefittedPicture(cut, e, g) : std::nullopt;
    elementedits::Values pasted;
    for (const char* name : kPictureAttributes) pasted.emplace_back(name, platform::Attr(cut, name));
    if (refitted) pasted.emplace_back("FILE", *refitted);
    const elementedits::DrawnByCaller drawn; // this handler shows the edit itself
    elementedits::WriteAttributes(g, e, pasted);
    g.Step([&] {
        QImage shown = frmAbout::Get().fpicCut->Picture();
        if (refitted) {
            if (const auto picture = modVendaroExtra::LoadFramePicture(*refitted)) shown = *picture;
        }
        fpicPage(index).SetPicture(shown);
        fpicPage(index).SetBorderStyle(0);
    });
    g.Step([&] { RefreshPage(); });
    ClearFixedPicCut();
}

void frmVendaro::mnuColorFixedFigure_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuColorFixedFigure_Click"));
    const int index = calendar::iSelFixedPic;
    const pugi::xml_node e = g.Value(pugi::xml_node(), [&] { return CellElement(index); });
    if (!e) return;
    const QString fill = platform::Attr(e, "FILLCOLOR");
    const int32_t offered = calendarrules::OfferedCellColour(platform::Attr(e, "LEFT"), fill);
    // A cancelled picker changes nothing, whatever it offered.
    const std::optional<int32_t> chosen = g.Value(std::optional<int32_t>(), [&] { return PickColour(widget(), offered); });
    if (!chosen) return;
    const int32_t colour = *chosen;
    // The cell shows the colour: the document names no picture beside it.
    const elementedits::DrawnByCaller drawn; // this handler shows the edit itself
    if (!elementedits::SetFillColour(g, e, colour, {"FILE", "SOURCE"})) return;
    g.Step([&] {
        fpicPage(index).SetPicture(calendar::Swatch(colour));
        fpicPage(index).SetBorderStyle(0);
    });
    g.Step([&] { RefreshPage(); });
}

void frmVendaro::mnuStartMonth_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuStartMonth_Click"));
    const QString section = QStringLiteral("frmVendaro");
    const QString caption = g.Value(QString(), [&] { return optPage(iCurPage).Caption(); });
    const QString question = GetFromINI(section, QStringLiteral("StartMonth1a")) + u' ' + caption + u' ' +
                             GetFromINI(section, QStringLiteral("StartMonth1b")) + platform::vbCrLf +
                             GetFromINI(section, QStringLiteral("StartMonth2"));
    if (platform::MsgBox(question, platform::vbYesNo, GetFromINI(section, QStringLiteral("StartMonthTitle"))) != platform::vbYes) return;
    const pugi::xml_node album = domAlbum.documentElement();
    const bool title = iPages == 13;
    const calendarrules::Rotation r = calendarrules::RotateToPage(iPages, iCurPage, iStartMonth, iStartYear);
    calendarrules::GridNames names;
    for (int m = 1; m <= 12; ++m) names.monthNames[m] = arrMonth[2][m];
    for (int d = 1; d <= 7; ++d) {
        names.dayNames[d] = arrDay[d];
        names.shortDayNames[d] = arrDayShort[d];
    }
    const auto family = CalendarKindOf(sPageType).deskBlock ? calendarrules::GridFamily::Desk : calendarrules::GridFamily::Wall;
    // The pages in their new order and numbers, the album's first month, and every month's grid:
    // one edit of the album's root, which announces each page it left with other content.
    elementedits::Edit(g, album, [&](platform::Guard& g, pugi::xml_node root) {
        g.Step([&] {
            std::vector<pugi::xml_node> pages;
            for (int p = 0; p < iPages; ++p) pages.push_back(platform::Require(ChildAt(root, p)));
            // Moved in place, so whatever follows the pages stays after them.
            pugi::xml_node previous = pages.front().previous_sibling();
            for (const int from : r.order) {
                pugi::xml_node page = pages[size_t(from - 1)];
                page = previous ? root.insert_move_after(page, previous) : root.prepend_move(page);
                previous = page;
            }
        });
        g.Step([&] {
            int nr = 0;
            for (pugi::xml_node child : root.children()) {
                if (child.type() != pugi::node_element) continue;
                ++nr;
                if (title && platform::Attr(child, "NR") == QStringLiteral("1")) continue;
                platform::SetAttr(child, "NR", QString::number(nr));
            }
        });
        iStartMonth = int16_t(r.start.month);
        iStartYear = int16_t(r.start.year);
        g.Step([&] { platform::SetAttr(root, "MONTH", QString::number(iStartMonth)); });
        g.Step([&] { platform::SetAttr(root, "YEAR", QString::number(iStartYear)); });
        for (int j = 1; j <= 12; ++j) {
            const pugi::xml_node page = ChildAt(root, title ? j : j - 1);
            const calendarrules::MonthYear shown = calendarrules::MonthOfPage(iStartMonth, iStartYear, j);
            int k = 0;
            for (pugi::xml_node text : page.children(xmlel::FIXED_TEXT)) {
                const auto cell = calendarrules::GridTextOf(family, ++k, shown, names);
                if (!cell) continue;
                g.Step([&] { platform::SetNodeText(text, StringToXML(cell->text)); });
                if (cell->colour) g.Step([&] { platform::SetAttr(text, "COLOR", *cell->colour); });
            }
        }
    });
    // The edit announced every page it moved, which the overview built again with its bitmap; the
    // tiles' month names follow the new first month.
    g.Step([&] { SetOverviewCaptions(); });
    g.Step([&] { ArrangePages(); });
}
