#pragma once
// The folders of the file system as a tree model for the folder trees: folders only (no files, no
// hidden folders unless a lookup goes through one), sorted by name as people count, each read when
// it is first opened. A folder that has been read is watched; its changes are taken in at most once
// a second, and only a change of its subfolders' names reaches the view: a folder where files come
// and go, or where folders are made and removed within the second, costs a listing of its names a
// second and no repaint.

#include <QAbstractItemModel>
#include <QCollator>
#include <QFileSystemWatcher>
#include <QSet>
#include <QTimer>

#include <memory>
#include <vector>

class QAbstractFileIconProvider;

namespace platform {

class FolderModel : public QAbstractItemModel {
public:
    explicit FolderModel(QObject* parent = nullptr);
    ~FolderModel() override;

    // Drive icons for the roots, folder icons for the rest; none without a provider.
    void setIconProvider(const QAbstractFileIconProvider* provider) { m_icons = provider; }
    // The folder whose subfolders are read at once (empty: the roots alone); returns its index.
    QModelIndex setRootPath(const QString& nativePath);
    // The row of a folder path (native form), reading its parents as needed; invalid when there is
    // no such folder.
    QModelIndex index(const QString& nativePath) const;
    using QAbstractItemModel::index;
    // The native path of a row: "/" for the root, "/home/ann" below it.
    QString filePath(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // How long changes of a watched folder gather before it is listed again.
    static constexpr int kSettleMs = 1000;

private:
    struct Node;
    Node* nodeOf(const QModelIndex& index) const;
    QModelIndex indexOf(Node* node) const;
    void read(Node* node);
    void reread(Node* node);
    void listed(); // the watched folders that changed, listed again
    QStringList subfolders(const QString& nativePath) const;
    bool before(const QString& a, const QString& b) const;
    void insertChild(Node* parent, std::unique_ptr<Node> child);
    void forget(Node* node); // its watches, and those of the folders below it
    Node* childNamed(Node* parent, const QString& name) const;
    static void renumber(std::vector<std::unique_ptr<Node>>& children, size_t from);

    std::unique_ptr<Node> m_top; // holds the roots
    const QAbstractFileIconProvider* m_icons = nullptr;
    QCollator m_collator;
    QFileSystemWatcher m_watcher;
    QSet<QString> m_changed;
    QTimer m_settle;
};

} // namespace platform
