// The one interface through which every part reads the user's settings (the
// store behind the options window). Any thread may read. Until the options
// window exists, COptionsFileStore answers from options.ini in the settings
// folder, with the window's documented defaults for keys the file lacks.
#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <mutex>

class IOptions
{
public:
    virtual ~IOptions();

    // The installed store, or a file store over the settings folder's
    // options.ini when none is installed.
    static IOptions &Get();
    // Installs `options` (not owned); null brings back the file store.
    static void Install(IOptions *options);

    // The value of a "group/key" option; its default when it is not stored;
    // an invalid variant for an unknown key.
    virtual QVariant Value(const QString &key) const = 0;

    // Conversions as the options window reads them: a value that does not
    // convert reads as false, 0 or an empty text.
    bool Bool(const QString &key) const { return Value(key).toBool(); }
    int Int(const QString &key) const { return Value(key).toInt(); }
    double Double(const QString &key) const { return Value(key).toDouble(); }
    QString String(const QString &key) const { return Value(key).toString(); }

    // The default folders of the options' paths tab, by index: 0 projects,
    // 1 exposure series, 2 single images, 3 results, 4 presets. An empty
    // text means no default folder; a text naming a folder that does not
    // exist gives the current working folder, so callers still treat it as
    // a set default. Outside 0..4: empty.
    QString path(int index) const;
    // That rule for one folder text: empty stays empty, an existing folder
    // is itself, anything else the current working folder.
    static QString DefaultFolder(const QString &text);
    QString seriesPath() const { return path(1); }
    QString singlePath() const { return path(2); }
    QString resultsPath() const { return path(3); }
};

// The default of a key as the options window sets it; invalid when the key
// has no fixed default.
QVariant OptionsDefault(const QString &key);

class COptionsFileStore : public IOptions
{
public:
    // `filePath` empty: options.ini in the settings folder.
    explicit COptionsFileStore(const QString &filePath = QString());

    QVariant Value(const QString &key) const override;
    // Reads the file again at the next Value.
    void Reload();

private:
    void LoadLocked() const;

    QString m_strFilePath;
    // A standard mutex, which a thread checker sees (a QMutex it does not).
    mutable std::mutex m_Mutex;
    mutable bool m_bLoaded = false;
    mutable QHash<QString, QVariant> m_Values;
};
