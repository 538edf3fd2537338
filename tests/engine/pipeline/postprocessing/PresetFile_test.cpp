// Preset files: what the reader keeps of a file written by hand (gaps,
// parameter kinds, case of the keys, unknown kernels, oversized operators)
// and what the writer stores (thousandths, empty arrays, user conversion,
// failures reported).
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/runtime/core/MP_Params.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

namespace PresetFile_test
{
namespace
{

// Each test writes a preset file into its own temporary folder or saves one there, runs it through
// CPostProcessing, and checks the record, the return value and the console text. Reading tests go
// through WriteFile and Load. Saving tests look at the stored keys with a separate QSettings, so
// that a mistake shared by writer and reader can't cancel itself out, or load the file into a
// second record. The kernel check and the clock are set through static functions and outlive a
// record, so a test that installs one has to see it removed before the next test runs.
class PresetFile : public ::testing::Test
{
protected:
    // Runs even when an ASSERT leaves the test early, so a check that rejects kernels can't leak
    // into the tests that follow.
    void TearDown() override { CPostProcessing::SetKnownKernelCheck(nullptr); }

    // Only builds the name and creates nothing, which lets tests use it for files that must be
    // absent or that the save itself has to create.
    QString Path(const char *name) const { return m_folder.filePath(QString::fromLatin1(name)); }

