/*
 * Gives the default progress label, such as "Page 3 of 12"; the further-page flag is ignored.
 */
#include "print/PrintLayout.h"

QString PrintLayout::gaugeLabel(int pageCount, int totalPages, bool) const
{
    return QStringLiteral("Page %1 of %2").arg(pageCount).arg(totalPages);
}
