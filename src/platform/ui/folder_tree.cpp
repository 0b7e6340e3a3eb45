#include "platform/ui/folder_tree.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/ui/folder_model.h"

#include <QAbstractFileIconProvider>
#include <QEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>

#include <mutex>

namespace platform {

namespace {

// A native path without a trailing separator, except for a root ("/", "C:/").
QString cleanNative(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// The model's paths are the file system's own, a "\" of a name included; a node holds that "\" as
// kNameBackslash, apart from the stored form's separators, so that such a folder is still found.
QString stored(QString native) { return native.replace(u'\\', QChar(kNameBackslash)).replace(u'/', u'\\'); }
// The model's path of a node or of a path in either form.
QString modelPath(const QString& path) { return NativePath(path).replace(QChar(kNameBackslash), u'\\'); }

bool inside(const QString& path, const QString& root) {
    if (root.isEmpty() || path.compare(root, Qt::CaseSensitive) == 0) return true;
    return path.startsWith(root.endsWith(u'/') ? root : root + u'/');
}

// Icons by kind alone, made on the window's thread when the first row is drawn, unless
// PrepareFolderTreeIcons made them before.
class KindIconProvider : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType type) const override {
        const std::lock_guard lock(m_lock);
        QIcon& icon = type == Drive ? m_drive : type == Folder ? m_folder : m_file;
        if (icon.isNull()) icon = QAbstractFileIconProvider::icon(type);
        return icon;
    }
    QIcon icon(const QFileInfo&) const override { return {}; }

private:
    mutable std::mutex m_lock;
    mutable QIcon m_drive, m_folder, m_file;
};

// The user's presses, keys and wheel in the tree: each ends the found folder's reveal, so that a
// folder the user opens, closes or clicks stays as the user left it while folders arrive.
class UserInputWatch : public QObject {
public:
    UserInputWatch(QObject* parent, std::function<void()> onInput) : QObject(parent), m_onInput(std::move(onInput)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
            m_onInput();
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> m_onInput;
};

KindIconProvider& iconProvider() {
    static KindIconProvider provider; // shared by every tree; it holds only its three icons
    return provider;
}

} // namespace

void PrepareFolderTreeIcons() {
    // The look-up reads the icon theme's index and searches its folders; isNull() has it done now.
    for (const auto type : {QAbstractFileIconProvider::Drive, QAbstractFileIconProvider::Folder})
        (void)iconProvider().icon(type).isNull();
}

FolderTree::FolderTree(Container* parent, QString name) : Control(parent, std::move(name), new QTreeView) {
    setDefaultColors(vbWindowBackground, vbWindowText);
    QTreeView* v = view();
    v->setHeaderHidden(true);
    v->setUniformRowHeights(true);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    makeModel();
    SetRootFolder(QString());
    const auto userMoved = [this] { m_scrollPending = false; };
    QObject::connect(v->verticalScrollBar(), &QAbstractSlider::actionTriggered, v, userMoved);
    auto* watch = new UserInputWatch(v, userMoved);
    v->installEventFilter(watch);
    v->viewport()->installEventFilter(watch);
}

FolderTree::~FolderTree() = default;

QTreeView* FolderTree::view() const { return static_cast<QTreeView*>(widget()); }

void FolderTree::makeModel() {
    FolderModel* old = m_model;
    QObject::disconnect(m_selection); // the old selection model goes with its model
    m_model = new FolderModel(view());
    m_model->setIconProvider(&iconProvider());
    m_model->setRootPath(m_root.isEmpty() ? QString() : modelPath(m_root));
    // A folder that has gone takes its row with it, and the rows of folders made meanwhile come in;
    // the selection model then may move the current row to a neighbour. Such moves
    // are no selection: they are ignored, and the selected folder is shown again afterwards. These
    // run before the selection model's own handlers, the ones below after them.
    const auto hold = [this] { ++m_modelChanging; };
    const auto release = [this] {
        if (m_modelChanging > 0) --m_modelChanging;
        QMetaObject::invokeMethod(view(), [this] { showCurrent(); }, Qt::QueuedConnection);
    };
    QObject::connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, view(), hold);
    QObject::connect(m_model, &QAbstractItemModel::layoutAboutToBeChanged, view(), hold);
    QObject::connect(m_model, &QAbstractItemModel::modelAboutToBeReset, view(), hold);
    view()->setModel(m_model);
    // Folders come and go: until the user moves the view, the selected folder is brought back into
    // view after each change.
    const auto keepInView = [this] {
        if (!m_scrollPending) return;
        QMetaObject::invokeMethod(view(), [this] {
            showCurrent();
            if (m_scrollPending && view()->currentIndex().isValid()) view()->scrollTo(view()->currentIndex());
        }, Qt::QueuedConnection);
    };
    QObject::connect(m_model, &QAbstractItemModel::rowsInserted, view(), keepInView);
    QObject::connect(m_model, &QAbstractItemModel::layoutChanged, view(), keepInView);
    QObject::connect(m_model, &QAbstractItemModel::rowsRemoved, view(), release);
    QObject::connect(m_model, &QAbstractItemModel::layoutChanged, view(), release);
    QObject::connect(m_model, &QAbstractItemModel::modelReset, view(), release);
    for (int c = 1; c < m_model->columnCount(); ++c) view()->hideColumn(c);
    m_selection = QObject::connect(view()->selectionModel(), &QItemSelectionModel::currentChanged, view(),
                     [this](const QModelIndex& current, const QModelIndex&) {
                         // The model's own re-sorting moves the current row too: only another
                         // folder is a selection.
                         const QString path = current.isValid() ? stored(m_model->filePath(current)) : QString();
                         if (path == m_current || m_modelChanging > 0) return;
                         m_current = path;
                         if (m_quiet || path.isEmpty()) return;
                         // Raised once the selection model is done: a handler that lets events
                         // through (a thumbnail build) must not run while the model is mid-change.
                         m_pendingSelect = path;
                         QMetaObject::invokeMethod(view(), [this] { firePendingSelect(); }, Qt::QueuedConnection);
                     });
    if (old) {
        QObject::disconnect(old, nullptr, view(), nullptr);
        old->deleteLater();
    }
    m_modelChanging = 0;
}

