// The series' camera texts and the default output names made from the
// loaded files' names.
#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include "tests/support/FakeMainWindowServices.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

namespace ExposureSeriesNames_test
{
namespace
{
// A series of exposures that carry only names and camera data; the
// series owns and deletes them.
class ExposureSeriesNames : public ::testing::Test
{
protected:
    // The returned pointer is borrowed: it dangles as soon as a test's loop deletes the exposures.
    CExposure *Add(const QString &fileName, bool master = false, bool synthetic = false)
    {
        auto *exposure = new CExposure;
        exposure->m_strFileName = fileName;
        exposure->m_bMaster = master;
        exposure->m_bSynthetic = synthetic;
        m_Series.m_vExposures.push_back(exposure);
        return exposure;
    }
    void AddMaster(const QString &make, const QString &model, int iso)
    {
        CExposure *master = Add(QStringLiteral("m.tif"), true);
        master->m_strMake = make;
        master->m_strModel = model;
        master->m_iISO = iso;
    }

    // Members are built in order and destroyed in reverse, so the fake services exist before the
    // series is made and outlive it.
    testsupport::CFakeMainWindowServices m_Services;
    CExposureSeries m_Series{CExposureSeries::ERole::eBatch};
};

TEST_F(ExposureSeriesNames, CameraTextTakesTheMakersSpellingAndDropsAMakerTheModelNames)
{
    const struct
    {
        const char *make, *model;
        // Both -1 and 0 count as unknown and leave out the " - ISO n" part.
        int iso;
        bool fileNameSafe;
        const char *expected;
        const char *why;
    } cases[] = {
        {"NIKON CORPORATION", "NIKON D800", 200, false, "Nikon D800 - ISO 200", "model names the maker; capitals respelled"},
        {"Canon", "EOS 5D Mark III", -1, false, "Canon EOS 5D Mark III", "no ISO part when unknown"},
        {"SONY ERICSSON", "K800i", 0, false, "Sony K800i", "a later maker compares with the replaced text; ISO 0 unknown"},
        {"", "", 100, false, "Unknown", "nothing known"},
        {"", "D800/E", -1, true, "D800_E", "file-name safe"},
        {" Some Maker With A Long Name ", "A model name that is longer", 50, false,
         "Some Maker With A Lo A model name that is long - ISO 50", "maker cut to 20, model to 25, both trimmed"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        // The list holds raw pointers, so clearing it alone would leak the exposures, and deleting
        // without clearing would leave dangling pointers for the next use.
        for (CExposure *exposure : m_Series.m_vExposures)
            delete exposure;
        m_Series.m_vExposures.clear();
        Add(QStringLiteral("other.tif")); // not the master: never read
        AddMaster(QString::fromLatin1(c.make), QString::fromLatin1(c.model), c.iso);
        EXPECT_EQ(m_Series.GetCameraData(c.fileNameSafe), QString::fromLatin1(c.expected));
    }
    // Without ISO and without a master.
    EXPECT_EQ(m_Series.GetCameraText(false), QStringLiteral("Some Maker With A Lo A model name that is long"));
    // The list still holds the last row's exposures, and the master was added last, so back() is
    // the master. With its flag gone the text is empty, not "Unknown".
    m_Series.m_vExposures.back()->m_bMaster = false;
    EXPECT_EQ(m_Series.GetCameraText(true), QString());
}

// For IMG_0012, IMG_0013 and IMG_0014 the common prefix is "IMG_001", so the first name stays
// whole and the others add "3" and "4".
TEST_F(ExposureSeriesNames, DefaultNameJoinsWhatDiffersAfterTheCommonPrefix)
{
    const struct
    {
        std::vector<const char *> files;
        const char *host;
        // The limit selects the form and does not cut the text: "IMG_0012_3_4" has 12 characters,
        // over 10, yet the short form that replaces it has 14.
        int maximumLength;
        // In the descending row 0013 leads because case is ignored; by character code "img" would
        // sort above "IMG". The prefix does heed case, so the second name is joined whole.
        const char *expected;
        const char *why;
    } cases[] = {
        {{"IMG_0013.tif", "IMG_0012.tif", "IMG_0014.tif"}, "", 100, "IMG_0012_3_4", "ascending, prefix once"},
        {{"IMG_0012.tif", "IMG_0013.tif", "IMG_0014.tif"}, "", 10, "IMG_0012_3___4", "too long: first, second, last"},
        {{"img_0012.tif", "IMG_0013.tif"}, "Lightroom", 100, "IMG_0013_img_0012", "descending, letter case ignored"},
        {{"IMG_0012.tif", "IMG_0013.tif"}, "lightroom", 100, "IMG_0012_3", "only the exact host name reverses"},
        {{"holiday.final.tif"}, "", 100, "holiday.final", "only the last extension goes"},
        {{"a.jpg", "b.jpg"}, "", 1, "a_b", "two names: first and second"},
        {{"README"}, "", 100, "README", "a name without a dot stays whole"},
        {{}, "", 100, "", "no loaded file"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        for (CExposure *exposure : m_Series.m_vExposures)
            delete exposure;
        m_Series.m_vExposures.clear();
        // Each row starts with a synthetic exposure whose name must not show up in the result. It
        // makes the last row a series that has an exposure but no loaded file.
        Add(QStringLiteral("synthetic.tif"), false, true);
        for (const char *file : c.files)
            Add(QString::fromLatin1(file));
        m_Services.m_strHostApplication = QString::fromLatin1(c.host);
        EXPECT_EQ(m_Series.GetDefaultFileName(c.maximumLength), QString::fromLatin1(c.expected));
    }
}
} // namespace

} // namespace ExposureSeriesNames_test
