/*
 * The envelope dialog gathers the sender and destination address choices, the envelope format and
 * a number of copies. print composes one Envelope page from an entry and the addresses in the
 * preferences, then sends it through PrintOutput while a gauge shows progress and offers cancel.
 * With no printer installed and at least one copy, all copies go into a single PDF run; otherwise
 * each copy is its own run. Each radio group starts with its first button checked.
 */
#include "print/ui/TPrintAnEnveloppe.h"

#include "print/BookPrint.h"
#include "print/PagePrinter.h"
#include "print/ui/PrintOutput.h"
#include "print/ui/TPrintGauge.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

TPrintAnEnveloppe::TPrintAnEnveloppe(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TPrintAnEnveloppe"));
    setWindowTitle(QStringLiteral(" Print an envelope"));
    auto *layout = new QVBoxLayout(this);
    // Builds a titled group from the radios, checks the first one and adds the group to the
    // dialog. It returns the group's layout so a caller can add further rows, as the print options
    // do for the copy count.
    auto group = [this, layout](const QString &title, QList<QRadioButton *> buttons) {
        auto *box = new QGroupBox(title, this);
        auto *v = new QVBoxLayout(box);
        for (QRadioButton *b : buttons)
            v->addWidget(b);
        buttons.front()->setChecked(true);
        layout->addWidget(box);
        return v;
    };
    m_senderPers = radio("rbSenderPers", "Use your personal address");
    m_senderBus = radio("rbSenderBus", "Use your business address");
    m_senderNone = radio("rbSenderNone", "None");
    group(QStringLiteral("Address to use in the \"sender\" part"), {m_senderPers, m_senderBus, m_senderNone});
    m_destPers = radio("rbDestPers", "Use entry's personal address");
    m_destBus = radio("rbDestBus", "Use entry's business address");
    m_destNone = radio("rbDestNone", "None");
    group(QStringLiteral("Address to use in the \"destination\" part"), {m_destPers, m_destBus, m_destNone});
    m_format1 = radio("rbEnvFormat1", "Envelope #10 4 1/8 x 9 1/2 in  (103 x 240 mm)");
    m_format2 = radio("rbEnvFormat2", "Envelope 3 5/8 x 6 3/8 in  (90 x 160 mm)");
    QVBoxLayout *printOptions = group(QStringLiteral("Print options"), {m_format1, m_format2});
    auto *copiesRow = new QFormLayout;
    m_copies = new QSpinBox(this);
    m_copies->setObjectName(QStringLiteral("ebxNbCopies"));
    // With 0 copies, print draws nothing.
    m_copies->setRange(0, 999); // digits only, never below 0, no wrap-around
    m_copies->setValue(1);
    copiesRow->addRow(QStringLiteral("Number of copies:"), m_copies);
    printOptions->addLayout(copiesRow);

    auto *buttons = new QHBoxLayout;
    auto *setup = new QPushButton(QStringLiteral("Printer &Setup"), this);
    setup->setObjectName(QStringLiteral("btnPrinterSetup"));
    auto *print = new QPushButton(QStringLiteral("&Print"), this);
    print->setObjectName(QStringLiteral("btnPrint"));
    print->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(setup);
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(setup, &QPushButton::clicked, this, [this] { PrintOutput::printerSetup(this); });
    connect(print, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QRadioButton *TPrintAnEnveloppe::radio(const char *name, const char *caption)
{
    auto *b = new QRadioButton(QString::fromLatin1(caption), this);
    b->setObjectName(QLatin1String(name));
    return b;
}

Envelope::Options TPrintAnEnveloppe::options() const
{
    Envelope::Options o;
    // Format 2 only when the second radio is checked; otherwise format 1.
    o.format = m_format2->isChecked() ? 2 : 1;
    // Since each group keeps one radio checked, these chains pick exactly the checked choice;
    // Personal is the last case.
    o.sender = m_senderBus->isChecked()    ? Envelope::Sender::Business
               : m_senderNone->isChecked() ? Envelope::Sender::None
                                           : Envelope::Sender::Personal;
    o.destination = m_destBus->isChecked()    ? Envelope::Destination::Business
                    : m_destNone->isChecked() ? Envelope::Destination::None
                                              : Envelope::Destination::Personal;
    return o;
}

int TPrintAnEnveloppe::copies() const
{
    return m_copies->value();
}

QString TPrintAnEnveloppe::print(const TPhoneBookEntry &entry, const TBookPreferences &preferences, bool lastNameFirst,
                                 int addressFormat, QWidget *mainWindow)
{
    TPrintGauge gauge(this);
    gauge.show();
    gauge.refresh();
    // The caller's name order and address format override what options() leaves in those fields.
    Envelope::Options o = options();
    o.lastNameFirst = lastNameFirst;
    o.addressFormat = addressFormat;
    Envelope envelope(o.format);
    envelope.compose(entry, BookPrint::personalAddress(preferences), BookPrint::businessAddress(preferences), o);
    const int n = copies();
    const QSizeF paper = Envelope::paperInches(o.format);
    QString error;
    // Makes a draw function for copies `first` to `last` of `n`. After each page it reports k *
    // 100 / n and moves to the next copy, stopping after `last`. With n = 3 and drawCopies(1, 3),
    // the progress goes 33, 66, 100 and stops when k reaches 4.
    auto drawCopies = [&](int first, int last) {
        return [&, first, last](QPagedPaintDevice &device) {
            int k = first;
            PagePrinter::Hooks hooks;
            hooks.cancelRequested = [&gauge] { return gauge.cancelRequested(); };
            hooks.nextPage = [&] {
                gauge.setProgress(k * 100 / n);
                if (++k > last)
                    return false;
                gauge.setLabel(QStringLiteral("Envelope %1 of %2").arg(k).arg(n));
                gauge.refresh();
                return true;
            };
            gauge.setLabel(QStringLiteral("Envelope %1 of %2").arg(k).arg(n));
            gauge.refresh();
            return PagePrinter::print(device, envelope.page(), Envelope::Margin, hooks).error;
        };
    };
    // The paper's width and height are swapped and the run is opened in landscape.
    const QSizeF sheet(paper.height(), paper.width());
    if (n > 0 && !PrintOutput::hasPrinters()) {
        // One PDF file with a page per copy rather than a file question per copy.
        error = PrintOutput::run(mainWindow, Envelope::DocumentTitle, QStringLiteral("Envelope.pdf"), sheet, true,
                                 drawCopies(1, n));
    } else {
        // Each copy is a printer document of its own.
        for (int k = 1; k <= n && error.isEmpty() && !gauge.cancelRequested(); ++k)
            error = PrintOutput::run(mainWindow, Envelope::DocumentTitle, QStringLiteral("Envelope.pdf"), sheet, true,
                                     drawCopies(k, k));
    }
    // The gauge is set to full also after a cancel or an error.
    gauge.setProgress(100);
    return error;
}
