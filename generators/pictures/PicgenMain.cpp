// picgen: draws every named picture (NamedPictures.h) and writes
// "manifest.txt" beside the compiled-in ones: one line per picture with its
// path, size, bits per pixel and pixel checksum.
//   picgen <resource folder> <program folder>
// The build runs it whenever the program or the painters change; the
// committed manifest beside this file is what the tests compare against.
#include "generators/pictures/NamedPictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <cinttypes>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: picgen <resource folder> <program folder>\n");
        return 2;
    }
    const QString folders[] = {QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])};
    const QString manifestPath = folders[0] + QStringLiteral("/manifest.txt");
    QDir().mkpath(folders[0]);
    FILE *manifest = std::fopen(manifestPath.toLocal8Bit().constData(), "w");
    if (!manifest)
        return 1;
    bool failed = false;
    for (const SNamedPicture &picture : NamedPictureList())
    {
        const QImage image = MakeNamedPicture(picture);
        const QString path = folders[picture.folder == EPictureFolder::Program ? 1 : 0] + QLatin1Char('/') +
                             QString::fromStdString(picture.path);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (image.isNull() || !image.save(path, "PNG"))
        {
            std::fprintf(stderr, "picgen: cannot write %s\n", path.toLocal8Bit().constData());
            failed = true;
        }
        std::fprintf(manifest, "%s %d %d %d %016" PRIx64 "\n", picture.path.c_str(), image.width(), image.height(),
                     picture.alpha ? 32 : 24, NamedPictureChecksum(image, picture.alpha));
    }
    std::fclose(manifest);
    return failed ? 1 : 0;
}
