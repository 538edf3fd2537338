// The mask panel: the sub-type lists (moves, renames, the project section,
// the defaults after a reset), the activation commands, the family buttons
// offered for a set of families, loading a composite image, the Standard
// page's visibility and the panel's sizes and reset values.
#include "selectivepainter/SePa_MaskControls.h"

#include "selectivepainter/SePa_TypeControlStack.h"
#include "selectivepainter/SePa_TypeParam.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/OpacitySlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "tests/selectivepainter/SePaFakeWindow.h"
#include "tests/selectivepainter/SePaSliderGestures.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMetaType>
#include <QSettings>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace SePa_MaskControls_test
{
namespace
{
using D = CSePa_MaskDescription;
using Runner = testsupport::CScriptedDialogRunner;

class MaskPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Widgets need the application object, so it is ensured before the panel is built. That is
        // also why the panel is a pointer filled here rather than a plain member.
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        m_pPanel = std::make_unique<CSePa_MaskControls>(&m_Window);
    }

    QVector<unsigned> Order(int family) const { return m_pPanel->SubTypeOrder(family); }
    // Goes from the position in the list to the slot and from there to the name, because names
    // belong to slots and a move changes only positions. A position out of range gives ~0u, which
    // becomes -1 and so an unknown name.
    QString NameAt(int family, int position) const
    {
        return m_pPanel->SubTypeName(family, int(m_pPanel->SlotOfItem(family, position)));
    }
    // Types `typed` into the next text query and presses `button`.
    void AnswerRename(const char *typed, const char *button)
    {
        // The answer has to be queued before the rename is called, since the query runs inside
        // that call. The lambda keeps the bare pointers, so pass string literals or text that
        // lives until then.
        m_Runner.Then([typed, button](QDialog &dialog) {
            if (QLineEdit *edit = dialog.findChild<QLineEdit *>())
                edit->setText(QString::fromUtf8(typed));
            Runner::PressButton(QString::fromUtf8(button))(dialog);
        });
    }

    // Declared first because the panel takes its width from the screen when it is built. The panel
    // is declared last and so destroyed first, while the window it points to still exists.
    testsupport::CScreenWidthScope m_Screen{1920};
    testsupport::CRecordingDockHost m_Host;
    Runner m_Runner;
    CSePaFakeWindow m_Window;
    std::unique_ptr<CSePa_MaskControls> m_pPanel;
};

QVector<unsigned> Range(unsigned first, unsigned last)
{
    QVector<unsigned> order;
    for (unsigned n = first; n <= last; ++n)
        order.append(n);
    return order;
}

using sepatest::DoubleClick;
using sepatest::HandleRect;
} // namespace

TEST_F(MaskPanel, StartsWithEachFamilysListAndNames)
{
    // Standard lists 12 of its 15 slots; 5, 7 and 14 have a name but no place in the list.
    // Position 2 holds slot 13, so the name checked below is that of slot 13, not of slot 2.
    EXPECT_EQ(Order(D::eSTANDARD), (QVector<unsigned>{0, 12, 13, 1, 2, 3, 4, 8, 9, 10, 11, 6}));
    EXPECT_EQ(m_pPanel->SubTypeNames(D::eSTANDARD).size(), 15);
    EXPECT_EQ(NameAt(D::eSTANDARD, 2), QStringLiteral("mask_standard_beauty"));
    EXPECT_EQ(Order(D::eCOMPOSITE), Range(0, 7));
    EXPECT_EQ(Order(D::eTEXTURE), Range(0, 15));
    EXPECT_EQ(Order(D::e3D), QVector<unsigned>{0});
    EXPECT_EQ(Order(D::eCOLORFILTER), Range(0, 7));
    EXPECT_EQ(NameAt(D::eCOLORFILTER, 3), QStringLiteral("mask_colorfilter_yellow_green"));
    EXPECT_EQ(NameAt(D::eTEXTURE, 11), QStringLiteral("mask_texture_12")) << "numbered from 1";
    EXPECT_EQ(NameAt(D::eCOLORIZE, 0), QStringLiteral("mask_colorize_1"));
    // Out of range: no slot, an unknown name.
    EXPECT_EQ(m_pPanel->SlotOfItem(D::eCOMPOSITE, 8), ~0u);
    // The families run from 0 to 5, so 6 is the first invalid one. ~0u can't be mistaken for a
    // slot, unlike 0.
    EXPECT_EQ(m_pPanel->SlotOfItem(6, 0), ~0u);
    EXPECT_EQ(m_pPanel->SubTypeName(-1, 0), QStringLiteral("___UNKNOWN___"));
    EXPECT_EQ(CSePa_MaskControls::TypeKeyName(3), QStringLiteral("3D"));
    EXPECT_EQ(CSePa_MaskControls::TypeKeyName(7), QStringLiteral("___UNKNOWN___"));
}

