// A user texture set made from any image: three questions, the image scaled
// to the set's 1024 x 1024, its brightness evened out on request, its edges
// blended so that it tiles (TextureSeams.h), then written as the set's file
// and loaded into the set's slot.
#include "mainwindow/HDRMainWindow.h"

#include "engine/pipeline/IKernelRunner.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "gui/style/StyleSheets.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/ProgressThread.h"
#include "mainwindow/TextureSeams.h"
#include "model/imagefiles/ConvertToRGB48.h"
#include "model/imagefiles/ImageFileLoad.h"
#include "model/imagefiles/RAWLoadSettings.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>

#include <cstdio>
#include <memory>

namespace
{
constexpr int kIdOutOfRange = -10;
constexpr int kCancelled = -11;
constexpr int kNoWorkMemory = -2;
// Also returned when blending or writing the file fails, so a caller cannot tell these cases from
// an unreadable image.
constexpr int kUnreadable = -1;
constexpr int kTextureCreateStep = 1;

// The questions' texts belong to the exposure series' translations.
const char *const kTextureCreateContext = "CExposureSeries";

const char *const kTextureCreateCancel = QT_TRANSLATE_NOOP("CExposureSeries", "Abbrechen");

// The entries are translated and joined without a separator, so spacing and line breaks have to
// come from the translated texts. The entry count is passed by hand in AskTextureChoices and must
// follow any change here.
const char *const kMethodInfo[] = {
    QT_TRANSLATE_NOOP("CExposureSeries", "Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich StencilCopy"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Radial"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Symmetrie"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Kein"),
};
// A button's position is the index into kMethods, so both tables must keep the same order. The
// fallback index 4 is the extra last entry there.
const char *const kMethodButtons[] = {
    QT_TRANSLATE_NOOP("CExposureSeries", "StencilCopy"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Radial"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Symmetrie"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Kein Kantenangleich"),
};
// By button, then for any other way of closing.
const ETextureSeamMode kMethods[] = {eSEAM_STENCILCOPY, eSEAM_RADIAL, eSEAM_SYMMETRY, eSEAM_NONE, eSEAM_NONE};

const char *const kSizeInfo[] = {
    QT_TRANSLATE_NOOP("CExposureSeries", "Welche Art von Strukturen wollen Sie angleichen?"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Infotext sehr feine Strukturen"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Infotext feine Strukturen"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Infotext grobe Strukturen"),
};
// The position is the index into kSizes: the third button gives index 2 and so 0.1f, the fallback
// index 3 gives 0.05f.
const char *const kSizeButtons[] = {
    QT_TRANSLATE_NOOP("CExposureSeries", "sehr feine Strukturen"),
    QT_TRANSLATE_NOOP("CExposureSeries", "feine Strukturen"),
    QT_TRANSLATE_NOOP("CExposureSeries", "grobe Strukturen"),
};
// Relative stencil radii by button, then for any other way of closing.
const float kSizes[] = {0.03f, 0.06f, 0.1f, 0.05f};

const char *const kBrightnessInfo[] = {
    QT_TRANSLATE_NOOP("CExposureSeries", "Soll ein automatischer Helligkeitsangleich durchgeführt werden?"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Infotext automatischer Helligkeitsangleich"),
};
// Only index 0 switches the evening out on; the second button is also the fallback.
const char *const kBrightnessButtons[] = {
    QT_TRANSLATE_NOOP("CExposureSeries", "Helligkeit angleichen"),
    QT_TRANSLATE_NOOP("CExposureSeries", "nicht angleichen"),
};

// The tables hold untranslated keys that are merely marked for translation; the lookup happens
// here, at each call, and so uses the translators installed at that moment.
QString TextureCreateText(const char *key) { return QCoreApplication::translate(kTextureCreateContext, key); }

struct BitmapUnloader
{
    void operator()(FIBITMAP *bitmap) const { FreeImage_Unload(bitmap); }
};
using BitmapHandle = std::unique_ptr<FIBITMAP, BitmapUnloader>;

// Steps 6 and 7: the image stretched to the set's size (the aspect is not
// kept) into `p`. False when it cannot be read; `p` is then unwritten.
bool ReadTextureImage(const QString &path, uint16_t *p)
{
    BitmapHandle bitmap(LoadImageToFiBitmap(path, nullptr, SRAWLoadSettings()));
    ProgressUpdate(kTextureCreateStep, 0.25f);
    if (!bitmap)
        return false;
    BitmapHandle scaled(FreeImage_Rescale(bitmap.get(), kTextureSide, kTextureSide, FILTER_CATMULLROM));
    // The full-size image is released before the conversion, so a large source and the converted
    // result need not be in memory together.
    bitmap.reset();
    ProgressUpdate(kTextureCreateStep, 0.35f);
    if (!scaled || !ConvertToRGB48(scaled.get(), p, true))
        return false;
    ProgressUpdate(kTextureCreateStep, 0.4f);
    return true;
}

// Step 11: the set's file replaced only once the new one is complete.
bool WriteSetFile(const QString &settingsFolder, int setId, const uint16_t *p)
{
    // An empty folder is refused because the path would otherwise be relative to the working
    // directory. The folder must end with a separator, as the names are appended directly. An
    // existing textures folder counts as success.
    if (settingsFolder.isEmpty() || !QDir().mkpath(settingsFolder + QStringLiteral("textures")))
        return false;
    // The number in the name counts from the first set: kFirstTextureSet + 4 gives sp_004.dat.
    QSaveFile file(settingsFolder +
                   QString::asprintf("textures/sp_%03d.dat", setId - HDRMainWindow::kFirstTextureSet));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The samples go out raw, without a header and in the machine's byte order. A short write
    // counts as a failure and leaves an existing file as it was.
    if (file.write(reinterpret_cast<const char *>(p), kTextureBytes) != kTextureBytes)
    {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

IKernelRunner &ProgramKernelRunner()
{
    // Built at the first call and then shared by later ones; it serves windows that have no kernel
    // runner of their own.
    static COpenCLKernelRunner runner;
    return runner;
}
} // namespace

// Returns the index of the pressed button, -1 for cancel, or `fallback` when neither matches. The
// result indexes the callers' tables, so `fallback` has to be a valid index there.
int HDRMainWindow::AskTextureQuestion(const char *text, const char *const *infoKeys, int infoCount,
                                      const char *const *buttons, int buttonCount, int fallback) const
{
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setText(TextureCreateText(text));
    QString info;
    for (int i = 0; i < infoCount; ++i)
        info += TextureCreateText(infoKeys[i]);
    box.setInformativeText(info);
    // Holds at most eight answers, so buttonCount must not exceed that; the questions here use up
    // to four.
    QPushButton *pressed[8] = {};
    for (int i = 0; i < buttonCount; ++i)
        pressed[i] = box.addButton(TextureCreateText(buttons[i]), QMessageBox::ActionRole);
    // As the only button with the reject role it is also the one Qt takes for Escape, so Escape
    // counts as cancel.
    QPushButton *cancel = box.addButton(TextureCreateText(kTextureCreateCancel), QMessageBox::RejectRole);
    SetRedGradientButtonStyle(cancel);
    QString sheet = ReplaceStyleTokens(QuestionBoxSheet(190));
    // The height is exchanged by matching the literal text, so changing that rule's wording in the
    // sheet would silently end the enlargement.
    if (MP_UI_GetScreenWidth() >= 3840)
        sheet.replace(QStringLiteral("min-height: 30px"), QStringLiteral("min-height: 40px"));
    box.setStyleSheet(sheet);
    RunDialog(box);
    if (box.clickedButton() == cancel)
        return -1;
    for (int i = 0; i < buttonCount; ++i)
        if (box.clickedButton() == pressed[i])
            return i;
    return fallback;
}

// The outputs count only when this returns true: a cancel at a later question leaves `mode` and
// `structureSize` already changed.
bool HDRMainWindow::AskTextureChoices(int &mode, float &structureSize, bool &equalise) const
{
    const int method = AskTextureQuestion(QT_TRANSLATE_NOOP("CExposureSeries", "Automatischer Kantenangleich"),
                                          kMethodInfo, 5, kMethodButtons, 4, 4);
    if (method < 0)
        return false;
    mode = kMethods[method];
    // The size question is asked for the stencil method alone; the other methods go on with 0.05f.
    structureSize = kSizes[3];
    if (mode == eSEAM_STENCILCOPY)
    {
        const int size = AskTextureQuestion(QT_TRANSLATE_NOOP("CExposureSeries", "Strukturgröße"), kSizeInfo, 4,
                                            kSizeButtons, 3, 3);
        if (size < 0)
            return false;
        structureSize = kSizes[size];
    }
    const int brightness = AskTextureQuestion(QT_TRANSLATE_NOOP("CExposureSeries", "Helligkeitsangleich"),
                                              kBrightnessInfo, 2, kBrightnessButtons, 2, 1);
    if (brightness < 0)
        return false;
    equalise = brightness == 0;
    return true;
}

// The order keeps a refusal cheap: the id is checked first, then path and questions, and only then
// are memory and the progress window taken. The set's file and slot are changed last, after the
// image has been read and blended.
int HDRMainWindow::CreateTextureFromImage(QString path, int setId)
{
    // 1.
    if (setId < kFirstTextureSet || setId >= kFirstTextureSet + kTextureSetCount)
        return kIdOutOfRange;
    // 2.
    if (path.isEmpty())
        path = OpenImageFileDialog();
    // Still empty after the dialog means no file was chosen, and no question is asked.
    if (path.isEmpty())
        return MP_NOPATH;
    // 3.
    int mode = eSEAM_NONE;
    float structureSize = 0.05f;
    bool equalise = false;
    if (!AskTextureChoices(mode, structureSize, equalise))
        return kCancelled;
    // 4.
    MP_WorkBlock image;
    MP_WorkBlock scratch;
    // Both blocks have the size of the finished texture: one holds the image, the other is working
    // space for the blending. They are acquired before anything is read, so a shortage changes
    // nothing.
    if (!image.acquire(kTextureBytes) || !scratch.acquire(kTextureBytes))
        return kNoWorkMemory;
    uint16_t *p = image.as<uint16_t>();
    uint16_t *q = scratch.as<uint16_t>();
    // 5.
    HDRProgressThread scope(1, 0);
    ProgressRegisterStep(kTextureCreateStep, false);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Textur erzeugen"));
    ProgressUpdate(kTextureCreateStep, 0.0f);
    // 6, 7.
    if (!ReadTextureImage(path, p))
    {
        // The early exits also bring the step to its end, as the successful path does.
        ProgressUpdate(kTextureCreateStep, 1.0f);
        return kUnreadable;
    }
    // 8.
    if (equalise)
        EqualiseTextureBrightness(m_pKernelRunner ? *m_pKernelRunner : ProgramKernelRunner(), p);
    // 9.
    ProgressUpdate(kTextureCreateStep, 0.45f);
    if (MP_UI_GetDebugLevel() != 0)
        std::printf("TextureCreate Mode:%d\n", mode);
    // 10. Without the stencil engine the set keeps its file rather than
    // getting an unblended one.
    // 11. Until the new file is complete the old file and slot stay.
    if (BlendTextureSeams(ETextureSeamMode(mode), p, q, structureSize) != MP_SUCCESS ||
        !WriteSetFile(m_strSettingsFolder, setId, p))
    {
        // The file is written only after a successful blend, because the second call is skipped
        // when the first fails.
        ProgressUpdate(kTextureCreateStep, 1.0f);
        return kUnreadable;
    }
    ProgressUpdate(kTextureCreateStep, 0.8f);
    // 12.
    MP_UI_FreeTexture(setId);
    ProgressUpdate(kTextureCreateStep, 0.85f);
    LoadTextureSetFile(setId);
    ProgressUpdate(kTextureCreateStep, 0.99f);
    // 13.
    ProgressUpdate(kTextureCreateStep, 1.0f);
    return MP_SUCCESS;
}