    // Truncates, so a name can be used again within a test. The QFile closes when the function
    // returns, which puts the bytes on disk before a reader opens the path. The open is checked
    // with EXPECT because ASSERT can't be used in a function that returns a value.
    QString WriteFile(const char *name, const QByteArray &text) const
    {
        const QString path = Path(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return path;
    }

    // Loads `path` into `record`, returning the result and the console text.
    static bool Load(CPostProcessing &record, const QString &path, std::string *console = nullptr)
    {
        // LoadPreset takes no path and reads the one stored in the record, so this has to come
        // first. The record keeps the path afterwards.
        record.SetFilePath(path);
        ::testing::internal::CaptureStdout();
        // GoogleTest allows one stdout capture at a time, so Load must not be called while a test
        // has its own capture open.
        const bool result = record.LoadPreset();
        const std::string text = ::testing::internal::GetCapturedStdout();
        if (console)
            *console = text;
        return result;
    }

    QTemporaryDir m_folder;
};

// The order of the kinds is the order of vecParameters, so the tests can address a parameter by
// its place in the list. Operators meant for a round trip should include eGEO: the reader adds a
// missing one, and the loaded parameter count would then differ from the saved one.
SPPOperator MakeOperator(const char *kernel, std::initializer_list<uint32_t> kinds)
{
    SPPOperator op;
    op.strKernel = QString::fromLatin1(kernel);
    op.uiID = PP_OperatorId(op.strKernel);
    for (uint32_t kind : kinds) {
        SPPParameter parameter;
        parameter.eType = kind;
        op.vecParameters.append(parameter);
    }
    return op;
}

TEST_F(PresetFile, OperatorsEndAtTheFirstGapInTheirNumbers)
{
    // Number 2 is missing, so reading stops after 0 and 1, and operator 3 is not found although it
    // is in the file.
    const QString path = WriteFile("gap.ini", "[Operator_000000]\nKernel=MP_calcPixelA\n"
                                              "[Operator_000001]\nKernel=MP_calcPixelB\n"
                                              "[Operator_000003]\nKernel=MP_calcPixelD\n");
    CPostProcessing record;
    EXPECT_TRUE(Load(record, path));
    ASSERT_EQ(record.m_vecOperators.size(), 2);
    EXPECT_EQ(record.m_vecOperators[0].strKernel, QStringLiteral("MP_calcPixelA"));
    EXPECT_EQ(record.m_vecOperators[1].strKernel, QStringLiteral("MP_calcPixelB"));
    // The file holds just the kernel name, so the ID has to be worked out from it while loading.
    EXPECT_EQ(record.m_vecOperators[1].uiID, PP_OperatorId(QStringLiteral("MP_calcPixelB")));
    // Missing keys read as 0 or false, bActive too; the reader leaves the name empty.
    EXPECT_FALSE(record.m_vecOperators[0].bActive);
    EXPECT_TRUE(record.m_vecOperators[0].strName.isEmpty());
}

TEST_F(PresetFile, EachParameterKindKeepsItsLeadingValues)
{
    // Parameter_2 is missing, so Parameter_3 is never reached; kind 7 is
    // read but dropped; sizes beyond the kind's count or below 0 are cut.
    const QString path = WriteFile("kinds.ini", "[Operator_000000]\nKernel=MP_calcPixelA\nbActive=true\n"
                                                "Parameter_0\\eType=0\n"
                                                "Parameter_0\\pfValues\\size=3\n"
                                                "Parameter_0\\pfValues\\1\\uiValue=250\n"
                                                "Parameter_0\\pfValues\\2\\uiValue=500\n"
                                                "Parameter_0\\pfValues\\3\\uiValue=750\n"
                                                "Parameter_1\\eType=7\n"
                                                "Parameter_1\\pfValues\\size=1\n"
                                                "Parameter_1\\pfValues\\1\\uiValue=1000\n"
                                                "Parameter_3\\eType=0\n"
                                                "[Operator_000001]\nKernel=MP_calcPixelB\n"
                                                "Parameter_0\\eType=5\n"
                                                "Parameter_0\\pfValues\\size=-4\n"
                                                "Parameter_1\\eType=6\n"
                                                "Parameter_1\\pfValues\\size=100000\n"
                                                "Parameter_1\\pfValues\\256\\uiValue=1\n"
                                                "Parameter_1\\pfValues\\257\\uiValue=1\n");
    // Array entries in the file count from 1 and hold thousandths: key 1 with 250 becomes
    // pfValues[0] = 0.25, and key 256 with 1 becomes pfValues[255] = 0.001.
    CPostProcessing record;
    std::string console;
    EXPECT_TRUE(Load(record, path, &console));
    ASSERT_EQ(record.m_vecOperators.size(), 2);

    const SPPOperator &first = record.m_vecOperators[0];
    EXPECT_TRUE(first.bActive);
    ASSERT_EQ(first.vecParameters.size(), 2); // the slider and the added geometry
    EXPECT_EQ(first.vecParameters[0].eType, uint32_t{eSLIDER});
    EXPECT_FLOAT_EQ(first.vecParameters[0].pfValues[0], 0.25f);
    // The file gives 500 for this entry, but a slider keeps one value, so the 0.5 must not show up
    // here.
    EXPECT_EQ(first.vecParameters[0].pfValues[1], 0.0f);
    EXPECT_EQ(first.vecParameters[1].eType, uint32_t{eGEO});
    for (float value : first.vecParameters[1].pfValues)
        ASSERT_EQ(value, 0.0f);
    EXPECT_NE(console.find("MP_calcPixelA - added missing eGEO Param"), std::string::npos) << console;

    // The size of -4 costs the combo its values but not its place: it stays in the list with
    // zeros. In the geometry, key 257 would land on index 256 and has to be cut off.
    const SPPOperator &second = record.m_vecOperators[1];
    ASSERT_EQ(second.vecParameters.size(), 2);
    EXPECT_EQ(second.vecParameters[0].eType, uint32_t{eCOMBO});
    EXPECT_EQ(second.vecParameters[0].pfValues[0], 0.0f);
    EXPECT_FLOAT_EQ(second.vecParameters[1].pfValues[255], 0.001f);
    // This operator brings its own geometry as kind 6, so none is added and no message appears.
    EXPECT_EQ(console.find("MP_calcPixelB - added"), std::string::npos) << console;
}

TEST_F(PresetFile, KeysAreFoundInAnyCase)
{
    // The spelling varies at each level: header keys, the section, the parameter group, the array,
    // its size and its entries. A lookup that ignores case at some levels only would lose part of
    // the preset.
    const QString path = WriteFile("case.ini", "searchTAG=Landscape\ndisplayname=Warm\nCATEGORY=nature\n"
                                               "timestamp=1000000000\n"
                                               "[operator_000000]\nKERNEL=MP_calcPixelA\nbactive=true\n"
                                               "parameter_0\\ETYPE=0\nparameter_0\\PFVALUES\\SIZE=1\n"
                                               "parameter_0\\pfvalues\\1\\UIVALUE=125\n");
    CPostProcessing record;
    EXPECT_TRUE(Load(record, path));
    EXPECT_EQ(record.m_strSearchTag, QStringLiteral("Landscape"));
    // Loading sets the translated tag to the same text as the plain one.
    EXPECT_EQ(record.m_strSearchTagTranslated, QStringLiteral("Landscape"));
    EXPECT_EQ(record.m_strDisplayName, QStringLiteral("Warm"));
    EXPECT_EQ(record.m_strCategory, QStringLiteral("nature"));
    EXPECT_EQ(record.m_uiTimeStamp, 1000000000u);
    ASSERT_EQ(record.m_vecOperators.size(), 1);
    EXPECT_TRUE(record.m_vecOperators[0].bActive);
    EXPECT_FLOAT_EQ(record.m_vecOperators[0].vecParameters[0].pfValues[0], 0.125f);

    // Without the key both tags are cleared.
    const QString other = WriteFile("notag.ini", "DisplayName=Cold\n");
    // The same record is used again on purpose: tags and operators left from the first load would
    // be seen here. DisplayName is enough for the file to count as a preset.
    EXPECT_TRUE(Load(record, other));
    EXPECT_TRUE(record.m_strSearchTag.isEmpty());
    EXPECT_TRUE(record.m_strSearchTagTranslated.isEmpty());
    EXPECT_TRUE(record.m_vecOperators.isEmpty());
}

TEST_F(PresetFile, MissingFileReadsAsAnEmptyPreset)
{
    CPostProcessing record;
    // The fields are filled first, since in a fresh record a cleared field could not be told from
    // an untouched one.
    record.m_strDisplayName = QStringLiteral("old");
    record.m_uiTimeStamp = 7;
    record.m_vecOperators.append(MakeOperator("MP_calcPixelA", {eGEO}));
    // A missing file and an empty one are different cases: the missing one succeeds and clears the
    // record, while a file of zero bytes is refused as not being a preset and changes nothing.
    EXPECT_TRUE(Load(record, Path("absent.ini")));
    EXPECT_TRUE(record.m_vecOperators.isEmpty());
    EXPECT_TRUE(record.m_strDisplayName.isEmpty());
    EXPECT_EQ(record.m_uiTimeStamp, 0u);
}

TEST_F(PresetFile, MalformedFileIsReportedAndLeavesTheRecord)
{
    // The section header lacks its closing bracket. The valid DisplayName line stands before the
    // error, so a reader that filled the record while parsing would leave "Broken" behind.
    const QString path = WriteFile("malformed.ini", "DisplayName=Broken\n[Operator_000000\nKernel=MP_calcPixelA\n");
    CPostProcessing record;
    record.m_strDisplayName = QStringLiteral("old");
    record.m_vecOperators.append(MakeOperator("MP_calcPixelB", {eGEO}));
    std::string console;
    EXPECT_FALSE(Load(record, path, &console));
    EXPECT_EQ(record.m_strDisplayName, QStringLiteral("old"));
    ASSERT_EQ(record.m_vecOperators.size(), 1);
    EXPECT_EQ(record.m_vecOperators[0].strKernel, QStringLiteral("MP_calcPixelB"));
    EXPECT_NE(console.find("malformed.ini - Preset could not be read"), std::string::npos) << console;

    // Saving replaces it with a file that reads back.
    ASSERT_TRUE(record.SavePresetAs(path, false));
    // A fresh record, so the name and the operator can only have come from the rewritten file.
    CPostProcessing loaded;
    EXPECT_TRUE(Load(loaded, path));
    EXPECT_EQ(loaded.m_strDisplayName, QStringLiteral("old"));
    EXPECT_EQ(loaded.m_vecOperators.size(), 1);
}

TEST_F(PresetFile, HostileFilesAreRefusedAndLeaveTheRecord)
{
    // A FIFO blocked the reader until someone wrote to it; random bytes read
    // as settings without an operator wiped the stack as an empty preset;
    // 200001 one-line operators took half a minute and a gigabyte.
    const QString fifo = Path("fifo.ini");
    // With no writer on the other end, a reader that simply opens the FIFO waits forever, so a
    // regression here shows as a hanging test and not as a failed check.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray noise(4096, '\0');
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    uint32_t state = 12345u;
    for (char &c : noise) {
        state = state * 1103515245u + 12345u;
        // Takes the top byte, because the low bits of such a generator repeat after short periods.
        c = char(state >> 24);
    }
    QByteArray many;
    // A backslash in an INI key separates groups, so each line is a complete operator without a
    // section header. The numbers are padded to six digits and have no gap, so the reader can't
    // stop early and has to deal with the full count.
    for (int i = 0; i < 200001; ++i)
        many += QStringLiteral("Operator_%1\\Kernel=MP_calcPixelA\n").arg(i, 6, 10, QLatin1Char('0')).toLatin1();
    struct Case { const char *why; QString path; const char *console; };
    const Case cases[] = {
        {"a FIFO", fifo, "fifo.ini - Preset could not be read"},
        {"a folder", m_folder.path(), "Preset could not be read"},
        {"random bytes", WriteFile("noise.ini", noise), "noise.ini - Not a preset"},
        {"an empty file", WriteFile("empty.ini", ""), "empty.ini - Not a preset"},
        {"200001 operators", WriteFile("many.ini", many), "many.ini - Too many operators (200001)"},
    };
    for (const Case &c : cases) {
        // Loading and appending must refuse the same files. Each round gets a new record, so
        // damage from one case can't carry over into the next.
        for (const bool append : {false, true}) {
            CPostProcessing record;
            record.m_strDisplayName = QStringLiteral("old");
            record.m_uiTimeStamp = 7;
            record.m_vecOperators.append(MakeOperator("MP_calcPixelB", {eGEO}));
            record.SetFilePath(c.path);
            ::testing::internal::CaptureStdout();
            const bool result = append ? record.AppendPresetOperators(c.path) : record.LoadPreset();
            const std::string console = ::testing::internal::GetCapturedStdout();
            EXPECT_FALSE(result) << c.why;
            EXPECT_NE(console.find(c.console), std::string::npos) << c.why << ": " << console;
            EXPECT_EQ(record.m_strDisplayName, QStringLiteral("old")) << c.why;
            EXPECT_EQ(record.m_uiTimeStamp, 7u) << c.why;
            ASSERT_EQ(record.m_vecOperators.size(), 1) << c.why;
            EXPECT_EQ(record.m_vecOperators[0].strKernel, QStringLiteral("MP_calcPixelB")) << c.why;
        }
    }

    // A preset saved without operators is still a preset, and reads as one.
    CPostProcessing empty;
    empty.m_strDisplayName = QStringLiteral("Leer");
    ASSERT_TRUE(empty.SavePresetAs(Path("header-only.ini"), false));
    CPostProcessing record;
    // This operator has to disappear: a preset with a header and no operators is a valid load and
    // replaces the stack with an empty one.
    record.m_vecOperators.append(MakeOperator("MP_calcPixelB", {eGEO}));
    EXPECT_TRUE(Load(record, Path("header-only.ini")));
    EXPECT_TRUE(record.m_vecOperators.isEmpty());
    EXPECT_EQ(record.m_strDisplayName, QStringLiteral("Leer"));
}

TEST_F(PresetFile, UnknownKernelsAreSkippedAndReported)
{
    const QString path = WriteFile("unknown.ini", "[Operator_000000]\nKernel=MP_calcPixelA\n"
                                                  "[Operator_000001]\nKernel=MP_calcPixelGone\n"
                                                  "[Operator_000002]\nKernel=MP_calcPixelC\n");
    // The function returns true for a kernel that is known, so here just MP_calcPixelGone is
    // rejected.
    CPostProcessing::SetKnownKernelCheck([](const QString &kernel) { return kernel != "MP_calcPixelGone"; });
    CPostProcessing record;
    std::string console;
    // False does not mean that the record is unchanged. Unlike a malformed file, a preset with a
    // skipped operator is loaded as far as possible, and the result only tells that something was
    // left out.
    EXPECT_FALSE(Load(record, path, &console));
    ASSERT_EQ(record.m_vecOperators.size(), 2);
    EXPECT_EQ(record.m_vecOperators[1].strKernel, QStringLiteral("MP_calcPixelC"));
    EXPECT_NE(console.find((path + " - Missing Effect: MP_calcPixelGone").toStdString()), std::string::npos)
        << console;

    // Without the dock's check every kernel loads.
    CPostProcessing::SetKnownKernelCheck(nullptr);
    // Loading into the same record gives 3 operators and not 2 + 3, since a load replaces the
    // stack.
    EXPECT_TRUE(Load(record, path));
    EXPECT_EQ(record.m_vecOperators.size(), 3);
}

TEST_F(PresetFile, OperatorsWithMoreParametersThanAKernelCallHoldsAreRefused)
{
    // Twelve parameters (eleven sliders and a geometry) on the second
    // operator, eleven sliders without geometry on the third: the added
    // geometry makes twelve as well.
    QByteArray text = "[Operator_000000]\nKernel=MP_calcPixelA\n[Operator_000001]\nKernel=MP_calcPixelBig\n";
    // The keys come from GetParameterKey because the numbering doesn't stay decimal: the eleventh
    // parameter is Parameter_a. Keys made by hand with "10" would look like a gap and end the list
    // early.
    for (int j = 0; j < 12; ++j)
        text += (CPostProcessing::GetParameterKey(j) + "\\eType=" + (j == 11 ? "6" : "0") + "\n").toLatin1();
    text += "[Operator_000002]\nKernel=MP_calcPixelNoGeo\n";
    for (int j = 0; j < 11; ++j)
        text += (CPostProcessing::GetParameterKey(j) + "\\eType=0\n").toLatin1();
    text += "[Operator_000003]\nKernel=MP_calcPixelD\n";
    const QString path = WriteFile("big.ini", text.constData());

    CPostProcessing record;
    std::string console;
    // A refused operator is passed over and reading goes on, so the fourth one still loads. This
    // differs from a gap in the numbers, which ends the list.
    EXPECT_FALSE(Load(record, path, &console));
    ASSERT_EQ(record.m_vecOperators.size(), 2);
    EXPECT_EQ(record.m_vecOperators[0].strKernel, QStringLiteral("MP_calcPixelA"));
    EXPECT_EQ(record.m_vecOperators[1].strKernel, QStringLiteral("MP_calcPixelD"));
    EXPECT_NE(console.find("Too many parameters (12): MP_calcPixelBig"), std::string::npos) << console;
    // The file holds eleven parameters here but the message says 12, so the limit is applied to
    // the count with the added geometry: 11 + 1 = 12.
    EXPECT_NE(console.find("Too many parameters (12): MP_calcPixelNoGeo"), std::string::npos) << console;
}

TEST_F(PresetFile, ValuesAreStoredAsThousandths)
{
    CPostProcessing record;
    SPPOperator op = MakeOperator("MP_calcPixelA", {eSLIDER, eCOMBO, eGEO});
    // 0.2505 is 250.5 thousandths. The file keeps 250, so the value comes back as 0.25 and the
    // half step is lost.
    op.vecParameters[0].pfValues[0] = 0.2505f;
    op.vecParameters[1].pfValues[0] = 0.0f; // normal blend method: no key
    op.vecParameters[1].pfValues[1] = 100.0f;
    // Becomes -1 thousandth, which as an unsigned 32-bit number is stored as 4294967295.
    op.vecParameters[1].pfValues[3] = -0.001f;
    record.m_vecOperators.append(op);
    const QString path = Path("values.ini");
    ASSERT_TRUE(record.SavePresetAs(path, false));
    EXPECT_TRUE(record.m_strFilePath.isEmpty()); // restored

    QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value("Operator_000000/Parameter_0/pfValues/size").toInt(), 1);
    EXPECT_EQ(file.value("Operator_000000/Parameter_0/pfValues/1/uiValue").toUInt(), 250u);
    // The size reaches up to the last value that isn't zero: pfValues[3] is set, so it is 4,
    // although the first and third values are zero. Zeros inside the range need no key, because a
    // missing key reads as 0.
    EXPECT_EQ(file.value("Operator_000000/Parameter_1/pfValues/size").toInt(), 4);
    EXPECT_FALSE(file.contains("Operator_000000/Parameter_1/pfValues/1/uiValue"));
    // Key 2 is pfValues[1], as entries count from 1: 100.0 is stored as 100000.
    EXPECT_EQ(file.value("Operator_000000/Parameter_1/pfValues/2/uiValue").toUInt(), 100000u);
    EXPECT_EQ(file.value("Operator_000000/Parameter_1/pfValues/4/uiValue").toUInt(), 4294967295u);
    // An all-zero geometry parameter is an empty array.
    EXPECT_EQ(file.value("Operator_000000/Parameter_2/pfValues/size").toInt(), 0);
    EXPECT_EQ(file.value("VersionBuild").toInt(), 3822);

