/*
 * Defines the window's double-click handlers for page and cover objects with empty bodies, so a
 * double-click that reaches one changes nothing; the index stays unnamed because nothing reads it.
 */
#include "editor/frm_vendaro.h"

void frmVendaro::frmPicPage_DblClick(int16_t) {}
void frmVendaro::frmPicCvr_DblClick(int16_t) {}
void frmVendaro::frmPicPageRot_DblClick(int16_t) {}
void frmVendaro::frmPicCvrRot_DblClick(int16_t) {}
void frmVendaro::gifClipart_DblClick(int16_t) {}
void frmVendaro::gifClipartCvr_DblClick(int16_t) {}
void frmVendaro::frmTxtPage_DblClick(int16_t) {}
void frmVendaro::frmTxtCvr_DblClick(int16_t) {}
void frmVendaro::txtPage_DblClick(int16_t) {}
void frmVendaro::txtCvr_DblClick(int16_t) {}
void frmVendaro::txtPageRot_DblClick(int16_t) {}
void frmVendaro::txtCvrRot_DblClick(int16_t) {}
