/*
 * Copies the look and frames of one page element onto another, within an album or into another
 * album together with the picture files, and works out which pages a copy command reaches. The
 * pagecopy functions work on the elements, product and folders they are given; Product::Open
 * gathers the open album's globals for them. An empty destination folder means a copy without
 * files. CopyPage drives a command on the open album: it gets the targets first, then pushes the
 * undo stack once and runs the installed callback for each target. MovePage is built on a callback
 * too, and shifts pages one by one through a temporary page.
 */
#include "document/page_copy.h"

#include "app/startup_state.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/busy.h"
#include "document/save_album.h"
#include "document/undo_stack.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pagecopy {

namespace {

// The look of a page without a FOREGROUND. CopyLook writes or removes these as one set, so nothing
// of the destination's former look is left among them.
constexpr const char* kLook[] = {"BACKGROUND", "TRANSPARENCY", "PAPERCOLOR", "GRADIENT1", "GRADIENT2", "GRADIENT", "PATTERN"};
// A name search that finds nothing free in this many steps gives up.
constexpr int64_t kFreeNameTries = 100000;

// These three kinds are what a copy replaces and ClearFrames removes; other elements of a page,
// such as FIXED_PICTURE, stay where they are.
bool IsFrame(const char* name) {
    return !std::strcmp(name, modGlobal::xmlel::PICTURE) || !std::strcmp(name, modGlobal::xmlel::CLIPART) || !std::strcmp(name, modGlobal::xmlel::TEXT);
}

// The pattern must cover the whole name and case is ignored: "_12.JPG" fits the picture pattern,
// "a_12.jpg" does not.
bool Matches(const QString& name, const char* pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(pattern)),
                              QRegularExpression::CaseInsensitiveOption)
        .match(name)
        .hasMatch();
}

// Any character data inside the element, also below nested elements.
bool HasText(const pugi::xml_node& e) {
    for (const pugi::xml_node n : e.children()) {
        if ((n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) && *n.value()) return true;
        if (n.type() == pugi::node_element && HasText(n)) return true;
    }
    return false;
}

// The free name among prefix + n + suffix for n from `first` on, n as wide as it needs.
QString FreeName(const QString& folder, const QString& prefix, const QString& digits, const QString& suffix) {
    bool ok = false;
    // Digits too long for 64 bits give an empty name, which CopyAlbumFile then reports as a
    // missing file.
    const qlonglong first = digits.toLongLong(&ok);
    if (!ok) return {};
    for (qlonglong n = first, tries = 0; tries < kFreeNameTries; ++n, ++tries) {
        // The first try keeps the digits as written, leading zeros included; later tries are plain
        // numbers. With "_007.jpg" taken, the next name tried is "_8.jpg".
        const QString name = n == first ? prefix + digits + suffix : prefix + QString::number(n) + suffix;
        if (!platform::FileExists(platform::ConfinedPath(folder, name))) return name;
    }
    return {};
}

int32_t Number(const pugi::xml_node& e, const char* name) { return platform::CLng(platform::Attr(e, name)); }

// The copy of an album file into the other album: the free name it got, or empty (reported as
// missing) when the name is none of the album's, the file is not there or cannot be copied.
QString CopyAlbumFile(const QString& file, const QString& freeName, const Folders& folders, CopyResult& result) {
    const QString from = platform::ConfinedPath(folders.src, file);
    if (freeName.isEmpty() || from.isEmpty() || !platform::FileExists(from)) {
        result.missing << file;
        return {};
    }
    try {
        platform::FileCopy(from, platform::ConfinedPath(folders.dst, freeName));
    } catch (const platform::RuntimeError&) {
        // A file that cannot be copied is noted and the page copy goes on; the caller writes the
        // empty name into the element, so it does not refer to a file that was not copied.
        result.missing << file;
        return {};
    }
    return freeName;
}

