#include "tests/fuzz/FileFuzz.h"

#include "colormodule/ColorLayerFiles.h"
#include "engine/pipeline/KernelSettings.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "extras/history/HistoryStore.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/Options.h"
#include "mainwindow/AddonInfo.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/ProjectFiles.h"
#include "mainwindow/StartMessage.h"
#include "model/DataBufferFiles.h"
#include "model/ExposureDataFiles.h"
#include "model/RawModuleContent.h"
#include "model/RawModuleData.h"
#include "model/imagefiles/ConvertToRGB48.h"
#include "model/imagefiles/ImageFileLoad.h"
#include "model/imagefiles/RAWLoadSettings.h"
#include "platform/PlainIni.h"
#include "plugin/SimpleIniReader.h"
#include "postprocessing/dock/CubeLutFile.h"
#include "postprocessing/dock/HaldImage.h"
#include "postprocessing/dock/OperatorXmlReader.h"
#include "raw/RawModuleProfile.h"
#include "selectivepainter/SePa_Exceptions.h"
#include "selectivepainter/SePa_ImageContainer.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "tools/picker/HDRPositionPicker.h"
#include "tools/stencil/StencilFiles.h"
#include "tools/stencil/StencilList.h"
#include "tests/fuzz/RecordFuzz.h"

#include <FreeImage.h>
#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <vector>

namespace filefuzz
{
namespace
{

QTemporaryDir &Scratch()
{
    static QTemporaryDir folder;
    return folder;
}

// The bytes as the file `name` in the scratch folder; its path.
QString WriteFile(const QString &name, const uint8_t *data, size_t size)
{
    const QString path = Scratch().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort(); // the fuzzer's own folder: nothing to judge without it
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    return path;
}

std::string CubeLut(const uint8_t *data, size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer device(&bytes);
    const SCubeLut lut = ReadCubeLut(device);
    const size_t kept = size_t(std::min(lut.dataLines, kCubeLutMaxEntries)) * 3;
    if (lut.dataLines < 0 || lut.table.size() != kept)
        return "the table holds " + std::to_string(lut.table.size()) + " values for " +
               std::to_string(lut.dataLines) + " data lines";
    return {};
}

struct BitmapFree
{
    void operator()(FIBITMAP *bitmap) const { FreeImage_Unload(bitmap); }
};

std::string HaldImage(const uint8_t *data, size_t size)
{
    const QString path = WriteFile(QStringLiteral("hald.png"), data, size);
    const std::unique_ptr<FIBITMAP, BitmapFree> bitmap(LoadImageToFiBitmap(path, nullptr, SRAWLoadSettings()));
    if (!bitmap)
        return {};
    const int width = int(FreeImage_GetWidth(bitmap.get()));
    const int height = int(FreeImage_GetHeight(bitmap.get()));
    const int points = HaldPointsOfImage(width, height);
    if (points == 0)
        return {};
    std::vector<uint16_t> rgb(size_t(width) * size_t(height) * 3);
    if (!ConvertToRGB48(bitmap.get(), rgb.data(), false))
        return {};
    const int lutSize = HaldLutSize(points);
    std::vector<float> table(size_t(lutSize) * lutSize * lutSize * 3, -1.0f);
    HaldImageToLut(rgb.data(), points, table.data());
    for (float value : table)
        if (!(value >= 0.0f && value <= 1.0f))
            return "a LUT value outside 0..1: " + std::to_string(value);
    return {};
}

std::string Preset(const uint8_t *data, size_t size)
{
    CPostProcessing preset;
    preset.SetFilePath(WriteFile(QStringLiteral("fuzz.vornelpreset"), data, size));
    preset.LoadPreset();
    return {};
}

std::string ProjectFile(const uint8_t *data, size_t size)
{
    const QSettings settings(WriteFile(QStringLiteral("fuzz.vornelProject"), data, size), platform::PlainIniFormat());
    const SProjectRootValues values = ReadProjectRootKeys(settings);
    (void)CheckProjectVersion(values);
    return {};
}

std::string DataChunk(const uint8_t *data, size_t size)
{
    // A guard after the image: the reader must stop at `length` whatever
    // the chunk announces.
    constexpr int64_t kLength = 4096;
    constexpr size_t kGuard = 64;
    const QString path = WriteFile(QStringLiteral("chunk"), data, size);
    const int compress = MP_UI_GetCompressData();
    std::string finding;
    for (int compressed : {0, 1}) {
        MP_UI_SetCompressData(compressed);
        std::vector<uint8_t> buffer(size_t(kLength) + kGuard, 0xA5);
        ReadDataBlock(buffer.data(), kLength, path);
        for (size_t i = size_t(kLength); i < buffer.size() && finding.empty(); ++i)
            if (buffer[i] != 0xA5)
                finding = "a write past the block's length";
    }
    MP_UI_SetCompressData(compress);
    return finding;
}

std::string HandOver(const uint8_t *data, size_t size)
{
    const SHandOver handOver = ReadHandOverFile(WriteFile(QStringLiteral("Data.lif"), data, size));
    // An image name from the file never leads out of the import folder. Each
    // image takes the import folder read before it; with one import element
    // that is the folder the reading ends with.
    const QByteArray lower = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).toLower();
    const bool oneFolder = lower.count("importpath") <= 2;
    const QString folder = handOver.importPath + QLatin1Char('/');
    for (const QString &image : handOver.images) {
        const QString name = oneFolder ? image.mid(folder.size()) : image.section(QLatin1Char('/'), -1);
        if ((oneFolder && !image.startsWith(folder)) || name.isEmpty() || name.contains(QLatin1Char('/')) ||
            name == QStringLiteral("..") || name == QStringLiteral("."))
            return "an image outside the import folder: " + image.toStdString();
    }
    return {};
}

std::string PluginIni(const uint8_t *data, size_t size)
{
    const QString path = WriteFile(QStringLiteral("plugin.ini"), data, size);
    CSimpleIniReader reader;
    const bool loaded = reader.Load(QFile::encodeName(path).constData());
    if (reader.EntryCount() < 0 || reader.EntryCount() > CSimpleIniReader::kMaxEntries)
        return "entry count " + std::to_string(reader.EntryCount());
    // Asking a reader that holds nothing breaks the asker's contract, as the
    // plug-in never does.
    if (!loaded || reader.EntryCount() == 0)
        return {};
    const char *value = reader.GetValue("General", "ApplicationPath", nullptr);
    if (value != nullptr && std::strlen(value) >= size_t(CSimpleIniReader::kTextSize))
        return "a value longer than the reader's text";
    return {};
}

std::string OperatorXml(const uint8_t *data, size_t size)
{
    QDomDocument document;
    if (!document.setContent(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))))
        return {};
    const SOperatorXmlReading reading = ReadOperatorXml(document);
    if (reading.definitions.size() > reading.operatorsSeen)
        return "more definitions than operator elements";
    return {};
}

