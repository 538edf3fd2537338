// The main window's services answer every service the windows and docks may
// ask for. A service the main window does not override falls through to the
// stand-in, which answers as if there were no main window: an empty default
// or a log line, and the user's action is lost without a trace. This reads
// the two interfaces and the services' class as source, so a service added
// to an interface without its forward fails here.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>

namespace MainWindowServicesSeam_test
{
namespace
{
QString Source(const char *path)
{
    QFile file(QStringLiteral(VORNEL_SOURCE_DIR "/") + QString::fromLatin1(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// The body of `class <name>` (from its opening brace to the matching one).
QString ClassBody(const QString &source, const QString &name)
{
    const QRegularExpression head(QStringLiteral("\\bclass\\s+%1\\b[^;{]*\\{").arg(QRegularExpression::escape(name)));
    const QRegularExpressionMatch match = head.match(source);
    if (!match.hasMatch())
        return QString();
    int depth = 1;
    for (qsizetype i = match.capturedEnd(); i < source.size(); ++i)
    {
        if (source[i] == QLatin1Char('{'))
            ++depth;
        else if (source[i] == QLatin1Char('}') && --depth == 0)
            return source.mid(match.capturedEnd(), i - match.capturedEnd());
    }
    return QString();
}

// Comments would hide declarations or show names that are none.
QString WithoutComments(QString source)
{
    source.remove(QRegularExpression(QStringLiteral("//[^\n]*")));
    source.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    return source;
}

// The names of the virtual functions declared in `body`, destructors aside.
QSet<QString> VirtualFunctions(const QString &body)
{
    QSet<QString> names;
    const QRegularExpression declaration(QStringLiteral("\\bvirtual\\s+[^;{}()~]*?\\b(\\w+)\\s*\\("));
    for (const QRegularExpressionMatch &match : declaration.globalMatch(body))
        names.insert(match.captured(1));
    return names;
}

// The names of the functions `body` declares with `override`; the
// parameter list may run over several lines.
QSet<QString> Overrides(const QString &body)
{
    QSet<QString> names;
    const QRegularExpression declaration(QStringLiteral("\\b(\\w+)\\s*\\([^;{}()]*\\)\\s*(?:const\\s*)?override\\b"));
    for (const QRegularExpressionMatch &match : declaration.globalMatch(body))
        names.insert(match.captured(1));
    return names;
}

// Services whose owner answers them through its own registration, the same
// with or without a main window, so the main window has nothing to add: the
// RAW development window registers itself when it is made, the program
// registers the batch docks and the data-buffer transfers at start.
const QSet<QString> kAnsweredByTheirOwners = {QStringLiteral("rawDevelopmentWindow"), QStringLiteral("batchDocks"),
                                              QStringLiteral("MT_SaveDataBuffer"),
                                              QStringLiteral("MT_LoadDataBuffer")};
} // namespace

TEST(MainWindowServicesSeam, EveryServiceOfBothInterfacesIsForwardedByTheMainWindow)
{
    const QSet<QString> windowServices =
        VirtualFunctions(ClassBody(WithoutComments(Source("gui/toolkit/MainWindowServices.h")),
                                   QStringLiteral("MainWindowServices")));
    const QSet<QString> dockServices =
        VirtualFunctions(ClassBody(WithoutComments(Source("gui/toolkit/DockHost.h")), QStringLiteral("IDockHost")));
    // The reading itself: a handful of services either interface is known
    // to have, pure and with a default body.
    ASSERT_TRUE(windowServices.contains(QStringLiteral("ReplaceStyleTokens")));
    ASSERT_TRUE(windowServices.contains(QStringLiteral("ForceOperatorUpdate")));
    ASSERT_TRUE(dockServices.contains(QStringLiteral("SetSliderInfoText")));
    ASSERT_TRUE(dockServices.contains(QStringLiteral("LoadImageWithProgress")));

    const QSet<QString> forwarded = Overrides(ClassBody(WithoutComments(Source("mainwindow/MainWindowServicesSeam.h")),
                                                        QStringLiteral("HDRMainWindow::CServices")));
    for (const QSet<QString> &services : {windowServices, dockServices})
        for (const QString &service : services)
            EXPECT_TRUE(forwarded.contains(service) || kAnsweredByTheirOwners.contains(service))
                << service.toStdString() << " is not forwarded by the main window's services";
    for (const QString &service : kAnsweredByTheirOwners)
        EXPECT_TRUE(windowServices.contains(service) || dockServices.contains(service))
            << service.toStdString() << " is no service any more";
}
} // namespace MainWindowServicesSeam_test