void CopyLook(const pugi::xml_node& src, pugi::xml_node dst, const Folders& folders, CopyResult& result) {
    // A page has either a FOREGROUND or the kLook attributes after a copy, not both, so whichever
    // set the source does not use is removed from the destination.
    if (src.attribute("FOREGROUND")) {
        for (const char* a : kLook) dst.remove_attribute(a);
        platform::SetAttr(dst, "FOREGROUND", platform::Attr(src, "FOREGROUND"));
        return;
    }
    dst.remove_attribute("FOREGROUND");
    for (const char* a : kLook) platform::SetAttr(dst, a, platform::Attr(src, a));
    const QString background = platform::Attr(src, "BACKGROUND");
    if (background.isEmpty()) return;
    if (folders.dst.isEmpty()) {
        // In a copy without files, a background whose name does not start with "0" is also handed
        // back to the caller, with its transparency as a number. The element itself already has
        // the attributes from the loop above.
        if (!background.startsWith(u'0')) {
            result.stockBackground = background;
            const QString t = platform::Attr(src, "TRANSPARENCY");
            result.transparency = t.isEmpty() || t == u"0" ? 0 : int16_t(platform::Val(t));
        }
        return;
    }
    // A plain stock name needs no file copied, so the name already written stays.
    if (!IsAlbumBackgroundName(background)) {
        // A stock background lives in the format's folder; a name that only looks like a path is
        // none of the album's and is not followed.
        if (background.contains(u'\\') || background.contains(u'/') || background.contains(u':')) {
            result.missing << background;
            platform::SetAttr(dst, "BACKGROUND", QString());
        }
        return;
    }
    // This replaces the source's name written by the loop above, since the file may get another
    // name in the destination folder. It becomes empty when the copy fails.
    platform::SetAttr(dst, "BACKGROUND",
                      CopyAlbumFile(background, FreeBackgroundName(folders.dst, background), folders, result));
}

// Reflects a frame across the page's vertical middle. On a page 1000 wide, a frame with LEFT 100
// and WIDTH 300 gets LEFT 600, so its gap to the right edge is what its gap to the left edge was.
void Mirror(const pugi::xml_node& src, pugi::xml_node copy, const Product& product) {
    platform::Guard g(QStringLiteral("modVendaroExtra:ElemCopy"));
    g.Step([&] {
        platform::SetAttr(copy, "LEFT", QString::number(product.pageWidth - Number(src, "LEFT") - Number(src, "WIDTH")));
    });
    const QString rotation = platform::Attr(src, "ROTATION");
    if (rotation.isEmpty() || !platform::IsNumeric(rotation)) return;
    const int r = platform::CInt(rotation);
    // A mirrored picture turns the other way, with a negative result brought up by 360: 30 becomes
    // 330. A text changes sign only at the quarter turns listed, 90 becoming -90, and keeps its
    // rotation at other angles.
    if (!std::strcmp(src.name(), modGlobal::xmlel::PICTURE) && r != 0) {
        platform::SetAttr(copy, "ROTATION", QString::number(-r < 0 ? -r + 360 : -r));
    } else if (!std::strcmp(src.name(), modGlobal::xmlel::TEXT) && (r == 90 || r == -90 || r == 270 || r == -270)) {
        platform::SetAttr(copy, "ROTATION", QString::number(-r));
    }
}

void CopyFrameFile(const pugi::xml_node& src, pugi::xml_node copy, const Folders& folders, CopyResult& result) {
    const QString file = platform::Attr(src, "FILE");
    if (file.isEmpty()) return;
    if (!std::strcmp(src.name(), modGlobal::xmlel::PICTURE)) {
        // A picture must carry the album's own form of name; with any other it is reported and its
        // FILE emptied. A clipart with another name is treated differently: it keeps its FILE and
        // no file is copied.
        if (!IsPictureName(file)) {
            result.missing << file;
            platform::SetAttr(copy, "FILE", QString());
            return;
        }
        platform::SetAttr(copy, "FILE", CopyAlbumFile(file, FreePictureName(folders.dst, file), folders, result));
    } else if (!std::strcmp(src.name(), modGlobal::xmlel::CLIPART) && IsOwnClipartName(file)) {
        platform::SetAttr(copy, "FILE", CopyAlbumFile(file, FreePictureName(folders.dst, file), folders, result));
    }
}

} // namespace

Product Product::Open() {
    Product p;
    p.pageType = modGlobal::sPageType;
    p.cover = modGlobal::sCover;
    p.versoFolder = modGlobal::sVersoFolder;
    p.pageWidth = modGlobal::lPageWidth;
    p.bindingMargin = modGlobal::lBindingMargin;
    p.theme = modGlobal::bTheme;
    p.rectoOnly = modGlobal::bRectoOnly;
    p.facingPages = modGlobal::bFacingPages;
    p.scale = modGlobal::fScale;
    return p;
}