    CPostProcessing loaded;
    EXPECT_TRUE(Load(loaded, path));
    ASSERT_EQ(loaded.m_vecOperators.size(), 1);
    const SPPOperator &back = loaded.m_vecOperators[0];
    EXPECT_FLOAT_EQ(back.vecParameters[0].pfValues[0], 0.25f);
    // Kind 5 keeps two values: the negative one (value 3) is not read back.
    EXPECT_FLOAT_EQ(back.vecParameters[1].pfValues[1], 100.0f);
    EXPECT_EQ(back.vecParameters[1].pfValues[3], 0.0f);
    EXPECT_EQ(back.vecParameters[2].eType, uint32_t{eGEO});
    for (float value : back.vecParameters[2].pfValues)
        ASSERT_EQ(value, 0.0f);
}

TEST_F(PresetFile, SaveThenLoadKeepsTheStack)
{
    CPostProcessing record;
    record.m_strDisplayName = QStringLiteral("Sunset, warm");
    record.m_strCategory = QStringLiteral("landscape");
    record.m_strSearchTag = QStringLiteral("sky");
    record.m_uiTimeStamp = 1234567890u;
    SPPOperator first = MakeOperator("MP_calcPixelTMmean", {eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO});
    first.eType = eTYPE_ENHANCE;
    first.iprecalcSmooth = 2;
    first.bReadBWPoint = true;
    first.bCalcGradation = true;
    // The values set in this test are whole thousandths, such as 0.5 as 500 and 0.125 as 125, so
    // they survive the file. A finer value would fail the comparison below without any fault in
    // the code.
    first.vecParameters[0].pfValues[0] = 0.5f;
    first.vecParameters[2].pfValues[11] = 0.75f;
    first.vecParameters[3].pfValues[0] = 37.0f;
    first.vecParameters[4].pfValues[8] = 1.0f; // geometry set 1 on
    first.vecParameters[4].pfValues[255] = 0.125f;
    SPPOperator second = MakeOperator("MP_calcPixelSharpen", {eSLIDER, eGEO});
    // An inactive operator must be saved as well and come back inactive, not be dropped from the
    // stack.
    second.bActive = false;
    second.bCalcBW = true;
    second.eType = eTYPE_MASK;
    // Eleven parameters, the most a kernel call holds: keys up to Parameter_a.
    SPPOperator third = MakeOperator("MP_calcPixelFull", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, eGEO});
    // This is the last slider, at index 9, with the geometry behind it at index 10. A reader that
    // stopped at ten parameters would lose that geometry and fail the count.
    third.vecParameters[9].pfValues[0] = 0.9f;
    record.m_vecOperators = {first, second, third};
    const QString path = Path("stack.ini");
    ASSERT_TRUE(record.SavePresetAs(path, false));

