#include "app/ui/ToolbarIcons.h"

#include <QStringList>
#include <array>

namespace {

constexpr std::array kAppIconSizes = {16, 24, 32, 48, 64, 128, 256};
constexpr std::array kToolbarSizes = {24, 48};

const QStringList &toolbarNames()
{
    static const QStringList names = {
        QStringLiteral("open"),    QStringLiteral("save"), QStringLiteral("print"),    QStringLiteral("envelope"),
        QStringLiteral("preview"), QStringLiteral("find"), QStringLiteral("findnext"), QStringLiteral("goto"),
        QStringLiteral("next"),    QStringLiteral("prev"), QStringLiteral("delete"),   QStringLiteral("add"),
    };
    return names;
}

} // namespace

// The icons live in a static library, whose resource registration the linker would drop unless
// something refers to it. Outside any namespace: the macro declares a global function.
static void ensureResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    Q_UNUSED(registered);
}

QIcon appIcon()
{
    ensureResources();
    QIcon icon;
    for (const int size : kAppIconSizes)
        icon.addFile(QStringLiteral(":/icons/telvane-%1.png").arg(size), QSize(size, size));
    return icon;
}

QIcon toolbarIcon(const QString &name)
{
    // Checked against the list so that a caller's typo cannot reach into other resources.
    if (!toolbarNames().contains(name))
        return {};
    ensureResources();
    QIcon icon;
    for (const int size : kToolbarSizes)
        icon.addFile(QStringLiteral(":/icons/toolbar/%1-%2.png").arg(name).arg(size), QSize(size, size));
    return icon;
}
