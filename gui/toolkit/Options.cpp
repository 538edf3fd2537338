/*
 * Answers option lookups from the installed store, or from a file store made on first need. A
 * lookup enters through IOptions::Get, and the typed readers in the header go through the virtual
 * Value. The file store loads the whole ini file into a hash at the first Value, answers later
 * ones from memory and falls back to the default table for keys the file lacks. Its mutex covers
 * load and lookup and the installed pointer is atomic, so readers need no locking of their own.
 */
#include "gui/toolkit/Options.h"

#include "gui/toolkit/SettingsFiles.h"
#include "platform/PlainIni.h"
#include "platform/SettingsFolder.h"

#include <QDir>
#include <QSettings>

#include <atomic>
#include <iterator>

namespace
{
std::atomic<IOptions *> g_pInstalledOptions{nullptr};

struct SDefault
{
    const char *key;
    QVariant value;
};

// Defaults of the options window's tabs for the keys that other parts read
// or that have a fixed value. Sliders are stored as relative positions.
const QHash<QString, QVariant> &Defaults()
{
    // Built once, at the first lookup; C++ makes this initialisation thread-safe, and the hash is
    // const afterwards, so threads can read it without a lock.
    static const QHash<QString, QVariant> defaults = [] {
        // A relative position is (value - minimum) / (maximum - minimum): a slider 10..100 at 95
        // is stored as 85 / 90, about 0.944.
        const SDefault table[] = {
            {"paths/projects", QString()},
            {"paths/series", QString()},
            {"paths/single", QString()},
            {"paths/results", QString()},
            {"paths/presets", QString()},
            {"external/useoriginalpath", true},
            {"external/saveformat", 2},
            {"external/editor", QString()},
            {"external/editor_cs6", QString()},
            {"external/editor_lr4", QString()},
            {"external/editor_ele11", QString()},
            {"external/editor5", QString()},
            {"external/editor6", QString()},
            {"external/editor7", QString()},
            {"external/editor8", QString()},
            {"external/editor9", QString()},
            {"external/editor10", QString()},
            {"external/editor11", QString()},
            {"external/editor12", QString()},
            // The names as source texts; the window shows them translated.
            {"external/editorname", QStringLiteral("Bildbearbeiter")},
            {"external/editorname_cs6", QStringLiteral("Bildbearbeiter CS6")},
            {"external/editorname_lr4", QStringLiteral("Bildbearbeiter LR4")},
            {"external/editorname_ele11", QStringLiteral("Bildbearbeiter ELE11")},
            {"external/editorname5", QStringLiteral("---")},
            {"external/editorname6", QStringLiteral("---")},
            {"external/editorname7", QStringLiteral("---")},
            {"external/editorname8", QStringLiteral("---")},
            {"external/editorname9", QStringLiteral("---")},
            {"external/editorname10", QStringLiteral("---")},
            {"external/editorname11", QStringLiteral("---")},
            {"external/editorname12", QStringLiteral("---")},
            {"external/index", 0},
            {"external/exportprefix", QString()},
            {"external/exportsuffix", QStringLiteral("VORNEL")},
            {"gamma/value", 2.2},
            {"gamma/view", false},
            {"OpenCL/activated", 2}, // checked where the device may be used
            {"compression/level", 0.2f},
            {"compression/multithreadcompression", true},
            {"compression/undosave", true},
            {"compression/undoamountindex", 5},
            {"previewsize/value", 1.0},
            {"previewsize/mode", 0},
            {"ToolTips/enabled", 2}, // a check state: 2 is checked
            {"ProgressBar/m_pProgressBarComboBox", 3},
            {"quality/quality", 99.0f / 199.0f}, // slider 1..200 at 100
            {"quality/kernelexp", 49.0f / 99.0f}, // slider 1..100 at 50
            {"quality/samplerate", 0.65f},
            {"luminance/auto", true},
            {"luminance/perpixel", false},
            {"luminance/preset", 1},
            {"mask/vrmode", 0},
            {"fileformat/m_pFFjpgQualitySlider", 85.0f / 90.0f}, // slider 10..100 at 95
            {"fileformat/m_pFFjpgProgressiveCheckBox", false},
            {"fileformat/m_pFFjpgOptimizeCheckBox", false},
            {"fileformat/m_pFFtifCompressionComboBox", 0},
            {"fileformat/m_pFFpngCompressionComboBox", 2},
            {"fileformat/m_pFFpngInterlaceCheckBox", false},
            {"automatics/m_pAutoFirstImageComboBox", 1},
            {"automatics/m_pResetPPOptimizerCheckBox", true},
            {"automatics/m_pResetGrainEngineCheckBox", true},
            {"automatics/m_pResetVirtualDetailCheckBox", true},
            {"automatics/m_pAutoSafeBoxCheckBox", true},
            {"automatics/m_pAutoInfoBoxCheckBox", true},
            {"automatics/m_pAutoUndoRAWCheckBox", false},
            {"automatics/m_pAutoUndoHDRpaintCheckBox", false},
            {"automatics/m_pAutoUndoStencilCheckBox", false},
            {"automatics/m_pAutoUndoSelectivePaintCheckBox", false},
            {"automatics/m_pAutoUndoColorModuleCheckBox", false},
            {"automatics/m_pAutoRawDevOnImportCheckBox", true},
            {"automatics/m_pAutoSaveImagePreviewModeCheckBox", true},
            {"automatics/m_pAutoSaveImageCropWindowCheckBox", true},
            {"automatics/m_pBatchRecsursiveCheckBox", false},
            {"automatics/m_pBatchAutoLoadCheckBox", false},
            {"automatics/m_pBatchAutoAddExtensionCheckBox", true},
            {"automatics/m_pVideoSettingsResetCheckBox", true},
            {"automatics/m_pVideoTimelineReducedCheckBox", false},
            // The maker's web site (update information); empty: no request.
            {"web/makersite", QString()},
        };
        QHash<QString, QVariant> map;
        for (const SDefault &d : table)
            map.insert(QString::fromLatin1(d.key), d.value);
        return map;
    }();
    return defaults;
}

IOptions &FileStore()
{
    static COptionsFileStore store;
    return store;
}
} // namespace