    CPostProcessing loaded;
    EXPECT_TRUE(Load(loaded, path));
    EXPECT_EQ(loaded.m_strDisplayName, record.m_strDisplayName);
    EXPECT_EQ(loaded.m_strCategory, record.m_strCategory);
    EXPECT_EQ(loaded.m_strSearchTag, record.m_strSearchTag);
    EXPECT_EQ(loaded.m_uiTimeStamp, record.m_uiTimeStamp);
    ASSERT_EQ(loaded.m_vecOperators.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const SPPOperator &a = record.m_vecOperators[i];
        const SPPOperator &b = loaded.m_vecOperators[i];
        EXPECT_EQ(b.strKernel, a.strKernel);
        EXPECT_EQ(b.uiID, a.uiID);
        EXPECT_EQ(b.eType, a.eType);
        EXPECT_EQ(b.bActive, a.bActive);
        EXPECT_EQ(b.iprecalcSmooth, a.iprecalcSmooth);
        EXPECT_EQ(b.bReadBWPoint, a.bReadBWPoint);
        EXPECT_EQ(b.bCalcBW, a.bCalcBW);
        EXPECT_EQ(b.bCalcGradation, a.bCalcGradation);
        ASSERT_EQ(b.vecParameters.size(), a.vecParameters.size());
        for (int j = 0; j < a.vecParameters.size(); ++j) {
            EXPECT_EQ(b.vecParameters[j].eType, a.vecParameters[j].eType);
            // Compares the full value array and not just the entries set above, so anything stray
            // in an unset entry is found too.
            for (int k = 0; k < PP_PARAMETER_VALUES; ++k)
                ASSERT_FLOAT_EQ(b.vecParameters[j].pfValues[k], a.vecParameters[j].pfValues[k]) << j << " " << k;
        }
    }
}

TEST_F(PresetFile, SavingAsUserConvertsOnlyTheFile)
{
    CPostProcessing record;
    record.m_strCategory = QStringLiteral("portrait");
    record.m_uiTimeStamp = 1000u;
    record.SetFilePath(Path("system.ini"));
    CPostProcessing::SetClock([] { return 1700000000u; });
    const bool saved = record.SavePreset(true);
    // Removed before the result is checked: TearDown doesn't reset the clock, and a failed ASSERT
    // would otherwise leave the fixed time installed for later tests.
    CPostProcessing::SetClock(nullptr);
    ASSERT_TRUE(saved);

    QSettings file(record.m_strFilePath, QSettings::IniFormat);
    EXPECT_EQ(file.value("Category").toString(), QStringLiteral("user"));
    const uint32_t written = file.value("TimeStamp").toUInt();
    EXPECT_EQ(written, 1700000000u); // the installed clock's stamp
    // The conversion to "user" and the new time stamp belong to the file alone. The record keeps
    // its own category and time, so saving must not write the converted values back.
    EXPECT_EQ(record.m_strCategory, QStringLiteral("portrait"));
    EXPECT_EQ(record.m_uiTimeStamp, 1000u);

    // A user preset keeps its time stamp; without asUser nothing converts.
    for (const auto &[category, asUser] : {std::pair{"user", true}, std::pair{"portrait", false}}) {
        record.m_strCategory = QString::fromLatin1(category);
        ASSERT_TRUE(record.SavePreset(asUser));
        QSettings again(record.m_strFilePath, QSettings::IniFormat);
        EXPECT_EQ(again.value("Category").toString(), QString::fromLatin1(category));
        EXPECT_EQ(again.value("TimeStamp").toUInt(), 1000u);
    }
}

TEST_F(PresetFile, SavingRewritesTheWholeFile)
{
    // The old file has more operators than the record. If operator 1 survived the save, the reader
    // would find it right after operator 0 and load a stack of two.
    const QString path = WriteFile("rewrite.ini", "Stale=1\n[Operator_000000]\nKernel=MP_calcPixelA\n"
                                                  "[Operator_000001]\nKernel=MP_calcPixelB\n");
    CPostProcessing record;
    record.m_vecOperators.append(MakeOperator("MP_calcPixelC", {eGEO}));
    ASSERT_TRUE(record.SavePresetAs(path, false));
    QSettings file(path, QSettings::IniFormat);
    EXPECT_FALSE(file.contains("Stale"));
    EXPECT_FALSE(file.contains("Operator_000001/Kernel"));
    EXPECT_EQ(file.value("Operator_000000/Kernel").toString(), QStringLiteral("MP_calcPixelC"));
}

TEST_F(PresetFile, FailedSavesAreReportedAndKeepThePreviousFile)
{
    CPostProcessing record;
    record.m_vecOperators.append(MakeOperator("MP_calcPixelA", {eGEO}));
    testing::internal::CaptureStdout();
    // A file in place of the preset's folder.
    const QString blocker = WriteFile("blocker", "x");
    // Results are held in variables until the capture has ended, so failed checks print to the
    // real output and not into the captured text.
    const bool fileAsFolder = record.SavePresetAs(blocker + "/preset.ini", false);

    // An operator that would not read back is not written at all.
    const QString path = WriteFile("kept.ini", "DisplayName=Before\n");
    SPPOperator big = MakeOperator("MP_calcPixelBig", {});
    // One parameter more than a kernel call holds. The reader refuses such an operator, so writing
    // it would produce a preset that loses part of its stack.
    big.vecParameters.resize(MP_MAX_PARAMETER + 1);
    record.m_vecOperators.append(big);
    const bool tooBig = record.SavePresetAs(path, false);
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(fileAsFolder);
    EXPECT_FALSE(tooBig);
    EXPECT_NE(console.find("preset.ini - Preset could not be written"), std::string::npos) << console;
    QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value("DisplayName").toString(), QStringLiteral("Before"));
    // The first operator is valid, yet it must not be in the file either: the whole stack has to
    // be checked before the old file is touched.
    EXPECT_FALSE(file.contains("Operator_000000/Kernel"));
}

