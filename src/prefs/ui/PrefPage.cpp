/*
 * Binds check boxes and text boxes to settings fields through paired loader and storer lambdas.
 * load and store run these in bind order, then call the page's own loadMore or storeMore, so those
 * can read or overwrite what the bound controls hold.
 */
#include "prefs/ui/PrefPage.h"

#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

void PrefPage::load(const ProgramSettings &settings)
{
    for (const auto &loader : m_loaders)
        loader(settings.record);
    loadMore(settings);
}

void PrefPage::store(ProgramSettings &settings) const
{
    for (const auto &storer : m_storers)
        storer(settings.record);
    storeMore(settings);
}

QCheckBox *PrefPage::addCheck(QWidget *parent, const QString &caption, const QString &name, Flag field)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    // Any nonzero byte shows as checked and is stored back as 1, so a stored 2 loads checked and
    // returns as 1.
    m_loaders.push_back([box, field](const TProgramSettings &r) { box->setChecked(r.*field != 0); });
    m_storers.push_back([box, field](TProgramSettings &r) { r.*field = box->isChecked() ? 1 : 0; });
    return box;
}

QLineEdit *PrefPage::makeEdit(QWidget *parent, const QString &name, int maxLength)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    return box;
}

QGroupBox *PrefPage::makeGroup(const QString &title, const QString &hint)
{
    auto *group = new QGroupBox(title);
    if (!hint.isEmpty())
        group->setToolTip(hint);
    return group;
}

void PrefPage::setUpTextBox(QLineEdit *box, int maxLength)
{
    // This only ever lowers the box's limit: a 255-character field caps a box set to 32767, and
    // leaves a box set to 100 at 100.
    if (box->maxLength() > maxLength)
        box->setMaxLength(maxLength);
}

void PrefPage::setBoxText(QLineEdit *box, const QString &text)
{
    box->setText(text);
}

void PrefPage::storePath(QWidget *owner, PathField &field, const QString &path)
{
    if (!StoredPath::store(field, path))
        Dialogs::instance().message(owner->window(), StoredPath::tooLongMessage(path, PathField::Capacity));
}

QString PrefPage::boxText(const QLineEdit *box)
{
    return box->text();
}