std::string KernelIni(const uint8_t *data, size_t size)
{
    const QString path = MP_KernelSettingsPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    MP_KernelStartCounter = 0;
    readKernelSettings();
    if (MP_KernelStartCounter < 0 || MP_KernelStartCounter >= int(MP_KERNEL_MEASURE_INTERVAL))
        return "start counter " + std::to_string(MP_KernelStartCounter);
    return {};
}

std::string ColourLayer(const uint8_t *data, size_t size)
{
    std::vector<SColorLayerSettings> layers;
    ColorModule::LoadLayerFile(WriteFile(QStringLiteral("layer.ini"), data, size), layers);
    return {};
}

std::string RawProfile(const uint8_t *data, size_t size)
{
    // Every value active, as with a full RAW module, so that each key of the
    // file is read rather than taken from the fallback.
    static const bool registered = [] {
        for (int value = 0; value < SRawModuleData::eVALUE_FLOAT_COUNT; ++value)
            RegisterActiveFloatValue(value);
        for (int value = 0; value < SRawModuleData::eVALUE_BOOL_COUNT; ++value)
            RegisterActiveBoolValue(value);
        return true;
    }();
    (void)registered;
    // The name the seeds' hash was made for: a seed may be a valid profile.
    const QString fileName = QStringLiteral("UserProfile1.prf");
    WriteFile(fileName, data, size);
    CRawModuleProfile profile;
    if (!profile.Read(Scratch().path(), fileName, CRawModuleProfile::eTYPE_USER, SRawModuleData()))
        return {};
    if (profile.strFile != QStringLiteral("UserProfile1") || profile.sData.strName.isEmpty() ||
        profile.sData.iVersionMajor < 1 || profile.sData.iType != CRawModuleProfile::eTYPE_USER)
        return "a profile accepted against its check";
    // The development reads the stored fields as they are: each value slot
    // must hold a number within 0..1 and each switch 0 or 1.
    const SRawModuleValueBlock &values = profile.sData;
    const auto *block = reinterpret_cast<const unsigned char *>(&values);
    for (int value = 0; value < SRawModuleData::eVALUE_FLOAT_COUNT; ++value) {
        float stored = 0.0f;
        std::memcpy(&stored, block + size_t(SRawModuleData::FloatSlot(value) + 3) * 4, sizeof stored);
        if (!(stored >= 0.0f && stored <= 1.0f))
            return SRawModuleData::FloatValueName(value).toStdString() + " stored as " + std::to_string(stored);
    }
    for (int value = 0; value < SRawModuleData::eVALUE_BOOL_COUNT; ++value) {
        int32_t stored = 0;
        std::memcpy(&stored, block + size_t(SRawModuleData::BoolSlot(value) + 3) * 4, sizeof stored);
        if (stored != 0 && stored != 1)
            return SRawModuleData::BoolValueName(value).toStdString() + " stored as " + std::to_string(stored);
    }
    return {};
}

