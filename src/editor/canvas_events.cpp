/*
 * Defines three wiring methods with empty bodies; calling them changes nothing.
 */
#include "editor/frm_vendaro.h"

void frmVendaro::WireCanvasEvents() {}
void frmVendaro::WirePageCanvas(platform::PictureBox&, int) {}
void frmVendaro::WireCoverCanvas(platform::PictureBox&, int) {}