IOptions::~IOptions() = default;

QString IOptions::path(int index) const
{
    // The order is the index contract of path(): seriesPath, singlePath and resultsPath rely on
    // entries 1, 2 and 3.
    static const char *const kPathKeys[] = {"paths/projects", "paths/series", "paths/single", "paths/results",
                                            "paths/presets"};
    if (index < 0 || index >= int(std::size(kPathKeys)))
        return QString();
    // String goes through the virtual Value, so an installed store supplies the folder too. With
    // the file store, index 2 reads paths/single; unset, it takes the empty default and stays
    // empty.
    return DefaultFolder(String(QString::fromLatin1(kPathKeys[index])));
}

QString IOptions::DefaultFolder(const QString &text)
{
    if (text.isEmpty() || QDir(text).exists())
        return text;
    return QDir::currentPath();
}

IOptions &IOptions::Get()
{
    // Pairs with the release store in Install: a thread that sees the new pointer also sees what
    // was written to the store before it was installed.
    IOptions *installed = g_pInstalledOptions.load(std::memory_order_acquire);
    return installed ? *installed : FileStore();
}

// Get hands out plain references, so a replaced store must outlive any reader still using one.
void IOptions::Install(IOptions *options) { g_pInstalledOptions.store(options, std::memory_order_release); }

QVariant OptionsDefault(const QString &key) { return Defaults().value(key); }

COptionsFileStore::COptionsFileStore(const QString &filePath) : m_strFilePath(filePath) {}

// Call with m_Mutex held. It is const because Value is, which is why the cache members are
// mutable.
void COptionsFileStore::LoadLocked() const
{
    // Without this, a key removed from the file would keep its old value after Reload instead of
    // returning to its default.
    m_Values.clear();
    const QString path =
        m_strFilePath.isEmpty() ? platform::SettingsFilePath(QStringLiteral("options.ini")) : m_strFilePath;
    const QSettings settings(ReadableSettingsPath(path), platform::PlainIniFormat());
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        m_Values.insert(key, settings.value(key));
    // Set also when the file gave no keys, so a missing file is not looked for again at each
    // Value.
    m_bLoaded = true;
}

QVariant COptionsFileStore::Value(const QString &key) const
{
    // One lock for load and lookup, so no reader meets a half-filled hash. The mutex is not
    // recursive: LoadLocked must not call Value.
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!m_bLoaded)
        LoadLocked();
    const auto stored = m_Values.constFind(key);
    // A stored value wins even when it is empty; only an absent key takes the default.
    if (stored != m_Values.cend())
        return *stored;
    return OptionsDefault(key);
}

void COptionsFileStore::Reload()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // The old values stay in the hash until the next Value clears and refills it under the same
    // mutex.
    m_bLoaded = false;
}
