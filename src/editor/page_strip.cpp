#include "editor/frm_vendaro.h"

void frmVendaro::WirePageStrip() {}
void frmVendaro::WirePageButton(platform::OptionButton&, int) {}
