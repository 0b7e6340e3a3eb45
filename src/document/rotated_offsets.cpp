/*
 * Works out where the top-left corner of a turned picture lies in its frame's box and stores it in
 * the PICTURE element. The angle and the picture's own size give the enclosing box, the quadrant
 * gives the edge the corner lies on, and polygon frames get the result scaled to their own
 * coordinates as well. The steps share local values that start at 0, so a step that fails leaves
 * its value as it was and the later ones go on with it.
 */
#include "document/rotated_offsets.h"

#include "document/album_spec.h" // bTheme: read only
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <cmath>
#include <cstdint>

namespace modGlobal {

using namespace platform;

namespace {

const QString kLocation = QStringLiteral("modGlobal:SetTranslations");
// The constant the stored offsets were always computed with.
constexpr double kPi = 3.14159265358979;

double Radians(double degrees) { return degrees * kPi / 180; }

// Runs one numbered statement; a failure is reported with its number and the next one runs.
template <class F>
void Statement(long line, F&& f) {
    const ErrObject err = Try(std::forward<F>(f));
    if (err.Number != 0) ReportError(err, kLocation, line);
}

int32_t Whole(const pugi::xml_node& node, const char* attribute) { return CLng(Attr(node, attribute)); }

} // namespace

void SetTranslations(pugi::xml_node oPicture) {
    // The offsets are 32-bit: boxes of large formats exceed a 16-bit range.
    int32_t R = 0, W2 = 0, H2 = 0, TX = 0, TY = 0, BW = 0, BH = 0, BBW = 0, BBH = 0;
    double X = 0, Y = 0;

    // Full turns are dropped: 450 becomes 90 and 360 becomes 0.
    Statement(1, [&] { R = Whole(oPicture, "ROTATION") % 360; });
    Statement(2, [&] { W2 = Whole(oPicture, "WIDTH2"); });
    Statement(3, [&] { H2 = Whole(oPicture, "HEIGHT2"); });

    if (bTheme) {
        Statement(4, [&] { TX = CLng(W2 / 2.0); });
        Statement(5, [&] { TY = CLng(H2 / 2.0); });
    } else {
        // The angle within its quadrant. In the second and fourth quadrants width and height swap
        // roles, hence the two forms of X and Y, the size of the enclosing box. 400 by 300 turned
        // by 90 gives X = 300 and Y = 400.
        const double a = Radians(R % 90);
        const double s = std::sin(a), c = std::cos(a);
        const bool evenQuadrant = R < 90 || (R >= 180 && R < 270);
        if (evenQuadrant) {
            X = H2 * s + W2 * c;
            Y = H2 * c + W2 * s;
        } else {
            X = W2 * s + H2 * c;
            Y = W2 * c + H2 * s;
        }
        Statement(6, [&] {
            // BW is never less than the picture's own width; for X = 300 and W2 = 400 it is 400,
            // and TX starts at 50.
            if (X < W2) { BW = W2; TX = CLng((W2 - X) / 2); } else { BW = CLng(X); }
        });
        Statement(7, [&] {
            if (Y < H2) { BH = H2; TY = CLng((H2 - Y) / 2); } else { BH = CLng(Y); }
        });
        Statement(8, [&] { BBW = CLng(X); });
        Statement(9, [&] { BBH = CLng(Y); });

        // The corner the picture's top-left lies on, by the quadrant of the angle itself.
        if (R >= 0 && R < 90) {
            // The corner lies on the left edge: W2 = 400 at 30 degrees puts it 200 down.
            Statement(10, [&] { TY = CLng(TY + CLng(W2 * std::sin(Radians(R)))); });
        } else if (R >= 90 && R < 180) {
            // The corner lies on the bottom edge, so TY gains the full frame height; W2 = 400 at
            // 120 degrees puts it 200 to the right.
            Statement(11, [&] { TX = CLng(TX + CLng(W2 * std::cos(Radians(180 - R)))); });
            Statement(12, [&] { TY = CLng(TY + CDbl(Attr(oPicture, "HEIGHT"))); });
        } else if (R >= 180 && R < 270) {
            // The corner lies on the right edge, so TX gains the full frame width.
            Statement(13, [&] { TX = CLng(TX + CDbl(Attr(oPicture, "WIDTH"))); });
            Statement(14, [&] { TY = CLng(TY + CLng(H2 * std::cos(Radians(R - 180)))); });
        } else if (R >= 270) {
            // The corner lies on the top edge, and TY gains nothing.
            Statement(15, [&] { TX = CLng(TX + CLng(H2 * std::cos(Radians(R - 270)))); });
        }

        // Centred in the box the picture needs when the turned picture is smaller.
        Statement(16, [&] { if (BBW < BW) TX = CLng(TX - (BW - BBW) / 2.0); });
        // Takes off again what statement 7 put in: a picture 300 wide and 400 high at 90 degrees
        // has TY = 50, then 350 with the frame height of 300, and ends at 300.
        Statement(17, [&] { if (BBH < BH) TY = CLng(TY - (BH - BBH) / 2.0); });
    }

    Statement(18, [&] { SetAttr(oPicture, "TRANSLATION_X", QString::number(TX)); });
    Statement(19, [&] { SetAttr(oPicture, "TRANSLATION_Y", QString::number(TY)); });

    bool polygon = false;
    Statement(20, [&] {
        // A missing or empty POLYGON is sorted out before its number is read. If the reading
        // fails, polygon stays false and the X2 and Y2 offsets are left as they are.
        polygon = HasAttr(oPicture, "POLYGON") && !Attr(oPicture, "POLYGON").isEmpty() && Whole(oPicture, "POLYGON") > 0;
    });
    if (!polygon) return;
    Statement(21, [&] {
        const int32_t width = Whole(oPicture, "WIDTH");
        // A floating-point division by zero would not raise by itself; raising here leaves
        // TRANSLATION_X2 unwritten.
        if (width == 0) Raise(errDivisionByZero);
        // Divided as double, since whole numbers would cut the share to 0: TX = 200 of a width of
        // 500 with XMAX2 = 1000 gives 400.
        SetAttr(oPicture, "TRANSLATION_X2", QString::number(CLng(static_cast<double>(TX) / width * Whole(oPicture, "XMAX2"))));
    });
    Statement(22, [&] {
        const int32_t height = Whole(oPicture, "HEIGHT");
        if (height == 0) Raise(errDivisionByZero);
        SetAttr(oPicture, "TRANSLATION_Y2", QString::number(CLng(static_cast<double>(TY) / height * Whole(oPicture, "YMAX2"))));
    });
}

} // namespace modGlobal
