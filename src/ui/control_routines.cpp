#include "ui/control_routines.h"

#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/list_view.h"
#include "platform/ui/toolbar.h"

namespace modGlobal {

namespace {

// The four steps, on anything with Visible, a way to hide and show it, and Move.
template <class C, class Hide, class Show>
void moveHidden(C& c, int32_t left, int32_t top, int32_t width, int32_t height, Hide hide, Show show) {
    bool visible = false;
    platform::Ignore([&] { visible = c.Visible(); });
    if (visible) platform::Ignore([&] { hide(); });
    platform::Ignore([&] {
        // A width of 0 with a height is applied as width 0; both 0 keep the size.
        if (width != 0 || height != 0) c.Move(left, top, width, height);
        else c.Move(left, top);
    });
    if (visible) platform::Ignore([&] { show(); });
}

} // namespace

void MoveControl(platform::Control& control, int32_t left, int32_t top, int32_t width, int32_t height) {
    moveHidden(control, left, top, width, height, [&] { control.SetVisible(false); }, [&] { control.SetVisible(true); });
}

void MoveControl(platform::Form& form, int32_t left, int32_t top, int32_t width, int32_t height) {
    moveHidden(form, left, top, width, height, [&] { form.Hide(); }, [&] { form.Show(); });
}

void UnloadObject(platform::Form& form) {
    platform::Ignore([&] { form.Unload(); });
}

void ColumnSort(platform::ListView& listView, const platform::ColumnHeader& columnHeader) {
    static int16_t lastKey = 0;
    static int16_t currentKey = 0;
    platform::Guard g(QStringLiteral("modGlobal:ColumnSort"));
    g.Step([&] { listView.SetSorted(true); });
    g.Step([&] { currentKey = static_cast<int16_t>(columnHeader.Index() - 1); });
    // The same column again reverses the order; so does the first click of a run on the first column.
    if (g.Cond([&] { return currentKey == lastKey; }))
        g.Step([&] {
            listView.SetSortOrder(listView.SortOrder() == platform::lvwDescending ? platform::lvwAscending
                                                                                  : platform::lvwDescending);
        });
    g.Step([&] { listView.SetSortKey(currentKey); });
    lastKey = currentKey;
}

void SetFlatToolbar(platform::Toolbar& toolbar, platform::ControlArray<platform::ImageList>& imageLists) {
    // The tool bar is flat by itself here; what is left is the refresh and the three picture sets.
    platform::Ignore([&] { toolbar.Refresh(); });
    platform::Ignore([&] { toolbar.SetImageList(&imageLists(0)); });
    platform::Ignore([&] { toolbar.SetHotImageList(&imageLists(1)); });
    platform::Ignore([&] { toolbar.SetDisabledImageList(&imageLists(2)); });
}

} // namespace modGlobal