std::string Timeline(const uint8_t *data, size_t size)
{
    // A data folder with three undo folders, then a gap: whatever level the
    // file names, the level read stays within them.
    static const QString folder = [] {
        const QString path = Scratch().filePath(QStringLiteral("timeline.vorneldata"));
        for (const char *name : {"temp0", "temp1", "temp2", "temp4"})
            QDir().mkpath(path + QLatin1Char('/') + QLatin1String(name));
        return path;
    }();
    WriteFile(QStringLiteral("timeline.vorneldata/timeline.ini"), data, size);
    const int level = ReadTimelineLevel(folder);
    if (level < -1 || level > 2)
        return "undo level " + std::to_string(level) + " for three undo folders";
    return {};
}

std::string HistoryIndex(const uint8_t *data, size_t size)
{
    const QString folder = HDRMainWindow::HistoryFolder();
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("index.ini"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    (void)HDRMainWindow::ReadHistoryIndex();
    return {};
}

std::string HistoryEntry(const uint8_t *data, size_t size)
{
    const QString path = WriteFile(QStringLiteral("hist_000000001.ini"), data, size);
    (void)HistoryStore::ReadHistoryEntryDateTime(path);
    (void)HistoryStore::ReadHistoryEntryDayNumber(path);
    (void)HistoryStore::ReadHistoryEntryCameraData(path);
    (void)HistoryStore::ReadHistoryEntryProjectPath(path);
    (void)HistoryStore::ThumbnailSize(HistoryStore::ReadHistoryEntryWidth(path),
                                      HistoryStore::ReadHistoryEntryHeight(path));
    // A damaged count reaches no further than the file has keys, and a key
    // "ImagePath_nnnnn=" takes 16 bytes.
    const QStringList paths = HistoryStore::ReadHistoryEntryImagePaths(path);
    if (size_t(paths.size()) > size / 16 + 1)
        return std::to_string(paths.size()) + " image paths from " + std::to_string(size) + " bytes";
    return {};
}

std::string OptionsIni(const uint8_t *data, size_t size)
{
    const QString path = WriteFile(QStringLiteral("options.ini"), data, size);
    const COptionsFileStore store(path);
    const QSettings file(path, platform::PlainIniFormat());
    for (const char *key : {"gamma/value", "luminance/preset", "luminance/r", "paths/results", "web/makersite"}) {
        const QString name = QString::fromLatin1(key);
        const QVariant expected = file.contains(name) ? file.value(name) : OptionsDefault(name);
        if (store.Value(name) != expected)
            return std::string("the store's ") + key + " is neither the file's nor the default";
    }
    return {};
}

std::string CurveFile(const uint8_t *data, size_t size)
{
    const SCurveFilePoints read = ReadCurveFile(WriteFile(QStringLiteral("curve.ini"), data, size));
    for (int k = 0; k < 6; ++k)
        if (read.present[k] && !(std::isfinite(read.points[k].x) && std::isfinite(read.points[k].y)))
            return "curve point " + std::to_string(k + 1) + " is no finite number";
    return {};
}

std::string StencilFile(const uint8_t *data, size_t size)
{
    CPlainStencilListHost host;
    CStencilList list(host);
    const bool read = ReadStencilFile(list, WriteFile(QStringLiteral("fuzz.sec"), data, size));
    if (list.UsedStencilCount() > CStencilList::eMAX_STENCILS)
        return std::to_string(list.UsedStencilCount()) + " used stencils";
    if (!read && list.UsedStencilCount() != 0)
        return "a refused file changed the list";
    return {};
}

std::string PainterProject(const uint8_t *data, size_t size)
{
    // Two painter folders with two small data files each, so that a file
    // naming them at 8 x 8 loads: raw ones, and compressed ones as the
    // program writes them by default. Bytes after a NUL in the input are the
    // texture mask's data file instead (compressed), so chunks announcing
    // any length reach the checks. Whatever the ini says must be refused
    // before a buffer's samples are touched.
    static const bool prepared = [] {
        SetDataBufferTransfers(&MT_SaveDataBuffer, &MT_LoadDataBuffer);
        // One mask sample and three image samples of 16 bits per pixel.
        const std::pair<const char *, int> files[] = {{"TextureMask09.dat", 8 * 8 * 2},
                                                      {"CompositeImage00.dat", 8 * 8 * 6}};
        for (const char *name : {"painter", "painterz", "paintery"}) {
            const bool compressed = name[7] != '\0';
            QDir().mkpath(Scratch().filePath(QLatin1String(name)));
            for (const auto &[file, bytes] : files) {
                QFile out(Scratch().filePath(QLatin1String(name)) + QLatin1Char('/') + QLatin1String(file));
                if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    std::abort();
                const QByteArray samples(bytes, '\x11');
                out.write(compressed ? qCompress(samples) : samples);
            }
        }
        return true;
    }();
    (void)prepared;
    const auto *nul = static_cast<const uint8_t *>(std::memchr(data, 0, size));
    const size_t iniSize = nul ? size_t(nul - data) : size;
    // The length's parity picks the form of the prepared files, so the
    // fuzzer reaches both.
    const bool compressed = nul || size % 2 == 0;
    const QString folder = Scratch().filePath(nul ? QStringLiteral("paintery")
                                                  : compressed ? QStringLiteral("painterz") : QStringLiteral("painter"));
    if (nul)
        WriteFile(QStringLiteral("paintery/TextureMask09.dat"), nul + 1, size - iniSize - 1);
    const QString iniPath = WriteFile(QStringLiteral("SelectivePainter.ini"), data, iniSize);
    const QSettings ini(iniPath, platform::PlainIniFormat());
    // Every mask of the container (about sixty) is reserved at the size the
    // file names, and the sanitizer poisons each reservation whole: beyond
    // 2048 x 2048 an input takes it seconds, near the fuzzer's time-out,
    // which says nothing about the reader. Any size beyond the files' 8 x 8
    // shows a trusted data file: the mask is zero-filled before the refusal
    // (the finding below), and the larger sizes are the containers' tests'.
    const QSize masks = ini.value(QStringLiteral("MaskResolution")).toSize();
    if (qint64(masks.width()) * masks.height() > qint64(2048) * 2048)
        return {};
    SePa_SetMemoryBound(quint64(1) << 30);
    const int compress = MP_UI_GetCompressData();
    MP_UI_SetCompressData(compressed ? 1 : 0);
    std::string finding;
    CSePa_MaskContainer maskContainer(nullptr, nullptr);
    const CSePa_MaskDescription texture(2, 209);
    try {
        QSettings settings(iniPath, platform::PlainIniFormat());
        CSePa_LoadBudget budget;
        maskContainer.tLoad(settings, folder, settings.value(QStringLiteral("VersionMajor"), 2).toInt(), &budget);
        CSePa_ImageContainer images(nullptr);
        images.tLoad(settings, folder, 2, maskContainer.GetSize(), &budget);
        if (maskContainer.IsCreated() && !SePa_IsSaneSize(maskContainer.GetSize()))
            finding = "masks created at an insane size";
    } catch (const std::exception &) {
        // A refused project is a result, not a finding, unless the refusal
        // came after a mask the files do not hold was zero-filled.
        if (maskContainer.IsCreated() && maskContainer.GetSize() != QSize(8, 8) &&
            maskContainer.GetMaskBuffer(texture).IsCleared())
            finding = "a refused load zero-filled the texture mask first";
    }
    MP_UI_SetCompressData(compress);
    SePa_SetMemoryBound(0);
    return finding;
}

std::string AddonPackage(const uint8_t *data, size_t size)
{
    SAddonInfo info;
    HDRMainWindow::ReadAddonInfo(WriteFile(QStringLiteral("fuzz.praddon"), data, size), info);
    (void)IsAddonAccepted(info);
    return {};
}

const SReader kReaders[] = {
    {"cube", CubeLut},          {"hald", HaldImage},         {"preset", Preset},
    {"project", ProjectFile},   {"datachunk", DataChunk},    {"handover", HandOver},
    {"pluginini", PluginIni},   {"operatorxml", OperatorXml}, {"kernelini", KernelIni},
    {"colourlayer", ColourLayer}, {"rawprofile", RawProfile},  {"timeline", Timeline},
    {"historyindex", HistoryIndex}, {"historyentry", HistoryEntry}, {"options", OptionsIni},
    {"curve", CurveFile}, {"stencil", StencilFile}, {"painterproject", PainterProject},
    {"addonpackage", AddonPackage},
};

} // namespace

const SReader *Readers(size_t &count)
{
    count = sizeof(kReaders) / sizeof(kReaders[0]);
    return kReaders;
}

Step FindStep(const char *name)
{
    for (const SReader &reader : kReaders)
        if (std::strcmp(reader.name, name) == 0)
            return reader.step;
    return nullptr;
}

void StartOnce()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    // Settings files (kernel.ini) go to the scratch folder, never to the
    // user's own.
    qputenv("HOME", Scratch().path().toLocal8Bit());
    recordfuzz::StartEngineOnce();
}
} // namespace filefuzz
