/*
 * Defines WireMovableBlock with an empty body: calling it wires nothing.
 */
#include "editor/frm_vendaro.h"

void frmVendaro::WireMovableBlock() {}
