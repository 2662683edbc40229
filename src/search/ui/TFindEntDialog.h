#pragma once

#include "search/SearchBoxes.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The find dialog, also the first dialog of Replace. Made once and kept, so the text, the preset
// and the boxes stay as the user left them.
class TFindEntDialog : public QDialog
{
    Q_OBJECT
public:
    enum Result
    {
        Cancelled = 0,
        Confirmed = 1, // "&Find" or "&Replace"
        ReplaceAll = 2,
    };
    enum class Mode
    {
        Find,
        Replace
    };

    explicit TFindEntDialog(QWidget *parent = nullptr);

    void setMode(Mode mode);
    Mode mode() const { return m_mode; }

    QString searchText() const;
    QString replacement() const;
    SearchBoxes::Set boxes() const;
    // Sets the boxes as loaded from the settings: the preset turns to "Custom" when they differ
    // from what it checks.
    void setBoxes(const SearchBoxes::Set &boxes);
    bool fromBeginning() const;
    void setFromBeginning(bool fromBeginning);
    // Checked and shown: Find lists every match instead of going to the first.
    bool quickPreview() const;
    SearchBoxes::Preset preset() const;
    void choosePreset(SearchBoxes::Preset preset);

private:
    void presetChosen(int preset);
    void boxClicked();

    Mode m_mode = Mode::Find;
    QLineEdit *m_searchFor = nullptr;
    QLabel *m_replaceLabel = nullptr;
    QLineEdit *m_replaceBy = nullptr;
    QPushButton *m_confirm = nullptr;
    QPushButton *m_replaceAll = nullptr;
    QRadioButton *m_fromBeginning = nullptr;
    QRadioButton *m_fromCurrent = nullptr;
    QCheckBox *m_quickPreview = nullptr;
    QButtonGroup *m_presets = nullptr;
    std::array<QCheckBox *, SearchBoxes::Count> m_boxes{};
    // Set while one handler changes controls, so that the other ignores what that raises.
    bool m_changing = false;
};
