/*
 * Registers, once per process, the substitute families Qt falls back to for the font names the
 * templates use.
 */
#include "print/FontFamilies.h"

#include <QFont>
#include <QStringList>

namespace FontFamilies {

void install()
{
    // A function-local static runs the lambda only on the first call, so later canvases add
    // nothing more.
    static const bool done = [] {
        const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                               QStringLiteral("DejaVu Sans")};
        QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
        QFont::insertSubstitutions(
            QStringLiteral("Courier New"),
            {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"), QStringLiteral("DejaVu Sans Mono")});
        return true;
    }();
    (void)done;
}

} // namespace FontFamilies
