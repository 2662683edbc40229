#pragma once

#include "prefs/ui/KXDPrefPage.h"

class EntryList;
class KXDPrefPasswordGroup;
class QLabel;
struct Protection;

// "Information": where the book is, its dates and size, and its password.
class KXDPrefInfoPage : public KXDPrefPage
{
    Q_OBJECT

public:
    static constexpr int LocationWidth = 45;
    static constexpr int FileNameWidth = 35;

    KXDPrefInfoPage(Protection &protection, EntryList &book, QWidget *parent = nullptr);

    void load(const TBookPreferences &prefs) override;
    void store(TBookPreferences &) const override {}

    // The folder shown for a book path, with its trailing separator, shortened to `width`.
    static QString shortFolder(const QString &folder, int width);

private:
    EntryList &m_book;
    KXDPrefPasswordGroup *m_password;
    QLabel *m_location;
    QLabel *m_fileName;
    QLabel *m_created;
    QLabel *m_modified;
    QLabel *m_size;
};