TEST_F(MaskPanel, MovesAnItemWithinItsList)
{
    struct SCase
    {
        const char *why;
        int from;
        int to; // -1: shift by `dir`
        int dir;
        QVector<unsigned> expected;
    };
    // A move takes the item out and inserts it at the target, shifting those between: 0 moved to 7
    // gives 1 to 7 and then 0. A move that would leave the list changes nothing; positions are
    // neither clamped nor wrapped.
    const SCase cases[] = {
        {"\"Position Ende\" on the first", 0, 7, 0, {1, 2, 3, 4, 5, 6, 7, 0}},
        {"\"Position Anfang\" on the last", 7, 0, 0, {7, 0, 1, 2, 3, 4, 5, 6}},
        {"down one place", 2, -1, +1, {0, 1, 3, 2, 4, 5, 6, 7}},
        {"the last item down stays", 7, -1, +1, Range(0, 7)},
        {"the first item up stays", 0, -1, -1, Range(0, 7)},
        {"no direction", 3, -1, 0, Range(0, 7)},
        {"a target past the end", 0, 8, 0, Range(0, 7)},
        {"a source past the end", 8, -1, -1, Range(0, 7)},
    };
    for (const SCase &c : cases)
    {
        // Puts the list back to 0 to 7, so the expected order of a case doesn't depend on the
        // cases before it.
        m_pPanel->ResetTypes();
        if (c.to >= 0)
            m_pPanel->SetSubTypeItemPos(D::eCOMPOSITE, c.from, c.to);
        else
            m_pPanel->ShiftSubTypeItem(D::eCOMPOSITE, c.from, c.dir);
        EXPECT_EQ(Order(D::eCOMPOSITE), c.expected) << c.why;
    }
    // An invalid family has no list to compare. These calls only have to return without touching
    // memory outside the lists.
    m_pPanel->SetSubTypeItemPos(9, 0, 1);
    m_pPanel->ShiftSubTypeItem(-1, 0, 1);
}

TEST_F(MaskPanel, ARenamedSlotKeepsItsNameThroughMovesAndTheProject)
{
    // Cancel and an empty answer keep the name.
    AnswerRename("Wall", "Abbrechen");
    m_pPanel->RenameSubItem(D::eTEXTURE, 2);
    AnswerRename("", "OK");
    m_pPanel->RenameSubItem(D::eTEXTURE, 2);
    EXPECT_EQ(NameAt(D::eTEXTURE, 2), QStringLiteral("mask_texture_3"));
    // Both queries must have been opened; a rename that returned without asking would also keep
    // the name. The stop on failure protects the index in the next line.
    ASSERT_EQ(m_Runner.m_Runs.size(), 2);
    EXPECT_EQ(m_Runner.m_Runs[0].title, QStringLiteral("Maske umbenennen"));

    AnswerRename("Wall", "OK");
    m_pPanel->RenameSubItem(D::eTEXTURE, 2);
    EXPECT_EQ(NameAt(D::eTEXTURE, 2), QStringLiteral("Wall"));
    // The item moves from position 2 to the end, and the slot found there is still 2.
    m_pPanel->SetSubTypeItemPos(D::eTEXTURE, 2, 15);
    EXPECT_EQ(NameAt(D::eTEXTURE, 15), QStringLiteral("Wall")) << "the name belongs to the slot";
    EXPECT_EQ(m_pPanel->SlotOfItem(D::eTEXTURE, 15), 2u);

    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("painter.ini"));
    {
        QSettings settings(ini, QSettings::IniFormat);
        m_pPanel->tSave(settings);
    }
    // Clears the name and the order in the panel, so what the checks after the load find can only
    // have come from the file.
    m_pPanel->ResetTypes();
    EXPECT_EQ(NameAt(D::eTEXTURE, 2), QStringLiteral("mask_texture_3")) << "a new project forgets the name";
    EXPECT_EQ(Order(D::eTEXTURE), Range(0, 15));
    {
        QSettings settings(ini, QSettings::IniFormat);
        EXPECT_FALSE(settings.contains(QStringLiteral("SubTypes/Order_3D")));
        EXPECT_FALSE(settings.contains(QStringLiteral("SubTypes/Name_Standard")));
        EXPECT_TRUE(settings.contains(QStringLiteral("SubTypes/Order_Colorfilter")));
        m_pPanel->tLoad(settings, 2, 1);
    }
    EXPECT_EQ(NameAt(D::eTEXTURE, 15), QStringLiteral("Wall"));
    EXPECT_EQ(m_pPanel->SlotOfItem(D::eTEXTURE, 15), 2u);
    // Stored as plain numbers: a serialised list type reads back only where
    // the type was registered before the file was parsed, which a program
    // opening a project does not promise.
    QFile file(ini);
    // The file is read as text because QSettings would hide the form in which the order was
    // written. The expected line shows slot 2 at the end, where the move put it.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_FALSE(text.contains("@Variant(")) << text.toStdString();
    EXPECT_TRUE(text.contains("Order_Texture=0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 2")) << text.toStdString();
}

