#include "editor/frm_vendaro.h"

void frmVendaro::WireLayoutStrip() {}
void frmVendaro::WireLayoutButton(platform::OptionButton&, int) {}
