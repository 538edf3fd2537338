// The main window's style operations: the main sheet resource resolved for
// every style, the images it names, reloading and a missing sheet, the button
// and send-to menu sheets.
#include "mainwindow/HDRMainWindow.h"
#include "gui/style/StyleApply.h"
#include "gui/style/StyleSheets.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace MainWindowStyle_test
{
namespace
{
// Tests how style sheets with STYLE_ tokens are resolved against a style state and set on the
// window, on buttons and on a menu. The main sheet is read from the resources and checked for
// leftover tokens, for Qt's parser warnings and for the images it names. Setting a state and
// loading the sheet are separate steps, and only the load changes what is shown and passes the
// background colour to the engine. The button tests look for exact rules in the resulting text, so
// they depend on the spacing of the sheets as well as on the colours.
const char *const kMainSheet = ":/styles/style_flat_zq.css";

class MainWindowStyle : public ::testing::Test
{
protected:
    // The window needs the application first.
    bool m_bApplication = (testsupport::EnsureGuiApplication(), true);
    // Restores the engine's colours and sets an ordinary desktop width.
    testsupport::CScreenWidthScope m_Screen{1920};
    // Loading a sheet changes the engine's background colour, so the window is declared after the
    // scope that restores the colours. Members are destroyed in reverse order, which lets the
    // scope restore them last.
    HDRMainWindow m_Window{0, QString(), QString()};
};

QString ReadResource(const char *path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Builds a state with a fixed colour, so that tests differ only in the arguments they name; the
// font family stays at its default.
SStyleState Style(int code, int fontSizeIndex = 2, bool round = false)
{
    SStyleState state;
    state.code = code;
    state.color = 0x336699;
    state.roundCorners = round;
    state.fontSizeIndex = fontSizeIndex;
    return state;
}
} // namespace

TEST_F(MainWindowStyle, TheMainSheetResolvesCompletelyForEveryStyle)
{
    const QString sheet = ReadResource(kMainSheet);
    ASSERT_FALSE(sheet.isEmpty());
    // Covers codes 0 to 6 and the free style 99, with other font size indexes and round corners
    // mixed in, so that the tokens depending on them are resolved too.
    for (const SStyleState &state : {Style(0), Style(1), Style(2), Style(3, 0), Style(4, 4), Style(5), Style(6),
                                     Style(99, 1, true)})
    {
        const QString resolved = ReplaceStyleTokens(state, sheet);
        // On a failure the message shows 80 characters, starting 40 before the first token left
        // over.
        EXPECT_FALSE(resolved.contains("STYLE_")) << "code " << state.code << ": "
                                                 << resolved.mid(resolved.indexOf("STYLE_") - 40, 80).toStdString();
    }
}

TEST_F(MainWindowStyle, QtParsesTheResolvedMainSheet)
{
    // The message handler must be a plain function pointer, so the lambda cannot capture and the
    // list has to be static. Being static it outlives a run, hence the clear.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { warnings << text; });
    // One widget of each kind goes into the window, which takes ownership through
    // setCentralWidget; their styles are worked out when the window is drawn.
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->addWidget(new QPushButton("p"));
    layout->addWidget(new QComboBox);
    layout->addWidget(new QCheckBox("c"));
    layout->addWidget(new QSpinBox);
    layout->addWidget(new QSlider(Qt::Horizontal));
    layout->addWidget(new QGroupBox("g"));
    m_Window.setCentralWidget(central);
    m_Window.resize(300, 300);
    (void)m_Window.grab(); // polishes every child with the sheet
    // The previous handler comes back before the check, so that later messages reach it and not
    // this list.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(MainWindowStyle, EveryImageTheSheetNamesIsAResource)
{
    const QString sheet = ReadResource(kMainSheet);
    QSet<QString> images;
    // Captures the path between the brackets, so url(:/a/b.png) gives :/a/b.png. The set counts an
    // image used by several rules once.
    QRegularExpressionMatchIterator it = QRegularExpression(R"(url\((:/[^)]+)\))").globalMatch(sheet);
    while (it.hasNext())
        images.insert(it.next().captured(1));
    // Eight check-box looks and four combo-box arrows.
    EXPECT_EQ(images.size(), 12);
    // A QImage is null both when the resource is missing and when its data cannot be decoded.
    for (const QString &path : images)
        EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
}

TEST_F(MainWindowStyle, LoadStyleSheetSetsTheResolvedSheetForTheCurrentStyle)
{
    // The constructor has loaded the default style already.
    EXPECT_TRUE(m_Window.styleSheet().contains("#282828"));
    EXPECT_FALSE(m_Window.styleSheet().contains("STYLE_"));

    // This only stores the state; the window keeps showing the default background 282828 until
    // LoadStyleSheet runs.
    m_Window.SetStyleState(Style(3));
    EXPECT_TRUE(m_Window.styleSheet().contains("#282828")) << "no sheet changes before the next load";
    m_Window.LoadStyleSheet();
    EXPECT_TRUE(m_Window.styleSheet().contains("#989898"));
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x989898);
    // The token resolves to bare hex digits, so a sheet has to write the # in front of it.
    EXPECT_EQ(m_Window.ReplaceStyleTokens("STYLE_BACKGROUND"), "989898");
}

TEST_F(MainWindowStyle, ASheetFileIsReadAnewAndAMissingOneKeepsTheSheet)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("sheet.css");
    auto write = [&](const char *text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    QWidget widget;
    write("QWidget { color: #STYLE_TEXTCOLOR; }");
    EXPECT_TRUE(LoadResolvedStyleSheet(Style(2), &widget, path));
    EXPECT_EQ(widget.styleSheet(), "QWidget { color: #cacaca; }");
    // The same path now has other content, so a text cached by path would still give the old
    // colour.
    write("QWidget { color: #STYLE_MAINCOLOR; }");
    EXPECT_TRUE(LoadResolvedStyleSheet(Style(2), &widget, path));
    EXPECT_EQ(widget.styleSheet(), "QWidget { color: #505050; }");

    // On failure the widget keeps the sheet of the last successful load, although the style passed
    // in is a different one.
    EXPECT_FALSE(LoadResolvedStyleSheet(Style(3), &widget, folder.filePath("missing.css")));
    EXPECT_EQ(widget.styleSheet(), "QWidget { color: #505050; }");
    EXPECT_FALSE(LoadResolvedStyleSheet(Style(2), nullptr, path));
}

TEST_F(MainWindowStyle, GreenColouredButtonsMixWithTheEngineBackground)
{
    // 0x28 is 40 in each channel. The expected faces fit a mix with the checked face (111, 143,
    // 111): normal red is 40 x 0.65 + 111 x 0.35 = 64.85, giving 64, and hover green is 40 x 0.2 +
    // 143 x 0.8 = 122.4, giving 122.
    MP_UI_SetBackgroundColor(0x282828);
    QPushButton button;
    m_Window.SetGreenColoredButtonStyle(&button);
    const QString sheet = button.styleSheet();
    // Normal 65 % background, hover 20 %, both truncated; the checked faces are fixed.
    EXPECT_TRUE(sheet.contains("QPushButton { background-color: rgb(64, 76, 64);")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("QPushButton:hover { background-color: rgb(96, 122, 96);"));
    EXPECT_TRUE(sheet.contains("QPushButton:hover:checked { background-color: rgb(122, 157, 122);"));
    EXPECT_TRUE(sheet.contains("QPushButton:checked { background-color: rgb(111, 143, 111);"));
    EXPECT_FALSE(sheet.contains("STYLE_"));

    m_Window.SetGreenColoredButtonStyle(nullptr); // nothing happens
}

TEST_F(MainWindowStyle, ColouredButtonFacesGoWhereTheyBelong)
{
    QPushButton button;
    // Twelve different numbers expose any mix-up. The triples are, in order, checked, hover, hover
    // while checked and normal, so the normal face comes last.
    m_Window.SetColoredButtonStyle(&button, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
    const QString sheet = button.styleSheet();
    EXPECT_TRUE(sheet.contains("QPushButton { background-color: rgb(10, 11, 12);"));
    EXPECT_TRUE(sheet.contains("QPushButton:hover { background-color: rgb(4, 5, 6);"));
    EXPECT_TRUE(sheet.contains("QPushButton:hover:checked { background-color: rgb(7, 8, 9);"));
    EXPECT_TRUE(sheet.contains("QPushButton:checked { background-color: rgb(1, 2, 3);"));
    EXPECT_TRUE(sheet.contains("border-radius: 1px;")) << "STYLE_BORDERRADIUS-1 of the flat default style";
}

TEST_F(MainWindowStyle, GradientButtonsDifferOnlyInTheirNormalFace)
{
    QPushButton red, green;
    m_Window.SetRedGradientButtonStyle(&red);
    m_Window.SetGreenGradientButtonStyle(&green);
    EXPECT_TRUE(red.styleSheet().contains("stop:0 #8f6f6f, stop:1 #7f5f5f"));
    EXPECT_TRUE(green.styleSheet().contains("stop:0 #6f8f6f, stop:1 #5f7f5f"));
    // Putting the green stops into a copy of the red sheet must give the green sheet exactly,
    // which proves that nothing else differs.
    QString redAsGreen = red.styleSheet();
    redAsGreen.replace("#8f6f6f", "#6f8f6f").replace("#7f5f5f", "#5f7f5f");
    EXPECT_EQ(redAsGreen, green.styleSheet());
    EXPECT_FALSE(green.styleSheet().contains("STYLE_"));

    m_Window.SetRedGradientButtonStyle(nullptr);
    m_Window.SetGreenGradientButtonStyle(nullptr);
}

TEST_F(MainWindowStyle, TheSendToMenuGetsTheMenuRulesWithoutAccentAndDisabledItems)
{
    m_Window.RestyleSendToMenu(); // no menu yet: nothing

    QMenu menu;
    // The window only borrows this local menu. The pointer is cleared right after the call because
    // the window outlives the test body and would otherwise keep the address of a destroyed menu.
    m_Window.sendResultImageToMenu = &menu;
    m_Window.RestyleSendToMenu();
    m_Window.sendResultImageToMenu = nullptr;
    const QString sheet = menu.styleSheet();
    EXPECT_TRUE(sheet.contains("QMenu::item:selected"));
    EXPECT_TRUE(sheet.contains("font: bold 17px"));
    EXPECT_FALSE(sheet.contains("rgba(89,176,47,208)"));
    EXPECT_FALSE(sheet.contains(":disabled"));
    EXPECT_FALSE(sheet.contains("STYLE_"));
}

} // namespace MainWindowStyle_test
