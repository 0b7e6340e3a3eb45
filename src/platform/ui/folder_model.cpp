/*
 * Keeps a tree of nodes for the known folders and serves it to Qt views through model indexes that
 * point at those nodes. Listing is lazy: fetchMore, setRootPath and path lookups all end in read,
 * which lists a folder once and starts its watch. A change reported by the watcher puts the path
 * in a set and starts a timer; when that runs out, listed finds the nodes again by path and reread
 * applies the differences row by row. Row changes after construction sit between the begin and end
 * calls of the base class, with the stored row numbers kept in step.
 */
#include "platform/ui/folder_model.h"

#include <QAbstractFileIconProvider>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace platform {

// Model indexes carry a raw pointer to a node, so a node must keep its address while it is in the
// tree. Holding children by unique_ptr ensures that: the vector may grow or shift without moving
// them.
struct FolderModel::Node {
    QString name, path; // path: native and absolute
    Node* parent = nullptr;
    // The position in parent->children, stored so that indexOf needs no search; it must be renewed
    // whenever earlier siblings come or go.
    int row = 0;
    bool root = false;
    bool read = false;   // its subfolders are listed
    bool pinned = false; // a lookup went through it though a listing leaves it out (a hidden folder)
    std::vector<std::unique_ptr<Node>> children;
};

namespace {

// A root already ends with its separator: "/" and "home" give "/home", while "/home" and "ann"
// give "/home/ann".
QString joined(const QString& folder, const QString& name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

} // namespace

FolderModel::FolderModel(QObject* parent) : QAbstractItemModel(parent), m_top(std::make_unique<Node>()) {
    // Digits compare as numbers, so "Part 2" sorts before "Part 10".
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The top node stands for no folder, so marking it read keeps it from being listed or watched
    // with its empty path. The roots are filled in here, once, in the order the system gives them.
    m_top->read = true;
    for (const QFileInfo& drive : QDir::drives()) {
        auto node = std::make_unique<Node>();
        node->path = drive.absoluteFilePath();
        node->name = node->path;
        node->root = true;
        node->parent = m_top.get();
        node->row = int(m_top->children.size());
        m_top->children.push_back(std::move(node));
    }
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    QObject::connect(&m_settle, &QTimer::timeout, this, [this] { listed(); });
    // A folder that changed is not watched until it is listed again, so that one changing all the
    // time wakes the program once a second; the listing comes after the watch is back. The timer is
    // not restarted by the next change, so such a folder is still listed once a second.
    QObject::connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString& path) {
        m_changed.insert(path);
        m_watcher.removePath(path);
        if (!m_settle.isActive()) m_settle.start();
    });
}

// Defined here because destroying the unique_ptr members needs the complete Node, which the header
// only declares.
FolderModel::~FolderModel() = default;

void FolderModel::renumber(std::vector<std::unique_ptr<Node>>& children, size_t from) {
    for (size_t i = from; i < children.size(); ++i) children[i]->row = int(i);
}

FolderModel::Node* FolderModel::nodeOf(const QModelIndex& index) const {
    return index.isValid() ? static_cast<Node*>(index.internalPointer()) : m_top.get();
}

// The inverse of nodeOf: the top node and the invalid index stand for each other, so a root's
// parent comes out invalid, as Qt expects of top-level rows.
QModelIndex FolderModel::indexOf(Node* node) const {
    return !node || node == m_top.get() ? QModelIndex() : createIndex(node->row, 0, node);
}

bool FolderModel::before(const QString& a, const QString& b) const {
    const int order = m_collator.compare(a, b);
    return order != 0 ? order < 0 : a < b; // names that differ in case alone keep one order
}

QStringList FolderModel::subfolders(const QString& nativePath) const {
    QStringList names;
    // Without QDir::Hidden in the filter, hidden folders are left out. A folder that is gone
    // yields an empty list.
    for (QDirIterator it(nativePath, QDir::Dirs | QDir::NoDotAndDotDot); it.hasNext();) {
        it.next();
        names << it.fileName();
    }
    std::sort(names.begin(), names.end(), [this](const QString& a, const QString& b) { return before(a, b); });
    return names;
}

FolderModel::Node* FolderModel::childNamed(Node* parent, const QString& name) const {
    for (const auto& child : parent->children)
        if (child->name == name) return child.get();
    return nullptr;
}

// Needs children already sorted by before, since the place is found by binary search. Adding "b"
// to "a", "c" gives row 1, and "c" is renumbered to 2 before endInsertRows lets views ask for
// indexes again.
void FolderModel::insertChild(Node* parent, std::unique_ptr<Node> child) {
    auto& children = parent->children;
    const auto at = std::lower_bound(children.begin(), children.end(), child->name,
                                     [this](const std::unique_ptr<Node>& n, const QString& name) { return before(n->name, name); });
    const int row = int(at - children.begin());
    child->parent = parent;
    beginInsertRows(indexOf(parent), row, row);
    children.insert(at, std::move(child));
    renumber(children, size_t(row));
    endInsertRows();
}

void FolderModel::read(Node* node) {
    if (node->read) return;
    node->read = true;
    // Watched before it is listed, so that a subfolder made in between is reported rather than
    // missed.
    m_watcher.addPath(node->path);
    const QStringList names = subfolders(node->path);
    // An empty folder must stop here: the row range would run from 0 to -1, which beginInsertRows
    // does not accept.
    if (names.isEmpty()) return;
    beginInsertRows(indexOf(node), 0, int(names.size()) - 1);
    for (const QString& name : names) {
        auto child = std::make_unique<Node>();
        child->name = name;
        child->path = joined(node->path, name);
        child->parent = node;
        // The names come sorted and an unread node has no children, so appending gives both the
        // right order and the right row.
        child->row = int(node->children.size());
        node->children.push_back(std::move(child));
    }
    endInsertRows();
}