// A combined stack of 600 + 600 operators was saved and then refused by the
// reader (the limit is 1000): neither appending nor saving goes beyond it.
TEST_F(PresetFile, TheStackNeverGrowsBeyondWhatTheReaderTakes)
{
    QByteArray text;
    for (int i = 0; i < 600; ++i)
        text += QStringLiteral("Operator_%1\\Kernel=MP_calcPixelA\n").arg(i, 6, 10, QLatin1Char('0')).toLatin1();
    const QString six = WriteFile("six-hundred.ini", text);
    CPostProcessing record;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(record.AppendPresetOperators(six));
    ASSERT_EQ(record.m_vecOperators.size(), 600);
    // 600 + 600 = 1200 is over the limit of 1000. The append is refused as a whole and doesn't
    // fill the stack with the 400 that would still fit.
    EXPECT_FALSE(record.AppendPresetOperators(six));
    EXPECT_EQ(record.m_vecOperators.size(), 600) << "a refused append leaves the stack";

    const QString kept = WriteFile("kept.ini", "DisplayName=Before\n");
    // Doubles the list directly and so goes around the check in AppendPresetOperators.
    // SavePresetAs has to count for itself.
    record.m_vecOperators += record.m_vecOperators;
    const bool saved = record.SavePresetAs(kept, false);
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(saved);
    EXPECT_NE(console.find("six-hundred.ini - Too many operators (600 + 600)"), std::string::npos) << console;
    EXPECT_NE(console.find("kept.ini - Too many operators (1200)"), std::string::npos) << console;
    EXPECT_EQ(QSettings(kept, QSettings::IniFormat).value("DisplayName").toString(), QStringLiteral("Before"));

    // Exactly the limit is a preset like any other.
    record.m_vecOperators.resize(CPostProcessing::kMaxPresetOperators);
    ASSERT_TRUE(record.SavePresetAs(kept, false));
    CPostProcessing reread;
    EXPECT_TRUE(Load(reread, kept));
    EXPECT_EQ(reread.m_vecOperators.size(), CPostProcessing::kMaxPresetOperators);
}

