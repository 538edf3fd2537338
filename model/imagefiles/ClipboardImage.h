// Copying the displayed picture to the clipboard.
#pragma once

class QLabel;

// Puts the label's pixmap on the clipboard. A null label, a label without a
// pixmap or an application without a clipboard copies nothing and leaves the
// clipboard as it was. True when the picture was copied.
bool clipboardResultImage(const QLabel *previewLabel);
