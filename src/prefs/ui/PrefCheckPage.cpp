/*
 * Builds a page of check box groups: the constructor leaves only a stretch in the layout, and each
 * addGroup call builds one group from its Check list and inserts it just above that stretch, so
 * groups appear in call order.
 */
#include "prefs/ui/PrefCheckPage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

PrefCheckPage::PrefCheckPage(QWidget *parent) : PrefPage(parent)
{
    auto *page = new QVBoxLayout(this);
    page->addStretch(1);
}

void PrefCheckPage::addGroup(const QString &title, const QString &hint, std::initializer_list<Check> checks)
{
    QGroupBox *group = makeGroup(title, hint);
    auto *column = new QVBoxLayout(group);
    for (const Check &check : checks)
        column->addWidget(
            addCheck(group, QString::fromUtf8(check.caption), QString::fromLatin1(check.name), check.field));
    auto *page = static_cast<QVBoxLayout *>(layout());
    // Groups go above the closing stretch.
    page->insertWidget(page->count() - 1, group);
}