namespace
{
// The order as earlier versions stored it (the serialised list type, here
// the Composite family reversed), and numbers that are no reordering of the
// family's slots. The file is read as a project is opened: in a fresh
// process where nothing registered the list type before the file was
// parsed, by a reader made after the painter window, as at start.
const char *const kEarlierProject =
    "[SubTypes]\n"
    "Order_Composite=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\fQList<uint>\\0\\0\\0\\0\\b\\0\\0\\0\\a\\0\\0\\0\\x6\\0\\0\\0\\x5"
    "\\0\\0\\0\\x4\\0\\0\\0\\x3\\0\\0\\0\\x2\\0\\0\\0\\x1\\0\\0\\0\\0)\n"
    "Order_Texture=0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15\n"
    "Order_Colorize=1, 0, 2, 3, 4, 5, 6, x\n"
    "Order_Colorfilter=7, 6, 5, 4, 3, 2, 1, 0\n";

// 0 when every order read as expected; what was read goes to stderr.
int ReadEarlierProjectInAFreshProcess()
{
    // With the type already registered the parser could read the serialised list in any case, and
    // the test would pass without proving anything. The return value 2 tells this apart from a
    // wrong order, 1, and an unwritten file, 3.
    if (QMetaType::fromName("QList<uint>").isValid())
    {
        std::fprintf(stderr, "the list type was registered before the test began\n");
        return 2;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("earlier.vornelProject"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(kEarlierProject) < 0)
        return 3;
    // Closing flushes the text to disk before the settings object parses it.
    file.close();
    testsupport::EnsureGuiApplication();
    testsupport::EnsureEngineStarted();
    testsupport::CScreenWidthScope screen{1920};
    testsupport::CRecordingDockHost host;
    CSePaFakeWindow window;
    // The panel comes before the settings object on purpose: whatever its constructor registers is
    // then known when the file is parsed. In the opposite order the serialised list might not be
    // readable.
    CSePa_MaskControls panel(&window);
    QSettings settings(path, QSettings::IniFormat);
    panel.tLoad(settings, 2, 1);
    const auto shown = [&panel](int family) {
        QStringList numbers;
        for (unsigned slot : panel.SubTypeOrder(family))
            numbers << QString::number(slot);
        return numbers.join(QLatin1Char(' ')).toStdString();
    };
    // Texture names slot 0 twice and slot 1 not at all, and Colorize ends in a letter. Both lists
    // have the right length, so the entries themselves must be checked, and one bad entry rejects
    // the whole list in favour of the default order.
    const struct
    {
        int family;
        QVector<unsigned> expected;
        const char *why;
    } cases[] = {
        {D::eCOMPOSITE, {7, 6, 5, 4, 3, 2, 1, 0}, "the serialised list of an earlier version"},
        {D::eTEXTURE, Range(0, 15), "a slot twice"},
        {D::eCOLORIZE, Range(0, 7), "not a number"},
        {D::eCOLORFILTER, {7, 6, 5, 4, 3, 2, 1, 0}, "plain numbers"},
    };
    // All cases are compared before the function returns, so a failing run prints every order that
    // was read wrongly.
    int wrong = 0;
    for (const auto &c : cases)
    {
        if (panel.SubTypeOrder(c.family) == c.expected)
            continue;
        std::fprintf(stderr, "%s: read %s\n", c.why, shown(c.family).c_str());
        ++wrong;
    }
    return wrong == 0 ? 0 : 1;
}
} // namespace

TEST(MaskPanelDeathTest, AnEarlierProjectsOrderIsReadFromItsFileAndAForeignListIgnored)
{
    // "threadsafe" starts the test program anew for the statement, so no
    // other test has registered the list type in that process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in a child process and only its exit code comes back. std::exit turns the
    // result of the function into that code.
    EXPECT_EXIT(std::exit(ReadEarlierProjectInAFreshProcess()), testing::ExitedWithCode(0), "");
}

TEST_F(MaskPanel, AStoredListOfAnotherLengthIsIgnored)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("painter.ini")), QSettings::IniFormat);
    // Texture has 16 slots and this list has 15. It is reversed so that even a partly accepted
    // list would differ from the default order.
    QVector<unsigned> fifteen = Range(0, 14);
    std::reverse(fifteen.begin(), fifteen.end());
    settings.setValue(QStringLiteral("SubTypes/Order_Texture"), QVariant::fromValue(fifteen));
    // Stored in the same serialised form as the list above but with the right length, and
    // accepted. So it is the length that makes the Texture list fail, not the form.
    QVector<unsigned> composite = {7, 6, 5, 4, 3, 2, 1, 0};
    settings.setValue(QStringLiteral("SubTypes/Order_Composite"), QVariant::fromValue(composite));
    settings.setValue(QStringLiteral("SubTypes/Name_Colorize"), QStringLiteral("not a list"));
    m_pPanel->tLoad(settings, 2, 1);
    EXPECT_EQ(Order(D::eTEXTURE), Range(0, 15));
    EXPECT_EQ(Order(D::eCOMPOSITE), composite);
    EXPECT_EQ(NameAt(D::eCOLORIZE, 0), QStringLiteral("mask_colorize_1"));
}