// The three name tests allow just digits, a leading underscore for the first two, and an
// extension, so a name that passes holds no folder part.
bool IsPictureName(const QString& name) { return Matches(name, "_[0-9]+\\.jpg"); }
bool IsOwnClipartName(const QString& name) { return Matches(name, "_[0-9]+\\.gif"); }
bool IsAlbumBackgroundName(const QString& name) { return Matches(name, "[0-9]+\\.[A-Za-z0-9]{3}"); }

QString FreePictureName(const QString& folder, const QString& name) {
    if (!IsPictureName(name) && !IsOwnClipartName(name)) return {};
    // The name has passed a pattern by now, so cutting by position is sound: "_15.jpg" splits into
    // "15" and ".jpg".
    return FreeName(folder, QStringLiteral("_"), name.mid(1, name.size() - 5), name.right(4));
}

QString FreeBackgroundName(const QString& folder, const QString& name) {
    if (!IsAlbumBackgroundName(name)) return {};
    const QString digits = name.left(name.size() - 4);
    // The name is kept if the folder has no such file. Otherwise the search starts one number
    // higher in the "0" form: with "12.jpg" taken, "013.jpg" is tried next.
    if (!platform::FileExists(platform::ConfinedPath(folder, name))) return name;
    // The next names are the user's own form, "0" and the number.
    const QString next = QString::number(digits.toLongLong() + 1);
    return FreeName(folder, QStringLiteral("0"), next, QStringLiteral(".jpg"));
}

// Gives dst the look and frames of src, keeping dst's other elements. The frames of dst are
// removed before those of src are read, so the two must be different elements. A null element on
// either side gives an empty result and changes nothing.
CopyResult ElemCopy(const pugi::xml_node& src, pugi::xml_node dst, int shift, const Product& product,
                    const Folders& folders) {
    CopyResult result;
    if (!src || !dst) return result;
    CopyLook(src, dst, folders, result);
    for (pugi::xml_node c = dst.first_child(); c;) {
        // The next sibling is fetched before the removal, because a removed node can no longer be
        // asked for it.
        const pugi::xml_node next = c.next_sibling();
        if (c.type() == pugi::node_element && IsFrame(c.name())) dst.remove_child(c);
        c = next;
    }
    // Themed pages are mirrored when one page number is odd and the other even. Mirroring takes
    // the place of the shift, so the shift argument is ignored then.
    const bool mirrored = modGlobal::NrOf(src) % 2 != modGlobal::NrOf(dst) % 2 && product.theme &&
                          !product.pageType.contains(QLatin1String("CRD")) && !product.rectoOnly;
    for (const pugi::xml_node s : src.children()) {
        if (s.type() != pugi::node_element || !IsFrame(s.name())) continue;
        // The whole element is copied with its children, so a text frame brings its content along;
        // the frames keep their order.
        pugi::xml_node copy = dst.append_copy(s);
        if (mirrored) {
            Mirror(s, copy, product);
        } else if (shift != 0) {
            platform::Guard g(QStringLiteral("modVendaroExtra:ElemCopy"));
            g.Step([&] {
                // Only the sign of shift counts here. The distance is the binding margin in the
                // document's units: with a margin of 50, LEFT 100 becomes 150 or 50.
                platform::SetAttr(copy, "LEFT",
                                  QString::number(Number(s, "LEFT") + (shift > 0 ? product.bindingMargin : -product.bindingMargin)));
            });
        }
        // Within one album both pages can name the same file, so files are copied only when a
        // destination folder is given.
        if (!folders.dst.isEmpty()) CopyFrameFile(s, copy, folders, result);
    }
    return result;
}

// Gives the scaled binding margin by which frames move between an odd and an even page, and 0
// where no move is due. With a scale of 0.1 and a margin of 300, copying page 2 to 3 gives 30 and
// page 3 to 2 gives -30. ElemCopy reads a positive value as a move to the right.
int16_t ShiftFor(int from, int to, const Product& product, bool sourceInMargin) {
    if (!product.facingPages || product.rectoOnly || sourceInMargin || from % 2 == to % 2) return 0;
    const double margin = product.scale * product.bindingMargin;
    const int16_t shift = int16_t(platform::RoundEven(from % 2 == 0 ? margin : -margin));
    return shift;
}

bool CopyAllowed(const Product& product, int page, const std::function<bool(int)>& editable) {
    if (product.pageType == u"11A7" && (page == 1 || page == 22)) return false;
    // The callback is asked only for page types containing "AG"; other types do not need it.
    if (product.pageType.contains(QLatin1String("AG")) && !editable(page)) return false;
    return true;
}

