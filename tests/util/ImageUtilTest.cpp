/*
 * Tests how pictures travel from a thumbnail address through ImageUtil to a cache file, a signal
 * or an object's source property. The fixture's demo service answers the requests and counts them,
 * so a test can prove that a cached picture caused no traffic. Faults set on the service, and a
 * small server that hangs up early, stand for downloads that go wrong. A fault stays set until it
 * is replaced, so the order of steps within a test matters.
 */
#include "util/ImageUtil.h"
#include "platform/storage/Paths.h"
#include "support/Testing.h"
#include "support/client/ServiceClient.h"

#include <QDirIterator>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>

using util::ImageUtil;
using util::ImageUtilEvent;

namespace {

class ImageUtilTest : public support::ServiceClientTest {
protected:
    QString picture(const QString& query) const { return servers.contentHost() + "/media/thumbnail?" + query; }

    /// Fetches `url` with a new ImageUtil, as every caller does; none when no event came within `limit`.
    static std::optional<ImageUtilEvent> fetch(const QString& url, base::Milliseconds limit = 30s)
    {
        // The object lives only for this call, so a late answer cannot reach `got` after it has
        // gone out of scope.
        ImageUtil image;
        std::optional<ImageUtilEvent> got;
        QObject::connect(&image, &ImageUtil::imageUrlCompleted, &image,
                         [&](const ImageUtilEvent& event) { got = event; });
        QObject::connect(&image, &ImageUtil::imageFileCompleted, &image,
                         [&](const ImageUtilEvent& event) { got = event; });
        // Both signals are connected before the call because a cached picture is announced before
        // getImageFromUrl returns.
        image.getImageFromUrl(url);
        (void)support::eventually([&] { return got.has_value(); }, limit);
        return got;
    }

    /// Whether a download that should fail answers anyway. A failure on loopback is known within the second.
    static bool answersAFailure(const QString& url) { return fetch(url, 1s).has_value(); }

    static QStringList filesUnder(const QString& folder)
    {
        // Hidden files are listed too, so that a stray file whose name starts with a dot cannot
        // escape the checks that count or place files.
        QStringList files;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.push_back(it.next());
        return files;
    }

    static QString thumbnails() { return storage::storageFolder() + "/thumbnail"; }
};

/// A server that promises more than it sends, then hangs up.
class CutOffServer : public QTcpServer {
public:
    CutOffServer()
    {
        // No port is named, so the system picks a free one and url() reads it back.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                // The header announces 5000 bytes and only 6 follow, so the client can tell from
                // the length that the picture is cut.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 5000\r\n\r\n\x89PNG\r\n");
                socket->flush();
                // Closing waits for the bytes already written, so the client sees a short answer
                // and not a refused connection.
                socket->disconnectFromHost();
            });
        });
    }
    QString url() const { return QString("http://127.0.0.1:%1/media/thumbnail?id=cut.png").arg(serverPort()); }
};

} // namespace

TEST_F(ImageUtilTest, FetchedPictureIsCachedUnderItsIdAtAnyWidth)
{
    const auto downloaded = fetch(picture("id=poster-c1003.jpg&w=300"));
    ASSERT_TRUE(downloaded);
    EXPECT_EQ(downloaded->type, ImageUtilEvent::COMPLETED_URL);
    EXPECT_TRUE(downloaded->path.isNull());
    // Only a width of 300 was asked for; the height of 450 comes from the poster's 2:3 shape.
    const QImage poster = QImage::fromData(downloaded->bytes);
    EXPECT_EQ(poster.size(), QSize(300, 450));
    EXPECT_TRUE(QFileInfo::exists(thumbnails() + "/poster-c1003.jpg"));

    // Another width of the same picture comes from the file, before the call returns.
    ImageUtil image;
    QSignalSpy cached(&image, &ImageUtil::imageFileCompleted);
    // Counted before the second call, so that the comparison at the end shows whether that call
    // asked the service again.
    const auto requests = servers.http().receivedAt("/media/thumbnail").size();
    image.getImageFromUrl(picture("id=poster-c1003.jpg&w=500"));
    ASSERT_EQ(cached.size(), 1);
    const auto event = cached.at(0).at(0).value<ImageUtilEvent>();
    EXPECT_EQ(event.path, QUrl::fromLocalFile(thumbnails() + "/poster-c1003.jpg").toString());
    EXPECT_TRUE(event.bytes.isNull());
    // Gives a request that was sent after all the chance to arrive before the count is compared.
    support::processEvents();
    EXPECT_EQ(servers.http().receivedAt("/media/thumbnail").size(), requests);
}