TEST_F(MaskPanel, ActivatesOneOrAllOccupiedMasksOfAFamily)
{
    CSePa_MaskContainer &masks = m_Window.MaskContainer();
    masks.tCreateMasks({8, 6});
    // Turns a slot into its key first, as masks are addressed by key. It returns a reference, so
    // the test can set flags through it.
    const auto param = [&masks](int slot) -> SSePa_MaskBufferParam & {
        return masks.GetMaskParam(D(D::eSTANDARD, D::sKeyOfSlot(D::eSTANDARD, slot)));
    };
    for (const int slot : {1, 13})
    {
        param(slot).bOccupied = true;
        param(slot).bActive = true;
    }
    param(2).bOccupied = true; // occupied, inactive
    // The commands take positions while the flags are read by slot. This ties position 2 to slot
    // 13; with another order the checks below would look at the wrong mask.
    ASSERT_EQ(m_pPanel->SlotOfItem(D::eSTANDARD, 2), 13u);

    EXPECT_TRUE(m_pPanel->CanActivateThisOnly(D::eSTANDARD, 2)) << "another mask is active";
    m_pPanel->ActivateThisOnly(D::eSTANDARD, 2);
    // Slot 1 was active and has to be switched off, and slot 13 must stay on.
    for (int slot = 0; slot < D::sNumSlots(D::eSTANDARD); ++slot)
    {
        if (D::sIsSlotEnabled(D::eSTANDARD, slot))
        {
            EXPECT_EQ(param(slot).bActive, slot == 13) << slot;
        }
    }
    // The command is offered only when it would change something: the mask has to be occupied, and
    // not already the only active one.
    EXPECT_FALSE(m_pPanel->CanActivateThisOnly(D::eSTANDARD, 2)) << "already the only active one";
    EXPECT_FALSE(m_pPanel->CanActivateThisOnly(D::eSTANDARD, 0)) << "an empty mask";

    EXPECT_TRUE(m_pPanel->CanActivateAll(D::eSTANDARD, 0)) << "slots 1 and 2 are occupied but inactive";
    // Position 0 is an empty mask, yet the command works on the whole family. Only occupied masks
    // are switched on, so slot 0 stays inactive.
    m_pPanel->ActivateAll(D::eSTANDARD, 0);
    EXPECT_TRUE(param(1).bActive);
    EXPECT_TRUE(param(2).bActive);
    EXPECT_FALSE(param(0).bActive);
    EXPECT_FALSE(m_pPanel->CanActivateAll(D::eSTANDARD, 0));
    EXPECT_FALSE(m_pPanel->CanActivateAll(7, 0));
    // The list has 12 items, at positions 0 to 11, so 12 is the first position past its end.
    EXPECT_FALSE(m_pPanel->CanActivateThisOnly(D::eSTANDARD, 12));
}

