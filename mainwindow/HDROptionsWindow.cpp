#include "mainwindow/HDROptionsWindow.h"

#include "gui/toolkit/Options.h"

namespace
{
// The options keys of the twelve editor names, in slot order; the first four
// keep the names they had when the slots were fixed products.
const char *const kEditorNameKeys[HDROptionsWindow::kExternalEditorCount] = {
    "external/editorname",   "external/editorname_cs6", "external/editorname_lr4", "external/editorname_ele11",
    "external/editorname5",  "external/editorname6",    "external/editorname7",    "external/editorname8",
    "external/editorname9",  "external/editorname10",   "external/editorname11",   "external/editorname12"};
} // namespace

HDROptionsWindow::HDROptionsWindow(QObject *parent) : QObject(parent) {}

QString HDROptionsWindow::externalEditorName(int slot) const
{
    if (slot < 0 || slot >= kExternalEditorCount)
        return QString();
    return IOptions::Get().String(QString::fromLatin1(kEditorNameKeys[slot]));
}

void HDROptionsWindow::setCalculationFlags(bool automatic, bool perPixel)
{
    m_bLuminanceAuto = automatic;
    m_bLuminancePerPixel = perPixel;
}

QString HDROptionsWindow::singlePath() const { return IOptions::Get().singlePath(); }

QString HDROptionsWindow::presetsPath() const { return IOptions::Get().path(4); }

QString HDROptionsWindow::fileNamePrefix() const { return IOptions::Get().String(QStringLiteral("external/exportprefix")); }

QString HDROptionsWindow::fileNameSuffix() const { return IOptions::Get().String(QStringLiteral("external/exportsuffix")); }

int HDROptionsWindow::undoMaxAmount() const
{
    return UndoMaxAmountForIndex(IOptions::Get().Int(QStringLiteral("compression/undoamountindex")));
}

int HDROptionsWindow::UndoMaxAmountForIndex(int index)
{
    // "beliebig" stays a number, so that the timeline's count comparison
    // needs no special case.
    static const int amounts[] = {1, 5, 10, 20, 50, 134217727};
    return index >= 0 && index < 6 ? amounts[index] : 1;
}

double HDROptionsWindow::undoMinimumFreeSpace() const
{
    return IOptions::Get().Double(QStringLiteral("compression/undosafetymem"));
}

bool HDROptionsWindow::alwaysAskSecurityQueries() const
{
    return IOptions::Get().Bool(QStringLiteral("automatics/m_pAutoSafeBoxCheckBox"));
}
