#include "dialogs/color_picker.h"

#include <QCursor>

// Until the pop-up is built every pick is a cancel.
struct clsColorPicker::State {
    int32_t initial = 0;
    std::vector<int32_t> custom, personal;
    bool cancelError = false;
    int32_t errCode = 0;
    std::optional<QCursor> cursor;
    int32_t magFactor = 4;
};

clsColorPicker::clsColorPicker() : d(std::make_unique<State>()) {}
clsColorPicker::~clsColorPicker() = default;

int32_t clsColorPicker::ShowPicker(QWidget*, int32_t, int32_t) {
    d->errCode = 1962;
    return ConvertSysColor(d->initial);
}
int32_t clsColorPicker::InitialColor() const { return d->initial; }
void clsColorPicker::SetInitialColor(int32_t c) { d->initial = c; }
std::vector<int32_t> clsColorPicker::CustomPalette() const { return d->custom.empty() ? std::vector<int32_t>{-1} : d->custom; }
void clsColorPicker::SetCustomPalette(const std::vector<int32_t>& p) { d->custom = p; }
std::vector<int32_t> clsColorPicker::PersonalPalette() const { return d->personal.empty() ? std::vector<int32_t>{-1} : d->personal; }
void clsColorPicker::SetPersonalPalette(const std::vector<int32_t>& p) { d->personal = p; }
bool clsColorPicker::CancelError() const { return d->cancelError; }
void clsColorPicker::SetCancelError(bool b) { d->cancelError = b; }
int32_t clsColorPicker::LastErr() const { return d->errCode == 0 ? 0 : int32_t(uint32_t(d->errCode) + 0x80040000u); }
QString clsColorPicker::LastErrDescription() const { return {}; }
std::optional<QCursor> clsColorPicker::ScreenCursor() const { return d->cursor; }
void clsColorPicker::SetScreenCursor(const QCursor& c) { d->cursor = c; }
void clsColorPicker::ClearScreenCursor() { d->cursor.reset(); }
int32_t clsColorPicker::MagFactor() const { return d->magFactor; }
void clsColorPicker::SetMagFactor(int32_t m) { d->magFactor = m; }
int32_t clsColorPicker::ConvertSysColor(int32_t c) { return c & 0xFFFFFF; }
int32_t clsColorPicker::ReturnGrayScale(int32_t c) { return c; }
void clsColorPicker::ReturnRGBvalues(int32_t c, uint8_t& r, uint8_t& g, uint8_t& b) {
    r = uint8_t(c & 0xFF);
    g = uint8_t((c >> 8) & 0xFF);
    b = uint8_t((c >> 16) & 0xFF);
}

clsColorPicker& oColorPicker() {
    static clsColorPicker picker;
    return picker;
}

namespace modGlobal {

std::optional<int32_t> PickColour(QWidget* caller, int32_t inUse) {
    clsColorPicker& p = oColorPicker();
    p.SetInitialColor(inUse);
    const int32_t chosen = p.ShowPicker(caller, -1, -1);
    if (p.LastErr() != 0 && chosen == clsColorPicker::ConvertSysColor(inUse)) return std::nullopt;
    return chosen;
}

} // namespace modGlobal
