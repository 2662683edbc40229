/*
 * Builds the Exporting page from three file groups and one folder name group. A local helper
 * builds each file group around a PrefFileBox, sets the hint as the edit's tooltip and appends the
 * group to the page. Each box's edit is then bound to its TProgramSettings field, and the plain
 * folder name box is bound the same way.
 */
#include "prefs/ui/PrefExportingPage.h"

#include "prefs/ui/PrefFileBox.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

PrefExportingPage::PrefExportingPage(QWidget *parent) : PrefPage(parent)
{
    auto *page = new QVBoxLayout(this);
    // Captures the page layout by reference; the helper is called only inside this constructor.
    const auto addFileGroup = [&](const QString &title, const QString &hint, const QString &name,
                                  const PrefFileBox::Request &request) {
        QGroupBox *group = makeGroup(title);
        auto *box = new PrefFileBox(name, request, group);
        // An empty hint, as the Eudora group passes, leaves the tooltip empty.
        box->edit()->setToolTip(hint);
        (new QVBoxLayout(group))->addWidget(box);
        page->addWidget(group);
        return box;
    };

    // AnyFile lets the user name an address book that does not exist yet, as long as its folder
    // does.
    PrefFileBox *adrBook = addFileGroup(
        QStringLiteral("Default filename for Netscape Address Book"),
        QStringLiteral("You should first start Netscape Mail to choose an address book filename"),
        QStringLiteral("NetscapeAdrBook"),
        {QStringLiteral("Choose Netscape Address Book filename"), QStringLiteral("Netscape Address Book|*.htm"),
         QStringLiteral("htm"), QStringLiteral("Address.htm"), PrefFileBox::Choose::AnyFile});
    bindText(adrBook->edit(), &TProgramSettings::NetscapeAdrBook);

    PrefFileBox *bookmarks =
        addFileGroup(QStringLiteral("Default filename for Netscape Bookmarks"),
                     QStringLiteral("You should first start Netscape Navigator to create bookmarks file"),
                     QStringLiteral("NetscapeBookMark"),
                     {QStringLiteral("Choose Netscape Bookmarks filename"), QStringLiteral("Netscape Bookmarks|*.htm"),
                      QStringLiteral("htm"), QStringLiteral("bookmark.htm"), PrefFileBox::Choose::AnyFile});
    bindText(bookmarks->edit(), &TProgramSettings::NetscapeBookMark);

    // FolderOfFile makes the user pick an existing Eudora.exe and stores only its folder, ending
    // in a separator.
    PrefFileBox *eudora =
        addFileGroup(QStringLiteral("Default location for Eudora"), QString(), QStringLiteral("EudoraLocation"),
                     {QStringLiteral("Find file named \"EUDORA.EXE\""), QStringLiteral("Eudora|Eudora.exe"),
                      QStringLiteral("exe"), QStringLiteral("Eudora.exe"), PrefFileBox::Choose::FolderOfFile});
    bindText(eudora->edit(), &TProgramSettings::EudoraLocation);

    QGroupBox *folderGroup =
        makeGroup(QStringLiteral("Folder name when exporting to Netscape,Eudora or Internet Explorer"));
    QLineEdit *folder = makeEdit(folderGroup, QStringLiteral("ebxExportFolderName"), FolderNameLength);
    // Unlike the file groups, this is a bare edit box with no Browse or Clear button.
    bindText(folder, &TProgramSettings::ExportFolderName);
    (new QVBoxLayout(folderGroup))->addWidget(folder);
    page->addWidget(folderGroup);
    page->addStretch(1);
}
