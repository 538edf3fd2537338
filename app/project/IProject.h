// An object whose state belongs to a project derives from IProject: it is
// entered into the process-wide project registry while its IProject part
// lives, and saving or loading a project asks every registered object, in
// the order they were made, to write or read its own keys and data files.
// Only the GUI thread makes, destroys and walks registered objects; the
// registry takes no lock.
#pragma once

class QSettings;
class QString;

// True only while IProject::LoadAll runs.
extern bool g_bProjectLoading;

class IProject
{
public:
    IProject();
    virtual ~IProject();
    IProject(const IProject &) = delete;
    IProject &operator=(const IProject &) = delete;

    // Writes the object's keys into `settings` and its files under
    // `dataPath`; false when any of it could not be written.
    virtual bool SaveProject(QSettings *settings, const QString &dataPath) = 0;
    virtual void LoadProject(QSettings *settings, const QString &dataPath) = 0;

    // Every registered object saves, first to last. False when any of them
    // failed (the others are still asked, so the failure names one part).
    static bool SaveAll(QSettings *settings, const QString &dataPath);
    // Every registered object loads, first to last, with g_bProjectLoading
    // set. An object registered by an earlier object's LoadProject is called
    // in the same walk.
    static void LoadAll(QSettings *settings, const QString &dataPath);

    // The number of registered objects.
    static int RegisteredCount();

protected:
    enum class ERegistration
    {
        eRegistered,
        // Work objects that must never take part in a project, such as an
        // exposure series made for batch processing: saving a project must
        // not write it over the user's image.
        eUnregistered
    };
    explicit IProject(ERegistration registration);

private:
    // Whether this object entered the registry: one that never did (made on
    // another thread, or a work object) leaves it untouched when it goes,
    // so a batch thread never reads the list while the GUI thread changes it.
    bool m_bRegistered = false;
};
