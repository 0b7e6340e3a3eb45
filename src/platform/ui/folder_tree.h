#pragma once
// A tree of the file system's folders (files are not shown), read lazily as nodes are opened. Paths
// come in either form (stored with "\" or native) and go out in the stored form: the folder's path
// with "\" separators, a root ending in "\". A node is the stored path of its folder; the null node
// (empty path) stands for none. A "\" in a folder's own name (legal outside Windows) is held in the
// node as platform::kNameBackslash: the file layer opens that folder, but the node has no stored form
// (platform::HasStoredForm).

#include "platform/ui/control.h"

#include <QMetaObject>

#include <functional>
#include <optional>

class QModelIndex;
class QTreeView;

namespace platform {

class FolderModel;

// Looks up the trees' folder and drive icons in the desktop's icon theme, which the first tree
// would do when it first draws its rows: the entry point has it done while the font configuration
// loads on its thread, before the first control waits for that.
void PrepareFolderTreeIcons();

class FolderTree : public Control {
public:
    FolderTree(Container* parent, QString name);
    ~FolderTree() override;

    // The folder the tree starts from; empty shows the whole file system (its roots, with the user's
    // home opened). A folder that is not there raises 76.
    QString RootFolder() const { return m_root; }
    void SetRootFolder(const QString& path);

    // The selected node; empty when none. Selecting raises OnAfterNodeSelect once, also when the node
    // was selected already; the null node clears the selection without an event.
    QString SelectedNode() const;
    void SetSelectedNode(const QString& node);
    // The full folder path of a node, in the stored form.
    static QString Path(const QString& node) { return node; }
    // The node of a folder path inside the tree; expand opens the tree down to it. A folder that is not
    // there or lies outside the root raises 35601 (element not found). The middle argument is the
    // platform's lookup kind and only 0 (by path) is offered.
    QString FindNode(const QString& path, int kind = 0, bool expand = true);
    // Reads the folders again; the selection stays when its folder is still there, without an event.
    void Refresh() override;

    std::function<void(const QString& Node)> OnAfterNodeSelect;

    void Disposing() override;

    QTreeView* view() const;

private:
    void makeModel();
    QModelIndex indexOf(const QString& nativePath) const;
    void showCurrent(); // the view's current row back on the selected folder
    FolderModel* m_model = nullptr;
    QString m_root;
    QMetaObject::Connection m_selection;
    QString m_current; // the selected folder's stored path
    int m_modelChanging = 0;
    bool m_scrollPending = false; // the found folder is kept in view until the user presses, types or scrolls
    bool m_quiet = false; // a selection restored by Refresh raises nothing
    std::optional<QString> m_pendingSelect; // a selection whose event has not been raised yet
    void firePendingSelect();
};

} // namespace platform
