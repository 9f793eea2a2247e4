#include "messenger/components/PicturePicker.h"

#include "platform/base/Log.h"
#include "platform/storage/Paths.h"
#include "platform/ui/HardwareKeys.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace messenger {

namespace {

/// What a gallery shows: the kinds of picture that a photo message carries.
const QStringList PictureFiles = {"*.jpg", "*.jpeg", "*.png", "*.webp", "*.gif", "*.bmp"};

} // namespace

PicturePicker::PicturePicker(QObject* owner) : Popup(owner)
{
    title()->text(qtTrId("messenger_pictures"));
    emptyText()->text(qtTrId("messenger_nopictures"));
    btnCancel()->label(qtTrId("messenger_cancel"));
    pictureGrid()->setModel(&pictures_);
    connect(pictureGrid(), &ui::ListControl::chosen, this, &PicturePicker::pick);
    connect(btnCancel(), &ui::Button::clicked, this, &PicturePicker::cancel);
}

PicturePicker::~PicturePicker() = default;

bool PicturePicker::available()
{
    const QFileInfo folder(storage::picturesFolder());
    return folder.isDir() && folder.isReadable();
}

void PicturePicker::open(QQuickItem* owner, bool modal)
{
    if (isOpen())
        return;
    if (!available()) {
        emit failed();
        return;
    }
    QList<std::pair<QDateTime, QString>> found;
    QDirIterator files(storage::picturesFolder(), PictureFiles, QDir::Files | QDir::Readable,
                       QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (files.hasNext()) {
        files.next();
        found.append({files.fileInfo().lastModified(), files.filePath()});
    }
    std::ranges::sort(found, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QList<QVariantMap> shown;
    for (const auto& [time, path] : found)
        shown.append({{"path", path}, {"url", QUrl::fromLocalFile(path)}, {"name", QFileInfo(path).fileName()}});
    pictures_.assign(shown);
    pictureGrid()->selectedIndex(-1);
    pictureGrid()->show(!pictures_.empty());
    emptyText()->show(pictures_.empty());
    keys_ = ui::HardwareKeys::forFullScreen(this, [this] { cancel(); });
    Popup::open(owner, modal);
}

void PicturePicker::close(bool commit, const QVariant& data)
{
    if (keys_)
        std::exchange(keys_, nullptr)->deleteLater();
    if (isOpen())
        Popup::close(commit, data);
}

QStringList PicturePicker::pictures() const
{
    QStringList paths;
    for (const QVariantMap& picture : pictures_)
        paths << picture.value("path").toString();
    return paths;
}

void PicturePicker::pick(int index)
{
    if (!isOpen() || !pictures_.holds(index))
        return;
    QFile file(pictures_.at(index).value("path").toString());
    QByteArray bytes;
    const bool read = file.open(QIODevice::ReadOnly) && !(bytes = file.readAll()).isEmpty();
    close(read);
    if (!read) {
        qCDebug(debugLog) << "The picked picture could not be read:" << file.fileName() << file.errorString();
        emit failed();
        return;
    }
    emit picked(bytes);
}

void PicturePicker::cancel()
{
    if (!isOpen())
        return;
    close(false);
    emit cancelled();
}

} // namespace messenger