TEST_F(MaskPanel, OffersTheFamilyButtonsOfTheAllowedFamilies)
{
    struct SCase
    {
        quint32 bits;
        int visible;
        int enabled;
        int first;
    };
    // 3D has no enabled mask, so it is never offered.
    const SCase cases[] = {{31, 5, 5, 0}, {0x01, 0, 1, 0}, {0x20, 0, 0, -1}, {0x0C, 2, 2, 1}, {0xFFFFFFFF, 5, 5, 0}};
    for (const SCase &c : cases)
    {
        // Both values are set back by hand so that a result left over from the previous case can't
        // pass for a new one.
        m_pPanel->m_iNumEnabledTypes = 0;
        m_pPanel->m_iFirstEnabledTypeIdx = -1;
        m_pPanel->UpdateTypeButtons(c.bits);
        int visible = 0;
        // Uses isHidden() because the panel itself is never shown: isVisible() would be false for
        // each button, whatever the update did.
        for (int family = 0; family < CSePa_MaskControls::kNumFamilies; ++family)
            visible += m_pPanel->TypeButton(family)->isHidden() ? 0 : 1;
        SCOPED_TRACE(c.bits);
        EXPECT_EQ(visible, c.visible);
        EXPECT_EQ(m_pPanel->m_iNumEnabledTypes, c.enabled);
        EXPECT_EQ(m_pPanel->m_iFirstEnabledTypeIdx, c.first);
    }
    // The available families are counted apart from the enabled ones, and no set of bits passed
    // above changes them.
    EXPECT_EQ(m_pPanel->m_iNumAvailableTypes, 5);
    EXPECT_EQ(m_pPanel->m_iFirstAvailableTypeIdx, 0);
}

TEST_F(MaskPanel, LoadsAnImageIntoTheSelectedCompositeMask)
{
    m_Window.MaskContainer().tCreateMasks({320, 240});
    m_Window.MaskContainer().PrepareDisplay();
    m_Window.ImageContainer().tCreateImages({320, 240});
    // Composite slot 1 belongs to image buffer 1. The selection made next decides which record and
    // which buffer the load fills.
    const D composite(D::eCOMPOSITE, D::sKeyOfSlot(D::eCOMPOSITE, 1));
    m_Window.MaskContainer().OnSelectMask(composite);
    SSePa_TypeParam &record = m_Window.MaskContainer().GetTypeParam(composite);
    TSePa_ImageBuffer &image = m_Window.ImageContainer().GetImageBuffer(1);
    // The main window's loader: the file's size, its pixels scaled to the
    // buffer.
    m_Host.m_OnLoadImage = [](const QString &path, int width, int height, uint16_t *rgb16, int &fileWidth,
                              int &fileHeight) {
        const QImage file(path);
        if (file.isNull())
            return -1;
        // The size of the file is reported separately from the pixels, which are already scaled to
        // the buffer. That is how the record can keep 640 x 480 while the buffer stays at 320 x
        // 240.
        fileWidth = file.width();
        fileHeight = file.height();
        const QImage scaled = file.scaled(width, height).convertToFormat(QImage::Format_RGBX64);
        for (int y = 0; y < height; ++y)
        {
            // Each pixel of the scaled image has four 16-bit channels and the buffer takes three,
            // so the fourth is skipped. The row pointer is fetched anew for each line; the target
            // has no gaps between rows.
            const quint16 *line = reinterpret_cast<const quint16 *>(scaled.constScanLine(y));
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    *rgb16++ = line[4 * x + c];
        }
        return 0;
    };

    // Cancelled: nothing changes.
    m_Host.m_strOpenImageAnswer.clear();
    EXPECT_FALSE(m_pPanel->LoadImage());
    EXPECT_TRUE(record.strCOM_ImagePath.isEmpty());
    EXPECT_FALSE(image.m_pParam->bOccupied);

    // Unreadable: the path stays for the user to see, the image stays empty.
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    m_Host.m_strOpenImageAnswer = broken;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(m_pPanel->LoadImage());
    const std::string log = testing::internal::GetCapturedStdout();
    // The -1 returned by the loader ends up in this log line, and LoadImage() reports failure to
    // its caller.
    EXPECT_NE(log.find("CSePa_MaskControls::LoadImage() -> MP_OUTOFMEMORY"), std::string::npos) << log;
    EXPECT_EQ(record.strCOM_ImagePath, broken);
    EXPECT_FALSE(image.m_pParam->bOccupied);

    const QString photo = dir.filePath(QStringLiteral("photo.png"));
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(QColor(200, 100, 50));
    ASSERT_TRUE(picture.save(photo));
    m_Host.m_strOpenImageAnswer = photo;
    EXPECT_TRUE(m_pPanel->LoadImage());
    EXPECT_TRUE(image.m_pParam->bOccupied);
    EXPECT_EQ(record.iCOM_OriginalWidth, 640);
    EXPECT_EQ(record.iCOM_OriginalHeight, 480);
    EXPECT_EQ(image.GetSize(), QSize(320, 240));
    // An 8-bit 200 becomes 200 * 257 = 51400 in 16 bits, as 255 * 257 is 65535. The tolerance of
    // 257 is one 8-bit step, enough for rounding while scaling.
    EXPECT_NEAR(image.GetData()[0], 200 * 257, 257);

    // A Standard mask takes no image.
    m_Window.MaskContainer().OnSelectMask(D(D::eSTANDARD, 1));
    EXPECT_FALSE(m_pPanel->LoadImage());
}