// A save killed before its rename left a staging copy nobody removed; the
// next save of the preset removes every one, links as links.
TEST_F(PresetFile, ASaveRemovesTheStagingCopiesOfKilledSaves)
{
    // Lies outside the preset's folder and is the target of both links below. A cleanup that
    // followed a link would change or delete it.
    const QString outside = WriteFile("outside.txt", "private");
    ASSERT_TRUE(QDir().mkpath(Path("presets/p.ini.saving-Folder")));
    WriteFile("presets/p.ini.saving-Ab12Cd", "[Operator_000000]\nKernel=MP_calcPixelA\n");
    ASSERT_TRUE(QFile::link(outside, Path("presets/p.ini.saving-Folder/link")));
    ASSERT_TRUE(QFile::link(outside, Path("presets/p.ini.saving-Link")));
    // Has the same ".saving-" part but belongs to another preset, whose save could still be
    // running, so the cleanup must match the full file name in front of it.
    WriteFile("presets/other.ini.saving-Xy", "another preset's");

    CPostProcessing record;
    record.m_vecOperators.append(MakeOperator("MP_calcPixelA", {eGEO}));
    ASSERT_TRUE(record.SavePresetAs(Path("presets/p.ini"), false));
    // QDir::System also lists broken links and special files, so a leftover of that sort can't go
    // unnoticed.
    QStringList left = QDir(Path("presets")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    left.sort();
    EXPECT_EQ(left, (QStringList{"other.ini.saving-Xy", "p.ini"}));
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "private") << "a link's target is never touched";
}

