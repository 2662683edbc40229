#include "comm/ui/TInvisibleThingies.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>

TInvisibleThingies::TInvisibleThingies(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TInvisibleThingies"));
    hide();
    m_address = new QPlainTextEdit(this);
    m_address->setObjectName(QStringLiteral("mmoEnveloppeAddress"));
}

void TInvisibleThingies::copyAddress(const QString &address)
{
    m_address->clear();
    m_address->setPlainText(address);
    m_address->selectAll();
    // The control's own copy would end lines with LF alone; the clipboard gets CR LF.
    QGuiApplication::clipboard()->setText(address);
}

QString TInvisibleThingies::addressText() const
{
    return m_address->toPlainText();
}
