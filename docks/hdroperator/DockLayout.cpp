/*
 * Turns the engine's stored desktop width into sizes for the dock, and frames its tooltips, texts,
 * icons and groups. The width is asked for again at every call and nothing is cached. Both
 * thresholds count as reached at equality, so 2560 pixels already gives class 140.
 */
#include "docks/hdroperator/DockLayout.h"

#include "engine/runtime/core/MP_DeviceSettings.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QVBoxLayout>

namespace hdroperatordock
{
namespace
{
constexpr int kWideDesktop = 2560;
constexpr int kLargeDesktop = 3840;
} // namespace

int ScreenClass()
{
    const int width = MP_UI_GetScreenWidth();
    if (width < kWideDesktop)
        return 60;
    if (width < kLargeDesktop)
        return 140;
    return 250;
}

bool LargeScreen() { return MP_UI_GetScreenWidth() >= kLargeDesktop; }

int BySize(int normal, int large) { return LargeScreen() ? large : normal; }

int WidthSteps()
{
    const int width = MP_UI_GetScreenWidth();
    return (width >= kWideDesktop ? 1 : 0) + (width >= kLargeDesktop ? 1 : 0);
}

// Gives 347 for class 60 and 427 for class 140; class 250 would give 537, hence the separate 542.
int DockWidth() { return LargeScreen() ? 542 : ScreenClass() + 287; }

int PresetGroupHeight()
{
    if (LargeScreen())
        return 66;
    return MP_UI_GetScreenWidth() >= kWideDesktop ? 54 : 50;
}

QString ToolTip(const QString &translated)
{
    return QStringLiteral("<H4><p>") + translated + QStringLiteral("</p></H4><p></p>");
}

QString DefinitionText(const QString &source)
{
    const QByteArray key = source.toUtf8();
    // Without a translation Qt returns the key itself, so the untranslated text is shown.
    return QCoreApplication::translate("HDROperators.xml", key.constData());
}

QIcon Icon(const char *name) { return QIcon::fromTheme(QString::fromLatin1(name), QIcon()); }

QVBoxLayout *AppendGroup(QVBoxLayout *content, QGroupBox *group, Qt::Alignment alignment)
{
    content->addWidget(group);
    auto *layout = new QVBoxLayout(group);
    layout->setAlignment(alignment);
    return layout;
}
} // namespace hdroperatordock
