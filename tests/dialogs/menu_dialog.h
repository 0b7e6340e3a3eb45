#pragma once
// A dialog opened from a menu item of the real main window as a user opens it: `answer` works the
// modal dialog as the user would and closes it (a dialog it leaves open is hidden, so that no test
// waits on it); the dialog must have been shown and must be unloaded afterwards.
#include "editor/frm_vendaro.h"
#include "platform/ui/menu.h"
#include "support/modal_windows.h"

#include <gtest/gtest.h>

#include <functional>

namespace dialogtest {

template <class Dialog>
void OpenFromMenu(frmVendaro& main, const char* item, const std::function<void(Dialog&)>& answer) {
    bool answered = false;
    testsupport::AnswerModal([&](platform::Form& f) {
        auto* d = dynamic_cast<Dialog*>(&f);
        ASSERT_NE(d, nullptr) << f.Name().toStdString();
        answered = true;
        answer(*d);
        if (f.IsLoaded() && f.Visible()) f.Hide();
    });
    main.Menu(QString::fromLatin1(item))->Click();
    testsupport::AnswerModal({});
    EXPECT_TRUE(answered) << item;
    EXPECT_FALSE(Dialog::Instance().IsLoaded()) << "unloaded as it closes";
}

} // namespace dialogtest