void FolderTree::SetRootFolder(const QString& path) {
    QString native;
    if (!path.isEmpty()) {
        native = cleanNative(modelPath(path));
        if (!QFileInfo(native).isDir()) Raise(errPathNotFound);
    }
    m_root = native.isEmpty() ? QString() : stored(native);
    m_model->setRootPath(native);
    if (native.isEmpty()) {
        view()->setRootIndex(QModelIndex());
        // The user's home opened, as the place most folders are chosen from.
        for (QModelIndex i = m_model->index(QDir::homePath()).parent(); i.isValid(); i = i.parent()) view()->expand(i);
    } else {
        view()->setRootIndex(m_model->index(native));
    }
}

QModelIndex FolderTree::indexOf(const QString& nativePath) const {
    const QString native = cleanNative(nativePath);
    if (!QFileInfo(native).isDir() || !inside(native, m_root.isEmpty() ? QString() : modelPath(m_root))) return {};
    return m_model->index(native);
}

QString FolderTree::SelectedNode() const { return m_current; }

void FolderTree::showCurrent() {
    if (IsDisposed() || m_current.isEmpty() || m_modelChanging > 0) return;
    const QModelIndex shown = view()->currentIndex();
    if (shown.isValid() && stored(m_model->filePath(shown)) == m_current) return;
    const QModelIndex index = indexOf(modelPath(m_current));
    if (!index.isValid()) return;
    const bool quiet = m_quiet;
    m_quiet = true;
    const QString keep = m_current;
    view()->setCurrentIndex(index);
    m_current = keep;
    m_quiet = quiet;
}

void FolderTree::SetSelectedNode(const QString& node) {
    if (node.isEmpty()) {
        m_quiet = true;
        view()->selectionModel()->clear();
        m_current.clear();
        m_quiet = false;
        return;
    }
    const QModelIndex index = indexOf(modelPath(node));
    if (!index.isValid()) Raise(errElementNotFound, QStringLiteral("Element not found: %1").arg(node));
    if (stored(m_model->filePath(index)) == m_current) {
        Fire("OnAfterNodeSelect", OnAfterNodeSelect, m_current);
        return;
    }
    view()->setCurrentIndex(index);
    firePendingSelect(); // the event, after the view has made the folder current
}

void FolderTree::firePendingSelect() {
    if (!m_pendingSelect) return;
    const QString path = *m_pendingSelect;
    m_pendingSelect.reset();
    Fire("OnAfterNodeSelect", OnAfterNodeSelect, path);
}

QString FolderTree::FindNode(const QString& path, int kind, bool expand) {
    if (kind != 0) Raise(errInvalidCall);
    const QModelIndex index = path.isEmpty() ? QModelIndex() : indexOf(modelPath(path));
    if (!index.isValid()) Raise(errElementNotFound, QStringLiteral("Element not found: %1").arg(path));
    if (expand) {
        for (QModelIndex i = index.parent(); i.isValid(); i = i.parent()) view()->expand(i);
        view()->scrollTo(index);
        m_scrollPending = true;
    }
    return stored(m_model->filePath(index));
}

void FolderTree::Refresh() {
    const QString selected = SelectedNode();
    m_quiet = true;
    makeModel();
    m_current.clear();
    m_quiet = false;
    SetRootFolder(m_root);
    if (selected.isEmpty() || !FolderExists(selected)) return;
    m_quiet = true;
    try {
        view()->setCurrentIndex(FindNode(selected).isEmpty() ? QModelIndex() : indexOf(modelPath(selected)));
    } catch (...) {
        m_quiet = false;
        throw;
    }
    m_quiet = false;
}

void FolderTree::Disposing() {
    OnAfterNodeSelect = nullptr;
    Control::Disposing();
}

} // namespace platform