int CopyStep(const Product& product) {
    // A verso folder decides the step before the page type is looked at.
    if (!product.versoFolder.isEmpty()) return 2;
    const QString& t = product.pageType;
    if (t == u"CRD4" || t == u"CRD5" || t == u"CRD6") return 4;
    for (const char* c : {"CRD1", "CRD2", "CRD3", "CRD7", "CRD8", "CRD9", "CRD11", "CRD12", "CRD13"})
        if (t == QLatin1String(c)) return 2;
    return 1;
}

// Lists the pages a command copies to, without the current page. From page 3 of 10 with step 2,
// Next gives 5, Several with a count of 2 gives 5 and 7, and All gives 1, 5, 7 and 9.
std::vector<int> CopyTargets(Command command, int current, int pages, int step, int count) {
    std::vector<int> targets;
    // A step below 1 would keep the loops below from advancing towards their end.
    if (step < 1) return targets;
    switch (command) {
    case Command::Next:
        if (current + step <= pages) targets.push_back(current + step);
        break;
    case Command::Several:
    case Command::Ten: {
        const int n = command == Command::Ten ? 10 : count;
        // The count limits the pages reached, not the distance. The cast keeps the comparison
        // signed, so the -1 that ParseCount gives for a bad answer yields no pages; an unsigned
        // comparison would make it a huge limit.
        for (int i = step; i <= pages - current && int64_t(targets.size()) < n; i += step) targets.push_back(current + i);
        break;
    }
    case Command::All:
        for (int i = step; i <= current - 1; i += step) targets.push_back(current - i);
        for (int i = step; i <= pages - current; i += step) targets.push_back(current + i);
        break;
    }
    return targets;
}

int ParseCount(const QString& answer) {
    // An empty answer, a sign or a letter gives -1, which is distinct from an entered 0.
    if (!Matches(answer, "[0-9]+")) return -1;
    // A count beyond any album is every page there is.
    const qlonglong n = answer.size() > 9 ? (1 << 30) : answer.toLongLong();
    return int(std::min<qlonglong>(n, 1 << 30));
}

// Tells whether a page holds anything of substance: an empty picture frame or a text without
// characters does not count. A fixed picture counts on a page but not on a cover.
bool HasContent(const pugi::xml_node& page, bool cover) {
    for (const pugi::xml_node c : page.children()) {
        if (c.type() != pugi::node_element) continue;
        const char* name = c.name();
        const bool fileKind = !std::strcmp(name, modGlobal::xmlel::PICTURE) || !std::strcmp(name, modGlobal::xmlel::CLIPART) ||
                              (!cover && !std::strcmp(name, modGlobal::xmlel::FIXED_PICTURE));
        if (fileKind && !platform::Attr(c, "FILE").isEmpty()) return true;
        if (!std::strcmp(name, modGlobal::xmlel::TEXT) && HasText(c)) return true;
    }
    return false;
}

namespace {

// A LEFT or WIDTH that is no number: in the margin, and told.
bool Unreadable(bool* unreadable) {
    // The flag is set but not cleared by the margin tests, so the caller must start it at false.
    if (unreadable) *unreadable = true;
    return true;
}

} // namespace

// Tells whether an element reaches into the binding margin, which lies on the left of odd pages
// and the right of even ones. With a page width of 1000 and a margin of 50, LEFT 700 and WIDTH 260
// end at 960, past the limit of 950, and so are in the margin on an even page. Every child element
// is tested, not just the frame kinds, until one decides the answer.
bool InMargin(const pugi::xml_node& page, int pageNr, const Product& product, bool* unreadable) {
    if (!product.versoFolder.isEmpty() || product.rectoOnly) return false;
    for (const pugi::xml_node e : page.children()) {
        if (e.type() != pugi::node_element) continue;
        const QString left = platform::Attr(e, "LEFT"), width = platform::Attr(e, "WIDTH");
        // The width matters only on even pages, where the right edge is tested, so an unreadable
        // WIDTH on an odd page is no obstacle.
        if (!platform::IsNumeric(left) || (pageNr % 2 == 0 && !platform::IsNumeric(width))) return Unreadable(unreadable);
        if (pageNr % 2 != 0) {
            if (platform::CDbl(left) < product.bindingMargin) return true;
        } else if (platform::CDbl(left) + platform::CDbl(width) > double(product.pageWidth) - product.bindingMargin) {
            return true;
        }
    }
    return false;
}

