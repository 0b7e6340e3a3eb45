#pragma once
// Every control of the platform layer, for the windows of the editor.

#include "platform/ui/buttons.h"
#include "platform/ui/control.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/graphics.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
#include "platform/ui/lists.h"
#include "platform/ui/menu.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/text_box.h"
#include "platform/ui/timer.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"
