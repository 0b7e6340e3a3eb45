#include "platform/ui/widget_dialogs.h"

#include "platform/files.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace platform {

namespace {
struct ButtonMap {
    int answer;
    QMessageBox::StandardButton button;
};
constexpr ButtonMap kButtons[] = {
    {vbOK, QMessageBox::Ok},         {vbCancel, QMessageBox::Cancel}, {vbAbort, QMessageBox::Abort},
    {vbRetry, QMessageBox::Retry},   {vbIgnore, QMessageBox::Ignore}, {vbYes, QMessageBox::Yes},
    {vbNo, QMessageBox::No},
};

QMessageBox::StandardButton buttonFor(int answer) {
    for (const auto& b : kButtons) {
        if (b.answer == answer) return b.button;
    }
    return QMessageBox::NoButton;
}

QWidget* dialogParent() { return QApplication::activeWindow(); }

QString titleOr(const QString& title) { return title.isEmpty() ? QApplication::applicationDisplayName() : title; }

// The file dialog's detail columns (size, type, date) as wide as their texts once a folder's entries
// have arrived, the name taking the rest of the view: Qt's fixed first widths cut dates and types.
void FitDetailColumns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!view || !model) return;
    auto* pending = new QTimer(view);
    pending->setSingleShot(true);
    QObject::connect(pending, &QTimer::timeout, view, [view] {
        QHeaderView* header = view->header();
        int others = 0;
        for (int c = 1; c < header->count(); ++c) {
            view->resizeColumnToContents(c);
            if (!header->isSectionHidden(c)) others += header->sectionSize(c);
        }
        view->resizeColumnToContents(0);
        header->resizeSection(0, std::max(header->sectionSize(0), view->viewport()->width() - others));
    });
    const auto refit = [pending] { pending->start(0); };
    // A folder entered whose entries the model already holds (its name box looked ahead) changes no
    // data: entering it refits too.
    QObject::connect(&dialog, &QFileDialog::directoryEntered, view, refit);
    QObject::connect(model, &QFileSystemModel::directoryLoaded, view, refit);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, view, refit);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, view, refit);
    QObject::connect(model, &QAbstractItemModel::dataChanged, view, refit);
}
} // namespace

int MsgBoxAnswerFor(QMessageBox::StandardButton button) {
    for (const auto& b : kButtons) {
        if (b.button == button) return b.answer;
    }
    return vbCancel;
}

std::unique_ptr<QMessageBox> BuildMessageBox(const QString& prompt, int style, const QString& title, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(titleOr(title));
    box->setTextFormat(Qt::PlainText);
    box->setText(prompt);
    switch (MsgBoxIcon(style)) {
    case vbCritical: box->setIcon(QMessageBox::Critical); break;
    case vbQuestion: box->setIcon(QMessageBox::Question); break;
    case vbExclamation: box->setIcon(QMessageBox::Warning); break;
    case vbInformation: box->setIcon(QMessageBox::Information); break;
    default: box->setIcon(QMessageBox::NoIcon); break;
    }
    const QList<int> answers = MsgBoxButtons(style);
    for (int a : answers) box->addButton(buttonFor(a));
    box->setDefaultButton(buttonFor(MsgBoxDefaultAnswer(style)));
    // Esc answers Cancel where there is one, and OK for a box with OK alone; the other sets have
    // no escape, as on the platform.
    if (answers.contains(vbCancel)) box->setEscapeButton(QMessageBox::Cancel);
    else if (answers == QList<int>{vbOK}) box->setEscapeButton(QMessageBox::Ok);
    if (style & vbSystemModal) box->setWindowFlag(Qt::WindowStaysOnTopHint);
    return box;
}

QStringList QtNameFilters(const QString& filter) {
    QStringList out;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(u';', u' ');
        patterns = patterns.simplified();
        // A description that already shows its patterns keeps them once.
        if (description.endsWith(u'(' + patterns + u')') || description.endsWith(u'(' + parts[i + 1].trimmed() + u')'))
            out << description.left(description.lastIndexOf(u'(')).trimmed() + QStringLiteral(" (") + patterns + u')';
        else
            out << description + QStringLiteral(" (") + patterns + u')';
    }
    return out;
}

int WidgetDialogs::MsgBox(const QString& prompt, int style, const QString& title) {
    auto box = BuildMessageBox(prompt, style, title, dialogParent());
    box->exec();
    QAbstractButton* clicked = box->clickedButton();
    if (!clicked) return MsgBoxDefaultAnswer(style);
    return MsgBoxAnswerFor(box->standardButton(clicked));
}

bool WidgetDialogs::InputBox(const QString& prompt, const QString& title, const QString& defaultText, QString& answer) {
    bool ok = false;
    answer = QInputDialog::getText(dialogParent(), titleOr(title), prompt, QLineEdit::Normal, defaultText, &ok);
    if (!ok) answer.clear();
    return ok;
}

QStringList WidgetDialogs::FileDialog(const FileDialogRequest& r) {
    QFileDialog dialog(dialogParent(), r.title);
    dialog.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(r.save ? QFileDialog::AnyFile : r.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    const QStringList filters = QtNameFilters(r.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(std::clamp(r.filterIndex, 1, int(filters.size())) - 1));
    }
    if (!r.initialDir.isEmpty()) dialog.setDirectory(NativePath(r.initialDir));
    if (!r.fileName.isEmpty()) dialog.selectFile(NativePath(r.fileName));
    FitDetailColumns(dialog);
    if (dialog.exec() != QDialog::Accepted) return {};
    QStringList chosen;
    for (const QString& f : dialog.selectedFiles()) chosen << QDir::toNativeSeparators(f);
    return chosen;
}

QString WidgetDialogs::BrowseForFolder(const QString& title, const QString& startFolder) {
    const QString dir = QFileDialog::getExistingDirectory(dialogParent(), title, NativePath(startFolder));
    return dir.isEmpty() ? QString() : QDir::toNativeSeparators(dir);
}

bool WidgetDialogs::ChooseColor(int& color, const QList<int>& customColours) {
    const int customSlots = std::min(int(customColours.size()), QColorDialog::customCount());
    for (int i = 0; i < customSlots; ++i) QColorDialog::setCustomColor(i, ToQColor(customColours[i]));
    const QColor chosen = QColorDialog::getColor(ToQColor(color), dialogParent());
    if (!chosen.isValid()) return false;
    color = FromQColor(chosen);
    return true;
}

bool WidgetDialogs::ChooseFont(FontChoice& font) {
    QFont initial(font.name);
    initial.setPointSizeF(font.size > 0 ? font.size : 12);
    initial.setBold(font.bold);
    initial.setItalic(font.italic);
    initial.setUnderline(font.underline);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, dialogParent());
    if (!ok) return false;
    font.name = chosen.family();
    font.size = chosen.pointSizeF();
    font.bold = chosen.bold();
    font.italic = chosen.italic();
    font.underline = chosen.underline();
    // Qt's font dialog has no colour: font.color stays as it was.
    return true;
}

void InstallWidgetDialogs() {
    BlockStockContextMenus(); // their text fields too
    SetDialogProvider(std::make_shared<WidgetDialogs>());
}

} // namespace platform
