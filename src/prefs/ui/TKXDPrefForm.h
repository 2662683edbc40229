#pragma once

#include <QDialog>
#include <functional>
#include <vector>

class EntryList;
class KXDPrefAttributesPage;
class KXDPrefEntryPage;
class KXDPrefPage;
class PrefButtons;
class QTabWidget;
struct Protection;
struct TBookPreferences;

// The phone book preferences dialog (Phone Book, Options). The password group acts on the
// open book at once; everything else reaches the record on Apply or through the caller on Ok.
class TKXDPrefForm : public QDialog
{
    Q_OBJECT

public:
    TKXDPrefForm(TBookPreferences &prefs, Protection &protection, EntryList &book, QWidget *parent = nullptr);

    // Record to controls (and the password group from the protection), Apply disabled.
    void loadFromPreferences();
    // Controls to record.
    void storeToPreferences();
    // Apply stores, then writes the ".kxi" file through this.
    void setSaveCallback(std::function<void()> save);
    bool applyEnabled() const;

private:
    void addPage(KXDPrefPage *page, const QString &caption);
    void controlChanged();
    void captionDefaultFlags();
    void apply();

    TBookPreferences &m_prefs;
    QTabWidget *m_tabs;
    PrefButtons *m_buttons;
    KXDPrefEntryPage *m_personal;
    KXDPrefAttributesPage *m_attributes;
    std::vector<KXDPrefPage *> m_pages;
    std::function<void()> m_save;
    bool m_loading = false;
};
