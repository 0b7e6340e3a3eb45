#include "catalogue/album_folder.h"

#include "app/edition.h"
#include "app/settings_state.h"
#include "app/ui_texts.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"

namespace modGlobal {

using namespace platform;

namespace {

// Characters that no folder name may hold; shown to the user as one list.
const QString kFolderChars = QStringLiteral("\\/:*?\"<>|");
const QString kFolderCharList = QStringLiteral("\\ / : * ? \" < > |");
// Characters an album name may not hold besides those, tested in this order; each has its own message.
const QString kAlbumChars = QStringLiteral("'%()&#");

void Tell(const QString& text, int icon) { MsgBox(text, vbOKOnly + icon, sBrandName); }

QString NotAllowed(QChar c) {
    return GetFromINI(QStringLiteral("modGlobal"), QStringLiteral("CheckSign1")) + u' ' + c + u' ' +
           GetFromINI(QStringLiteral("modGlobal"), QStringLiteral("CheckSign2"));
}

} // namespace

bool CreateAlbumFolder(const QString& name) {
    Guard g(QStringLiteral("modGlobal:CreateAlbumFolder"));

    if (name.isEmpty()) {
        g.Step([] { Tell(GetFromINI(QStringLiteral("modGlobal"), QStringLiteral("CheckName")), vbExclamation); });
        return false;
    }
    for (const QChar c : kFolderChars) {
        if (!name.contains(c)) continue;
        g.Step([] {
            Tell(GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("Rename1")) + vbCrLf + kFolderCharList,
                 vbCritical);
        });
        return false;
    }
    for (const QChar c : kAlbumChars) {
        if (!name.contains(c)) continue;
        g.Step([&] { Tell(NotAllowed(c), vbExclamation); });
        return false;
    }
    if (name.endsWith(u'.')) {
        g.Step([] { Tell(NotAllowed(u'.'), vbExclamation); });
        return false;
    }

    const QString folder = sAlbumsRoot + name;
    if (g.Cond([&] { return FolderExists(folder); })) {
        // An existing folder is taken for the new album unless it holds that album already.
        if (g.Cond([&] { return FileExists(folder + u'\\' + name + QStringLiteral(".aml")); })) {
            g.Step([&] {
                Tell(GetFromINI(QStringLiteral("modGlobal"), QStringLiteral("CheckExst")) + QStringLiteral(" '") +
                         name + QStringLiteral("'."),
                     vbCritical);
            });
            return false;
        }
        return true;
    }

    // The creation has its own trap: any failure to make the folder is answered the same way.
    if (Try([&] { MkDir(folder); })) {
        g.Step([&] { Tell(QStringLiteral("Error creating folder '") + folder + QStringLiteral("'."), vbCritical); });
        return false;
    }
    return true;
}

} // namespace modGlobal
