/*
 * Declares the base class for the preferences dialog pages. Each page fills its widgets from
 * TBookPreferences in load and writes them back in store.
 */
#pragma once

#include <QWidget>

struct TBookPreferences;
class QGroupBox;
class QLineEdit;

// One page of the phone book preferences dialog.
class KXDPrefPage : public QWidget
{
    Q_OBJECT

public:
    explicit KXDPrefPage(QWidget *parent = nullptr) : QWidget(parent) {}

    // load may run more than once, so it has to set every widget, not only the ones that changed.
    virtual void load(const TBookPreferences &prefs) = 0;
    virtual void store(TBookPreferences &prefs) const = 0;

protected:
    static QLineEdit *makeEdit(QWidget *parent, const QString &name, int maxLength);
    static QGroupBox *makeGroup(const QString &title, const QString &hint = {});
};