// Each address is checked twice: first the name computed for it, then the place where a real
// download puts the file. The ids try parent folders, plain and percent-encoded, a subfolder, a
// name of 300 characters and a leading dot.
TEST_F(ImageUtilTest, NamesFromHostileAddressesStayInTheFolder)
{
    const QString addresses[] = {
        picture("id=../../escape.png&w=10"),
        picture("id=..&w=10"),
        picture("id=a/b.png"),
        picture("id=%2e%2e%2fescape.png"),
        picture("id=" + QString(300, 'x')),
        picture("id=.hidden"),
    };
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        const QString name = ImageUtil::fetchedCacheName(address);
        EXPECT_FALSE(name.contains('/') || name.contains('\\') || name.startsWith('.') || name.isEmpty());
        // The name must be the same on every call, or a cached picture would never be found again.
        EXPECT_EQ(ImageUtil::fetchedCacheName(address), name);
        ASSERT_TRUE(fetch(address));
        EXPECT_TRUE(QFileInfo::exists(thumbnails() + '/' + name));
    }
    const QString home = qEnvironmentVariable("ZELVO_HOME");
    // Searches the whole home folder, since a file that escaped would lie outside the thumbnail
    // folder.
    for (const QString& file : filesUnder(home))
        EXPECT_TRUE(file.startsWith(thumbnails() + '/')) << file.toStdString();
    // Six files for six addresses: no two of them share a name, so one picture cannot be shown in
    // place of another.
    EXPECT_EQ(filesUnder(thumbnails()).size(), std::size(addresses));

    // No id, or an empty one: named from the address's hash too.
    EXPECT_EQ(ImageUtil::fetchedCacheName(picture("id=&w=3")).size(), 64);
    EXPECT_EQ(ImageUtil::fetchedCacheName(servers.contentHost() + "/media/thumbnail?w=10").size(), 64);
    // For a plain address the last path segment is the name. For a thumbnail address it is the id,
    // with the caller's prefix in front: abc.png with menu_ becomes menu_abc.png.
    EXPECT_EQ(ImageUtil::shownCacheName("http://h/pics/../pic.jpg"), "pic.jpg");
    EXPECT_EQ(ImageUtil::shownCacheName("http://h/media/thumbnail?id=abc.png&w=5", "menu_"), "menu_abc.png");
    EXPECT_NE(ImageUtil::shownCacheName("http://h/media/thumbnail?id=..%2F..%2Fx"), "..%2F..%2Fx");
}

// Runs through the ways a download can go wrong and expects an empty cache folder after them. An
// empty answer still completes, with no bytes, while a failing, cut or oversized one gives no
// event at all.
TEST_F(ImageUtilTest, EmptyFailedOrCutDownloadsAreNotKept)
{
    const QString empty = picture("id=empty.png");
    servers.http().setFault("/media/thumbnail", {demo::Fault::Wrong, {}, ""});
    const auto none = fetch(empty);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->type, ImageUtilEvent::COMPLETED_URL);
    EXPECT_TRUE(none->bytes.isEmpty());

    servers.http().setFault("/media/thumbnail", {demo::Fault::Failing, {}, "busy"});
    EXPECT_FALSE(answersAFailure(picture("id=failing.png")));

    CutOffServer cut;
    EXPECT_FALSE(answersAFailure(cut.url()));
    // One byte over the limit is enough for the picture to be refused.
    servers.http().setFault("/media/thumbnail",
                            {demo::Fault::Wrong, {}, QByteArray(ImageUtil::MaxPictureBytes + 1, 'x')});
    EXPECT_FALSE(answersAFailure(picture("id=huge.png")));
    EXPECT_TRUE(filesUnder(thumbnails()).empty());

    // An empty file in the cache is no picture: it is downloaded again.
    QDir().mkpath(thumbnails());
    // Opening for writing creates the file with no content. It has the name that the first address
    // maps to, so the next fetch finds it.
    QFile(thumbnails() + "/empty.png").open(QIODevice::WriteOnly);

    // Once the service answers again, the picture is downloaded and kept.
    servers.http().setFault("/media/thumbnail", {});
    const auto later = fetch(empty);
    ASSERT_TRUE(later);
    // The type tells that the bytes came from the service and not from the empty file.
    EXPECT_EQ(later->type, ImageUtilEvent::COMPLETED_URL);
    EXPECT_FALSE(QImage::fromData(later->bytes).isNull());
    EXPECT_GT(QFileInfo(thumbnails() + "/empty.png").size(), 0);
}

