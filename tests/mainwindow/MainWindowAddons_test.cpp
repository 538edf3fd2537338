// Add-on descriptions: what the reader takes from a ".praddon" file, the
// acceptance rule of the start-up scan, and the table's accessors.
#include "mainwindow/HDRMainWindow.h"

#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace MainWindowAddons_test
{
namespace
{
// A description file holding `lines` below "[Addon]".
QString WriteDescription(const QTemporaryDir &dir, const char *lines)
{
    // The file lies inside the caller's temporary folder, so it lasts only as long as `dir` does.
    // The returned path must be read before that folder goes out of scope.
    const QString path = dir.filePath(QStringLiteral("a.praddon"));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write("[Addon]\n");
    file.write(lines);
    // No explicit close is needed: the destructor of `file` flushes and closes on return, so the
    // reader finds the complete text.
    return path;
}

// Runs the reader on a throwaway file. `info` goes in with non-default values, so a reader that
// touched only the keys it finds would hand them back and fail the tests on defaults.
SAddonInfo Read(const char *lines)
{
    QTemporaryDir dir;
    SAddonInfo info;
    // Leftovers of an earlier read must not survive.
    info.bAddonActive = true;
    info.strPPXml = QStringLiteral("old.xml");
    info.iFamily = 1;
    info.eState = eADDON_MODIFIED;
    HDRMainWindow::ReadAddonInfo(WriteDescription(dir, lines), info);
    return info;
}

TEST(AddonDescription, AbsentKeysKeepTheirDefaults)
{
    // Only one key is given, so every other field shows its default. bAddonActive, strPPXml,
    // iFamily and eState were preset by Read(), so for these four the check proves a reset and not
    // just a fresh object.
    const SAddonInfo info = Read("name=Nur Name\n");
    EXPECT_EQ(info.strAddonName, "Nur Name");
    EXPECT_FALSE(info.bAddonActive);
    for (bool flag : {info.bTextures2d, info.bTextures3d, info.bTexturesAn, info.bTexturesLi, info.bTexturesNat,
                      info.bTexturesCd0, info.bTexturesCd2})
        EXPECT_FALSE(flag);
    for (const QString *text :
         {&info.strPPXml, &info.strSettingsFolder, &info.strTexturesFolder, &info.strXmlFolder, &info.strPresets})
        EXPECT_TRUE(text->isEmpty());
    // An absent number reads -1, which differs from the 0 of a value that is present but does not
    // parse, as with minorversion in the next test.
    for (int32_t version :
         {info.iAddonVersion, info.iFamily, info.iMajorVersion, info.iMinorVersion, info.iBuildVersion})
        EXPECT_EQ(version, -1);
    EXPECT_EQ(info.iHash, 0);
    EXPECT_EQ(info.eState, eADDON_OK);

    // A file that does not exist reads as the defaults too.
    SAddonInfo missing;
    // Preset to 1 so that the -1 below can only come from the call. Were the 1 to survive, a
    // missing file would pass the family check.
    missing.iFamily = 1;
    HDRMainWindow::ReadAddonInfo(QStringLiteral("/no/such.praddon"), missing);
    EXPECT_EQ(missing.iFamily, -1);
}

TEST(AddonDescription, EveryKeyReachesItsFieldThroughTheVariantConversions)
{
    // The seven flags carry different spellings of true and false, among them an empty value, and
    // the remaining keys have distinct texts or numbers, so two swapped fields show up as a
    // mismatch.
    const SAddonInfo info = Read("name=Pack\ntextures_2d=true\ntextures_3d=FALSE\ntextures_an=1\n"
                                 "textures_li=0\ntextures_nat=yes\ntextures_cd0=\ntextures_cd2=True\n"
                                 "ppxml=pack.xml\nsettings=set\ntextures=tex\nxml=x\npresets=PK_\n"
                                 "hash=1448176673\naddonversion=3\nfamily=1\nmajorversion=7\n"
                                 "minorversion=abc\nbuildversion=12\n");
    // Empty, "0" and "false" in any case read false; anything else true.
    EXPECT_TRUE(info.bTextures2d);
    EXPECT_FALSE(info.bTextures3d);
    EXPECT_TRUE(info.bTexturesAn);
    EXPECT_FALSE(info.bTexturesLi);
    EXPECT_TRUE(info.bTexturesNat);
    EXPECT_FALSE(info.bTexturesCd0);
    EXPECT_TRUE(info.bTexturesCd2);
    EXPECT_EQ(info.strPPXml, "pack.xml");
    EXPECT_EQ(info.strSettingsFolder, "set");
    EXPECT_EQ(info.strTexturesFolder, "tex");
    EXPECT_EQ(info.strXmlFolder, "x");
    EXPECT_EQ(info.strPresets, "PK_");
    // The number is written out in the description above and compared with the constant here, so a
    // change of the constant needs the same change in that text.
    EXPECT_EQ(info.iHash, kAddonCompatibilityValue);
    EXPECT_EQ(info.iAddonVersion, 3);
    EXPECT_EQ(info.iFamily, 1);
    EXPECT_EQ(info.iMajorVersion, 7);
    EXPECT_EQ(info.iMinorVersion, 0) << "a value that does not parse reads 0";
    EXPECT_EQ(info.iBuildVersion, 12);
}

TEST(AddonDescription, AcceptedOnlyForTheFamilyAndNoNewerThanThisProgram)
{
    // The version number is major * 10,000,000 + minor * 100,000 + build, and the limit is
    // 7.21.3822, or 72,103,822. Build 99999 of 7.20 gives 72,099,999 and stays below it, while
    // 7.22.0 gives 72,200,000 and is refused.
    const struct
    {
        const char *lines;
        bool accepted;
        const char *why;
    } cases[] = {
        {"family=1\nmajorversion=7\nminorversion=21\nbuildversion=3822\n", true, "exactly this program"},
        {"family=1\nmajorversion=7\nminorversion=20\nbuildversion=99999\n", true, "older minor"},
        {"family=1\nmajorversion=7\nminorversion=21\nbuildversion=3823\n", false, "one build newer"},
        {"family=1\nmajorversion=7\nminorversion=22\nbuildversion=0\n", false, "newer minor"},
        {"family=1\n", true, "no version keys: -10,100,001"},
        {"majorversion=7\nminorversion=21\nbuildversion=3822\n", false, "no family"},
        {"family=2\nmajorversion=7\nminorversion=21\nbuildversion=3822\n", false, "another family"},
        // In 32 bits 300 * 10,000,000 wraps negative and would pass.
        {"family=1\nmajorversion=300\nminorversion=0\nbuildversion=0\n", false, "far newer major"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsAddonAccepted(Read(c.lines)), c.accepted) << c.why;
    // All three parts are absent and read -1: -10,000,000 - 100,000 - 1. The sum lies below every
    // real version, so such a file passes on its family alone.
    EXPECT_EQ(AddonVersionNumber(Read("family=1\n")), -10100001);
    // 3,000,000,000 exceeds the 32-bit limit of 2,147,483,647, so the product must already be
    // computed in 64 bits; widening the finished result would be too late.
    EXPECT_EQ(AddonVersionNumber(Read("majorversion=300\nminorversion=0\nbuildversion=0\n")), 3000000000LL);
}

TEST(AddonTable, AccessorsAnswerOnlyInsideTheTableAndOnlyPlainNames)
{
    testsupport::EnsureGuiApplication();
    // The width and option objects are declared before the window, so they are in place while it
    // is built and are destroyed after it.
    testsupport::CScreenWidthScope screen{1920};
    testsupport::COptionValues options;
    HDRMainWindow window{0, QString(), QString()};

    // A reference into the window's own table, so the later assignments change what the accessors
    // see without another scan.
    SAddonInfo &entry = window.m_aAddonInfo[3];
    entry.bAddonActive = true;
    entry.strPPXml = QStringLiteral("pack.xml");
    entry.strPresets = QStringLiteral("PK_");
    EXPECT_TRUE(window.IsAddonActive(3));
    EXPECT_EQ(window.GetAddonXmlFile(3), "pack.xml");
    EXPECT_EQ(window.GetAddonSettingsName(3), "PK_");
    EXPECT_FALSE(window.IsAddonActive(2));

    // Both ends are tried, since an index that is merely compared with the upper bound would let
    // -1 through and read in front of the table.
    for (int index : {128, -1, 200})
    {
        EXPECT_FALSE(window.IsAddonActive(index)) << index;
        EXPECT_TRUE(window.GetAddonXmlFile(index).isEmpty()) << index;
        EXPECT_TRUE(window.GetAddonSettingsName(index).isEmpty()) << index;
    }

    // Both names are joined below "Addons/": a way out of it gives nothing.
    for (const char *name : {"../../.bashrc", "/etc/passwd", "sub\\x.xml", "..", "."})
    {
        // Entry 3 is still active and in range, so an empty answer can only come from the check of
        // the name. Both fields get the same name because each accessor has to refuse it by
        // itself. The backslash counts as a separator on every platform.
        entry.strPPXml = QString::fromLatin1(name);
        entry.strPresets = QString::fromLatin1(name);
        EXPECT_TRUE(window.GetAddonXmlFile(3).isEmpty()) << name;
        EXPECT_TRUE(window.GetAddonSettingsName(3).isEmpty()) << name;
    }
}
} // namespace

} // namespace MainWindowAddons_test
