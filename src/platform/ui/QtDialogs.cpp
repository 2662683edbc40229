/*
 * Implements Dialogs with Qt's message boxes, file dialogs and the combined font and colour
 * dialog, and holds the process-wide pointer behind Dialogs::instance. Message text passes through
 * plain, which turns CRLF into LF. It is then shown in a QMessageBox or, when it would be too tall
 * for the screen, in a scrolling LongMessageBox. Every dialog runs modally and is destroyed before
 * its function returns.
 */
#include "platform/ui/QtDialogs.h"

#include "platform/ui/FontColorDialog.h"
#include "platform/ui/LongMessageBox.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>

namespace {

Dialogs *g_instance = nullptr;

QString plain(const QString &text)
{
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return out;
}

int execAt(QMessageBox &box, std::optional<QPoint> topLeft)
{
    if (topLeft) {
        // The box gets its real size before the move, so its top-left corner lands exactly on the
        // given point.
        box.adjustSize();
        box.move(*topLeft);
    }
    return box.exec();
}

QFileDialog *makeFileDialog(QWidget *parent, const Dialogs::FileRequest &request, QFileDialog::AcceptMode mode)
{
    auto *dialog = new QFileDialog(parent, request.title);
    dialog->setAcceptMode(mode);
    dialog->setNameFilter(request.filter);
    dialog->setDefaultSuffix(request.defaultSuffix);
    if (!request.initialName.isEmpty())
        dialog->selectFile(request.initialName);
    if (mode == QFileDialog::AcceptOpen)
        dialog->setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    return dialog;
}

QString runFileDialog(QWidget *parent, const Dialogs::FileRequest &request, QFileDialog::AcceptMode mode)
{
    std::unique_ptr<QFileDialog> dialog(makeFileDialog(parent, request, mode));
    // Both a cancel and an accepted dialog with no selection give an empty string.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}

} // namespace

Dialogs &Dialogs::instance()
{
    // Created on first use and never replaced. setInstance only redirects instance to a test's
    // object, and passing nullptr falls back to this one.
    static QtDialogs real;
    return g_instance ? *g_instance : real;
}

void Dialogs::setInstance(Dialogs *dialogs)
{
    g_instance = dialogs;
}

void QtDialogs::message(QWidget *parent, const QString &text, Kind kind, std::optional<QPoint> topLeft)
{
    const QScreen *screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen &&
        LongMessageBox::isTooTall(plain(text), QApplication::font("QMessageBox"), screen->availableGeometry())) {
        LongMessageBox box(ApplicationTitle, plain(text), kind == Kind::Error, parent);
        box.exec();
        return;
    }
    QMessageBox box(kind == Kind::Error ? QMessageBox::Critical : QMessageBox::Information, ApplicationTitle,
                    plain(text), QMessageBox::Ok, parent);
    execAt(box, topLeft);
}

Dialogs::Answer QtDialogs::question(QWidget *parent, const QString &text, bool withCancel,
                                    std::optional<QPoint> topLeft)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel)
        buttons |= QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, ApplicationTitle, plain(text), buttons, parent);
    switch (execAt(box, topLeft)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        // Any other result counts as Cancel when Cancel was offered, and as No otherwise.
        return withCancel ? Answer::Cancel : Answer::No;
    }
}

QString QtDialogs::openFileName(QWidget *parent, const FileRequest &request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptOpen);
}

QString QtDialogs::saveFileName(QWidget *parent, const FileRequest &request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptSave);
}

std::optional<Dialogs::FontChoice> QtDialogs::chooseFont(QWidget *parent, const FontChoice &initial)
{
    FontColorDialog dialog(parent);
    dialog.setChoice(initial.font, initial.color);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return FontChoice{dialog.selectedFont(), dialog.selectedColor()};
}