TEST_F(PresetFile, AppendingKeepsTheHeaderAndAddsTheOperators)
{
    // The file has its own name, category and time stamp, so any header value that slips through
    // the append would overwrite the record's.
    const QString path = WriteFile("append.ini", "DisplayName=Other\nCategory=user\nTimeStamp=5\n"
                                                 "[Operator_000000]\nKernel=MP_calcPixelB\n");
    CPostProcessing record;
    record.SetFilePath(Path("own.ini"));
    record.m_strDisplayName = QStringLiteral("Own");
    record.m_uiTimeStamp = 9;
    record.m_vecOperators.append(MakeOperator("MP_calcPixelA", {eGEO}));
    testing::internal::CaptureStdout();
    EXPECT_TRUE(record.AppendPresetOperators(path));
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(record.m_vecOperators.size(), 2);
    EXPECT_EQ(record.m_vecOperators[1].strKernel, QStringLiteral("MP_calcPixelB"));
    EXPECT_EQ(record.m_strDisplayName, QStringLiteral("Own"));
    EXPECT_EQ(record.m_uiTimeStamp, 9u);
    // The record still points to its own file, so a later SavePreset doesn't overwrite the preset
    // that was appended.
    EXPECT_EQ(record.m_strFilePath, Path("own.ini"));
    EXPECT_FALSE(record.m_bAppend);
}

} // namespace

} // namespace PresetFile_test