// Must run while the nodes still exist, as the paths to unwatch are read from them.
void FolderModel::forget(Node* node) {
    if (node->read) m_watcher.removePath(node->path);
    for (const auto& child : node->children) forget(child.get());
}

// Removes and inserts single rows instead of resetting, so that surviving nodes, their subtrees
// and the views' indexes to them remain. With "a", "b", "d" held and "a", "c", "d" on disk, "b"
// goes, "d" moves to row 1, then "c" enters at row 1 and "d" returns to 2.
void FolderModel::reread(Node* node) {
    if (!node->read) return;
    const QStringList names = subfolders(node->path);
    const QSet<QString> now(names.begin(), names.end());
    auto& children = node->children;
    // Runs from the back, so an erased row does not shift those still to be checked.
    for (size_t i = children.size(); i-- > 0;) {
        Node* child = children[i].get();
        // A pinned folder is missing from the listing even while it exists, so the disk is asked
        // about it directly.
        if (now.contains(child->name) || (child->pinned && QFileInfo(child->path).isDir())) continue;
        beginRemoveRows(indexOf(node), int(i), int(i));
        forget(child);
        children.erase(children.begin() + qsizetype(i));
        renumber(children, i);
        endRemoveRows();
    }
    for (const QString& name : names) {
        if (childNamed(node, name)) continue;
        auto child = std::make_unique<Node>();
        child->name = name;
        child->path = joined(node->path, name);
        insertChild(node, std::move(child));
    }
}

void FolderModel::listed() {
    // Emptied before the work starts, so changes reported from here on gather for the next run.
    const QSet<QString> changed = std::exchange(m_changed, {});
    for (const QString& path : changed) {
        // The node of the path, without reading anything.
        Node* at = nullptr;
        for (const auto& r : m_top->children)
            if (path.startsWith(r->path)) at = r.get();
        for (const QString& name : at ? QStringView(path).mid(at->path.size()).toString().split(u'/', Qt::SkipEmptyParts) : QStringList()) {
            at = childNamed(at, name);
            if (!at) break;
        }
        // No node is found when the folder's row has already gone, perhaps through its parent
        // earlier in this loop. A folder never read has no listing to renew.
        if (!at || !at->read) continue;
        // A folder that has vanished is not watched again; reread then finds no names and removes
        // its rows.
        if (QFileInfo(at->path).isDir()) m_watcher.addPath(at->path);
        reread(at);
    }
}

QModelIndex FolderModel::setRootPath(const QString& nativePath) {
    if (nativePath.isEmpty()) return {};
    const QModelIndex i = index(nativePath);
    // The lookup reads only the parents, so the folder itself is read here.
    if (i.isValid()) read(nodeOf(i));
    return i;
}

// For "/home/ann" the root "/" matches, "/" and "/home" are read, and the node of "ann" is
// returned unread. Though const, a lookup can add rows and so send insertion signals to the views.
QModelIndex FolderModel::index(const QString& nativePath) const {
    if (nativePath.isEmpty()) return {};
    const QString path = QDir::cleanPath(QFileInfo(nativePath).absoluteFilePath());
    Node* at = nullptr;
    for (const auto& r : m_top->children)
        if (path.startsWith(r->path) || path + u'/' == r->path) at = r.get();
    if (!at) return {};
    auto* self = const_cast<FolderModel*>(this);
    for (const QString& name : path.mid(at->path.size()).split(u'/', Qt::SkipEmptyParts)) {
        self->read(at);
        Node* child = childNamed(at, name);
        if (!child) {
            const QString childPath = joined(at->path, name);
            // The name may be absent from the listing because it is hidden, or newer than the
            // listing; only a folder that exists gets a node.
            if (!QFileInfo(childPath).isDir()) return {};
            auto node = std::make_unique<Node>();
            node->name = name;
            node->path = childPath;
            node->pinned = true;
            child = node.get();
            self->insertChild(at, std::move(node));
        }
        at = child;
    }
    return indexOf(at);
}

QString FolderModel::filePath(const QModelIndex& index) const { return index.isValid() ? nodeOf(index)->path : QString(); }

QModelIndex FolderModel::index(int row, int column, const QModelIndex& parent) const {
    const Node* p = nodeOf(parent);
    if (column != 0 || row < 0 || size_t(row) >= p->children.size()) return {};
    return createIndex(row, 0, p->children[size_t(row)].get());
}

QModelIndex FolderModel::parent(const QModelIndex& child) const {
    return child.isValid() ? indexOf(nodeOf(child)->parent) : QModelIndex();
}

int FolderModel::rowCount(const QModelIndex& parent) const {
    // The invalid index has column -1, so it passes this test and gives the number of roots.
    return parent.column() > 0 ? 0 : int(nodeOf(parent)->children.size());
}

int FolderModel::columnCount(const QModelIndex&) const { return 1; }

// A folder not read yet may hold folders: it shows as one that opens, as the view cannot tell.
bool FolderModel::hasChildren(const QModelIndex& parent) const {
    const Node* n = nodeOf(parent);
    return !n->read || !n->children.empty();
}

bool FolderModel::canFetchMore(const QModelIndex& parent) const { return parent.isValid() && !nodeOf(parent)->read; }

void FolderModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid()) read(nodeOf(parent));
}

QVariant FolderModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Node* n = nodeOf(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return n->name;
    case Qt::DecorationRole:
        if (m_icons) return m_icons->icon(n->root ? QAbstractFileIconProvider::Drive : QAbstractFileIconProvider::Folder);
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags FolderModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace platform
