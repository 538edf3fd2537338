// picgen: draws every named picture (NamedPictures.h) and writes
// "manifest.txt" beside the compiled-in ones: one line per picture with its
// path, size, bits per pixel and pixel checksum.
//   picgen <resource folder> <program folder> [threads]
// The build runs it whenever the program or the painters change; the
// committed manifest beside this file is what the tests compare against.
#include "generators/pictures/NamedPictures.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 4)
    {
        std::fprintf(stderr, "usage: picgen <resource folder> <program folder> [threads]\n");
        return 2;
    }
    const QString folders[] = {QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])};
    const int threads = argc == 4 ? std::max(1, std::atoi(argv[3])) : 1;
    const QString manifestPath = folders[0] + QStringLiteral("/manifest.txt");
    const std::vector<SNamedPicture> &pictures = NamedPictureList();
    std::vector<QString> paths;
    for (const SNamedPicture &picture : pictures)
    {
        paths.push_back(folders[picture.folder == EPictureFolder::Program ? 1 : 0] + QLatin1Char('/') +
                        QString::fromStdString(picture.path));
        QDir().mkpath(QFileInfo(paths.back()).absolutePath());
    }

    // Each picture is drawn and saved whole by one thread, so the files do
    // not depend on how many there are; the manifest keeps the list's order.
    struct SDrawn
    {
        int width = 0;
        int height = 0;
        uint64_t checksum = 0;
        bool saved = false;
    };
    std::vector<SDrawn> drawn(pictures.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < pictures.size(); i = next++)
        {
            const QImage image = MakeNamedPicture(pictures[i]);
            drawn[i] = {image.width(), image.height(), NamedPictureChecksum(image, pictures[i].alpha),
                        !image.isNull() && image.save(paths[i], "PNG")};
        }
    };
    // Qt makes its image-format plug-ins on the thread that first saves a
    // picture and ties them to that thread's data; made on a worker, they
    // outlive it and at exit release its data once too often. One small
    // save here makes them on the main thread first.
    {
        QBuffer probe;
        probe.open(QIODevice::WriteOnly);
        QImage(1, 1, QImage::Format_RGB32).save(&probe, "PNG");
    }
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread &t : pool)
        t.join();

    FILE *manifest = std::fopen(manifestPath.toLocal8Bit().constData(), "w");
    if (!manifest)
        return 1;
    bool failed = false;
    for (size_t i = 0; i < pictures.size(); ++i)
    {
        if (!drawn[i].saved)
        {
            std::fprintf(stderr, "picgen: cannot write %s\n", paths[i].toLocal8Bit().constData());
            failed = true;
        }
        std::fprintf(manifest, "%s %d %d %d %016" PRIx64 "\n", pictures[i].path.c_str(), drawn[i].width,
                     drawn[i].height, pictures[i].alpha ? 32 : 24, drawn[i].checksum);
    }
    std::fclose(manifest);
    return failed ? 1 : 0;
}
