// The dock's operator tables: filing definitions, finding them by id or
// kernel name, and filling the two choice lists from them.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "gui/toolkit/TextHelpers.h"
#include "postprocessing/dock/OperatorListWidgets.h"
#include "postprocessing/dock/OperatorTypeColors.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QListWidgetItem>

#include <algorithm>

namespace
{
// The definitions' type words by EPPOperatorType.
const char *const kTypeWords[] = {"tonemapping", "enhance", "geometry", "exposure",
                                  "color",       "smooth",  "artwork",  "mask"};
constexpr int kTypeCount = static_cast<int>(std::size(kTypeWords));

// Definitions newer than this reader are left out.
constexpr int kNewestDefinitionVersion = 3;

int TypeOfWord(const QString &word)
{
    for (int type = 0; type < kTypeCount; ++type)
    {
        if (word == QLatin1String(kTypeWords[type]))
            return type;
    }
    return -1;
}
} // namespace

int HDRPostProcessingDockWidget::FileOperatorDefinition(const SPPOperator &definition)
{
    if (definition.eType < 0 || definition.eType >= kTypeCount || definition.strKernel.isEmpty())
        return -1;
    // Later duplicates of a kernel are left out, whatever their letter case.
    if (isKnownKernel(definition.strKernel))
        return -1;
    m_listKnownKernels.append(definition.strKernel);

    SPPOperator record = definition;
    record.uiID = PP_OperatorId(record.strKernel);
    // The item belongs to no list yet; AddEffectsToListWidgets places it.
    auto *item = new QListWidgetItem(record.strName);
    item->setData(Qt::UserRole, record.uiID);
    item->setBackground(g_OperatorTypeColors[record.eType]);
    m_vecOperatorItems.append(item);
    m_vecOperators.append(record);
    // The page's widgets are filed into this record as the page is built.
    m_vecOperatorWidgets.emplace_back();

    const QString category = QLatin1String(kTypeWords[record.eType]);
    if (!m_listCategoryNames.contains(category))
        m_listCategoryNames.append(category);
    m_mapCategoryItems[category].append(item);

    // From the first definition on the preset reader refuses unknown kernels;
    // with an empty table it refuses none.
    if (!m_bKnownKernelCheckInstalled)
    {
        CPostProcessing::SetKnownKernelCheck([this](const QString &kernel) { return isKnownKernel(kernel); });
        m_bKnownKernelCheckInstalled = true;
    }
    return static_cast<int>(m_vecOperators.size()) - 1;
}

void HDRPostProcessingDockWidget::AddEffectsToStackedWidget(const QDomDocument &document)
{
    // What the lists need of each shown definition; its parameter elements
    // are not read here.
    const QDomNodeList operators = document.elementsByTagName(QStringLiteral("operator"));
    for (int i = 0; i < operators.size(); ++i)
    {
        const QDomElement element = operators.at(i).toElement();
        if (element.attribute(QStringLiteral("visible")) != QLatin1String("1"))
            continue;
        bool versionRead = false;
        const int version = element.attribute(QStringLiteral("version")).toInt(&versionRead);
        if (!versionRead || version > kNewestDefinitionVersion)
            continue;
        const int type = TypeOfWord(element.attribute(QStringLiteral("type")));
        if (type < 0)
            continue;
        SPPOperator definition;
        definition.strKernel = element.attribute(QStringLiteral("kernel"));
        const QByteArray name = element.attribute(QStringLiteral("name")).toUtf8();
        definition.strName = QCoreApplication::translate("PPOperators.xml", name.constData());
        definition.eType = type;
        definition.bPano = element.attribute(QStringLiteral("pano")) == QLatin1String("1");
        FileOperatorDefinition(definition);
    }
}

void HDRPostProcessingDockWidget::AddEffectsToListWidgets()
{
    for (const QString &category : m_listCategoryNames)
    {
        // 1. and 2. The category's names in list order.
        const QList<QListWidgetItem *> items = m_mapCategoryItems.value(category);
        QStringList names;
        for (const QListWidgetItem *item : items)
            names.append(item->text());
        std::sort(names.begin(), names.end(), caseInsensitiveLessThan);
        // 3. The first item of each name, tone mappers to their own list. Two
        // items of one category with the same name place only the first.
        QListWidget *list = category == QLatin1String("tonemapping")
                                ? static_cast<QListWidget *>(m_pTonemappingList)
                                : static_cast<QListWidget *>(m_pPostProcessList);
        if (!list)
            continue;
        for (const QString &name : names)
        {
            const auto found = std::find_if(items.begin(), items.end(),
                                            [&name](const QListWidgetItem *item) { return item->text() == name; });
            if (found != items.end() && !(*found)->listWidget())
                list->addItem(*found);
        }
    }
}

int HDRPostProcessingDockWidget::FindOperatorIndexById(uint32_t id) const
{
    for (int i = 0; i < m_vecOperatorItems.size(); ++i)
    {
        if (m_vecOperatorItems[i]->data(Qt::UserRole).toUInt() == id)
            return i;
    }
    return 0;
}

bool HDRPostProcessingDockWidget::isKnownKernel(const QString &kernel) const
{
    return m_listKnownKernels.contains(kernel, Qt::CaseInsensitive);
}
