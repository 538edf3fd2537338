// The dock's operator tables: filing definitions, finding them by id or
// kernel name, and filling the two choice lists from them.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "gui/toolkit/TextHelpers.h"
#include "postprocessing/dock/OperatorListWidgets.h"
#include "postprocessing/dock/OperatorTypeColors.h"

#include <QCoreApplication>
#include <QHash>
#include <QListWidgetItem>

#include <algorithm>

namespace
{
// The definitions' type words by EPPOperatorType.
const char *const kTypeWords[] = {"tonemapping", "enhance", "geometry", "exposure",
                                  "color",       "smooth",  "artwork",  "mask"};
constexpr int kTypeCount = static_cast<int>(std::size(kTypeWords));

} // namespace

int HDRPostProcessingDockWidget::FileOperatorDefinition(const SPPOperator &definition, const QString &typeWord)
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

    // The word as written keys the group, so every distinct word is a group
    // of its own.
    const QString category = typeWord.isEmpty() ? QString::fromLatin1(kTypeWords[record.eType]) : typeWord;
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

void HDRPostProcessingDockWidget::AddEffectsToListWidgets()
{
    for (const QString &category : m_listCategoryNames)
    {
        // 1. and 2. The category's names in list order.
        const QList<QListWidgetItem *> items = m_mapCategoryItems.value(category);
        QStringList names;
        names.reserve(items.size());
        // The first item of each name, found once: a search of the items per
        // name read every item's text again for every name.
        QHash<QString, QListWidgetItem *> firstOfName;
        firstOfName.reserve(items.size());
        for (QListWidgetItem *item : items)
        {
            names.append(item->text());
            if (!firstOfName.contains(names.last()))
                firstOfName.insert(names.last(), item);
        }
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
            QListWidgetItem *first = firstOfName.value(name);
            if (first && !first->listWidget())
                list->addItem(first);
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
