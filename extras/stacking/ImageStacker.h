// The image stacking as the main window runs it: the options of the last run,
// the questions that settle the kind of frames, the choice and clean-up of the
// frame files and, for light frames, the sharpness check that may drop
// unsharp frames. Everything runs on the GUI thread; each question is a modal
// message box run through the dialog runner.
#pragma once

#include "extras/stacking/SharpnessStats.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;
class StackingOptions;
struct SRAWLoadSettings;

class CImageStacker
{
public:
    // `parent` is the file dialog's parent; `openFilter` the main window's
    // open-image filter; `progressDelay` the progress window's delay in ms.
    CImageStacker(QWidget *parent, const QString &openFilter, int progressDelay);

    // The function the program registers with SetImageStacker: the main
    // window's filter and progress delay, then StackImages.
    static QString Run(QWidget *mainWindow);

    // The path of the last result saved, ".tif32" read as ".tif"; empty when
    // a question was cancelled, no usable file was chosen or nothing was
    // saved.
    QString StackImages();

    // The light frames' check on the first min(kMaxStackFrames, size)
    // entries of `frames` (in the dialog's order): asks (unless reused)
    // whether to check, measures, writes the report beside the first frame,
    // asks (unless reused) for the limit and drops the frames below it.
    // False when the user cancelled a question.
    bool CheckSharpness(QStringList &frames, bool useLastSettings, StackingOptions &options);

    // The memory status (MiB; the engine's, replaceable for tests): a frame
    // that does not fit it twice is not decoded for the check.
    std::function<void(float *totalMB, float *availableMB)> m_fnMemoryStatus;

    // The private work folder the run keeps its intermediate files in;
    // empty before StackImages made it.
    const QString &workFolder() const { return m_strWorkFolder; }

private:
    // Steps 3 and 4: false when the user cancelled. `kind` receives the frame
    // kind, `useLastSettings` the first answer.
    bool AskFirstQuestion(StackingOptions &options, bool &useLastSettings);
    bool SettleFrameKind(StackingOptions &options, bool useLastSettings, int &kind);
    // Step 5: the chosen and cleaned list; empty for other kinds or when
    // nothing was chosen.
    QStringList ChooseFrames(int kind);
    // Loads and measures the frames in batches of the thread count.
    std::vector<SFrameSharpness> MeasureFrames(const QStringList &frames, int n, const SRAWLoadSettings &settings);

    QWidget *m_pParent;
    QString m_strOpenFilter;
    int m_iProgressDelay;
    QString m_strWorkFolder;
};