TEST_F(ImageUtilTest, ShownPictureGoesThroughTheCacheFolder)
{
    QObject shown;
    // A source from before, to show that the placeholder replaces it at once and does not wait for
    // the download.
    shown.setProperty("source", QUrl("file:///earlier.png"));
    const QString address = picture("id=channel-101.png&w=80");
    ImageUtil::setImageFromUrl(&shown, address, "qrc:/assets/apps48.png", "menu_");
    EXPECT_EQ(shown.property("source").toUrl(), QUrl("qrc:/assets/apps48.png"));
    // This path uses the cache folder and the prefix, unlike the fetches above, which keep their
    // files under the storage folder.
    const QString file = storage::cacheFolder() + "/thumbnail/menu_channel-101.png";
    ASSERT_EVENTUALLY(shown.property("source").toUrl() == QUrl::fromLocalFile(file));
    EXPECT_EQ(QImage(file).size(), QSize(80, 80));

    // Cached: shown at once, nothing asked.
    QObject again;
    const auto requests = servers.http().received().size();
    ImageUtil::setImageFromUrl(&again, address, {}, "menu_");
    EXPECT_EQ(again.property("source").toUrl(), QUrl::fromLocalFile(file));
    EXPECT_EQ(servers.http().received().size(), requests);

    // A failed download leaves the placeholder; an image gone meanwhile is not touched.
    servers.http().setFault("/media/thumbnail", {demo::Fault::Failing, {}, ""});
    QObject failing;
    ImageUtil::setImageFromUrl(&failing, picture("id=other.png"), "qrc:/placeholder.png");
    // The object is destroyed before the event loop runs again, so the answer to its request comes
    // when it no longer exists.
    auto gone = std::make_unique<QObject>();
    ImageUtil::setImageFromUrl(gone.get(), picture("id=gone.png"));
    gone.reset();
    // Three requests in this test: channel-101 once, then other.png and gone.png. Waiting for the
    // last two makes sure that both failures are under way before the placeholder is checked.
    ASSERT_EVENTUALLY(servers.http().receivedAt("/media/thumbnail").size() == 3);
    support::processEvents();
    EXPECT_EQ(failing.property("source").toUrl(), QUrl("qrc:/placeholder.png"));
}

TEST_F(ImageUtilTest, StandInDrawsEachPictureAtTheAskedSize)
{
    struct Case {
        const char* query;
        QSize size;
    };
    // Posters are 2:3, so 200 wide gives 300 high; photos are 16:9, so 320 gives 180, and 500
    // gives 281.25, cut to 281. A width of 99999 is held to 1280, which makes the poster 1920
    // high.
    const Case cases[] = {
        {"id=poster-c1004.jpg&w=200", {200, 300}},  {"id=channel-301.png&w=64", {64, 64}},
        {"id=photo-c1004-2.jpg&w=320", {320, 180}}, {"id=menu-22.png&h=48", {48, 48}},
        {"id=check.png&w=500", {500, 281}},         {"id=poster-c1005.jpg&w=99999", {1280, 1920}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.query);
        const auto got = fetch(picture(test.query));
        ASSERT_TRUE(got);
        EXPECT_EQ(QImage::fromData(got->bytes).size(), test.size);
    }
    // Two titles do not share a look.
    const QImage one = QImage::fromData(fetch(picture("id=poster-c1010.png&w=60"))->bytes);
    const QImage two = QImage::fromData(fetch(picture("id=poster-c1011.png&w=60"))->bytes);
    EXPECT_NE(one.pixel(5, 5), two.pixel(5, 5));
}
