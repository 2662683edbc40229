#pragma once

#include "core/StoredPath.h"
#include "prefs/ProgramSettings.h"

#include <QLineEdit>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QGroupBox;

// One page of the Preferences dialog. Plain check boxes and edit boxes are bound to their
// settings field once; a page adds what does not fit that pattern in loadMore/storeMore.
class PrefPage : public QWidget
{
    Q_OBJECT

public:
    using Flag = std::uint8_t TProgramSettings::*;
    using PathField = ShortString<255>;

    explicit PrefPage(QWidget *parent = nullptr) : QWidget(parent) {}

    void load(const ProgramSettings &settings);
    void store(ProgramSettings &settings) const;
    // Enables the controls that depend on others; called after loading and after every change.
    virtual void updateEnabling() {}

Q_SIGNALS:
    // A change the watched controls cannot see (a font chosen).
    void changed();

protected:
    virtual void loadMore(const ProgramSettings &) {}
    virtual void storeMore(ProgramSettings &) const {}

    QCheckBox *addCheck(QWidget *parent, const QString &caption, const QString &name, Flag field);
    template <int N> void bindText(QLineEdit *box, ShortString<N> TProgramSettings::*field)
    {
        setUpTextBox(box, N);
        m_loaders.push_back([box, field](const TProgramSettings &r) { setBoxText(box, (r.*field).text()); });
        m_storers.push_back([box, field](TProgramSettings &r) { (r.*field).setText(boxText(box)); });
    }
    // A box holding a file path, kept as the file system's bytes (StoredPath).
    void bindPath(QLineEdit *box, PathField TProgramSettings::*field)
    {
        setUpTextBox(box, PathField::Capacity);
        m_loaders.push_back([box, field](const TProgramSettings &r) { setBoxText(box, StoredPath::read(r.*field)); });
        m_storers.push_back([box, field](TProgramSettings &r) { storePath(box, r.*field, boxText(box)); });
    }
    // Stores the path, or says that it is too long and keeps the field as it was.
    static void storePath(QWidget *owner, PathField &field, const QString &path);

    static QLineEdit *makeEdit(QWidget *parent, const QString &name, int maxLength);
    static QGroupBox *makeGroup(const QString &title, const QString &hint = {});

private:
    static void setUpTextBox(QLineEdit *box, int maxLength);
    static void setBoxText(QLineEdit *box, const QString &text);
    static QString boxText(const QLineEdit *box);

    std::vector<std::function<void(const TProgramSettings &)>> m_loaders;
    std::vector<std::function<void(TProgramSettings &)>> m_storers;
};
