#pragma once

#include "print/layouts/Envelope.h"

// Envelopes into a PDF file, one page per copy.
namespace EnvelopePrint {

struct Result
{
    bool ok = false;
    int pages = 0;
    QString message;
};

Result printToPdf(const Envelope &envelope, int format, int copies, const QString &pdfPath);

} // namespace EnvelopePrint