// Tests the left edge whatever the page number, unlike InMargin, and does not look at the
// product's kind. A page without elements is not in the margin.
bool InRectoMargin(const pugi::xml_node& page, const Product& product, bool* unreadable) {
    for (const pugi::xml_node e : page.children()) {
        if (e.type() != pugi::node_element) continue;
        const QString left = platform::Attr(e, "LEFT");
        if (!platform::IsNumeric(left)) return Unreadable(unreadable);
        if (platform::CDbl(left) < product.bindingMargin) return true;
    }
    return false;
}

// Removes the frames but leaves the page's own attributes and its other elements.
int ClearFrames(pugi::xml_node page) {
    int removed = 0;
    for (pugi::xml_node c = page.first_child(); c;) {
        const pugi::xml_node next = c.next_sibling();
        if (c.type() == pugi::node_element && IsFrame(c.name())) {
            page.remove_child(c);
            ++removed;
        }
        c = next;
    }
    return removed;
}

// Moves a page by copying contents, while the page elements stay in place. Moving page 2 to 4 of 5
// copies 2 to 6, 3 to 2, 4 to 3 and 6 to 4, and then returns 2, 3 and 4. Equal or out-of-range
// numbers change nothing and return an empty list. The callback must be able to find the temporary
// page by its number, pages + 1.
std::vector<int> MovePage(pugi::xml_node root, int pages, int from, int to, const Product& product,
                          const std::function<void(int, int)>& copy) {
    std::vector<int> changed;
    if (from == to || from < 1 || to < 1 || from > pages || to > pages) return changed;
    const int t = pages + 1;
    // Right after the last page, so that it is page t: before the spread cover of "SP" albums and
    // before any element of another name that follows the pages.
    const pugi::xml_node last = modGlobal::ChildAt(root, pages - 1);
    pugi::xml_node temp = last ? root.insert_child_after(modGlobal::xmlel::PAGE, last) : root.append_child(modGlobal::xmlel::PAGE);
    platform::SetAttr(temp, "NR", QString::number(t));
    platform::Guard g(QStringLiteral("modVendaroExtra:PageDragDrop"));
    g.Step([&] { copy(from, t); });
    if (from < to) {
        // The direction of each loop matters: a page is overwritten only after its contents have
        // gone to its neighbour or, for the moved page, to the temporary one.
        for (int p = from + 1; p <= to; ++p) g.Step([&] { copy(p, p - 1); });
    } else {
        for (int p = from - 1; p >= to; --p) g.Step([&] { copy(p, p + 1); });
    }
    g.Step([&] { copy(t, to); });
    // The temporary page may go only now, as the copy just above still reads the moved contents
    // from it.
    root.remove_child(temp);
    for (int p = std::min(from, to); p <= std::max(from, to); ++p) changed.push_back(p);
    return changed;
}

} // namespace pagecopy

namespace modGlobal {

namespace {
// Holds the one callback that InstallPageCopy sets and CopyPage runs. As a local static it is
// built at the first call, so it exists whichever of the two comes first.
std::function<void(int16_t, int16_t)>& PageCopyInAlbum() {
    static std::function<void(int16_t, int16_t)> copy;
    return copy;
}
} // namespace

void InstallPageCopy(std::function<void(int16_t from, int16_t to)> copy) { PageCopyInAlbum() = std::move(copy); }

void CopyPage(const QString& location, int from, pagecopy::Command command, int count) {
    platform::Guard g(location);
    const pagecopy::Product product = pagecopy::Product::Open();
    const std::vector<int> targets = pagecopy::CopyTargets(command, from, iPages, pagecopy::CopyStep(product), count);
    // Without a target the command ends before the undo stack is touched or a change is announced.
    if (targets.empty()) return;
    g.Step([] { Busy(); });
    // Pushed once before the first copy, not once per target, so the stack is given the album as
    // it was before the whole command.
    g.Step([] { PushStack(); });
    const auto& copy = PageCopyInAlbum();
    for (const int target : targets)
        if (copy) g.Step([&] { copy(int16_t(from), int16_t(target)); });
    g.Step([] { NotBusy(); });
    g.Step([] { DOMChanged(); });
}

void CopyPageToAll(int page) {
    // The given page becomes the current page before the copying starts. The count of 0 passed
    // below has no effect, as All does not use it.
    iCurPage = page;
    CopyPage(QStringLiteral("frmVendaro:mnuCopyPageAll_Click"), page, pagecopy::Command::All, 0);
}

} // namespace modGlobal
