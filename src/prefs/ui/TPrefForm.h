#pragma once

#include <QDialog>
#include <functional>
#include <vector>

struct ProgramSettings;
class PrefButtons;
class PrefPage;
class QTabWidget;

// The Preferences dialog (Tools, Options). It only loads, stores and applies; the caller runs
// the rest of the command (logs, saving after Ok, applying the fonts).
class TPrefForm : public QDialog
{
    Q_OBJECT

public:
    TPrefForm(ProgramSettings &settings, QWidget *parent = nullptr);

    // Record to controls, Apply disabled.
    void loadFromSettings();
    // Controls to record, the three live fonts included.
    void storeToSettings();
    // Apply stores, then calls this to write the settings file.
    void setSaveCallback(std::function<void()> save);
    bool applyEnabled() const;

private:
    void addPage(PrefPage *page, const QString &caption);
    void controlChanged();
    void updateEnabling();
    void apply();

    ProgramSettings &m_settings;
    QTabWidget *m_tabs;
    PrefButtons *m_buttons;
    std::vector<PrefPage *> m_pages;
    std::function<void()> m_save;
    bool m_loading = false;
};