TEST_F(MaskPanel, ShowsTheStandardPageOnlyForSmartModeSlots)
{
    GUI::CComboBox *list = m_pPanel->SubTypeSelector();
    for (const unsigned slot : m_pPanel->SubTypeOrder(D::eSTANDARD))
        list->addItem(m_pPanel->SubTypeName(D::eSTANDARD, int(slot)), slot);
    SSePa_TypeParam record(eGC_TYPE_STANDARD, 0);
    // Positions 0, 1 and 3 hold slots 0, 12 and 1. The record is the same each time, so only the
    // slot selected in the list can decide whether the page is shown.
    for (const auto &[position, shown] : {std::pair{0, false}, {1, false}, {3, true}})
    {
        list->setCurrentIndex(position);
        m_pPanel->UpdateStandardControls(record);
        EXPECT_EQ(!m_pPanel->StandardContent()->isHidden(), shown)
            << "slot " << m_pPanel->SlotOfItem(D::eSTANDARD, position);
    }
}

TEST(MaskPanelSizes, FollowTheDesktopWidthAndResetTheColorizeSliders)
{
    testsupport::EnsureGuiApplication();
    testsupport::EnsureEngineStarted();
    CSePaFakeWindow window;
    {
        // The screen width has to be in place before the panel is built. The scope ends before the
        // second width is set, so the two don't overlap.
        testsupport::CScreenWidthScope wide(2560);
        CSePa_MaskControls panel(&window);
        EXPECT_EQ(panel.width(), 440);
    }
    testsupport::CScreenWidthScope fullHd(1920);
    CSePa_MaskControls panel(&window);
    EXPECT_EQ(panel.width(), 360);
    EXPECT_EQ(panel.TypeButton(0)->size(), QSize(40, 26));
    EXPECT_EQ(panel.TypeControlStack()->count(), 7);

    struct SCase
    {
        GUI::CSlider *slider;
        float reset;
    };
    const SCase cases[] = {{panel.ColorizeLuminanceSlider(), 1.0f},
                           {panel.ColorizeBrightnessSlider(), 0.5f},
                           {panel.ColorizeContrastSlider(), 0.5f},
                           {panel.IntensitySlider(), 1.0f}};
    for (const SCase &c : cases)
    {
        // Without a parent the slider is a window of its own and can be shown and clicked while
        // the panel stays hidden. The panel no longer owns it either, which is why the loop
        // deletes it at the end.
        c.slider->setParent(nullptr);
        c.slider->resize(300, 60);
        c.slider->show();
        // 0.2 is none of the reset values, so the double click on the handle must really change
        // the slider for the check to pass.
        c.slider->SetNormalizedValue(0.2f, true);
        GUI::COpacitySlider *handle = c.slider->Slider();
        DoubleClick(handle, HandleRect(handle).center());
        EXPECT_FLOAT_EQ(c.slider->GetNormalizedValue(), c.reset);
        delete c.slider;
    }
}

} // namespace SePa_MaskControls_test
