// The film-type file and the film-type area: which entries of a file become
// film types or separators, and what choosing a type, resetting it and
// switching the order do to the controls, the preset tiles, the current
// stack and the pipeline's snapshot.
#include "engine/pipeline/postprocessing/PostProcessingSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "postprocessing/dock/FilmTypeFile.h"
#include "tests/postprocessing/dock/DockAreaFixture.h"

#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <string>

namespace Filmtypes_test
{
namespace
{
// A film-type file of the given entries.
QByteArray FilmTypeXml(const QStringList &entries)
{
    return ("<?xml version=\"1.0\"?>\n<filmtypes>\n" + entries.join('\n') + "\n</filmtypes>\n").toUtf8();
}

QString Entry(const QString &name, const QString &extra = QString())
{
    return QStringLiteral("<operator visible=\"1\" version=\"100\" name=\"%1\" %2/>").arg(name, extra);
}

bool IsSeparator(const QComboBox &combo, int row)
{
    return combo.itemData(row, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}

class FilmTypeFile : public DockArea
{
protected:
    // Reads `xml` into the dock; returns the log.
    std::string Read(const QByteArray &xml)
    {
        QBuffer buffer;
        buffer.setData(xml);
        ::testing::internal::CaptureStdout();
        m_iCount = m_pDock->ReadFilmTypes(buffer);
        return ::testing::internal::GetCapturedStdout();
    }
    // Text of each combo row, "--" for a separator.
    QStringList Rows() const
    {
        QStringList rows;
        const QComboBox &combo = *m_pDock->m_pFilmTypComboBox;
        for (int row = 0; row < combo.count(); ++row)
            rows << (IsSeparator(combo, row) ? QStringLiteral("--") : combo.itemText(row));
        return rows;
    }
    int m_iCount = 0;
};

TEST_F(FilmTypeFile, SeparatorsTakeNoRowAndOnlyUsableEntriesCount)
{
    const std::string log = Read(FilmTypeXml({
        Entry("--Separator--"),
        Entry("neutral"),
        Entry("Farbe Separator Ende"),
        Entry("separator"), // letter case matters: a film type
        "<operator visible=\"1\" version=\"301\" name=\"zu neu\"/>",
        "<operator visible=\"1\" name=\"ohne Version\"/>",
        "<operator visible=\"1\" version=\"x\" name=\"Version unlesbar\"/>",
        "<operator visible=\"true\" version=\"1\" name=\"nicht sichtbar\"/>",
        "<group><operator visible=\"1\" version=\"300\" name=\"tief\"/></group>",
        "<other visible=\"1\" version=\"1\" name=\"kein Eintrag\"/>",
    }));
    EXPECT_EQ(Rows(), QStringList({"--", "neutral", "--", "separator", "ohne Version", "Version unlesbar", "tief"}));
    EXPECT_EQ(m_iCount, 5);
    // Entry 0 is the separator; it carries no film type.
    EXPECT_EQ(m_pDock->m_pFilmTypComboBox->currentIndex(), 0);
    EXPECT_EQ(m_pDock->filmType(), 0);
    QComboBox &combo = *m_pDock->m_pFilmTypComboBox;
    for (int row = 1, type = 0; row < combo.count(); ++row)
    {
        if (!IsSeparator(combo, row))
        {
            EXPECT_EQ(combo.itemData(row).toInt(), type++) << row;
        }
    }
    EXPECT_EQ(log, "filmtypes: --Separator--, neutral, Farbe Separator Ende, separator, ohne Version, "
                   "Version unlesbar, tief, \n");
}

TEST_F(FilmTypeFile, ValuesLandInFieldOrderAndMissingOnesReadAsZero)
{
    QString values;
    for (int field = 0; field < kFilmTypeValueCount; ++field)
        values += QStringLiteral("%1=\"%2\" ").arg(QLatin1String(kFilmTypeAttributes[field])).arg(field + 0.5);
    Read(FilmTypeXml({Entry("keiner"), Entry("voll", values), Entry("halb", "contrast=\"0.7\" vignette=\"kaum\"")}));
    for (int field = 0; field < kFilmTypeValueCount; ++field)
        EXPECT_FLOAT_EQ(m_pDock->m_FilmTypes[1].fValues[field], field + 0.5f) << kFilmTypeAttributes[field];
    EXPECT_FLOAT_EQ(m_pDock->m_FilmTypes[1].grainStrength(), 6.5f);
    SFilmTypeRow half{};
    half[2] = 0.7f;
    EXPECT_EQ(m_pDock->m_FilmTypes[2].fValues, half);
}

TEST_F(FilmTypeFile, TakesAtMost512TypesAndNothingAfterThem)
{
    QStringList entries;
    for (int i = 0; i < 520; ++i)
    {
        entries << Entry(QStringLiteral("Typ %1").arg(i), QStringLiteral("grainsize=\"%1\"").arg(i));
        if (i % 100 == 0 || i >= 511)
            entries << Entry("--Separator--");
    }
    Read(FilmTypeXml(entries));
    EXPECT_EQ(m_iCount, kMaxFilmTypes);
    const QComboBox &combo = *m_pDock->m_pFilmTypComboBox;
    // 512 types and the separators after types 0, 100 ... 500; the one
    // right after the 512th type comes when the table is full.
    EXPECT_EQ(combo.count(), 512 + 6);
    EXPECT_EQ(combo.itemText(combo.count() - 1), QStringLiteral("Typ 511"));
    EXPECT_FLOAT_EQ(m_pDock->m_FilmTypes[511].fValues[7], 511.0f);
}

TEST_F(FilmTypeFile, NoFileOrABrokenOneLeavesAnEmptyChoice)
{
    QTemporaryDir dir;
    QFile missing(dir.filePath(QStringLiteral("filmtypes_vornel.xml")));
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(m_pDock->ReadFilmTypes(missing), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "filmtypes: \n");
    EXPECT_EQ(m_pDock->m_pFilmTypComboBox->count(), 0);
    EXPECT_EQ(m_pDock->filmType(), 0);
    SPostProcessingSettings settings;
    m_pDock->fillPostProcessingSettings(settings);
    EXPECT_EQ(settings.dock.iFilmType, 0);
    EXPECT_TRUE(settings.filmTypes.empty());

    // A broken file: the error is logged and the entries read before it stay.
    const std::string log = Read("<filmtypes><operator visible=\"1\" name=\"a\"/><oops");
    EXPECT_EQ(log.rfind("ERROR in filmtypes.xml: ", 0), 0u) << log;
    EXPECT_LE(m_pDock->m_pFilmTypComboBox->count(), 1);
}

// The shipped file: entry 0 is "no film type" and must be neutral in every
// field the film-type step scales, and every film type writes all 25 values,
// because a missing one reads 0, which is not neutral for brightness,
// contrast, saturation, temperature, the palette and the white point.
TEST(FilmTypeFileShipped, StartsNeutralAndEveryTypeWritesAllValues)
{
    testsupport::EnsureGuiApplication();
    QFile file(QStringLiteral(VORNEL_SHIPPED_FILMTYPES));
    SFilmType table[kMaxFilmTypes] = {};
    QComboBox combo;
    ::testing::internal::CaptureStdout();
    const int count = ReadFilmTypeFile(file, &combo, table, kMaxFilmTypes);
    ::testing::internal::GetCapturedStdout();
    ASSERT_GT(count, 5);
    EXPECT_LT(count, kMaxFilmTypes);
    EXPECT_EQ(combo.itemData(0).toInt(), 0);
    for (int type = 1; type < count; ++type)
        EXPECT_GT(table[type].grainStrength(), 0.0f) << type;

    // Neutral values in field order; -1 marks the fields the step does not
    // scale towards a neutral value (grain size, the colourisation colour).
    const float kNeutral[kFilmTypeValueCount] = {0, 0.5f, 0.5f, 0, 0.5f, 0.36f, 0, -1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                                                 0.5f, 0.5f, 0.5f, 0, 0, -1, -1, -1, 0, 0, 0, 1};
    for (int field = 0; field < kFilmTypeValueCount; ++field)
    {
        if (kNeutral[field] >= 0)
        {
            EXPECT_FLOAT_EQ(table[0].fValues[field], kNeutral[field]) << kFilmTypeAttributes[field];
        }
    }

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(file.readAll()));
    const QDomNodeList entries = document.documentElement().elementsByTagName(QStringLiteral("operator"));
    int types = 0;
    for (int i = 0; i < entries.size(); ++i)
    {
        const QDomElement entry = entries.at(i).toElement();
        const QString name = entry.attribute(QStringLiteral("name"));
        EXPECT_EQ(entry.attribute(QStringLiteral("visible")), QStringLiteral("1")) << i;
        EXPECT_FALSE(name.trimmed().isEmpty()) << i;
        if (name.contains(QLatin1String("Separator")))
            continue;
        ++types;
        for (const char *attribute : kFilmTypeAttributes)
        {
            bool number = false;
            entry.attribute(QLatin1String(attribute)).toFloat(&number);
            EXPECT_TRUE(number) << name.toStdString() << " lacks " << attribute;
        }
    }
    EXPECT_EQ(types, count);
}

// The area over a small table: row 0 "keiner", a separator, then types 1 to
// 3; type 3 has grainstrength 0.35.
class FilmTypeArea : public DockArea
{
protected:
    void SetUp() override
    {
        DockArea::SetUp();
        ReadFilmTypeTable(FilmTypeXml({Entry("keiner"), Entry("--Separator--"), Entry("A", "grainstrength=\"0.1\""),
                                       Entry("B"), Entry("C", "grainstrength=\"0.35\" grainsize=\"0.5\"")}));
    }
    bool SlidersShown() const
    {
        EXPECT_EQ(m_pDock->m_pFilmTypIntensitySlider->isHidden(), m_pDock->m_pFilmTypGrainingSlider->isHidden());
        return !m_pDock->m_pFilmTypIntensitySlider->isHidden();
    }
};

TEST_F(FilmTypeArea, BuiltWithNoTypeAndTheEnginesOrder)
{
    EXPECT_EQ(m_pDock->m_pFilmTypGroupBox->maximumWidth(), 314);
    EXPECT_FALSE(SlidersShown());
    EXPECT_FALSE(m_pDock->m_pFilmTypResetButton->isEnabled());
    EXPECT_EQ(m_pDock->m_pFilmTypIntensitySlider->value(), 100);
    EXPECT_EQ(m_pDock->m_pFilmTypGrainingSlider->value(), 20);
    // The engine starts with the film type after the stack.
    EXPECT_FALSE(m_pDock->m_pFilmTypPreButton->isChecked());
    EXPECT_TRUE(m_pDock->m_pFilmTypPostButton->isChecked());
    EXPECT_TRUE(m_pDock->m_pFilmTypPostButton->isHidden());
    EXPECT_EQ(m_pDock->m_pFilmTypComboBox->maxVisibleItems(), 70);
}

TEST_F(FilmTypeArea, ChoosingATypeRestartsItsSlidersAndReachesTheStacksBeforeTheWait)
{
    m_pDock->m_pFilmTypIntensitySlider->setValueSynced(40);
    m_pDock->m_pFilmTypGrainingSlider->setValueSynced(80);
    int stackAtWait = -1;
    m_Host.onWait = [&] { stackAtWait = m_Stack.m_iFilmType; };

    m_pDock->m_pFilmTypComboBox->setCurrentIndex(4);
    EXPECT_EQ(m_pDock->filmType(), 3);
    EXPECT_EQ(m_Host.Names(), Edit({"setFilmTypeOnAllPresets(3)"}));
    EXPECT_EQ(stackAtWait, 3);
    EXPECT_EQ(m_pDock->m_pFilmTypIntensitySlider->value(), 100);
    EXPECT_EQ(m_pDock->m_pFilmTypGrainingSlider->defaultValue(), 35);
    EXPECT_EQ(m_pDock->m_pFilmTypGrainingSlider->value(), 35);
    EXPECT_TRUE(SlidersShown());
    EXPECT_TRUE(m_pDock->m_pFilmTypResetButton->isEnabled());
    EXPECT_TRUE(m_Stack.m_bRecalc && m_Stack.m_bRecalcCurrent);

    SPostProcessingSettings settings;
    m_pDock->fillPostProcessingSettings(settings);
    EXPECT_EQ(settings.dock.iFilmType, 3);
    EXPECT_FLOAT_EQ(settings.dock.fFilmIntensity, 1.0f);
    EXPECT_FLOAT_EQ(settings.dock.fFilmGraining, 0.35f);
    ASSERT_EQ(settings.filmTypes.size(), 4u);
    EXPECT_FLOAT_EQ(settings.filmTypes[3][SFilmType::kGrainStrengthIndex], 0.35f);
    EXPECT_FLOAT_EQ(settings.filmTypes[3][7], 0.5f);

    // The reset selects row 0 through the combo's own slot.
    m_Host.Clear();
    m_pDock->m_pFilmTypResetButton->click();
    EXPECT_EQ(m_pDock->m_pFilmTypComboBox->currentIndex(), 0);
    EXPECT_EQ(m_Host.Names(), Edit({"setFilmTypeOnAllPresets(0)"}));
    EXPECT_EQ(m_Stack.m_iFilmType, 0);
    EXPECT_FALSE(SlidersShown());
    EXPECT_FALSE(m_pDock->m_pFilmTypResetButton->isEnabled());
}

TEST_F(FilmTypeArea, WithoutAStackOnlyTheTilesGetTheType)
{
    m_pDock->currentPostProcessing = nullptr;
    m_pDock->m_pFilmTypComboBox->setCurrentIndex(2);
    EXPECT_EQ(m_Host.Names(),
              QStringList({"setFilmTypeOnAllPresets(1)", "WaitForPresetPreviews", "ResetPresetPreviewStates(true)"}));
}

TEST_F(FilmTypeArea, PreButtonTogglesTheOrderAndRecomputesOnlyWithAType)
{
    // No film type: the flag is stored, nothing is recomputed.
    m_pDock->m_pFilmTypPreButton->click();
    EXPECT_TRUE(m_pDock->m_pFilmTypPreButton->isChecked());
    EXPECT_FALSE(m_pDock->m_pFilmTypPostButton->isChecked());
    EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 0);
    EXPECT_TRUE(m_Host.Names().isEmpty());

    m_pDock->m_pFilmTypComboBox->setCurrentIndex(4);
    m_Host.Clear();
    m_pDock->m_pFilmTypPreButton->click();
    EXPECT_FALSE(m_pDock->m_pFilmTypPreButton->isChecked());
    EXPECT_TRUE(m_pDock->m_pFilmTypPostButton->isChecked());
    EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 1);
    EXPECT_EQ(m_Host.Names(), Edit());
}

TEST_F(FilmTypeArea, SliderConfirmationsTakeTheEditRoad)
{
    m_pDock->m_pFilmTypComboBox->setCurrentIndex(4);
    for (HDRSlider *slider : {m_pDock->m_pFilmTypIntensitySlider, m_pDock->m_pFilmTypGrainingSlider})
    {
        m_Host.Clear();
        slider->setValueSynced(60);
        emit slider->valueUpdated();
        EXPECT_EQ(m_Host.Names(), Edit());
    }
}
} // namespace

} // namespace Filmtypes_test
