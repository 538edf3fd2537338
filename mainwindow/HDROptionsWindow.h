// Placeholder for the options window until its own window exists: the main
// window creates it before its actions and reads from it what those need,
// answered from the options interface that stands behind the window.
#pragma once

#include <QObject>
#include <QString>

class HDROptionsWindow : public QObject
{
    Q_OBJECT

public:
    static constexpr int kExternalEditorCount = 12;

    explicit HDROptionsWindow(QObject *parent = nullptr);

    // The display name of external editor slot `slot` (0..11); empty for a
    // slot without a name or outside the range.
    QString externalEditorName(int slot) const;
};
